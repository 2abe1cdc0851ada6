// Generated from assets/ui/G007_topicCard by tools/generate_bindings.py. Do not edit.
// clang-format off
#include "app/ui_bindings/G007_topicCard/bindings.h"

#include "platform/toolkit/package.h"

namespace UI::G007_topicCard {

void G007_topicCardBinder::BindAll() {
    platform::WidgetFactory::Register<com_topicCard>(com_topicCard::URL);
    platform::WidgetFactory::Register<pb_cardEnergies>(pb_cardEnergies::URL);
    platform::WidgetFactory::Register<com_card>(com_card::URL);
    platform::WidgetFactory::Register<com_head>(com_head::URL);
    platform::WidgetFactory::Register<com_cardPieces>(com_cardPieces::URL);
}

platform::Ref<com_topicCard> com_topicCard::CreateInstance() {
    return platform::Package::Create("G007_topicCard", "com_topicCard").Cast<com_topicCard>();
}

void com_topicCard::OnConstructed() {
    platform::Panel::OnConstructed();
    cont_invited = ControllerAt(0);
    cont_login = ControllerAt(1);
    com_head = ChildAt(2).Cast<G007_topicCard::com_head>();
    btn_invitedCode = ChildAt(4).Cast<platform::Button>();
    btn_setting = ChildAt(5).Cast<platform::Button>();
    btn_login = ChildAt(6).Cast<platform::Button>();
    text_name = ChildAt(7).Cast<platform::TextField>();
    gp_login = ChildAt(8).Cast<platform::Group>();
    list_cards = ChildAt(9).Cast<platform::List>();
}

platform::Ref<pb_cardEnergies> pb_cardEnergies::CreateInstance() {
    return platform::Package::Create("G007_topicCard", "pb_cardEnergies").Cast<pb_cardEnergies>();
}

void pb_cardEnergies::OnConstructed() {
    platform::ProgressBar::OnConstructed();
    text_lv = ChildAt(4).Cast<platform::TextField>();
}

platform::Ref<com_card> com_card::CreateInstance() {
    return platform::Package::Create("G007_topicCard", "com_card").Cast<com_card>();
}

void com_card::OnConstructed() {
    platform::Panel::OnConstructed();
    cont_cardStatus = ControllerAt(0);
    com_cardPieces = ChildAt(1).Cast<G007_topicCard::com_cardPieces>();
    pb_energies = ChildAt(2).Cast<G007_topicCard::pb_cardEnergies>();
    gh_click = ChildAt(4).Cast<platform::Shape>();
    btn_claim = ChildAt(5).Cast<platform::Button>();
    pb_rewardProgress = ChildAt(6).Cast<platform::ProgressBar>();
}

platform::Ref<com_head> com_head::CreateInstance() {
    return platform::Package::Create("G007_topicCard", "com_head").Cast<com_head>();
}

void com_head::OnConstructed() {
    platform::Panel::OnConstructed();
    gld_head = ChildAt(1).Cast<platform::Loader>();
}

platform::Ref<com_cardPieces> com_cardPieces::CreateInstance() {
    return platform::Package::Create("G007_topicCard", "com_cardPieces").Cast<com_cardPieces>();
}

void com_cardPieces::OnConstructed() {
    platform::Panel::OnConstructed();
    cont_pieces = ControllerAt(0);
    gld_piece_1 = ChildAt(1).Cast<platform::Loader>();
    gld_piece_2 = ChildAt(2).Cast<platform::Loader>();
    gld_piece_3 = ChildAt(3).Cast<platform::Loader>();
    gld_piece_4 = ChildAt(4).Cast<platform::Loader>();
    gld_card = ChildAt(6).Cast<platform::Loader>();
}

}  // namespace UI::G007_topicCard
