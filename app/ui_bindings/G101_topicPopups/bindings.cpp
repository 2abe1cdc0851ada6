// Generated from assets/ui/G101_topicPopups by tools/generate_bindings.py. Do not edit.
// clang-format off
#include "app/ui_bindings/G101_topicPopups/bindings.h"

#include "platform/toolkit/package.h"

namespace UI::G101_topicPopups {

void G101_topicPopupsBinder::BindAll() {
    platform::WidgetFactory::Register<com_topicDetails>(com_topicDetails::URL);
    platform::WidgetFactory::Register<com_card>(com_card::URL);
    platform::WidgetFactory::Register<com_cardPieces>(com_cardPieces::URL);
    platform::WidgetFactory::Register<com_topicEnergiesRule>(com_topicEnergiesRule::URL);
    platform::WidgetFactory::Register<com_details>(com_details::URL);
    platform::WidgetFactory::Register<com_levelUp>(com_levelUp::URL);
    platform::WidgetFactory::Register<com_topicMerged>(com_topicMerged::URL);
    platform::WidgetFactory::Register<com_merged>(com_merged::URL);
    platform::WidgetFactory::Register<com_gotPiece>(com_gotPiece::URL);
    platform::WidgetFactory::Register<com_topicGotPiece>(com_topicGotPiece::URL);
    platform::WidgetFactory::Register<com_gotEnergies>(com_gotEnergies::URL);
    platform::WidgetFactory::Register<com_topicGotEnergies>(com_topicGotEnergies::URL);
    platform::WidgetFactory::Register<com_cardLevelUp>(com_cardLevelUp::URL);
    platform::WidgetFactory::Register<com_topicCardLevelUp>(com_topicCardLevelUp::URL);
}

platform::Ref<com_topicDetails> com_topicDetails::CreateInstance() {
    return platform::Package::Create("G101_topicPopups", "com_topicDetails").Cast<com_topicDetails>();
}

void com_topicDetails::OnConstructed() {
    platform::Panel::OnConstructed();
    com_details = ChildAt(0).Cast<G101_topicPopups::com_details>();
}

platform::Ref<com_card> com_card::CreateInstance() {
    return platform::Package::Create("G101_topicPopups", "com_card").Cast<com_card>();
}

void com_card::OnConstructed() {
    platform::Panel::OnConstructed();
    com_cardPieces = ChildAt(1).Cast<G101_topicPopups::com_cardPieces>();
}

platform::Ref<com_cardPieces> com_cardPieces::CreateInstance() {
    return platform::Package::Create("G101_topicPopups", "com_cardPieces").Cast<com_cardPieces>();
}

void com_cardPieces::OnConstructed() {
    platform::Panel::OnConstructed();
    gld_card = ChildAt(1).Cast<platform::Loader>();
}

platform::Ref<com_topicEnergiesRule> com_topicEnergiesRule::CreateInstance() {
    return platform::Package::Create("G101_topicPopups", "com_topicEnergiesRule").Cast<com_topicEnergiesRule>();
}

void com_topicEnergiesRule::OnConstructed() {
    platform::Panel::OnConstructed();
    com_levelUp = ChildAt(0).Cast<G101_topicPopups::com_levelUp>();
}

platform::Ref<com_details> com_details::CreateInstance() {
    return platform::Package::Create("G101_topicPopups", "com_details").Cast<com_details>();
}

void com_details::OnConstructed() {
    platform::Panel::OnConstructed();
    cont_maxLevel = ControllerAt(0);
    com_bg = ChildAt(0).Cast<platform::Panel>();
    com_card = ChildAt(2).Cast<G101_topicPopups::com_card>();
    text_name = ChildAt(3).Cast<platform::TextField>();
    pb_energies = ChildAt(4).Cast<platform::ProgressBar>();
    text_generatedReward = ChildAt(6).Cast<platform::TextField>();
    text_content = ChildAt(7).Cast<platform::TextField>();
}

platform::Ref<com_levelUp> com_levelUp::CreateInstance() {
    return platform::Package::Create("G101_topicPopups", "com_levelUp").Cast<com_levelUp>();
}

void com_levelUp::OnConstructed() {
    platform::Panel::OnConstructed();
    com_bg = ChildAt(0).Cast<platform::Panel>();
    text_starNumber = ChildAt(3).Cast<platform::TextField>();
    gld_debris = ChildAt(6).Cast<platform::Loader>();
    text_consume = ChildAt(7).Cast<platform::TextField>();
    btn_getDebris = ChildAt(8).Cast<platform::Button>();
    btn_ok = ChildAt(9).Cast<platform::Button>();
}

platform::Ref<com_topicMerged> com_topicMerged::CreateInstance() {
    return platform::Package::Create("G101_topicPopups", "com_topicMerged").Cast<com_topicMerged>();
}

void com_topicMerged::OnConstructed() {
    platform::Panel::OnConstructed();
    com_merged = ChildAt(0).Cast<G101_topicPopups::com_merged>();
}

platform::Ref<com_merged> com_merged::CreateInstance() {
    return platform::Package::Create("G101_topicPopups", "com_merged").Cast<com_merged>();
}

void com_merged::OnConstructed() {
    platform::Panel::OnConstructed();
    com_bg = ChildAt(0).Cast<platform::Panel>();
    text_topic = ChildAt(2).Cast<platform::TextField>();
    com_card = ChildAt(3).Cast<G101_topicPopups::com_card>();
    text_generate = ChildAt(4).Cast<platform::TextField>();
    btn_generated = ChildAt(5).Cast<platform::Button>();
}

platform::Ref<com_gotPiece> com_gotPiece::CreateInstance() {
    return platform::Package::Create("G101_topicPopups", "com_gotPiece").Cast<com_gotPiece>();
}

void com_gotPiece::OnConstructed() {
    platform::Panel::OnConstructed();
    cont_pieces = ControllerAt(0);
    com_bg = ChildAt(0).Cast<platform::Panel>();
    text_title = ChildAt(2).Cast<platform::TextField>();
    text_generate = ChildAt(3).Cast<platform::TextField>();
    btn_generated = ChildAt(4).Cast<platform::Button>();
    gld_debrisOnly = ChildAt(5).Cast<platform::Loader>();
    gld_debris1 = ChildAt(6).Cast<platform::Loader>();
    gld_debris2 = ChildAt(7).Cast<platform::Loader>();
    gld_debris3 = ChildAt(8).Cast<platform::Loader>();
}

platform::Ref<com_topicGotPiece> com_topicGotPiece::CreateInstance() {
    return platform::Package::Create("G101_topicPopups", "com_topicGotPiece").Cast<com_topicGotPiece>();
}

void com_topicGotPiece::OnConstructed() {
    platform::Panel::OnConstructed();
    com_gotPiece = ChildAt(0).Cast<G101_topicPopups::com_gotPiece>();
}

platform::Ref<com_gotEnergies> com_gotEnergies::CreateInstance() {
    return platform::Package::Create("G101_topicPopups", "com_gotEnergies").Cast<com_gotEnergies>();
}

void com_gotEnergies::OnConstructed() {
    platform::Panel::OnConstructed();
    com_bg = ChildAt(0).Cast<platform::Panel>();
    text_gotEnergies = ChildAt(2).Cast<platform::TextField>();
    com_card = ChildAt(3).Cast<G101_topicPopups::com_card>();
    text_level = ChildAt(4).Cast<platform::TextField>();
    btn_continue = ChildAt(5).Cast<platform::Button>();
    pb_energies = ChildAt(6).Cast<platform::ProgressBar>();
}

platform::Ref<com_topicGotEnergies> com_topicGotEnergies::CreateInstance() {
    return platform::Package::Create("G101_topicPopups", "com_topicGotEnergies").Cast<com_topicGotEnergies>();
}

void com_topicGotEnergies::OnConstructed() {
    platform::Panel::OnConstructed();
    com_gotEnergies = ChildAt(0).Cast<G101_topicPopups::com_gotEnergies>();
}

platform::Ref<com_cardLevelUp> com_cardLevelUp::CreateInstance() {
    return platform::Package::Create("G101_topicPopups", "com_cardLevelUp").Cast<com_cardLevelUp>();
}

void com_cardLevelUp::OnConstructed() {
    platform::Panel::OnConstructed();
    cont_maxLevel = ControllerAt(0);
    com_bg = ChildAt(0).Cast<platform::Panel>();
    text_title = ChildAt(2).Cast<platform::TextField>();
    com_card = ChildAt(3).Cast<G101_topicPopups::com_card>();
    text_level = ChildAt(4).Cast<platform::TextField>();
    btn_continue = ChildAt(5).Cast<platform::Button>();
    pb_energies = ChildAt(6).Cast<platform::ProgressBar>();
    text_coolTime = ChildAt(7).Cast<platform::TextField>();
}

platform::Ref<com_topicCardLevelUp> com_topicCardLevelUp::CreateInstance() {
    return platform::Package::Create("G101_topicPopups", "com_topicCardLevelUp").Cast<com_topicCardLevelUp>();
}

void com_topicCardLevelUp::OnConstructed() {
    platform::Panel::OnConstructed();
    com_cardLevelUp = ChildAt(0).Cast<G101_topicPopups::com_cardLevelUp>();
}

}  // namespace UI::G101_topicPopups
