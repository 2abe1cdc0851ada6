// Generated from assets/ui/C504_raffle by tools/generate_bindings.py. Do not edit.
// clang-format off
#include "app/ui_bindings/C504_raffle/bindings.h"

#include "platform/toolkit/package.h"

namespace UI::C504_raffle {

void C504_raffleBinder::BindAll() {
    platform::WidgetFactory::Register<com_getTicketBanner>(com_getTicketBanner::URL);
    platform::WidgetFactory::Register<com_rules>(com_rules::URL);
    platform::WidgetFactory::Register<com_getTicketBannerAnim>(com_getTicketBannerAnim::URL);
    platform::WidgetFactory::Register<com_lotteryRules>(com_lotteryRules::URL);
    platform::WidgetFactory::Register<com_content>(com_content::URL);
    platform::WidgetFactory::Register<com_playerPortraitLottery>(com_playerPortraitLottery::URL);
    platform::WidgetFactory::Register<com_lotteyAwardsChance>(com_lotteyAwardsChance::URL);
    platform::WidgetFactory::Register<com_pend>(com_pend::URL);
    platform::WidgetFactory::Register<com_ticketAndDiamond>(com_ticketAndDiamond::URL);
    platform::WidgetFactory::Register<com_raffleRewardPop>(com_raffleRewardPop::URL);
    platform::WidgetFactory::Register<com_lotteryRank>(com_lotteryRank::URL);
    platform::WidgetFactory::Register<com_lotteryRankItem>(com_lotteryRankItem::URL);
    platform::WidgetFactory::Register<com_raffle>(com_raffle::URL);
    platform::WidgetFactory::Register<btn_buy>(btn_buy::URL);
}

platform::Ref<com_getTicketBanner> com_getTicketBanner::CreateInstance() {
    return platform::Package::Create("C504_raffle", "com_getTicketBanner").Cast<com_getTicketBanner>();
}

void com_getTicketBanner::OnConstructed() {
    platform::Panel::OnConstructed();
    text_number = ChildAt(4).Cast<platform::TextField>();
}

platform::Ref<com_rules> com_rules::CreateInstance() {
    return platform::Package::Create("C504_raffle", "com_rules").Cast<com_rules>();
}

void com_rules::OnConstructed() {
    platform::Panel::OnConstructed();
    gld_ruleImg = ChildAt(1).Cast<platform::Loader>();
}

platform::Ref<com_getTicketBannerAnim> com_getTicketBannerAnim::CreateInstance() {
    return platform::Package::Create("C504_raffle", "com_getTicketBannerAnim").Cast<com_getTicketBannerAnim>();
}

void com_getTicketBannerAnim::OnConstructed() {
    platform::Panel::OnConstructed();
    com_getTicket = ChildAt(0).Cast<C504_raffle::com_getTicketBanner>();
    tra_appear = TransitionAt(0);
}

platform::Ref<com_lotteryRules> com_lotteryRules::CreateInstance() {
    return platform::Package::Create("C504_raffle", "com_lotteryRules").Cast<com_lotteryRules>();
}

void com_lotteryRules::OnConstructed() {
    platform::Panel::OnConstructed();
    cont_lotteryRules = ControllerAt(0);
    btn_close = ChildAt(2).Cast<platform::Button>();
    list_lotteryList = ChildAt(6).Cast<platform::List>();
}

platform::Ref<com_content> com_content::CreateInstance() {
    return platform::Package::Create("C504_raffle", "com_content").Cast<com_content>();
}

void com_content::OnConstructed() {
    platform::Panel::OnConstructed();
    cont_lottery = ControllerAt(0);
    text_cashNumberClaimed = ChildAt(4).Cast<platform::TextField>();
}

platform::Ref<com_playerPortraitLottery> com_playerPortraitLottery::CreateInstance() {
    return platform::Package::Create("C504_raffle", "com_playerPortraitLottery").Cast<com_playerPortraitLottery>();
}

void com_playerPortraitLottery::OnConstructed() {
    platform::Panel::OnConstructed();
    cont_haveWinner = ControllerAt(0);
    gld_playerPortrait = ChildAt(2).Cast<platform::Loader>();
    gld_flag = ChildAt(3).Cast<platform::Loader>();
    text_playerID = ChildAt(4).Cast<platform::TextField>();
}

platform::Ref<com_lotteyAwardsChance> com_lotteyAwardsChance::CreateInstance() {
    return platform::Package::Create("C504_raffle", "com_lotteyAwardsChance").Cast<com_lotteyAwardsChance>();
}

void com_lotteyAwardsChance::OnConstructed() {
    platform::Panel::OnConstructed();
    cont_rewardType = ControllerAt(0);
    cont_levelAwards = ControllerAt(1);
    text_rewardsNumber = ChildAt(4).Cast<platform::TextField>();
    text_percentage = ChildAt(8).Cast<platform::TextField>();
}

platform::Ref<com_pend> com_pend::CreateInstance() {
    return platform::Package::Create("C504_raffle", "com_pend").Cast<com_pend>();
}

void com_pend::OnConstructed() {
    platform::Panel::OnConstructed();
    cont_lotteryStatus = ControllerAt(0);
    text_lotteryTime = ChildAt(1).Cast<platform::TextField>();
    pb_lotteryProgress = ChildAt(3).Cast<platform::ProgressBar>();
}

platform::Ref<com_ticketAndDiamond> com_ticketAndDiamond::CreateInstance() {
    return platform::Package::Create("C504_raffle", "com_ticketAndDiamond").Cast<com_ticketAndDiamond>();
}

void com_ticketAndDiamond::OnConstructed() {
    platform::Panel::OnConstructed();
    btn_buy = ChildAt(3).Cast<C504_raffle::btn_buy>();
    text_ticketNumber = ChildAt(4).Cast<platform::TextField>();
}

platform::Ref<com_raffleRewardPop> com_raffleRewardPop::CreateInstance() {
    return platform::Package::Create("C504_raffle", "com_raffleRewardPop").Cast<com_raffleRewardPop>();
}

void com_raffleRewardPop::OnConstructed() {
    platform::Panel::OnConstructed();
    btn_claim = ChildAt(4).Cast<platform::Button>();
    com_content = ChildAt(5).Cast<C504_raffle::com_content>();
}

platform::Ref<com_lotteryRank> com_lotteryRank::CreateInstance() {
    return platform::Package::Create("C504_raffle", "com_lotteryRank").Cast<com_lotteryRank>();
}

void com_lotteryRank::OnConstructed() {
    platform::Panel::OnConstructed();
    btn_close = ChildAt(2).Cast<platform::Button>();
    list_lotteryList = ChildAt(11).Cast<platform::List>();
}

platform::Ref<com_lotteryRankItem> com_lotteryRankItem::CreateInstance() {
    return platform::Package::Create("C504_raffle", "com_lotteryRankItem").Cast<com_lotteryRankItem>();
}

void com_lotteryRankItem::OnConstructed() {
    platform::Panel::OnConstructed();
    text_ticket = ChildAt(1).Cast<platform::TextField>();
    text_lottey = ChildAt(2).Cast<platform::TextField>();
    gld_head = ChildAt(4).Cast<platform::Loader>();
    text_playerName = ChildAt(5).Cast<platform::TextField>();
    gld_country = ChildAt(6).Cast<platform::Loader>();
    text_days = ChildAt(7).Cast<platform::TextField>();
}

platform::Ref<com_raffle> com_raffle::CreateInstance() {
    return platform::Package::Create("C504_raffle", "com_raffle").Cast<com_raffle>();
}

void com_raffle::OnConstructed() {
    platform::Panel::OnConstructed();
    btn_close = ChildAt(3).Cast<platform::Button>();
    text_luckDraw = ChildAt(8).Cast<platform::TextField>();
    text_winNumber = ChildAt(10).Cast<platform::TextField>();
    com_palyer = ChildAt(11).Cast<C504_raffle::com_playerPortraitLottery>();
    btn_more = ChildAt(12).Cast<platform::Button>();
    list_lotteyAwardsChance = ChildAt(14).Cast<platform::List>();
    com_pend = ChildAt(16).Cast<C504_raffle::com_pend>();
    text_playerID = ChildAt(19).Cast<platform::TextField>();
    text_ticketNumber = ChildAt(22).Cast<platform::TextField>();
    list_ticketAndDiamond = ChildAt(23).Cast<platform::List>();
}

platform::Ref<btn_buy> btn_buy::CreateInstance() {
    return platform::Package::Create("C504_raffle", "btn_buy").Cast<btn_buy>();
}

void btn_buy::OnConstructed() {
    platform::Button::OnConstructed();
    cont_video = ControllerAt(0);
    text_number = ChildAt(2).Cast<platform::TextField>();
}

}  // namespace UI::C504_raffle
