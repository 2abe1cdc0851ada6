// Generated from assets/ui/G001_main by tools/generate_bindings.py. Do not edit.
// clang-format off
#include "app/ui_bindings/G001_main/bindings.h"

#include "platform/toolkit/package.h"

namespace UI::G001_main {

void G001_mainBinder::BindAll() {
    platform::WidgetFactory::Register<count_down_btn>(count_down_btn::URL);
    platform::WidgetFactory::Register<com_claim_rect_item>(com_claim_rect_item::URL);
    platform::WidgetFactory::Register<com_offwall_item>(com_offwall_item::URL);
    platform::WidgetFactory::Register<com_win_coin_btn>(com_win_coin_btn::URL);
    platform::WidgetFactory::Register<com_daily_square_item>(com_daily_square_item::URL);
    platform::WidgetFactory::Register<com_daily_rect_item>(com_daily_rect_item::URL);
    platform::WidgetFactory::Register<com_daily_square_double_item>(com_daily_square_double_item::URL);
    platform::WidgetFactory::Register<com_pay_square_item>(com_pay_square_item::URL);
    platform::WidgetFactory::Register<com_main_page>(com_main_page::URL);
    platform::WidgetFactory::Register<com_claim_unlock_dialog>(com_claim_unlock_dialog::URL);
    platform::WidgetFactory::Register<com_normal_item>(com_normal_item::URL);
}

platform::Ref<count_down_btn> count_down_btn::CreateInstance() {
    return platform::Package::Create("G001_main", "count_down_btn").Cast<count_down_btn>();
}

void count_down_btn::OnConstructed() {
    platform::Panel::OnConstructed();
    text_day = ChildAt(2).Cast<platform::TextField>();
}

platform::Ref<com_claim_rect_item> com_claim_rect_item::CreateInstance() {
    return platform::Package::Create("G001_main", "com_claim_rect_item").Cast<com_claim_rect_item>();
}

void com_claim_rect_item::OnConstructed() {
    platform::Button::OnConstructed();
    item_bg = ChildAt(1).Cast<platform::Loader>();
    btn = ChildAt(2).Cast<G001_main::count_down_btn>();
    img_ad = ChildAt(3).Cast<platform::Shape>();
}

platform::Ref<com_offwall_item> com_offwall_item::CreateInstance() {
    return platform::Package::Create("G001_main", "com_offwall_item").Cast<com_offwall_item>();
}

void com_offwall_item::OnConstructed() {
    platform::Button::OnConstructed();
    item_bg = ChildAt(1).Cast<platform::Loader>();
    COINS = ChildAt(4).Cast<platform::TextField>();
}

platform::Ref<com_win_coin_btn> com_win_coin_btn::CreateInstance() {
    return platform::Package::Create("G001_main", "com_win_coin_btn").Cast<com_win_coin_btn>();
}

void com_win_coin_btn::OnConstructed() {
    platform::Panel::OnConstructed();
    cont_diamond = ControllerAt(0);
    text_win = ChildAt(2).Cast<platform::TextField>();
    text_diamond = ChildAt(3).Cast<platform::TextField>();
}

platform::Ref<com_daily_square_item> com_daily_square_item::CreateInstance() {
    return platform::Package::Create("G001_main", "com_daily_square_item").Cast<com_daily_square_item>();
}

void com_daily_square_item::OnConstructed() {
    platform::Button::OnConstructed();
    item_bg = ChildAt(1).Cast<platform::Loader>();
    item_win = ChildAt(2).Cast<G001_main::com_win_coin_btn>();
}

platform::Ref<com_daily_rect_item> com_daily_rect_item::CreateInstance() {
    return platform::Package::Create("G001_main", "com_daily_rect_item").Cast<com_daily_rect_item>();
}

void com_daily_rect_item::OnConstructed() {
    platform::Button::OnConstructed();
    item_bg = ChildAt(1).Cast<platform::Loader>();
    item_win = ChildAt(2).Cast<G001_main::com_win_coin_btn>();
}

platform::Ref<com_daily_square_double_item> com_daily_square_double_item::CreateInstance() {
    return platform::Package::Create("G001_main", "com_daily_square_double_item").Cast<com_daily_square_double_item>();
}

void com_daily_square_double_item::OnConstructed() {
    platform::Panel::OnConstructed();
    left_item = ChildAt(0).Cast<G001_main::com_daily_square_item>();
    right_item = ChildAt(1).Cast<G001_main::com_daily_square_item>();
}

platform::Ref<com_pay_square_item> com_pay_square_item::CreateInstance() {
    return platform::Package::Create("G001_main", "com_pay_square_item").Cast<com_pay_square_item>();
}

void com_pay_square_item::OnConstructed() {
    platform::Button::OnConstructed();
    item_bg = ChildAt(1).Cast<platform::Loader>();
    item_win = ChildAt(2).Cast<G001_main::com_win_coin_btn>();
    text_pay_value = ChildAt(5).Cast<platform::TextField>();
}

platform::Ref<com_main_page> com_main_page::CreateInstance() {
    return platform::Package::Create("G001_main", "com_main_page").Cast<com_main_page>();
}

void com_main_page::OnConstructed() {
    platform::Panel::OnConstructed();
    list_main = ChildAt(1).Cast<platform::List>();
    btn_topic = ChildAt(2).Cast<platform::Button>();
    btn_redeem = ChildAt(3).Cast<platform::Button>();
    btn_task = ChildAt(4).Cast<platform::Button>();
    btn_eggs = ChildAt(5).Cast<platform::Button>();
}

platform::Ref<com_claim_unlock_dialog> com_claim_unlock_dialog::CreateInstance() {
    return platform::Package::Create("G001_main", "com_claim_unlock_dialog").Cast<com_claim_unlock_dialog>();
}

void com_claim_unlock_dialog::OnConstructed() {
    platform::Panel::OnConstructed();
    com_bg = ChildAt(0).Cast<platform::Panel>();
    btn_play = ChildAt(3).Cast<platform::Button>();
}

platform::Ref<com_normal_item> com_normal_item::CreateInstance() {
    return platform::Package::Create("G001_main", "com_normal_item").Cast<com_normal_item>();
}

void com_normal_item::OnConstructed() {
    platform::Button::OnConstructed();
    item_bg = ChildAt(1).Cast<platform::Loader>();
}

}  // namespace UI::G001_main
