// Generated from assets/ui/C503_redeem by tools/generate_bindings.py. Do not edit.
// clang-format off
#include "app/ui_bindings/C503_redeem/bindings.h"

#include "platform/toolkit/package.h"

namespace UI::C503_redeem {

void C503_redeemBinder::BindAll() {
    platform::WidgetFactory::Register<com_payPal>(com_payPal::URL);
    platform::WidgetFactory::Register<com_giftWallet>(com_giftWallet::URL);
    platform::WidgetFactory::Register<com_giftWalletIten>(com_giftWalletIten::URL);
    platform::WidgetFactory::Register<com_redeem>(com_redeem::URL);
    platform::WidgetFactory::Register<com_login>(com_login::URL);
    platform::WidgetFactory::Register<com_card>(com_card::URL);
    platform::WidgetFactory::Register<btn_card>(btn_card::URL);
    platform::WidgetFactory::Register<com_giftRedeem>(com_giftRedeem::URL);
    platform::WidgetFactory::Register<com_payPalRedeem>(com_payPalRedeem::URL);
    platform::WidgetFactory::Register<com_cashRedeem>(com_cashRedeem::URL);
    platform::WidgetFactory::Register<btn_faceBook>(btn_faceBook::URL);
}

platform::Ref<com_payPal> com_payPal::CreateInstance() {
    return platform::Package::Create("C503_redeem", "com_payPal").Cast<com_payPal>();
}

void com_payPal::OnConstructed() {
    platform::Panel::OnConstructed();
    text_Paypal = ChildAt(1).Cast<platform::TextField>();
}

platform::Ref<com_giftWallet> com_giftWallet::CreateInstance() {
    return platform::Package::Create("C503_redeem", "com_giftWallet").Cast<com_giftWallet>();
}

void com_giftWallet::OnConstructed() {
    platform::Panel::OnConstructed();
    btn_close = ChildAt(1).Cast<platform::Button>();
    list_giftWalletList = ChildAt(9).Cast<platform::List>();
}

platform::Ref<com_giftWalletIten> com_giftWalletIten::CreateInstance() {
    return platform::Package::Create("C503_redeem", "com_giftWalletIten").Cast<com_giftWalletIten>();
}

void com_giftWalletIten::OnConstructed() {
    platform::Panel::OnConstructed();
    cont_showStatus = ControllerAt(0);
    text_time = ChildAt(1).Cast<platform::TextField>();
    text_gift = ChildAt(2).Cast<platform::TextField>();
    text_status = ChildAt(3).Cast<platform::TextField>();
}

platform::Ref<com_redeem> com_redeem::CreateInstance() {
    return platform::Package::Create("C503_redeem", "com_redeem").Cast<com_redeem>();
}

void com_redeem::OnConstructed() {
    platform::Panel::OnConstructed();
    cont_showStatus = ControllerAt(0);
    btn_close = ChildAt(3).Cast<platform::Button>();
    btn_redeemToggle = ChildAt(5).Cast<platform::Button>();
    btn_cashToggle = ChildAt(6).Cast<platform::Button>();
    btn_diamondToggle = ChildAt(7).Cast<platform::Button>();
    com_giftRedeem = ChildAt(10).Cast<C503_redeem::com_giftRedeem>();
    com_payPalRedeem = ChildAt(11).Cast<C503_redeem::com_payPalRedeem>();
    com_cashRedeem = ChildAt(12).Cast<C503_redeem::com_cashRedeem>();
    btn_giftWallet = ChildAt(13).Cast<platform::Button>();
}

platform::Ref<com_login> com_login::CreateInstance() {
    return platform::Package::Create("C503_redeem", "com_login").Cast<com_login>();
}

void com_login::OnConstructed() {
    platform::Panel::OnConstructed();
    cont_showStatus = ControllerAt(0);
    cont_topShow = ControllerAt(1);
    btn_close = ChildAt(1).Cast<platform::Button>();
    com_card = ChildAt(5).Cast<C503_redeem::com_card>();
    com_raypal = ChildAt(6).Cast<C503_redeem::com_payPal>();
    btn_redeem = ChildAt(8).Cast<platform::Button>();
    textp_email = ChildAt(14).Cast<platform::TextInput>();
    textp_retype = ChildAt(15).Cast<platform::TextInput>();
    btn_google = ChildAt(18).Cast<platform::Button>();
    btn_facebook = ChildAt(19).Cast<C503_redeem::btn_faceBook>();
    text_errCode = ChildAt(21).Cast<platform::TextField>();
}

platform::Ref<com_card> com_card::CreateInstance() {
    return platform::Package::Create("C503_redeem", "com_card").Cast<com_card>();
}

void com_card::OnConstructed() {
    platform::Panel::OnConstructed();
    cont_showStatus = ControllerAt(0);
    btn_card = ChildAt(4).Cast<C503_redeem::btn_card>();
    text_symbol = ChildAt(5).Cast<platform::TextField>();
    text_cashNumber = ChildAt(6).Cast<platform::TextField>();
}

platform::Ref<btn_card> btn_card::CreateInstance() {
    return platform::Package::Create("C503_redeem", "btn_card").Cast<btn_card>();
}

void btn_card::OnConstructed() {
    platform::Button::OnConstructed();
    cont_showStatus = ControllerAt(0);
    text_diamondNumber = ChildAt(4).Cast<platform::TextField>();
}

platform::Ref<com_giftRedeem> com_giftRedeem::CreateInstance() {
    return platform::Package::Create("C503_redeem", "com_giftRedeem").Cast<com_giftRedeem>();
}

void com_giftRedeem::OnConstructed() {
    platform::Panel::OnConstructed();
    text_diamond = ChildAt(3).Cast<platform::TextField>();
    gld_flag = ChildAt(5).Cast<platform::Loader>();
    text_country = ChildAt(6).Cast<platform::TextField>();
    list_giftRedeem = ChildAt(7).Cast<platform::List>();
}

platform::Ref<com_payPalRedeem> com_payPalRedeem::CreateInstance() {
    return platform::Package::Create("C503_redeem", "com_payPalRedeem").Cast<com_payPalRedeem>();
}

void com_payPalRedeem::OnConstructed() {
    platform::Panel::OnConstructed();
    text_symol = ChildAt(2).Cast<platform::TextField>();
    text_cash = ChildAt(3).Cast<platform::TextField>();
    gld_flag = ChildAt(5).Cast<platform::Loader>();
    text_country = ChildAt(6).Cast<platform::TextField>();
    list_payPalRedeem = ChildAt(7).Cast<platform::List>();
}

platform::Ref<com_cashRedeem> com_cashRedeem::CreateInstance() {
    return platform::Package::Create("C503_redeem", "com_cashRedeem").Cast<com_cashRedeem>();
}

void com_cashRedeem::OnConstructed() {
    platform::Panel::OnConstructed();
    text_diamond = ChildAt(3).Cast<platform::TextField>();
    text_symol = ChildAt(5).Cast<platform::TextField>();
    text_cash = ChildAt(6).Cast<platform::TextField>();
    text_diamondConsume = ChildAt(14).Cast<platform::TextField>();
    text_obtainCashSymol = ChildAt(15).Cast<platform::TextField>();
    text_obtainCash = ChildAt(16).Cast<platform::TextField>();
    btn_redeem = ChildAt(17).Cast<platform::Button>();
}

platform::Ref<btn_faceBook> btn_faceBook::CreateInstance() {
    return platform::Package::Create("C503_redeem", "btn_faceBook").Cast<btn_faceBook>();
}

void btn_faceBook::OnConstructed() {
    platform::Button::OnConstructed();
    imgSignin = ChildAt(0).Cast<platform::Image>();
    imgFacebookLogo = ChildAt(1).Cast<platform::Image>();
    textName = ChildAt(2).Cast<platform::TextField>();
}

}  // namespace UI::C503_redeem
