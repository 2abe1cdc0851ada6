/*
 * Fills the pop-ups of the topic cards. Those of the pieces flow take a PiecesInfo, a CardRiseInfo
 * or a bare callback, and keep the callback with which the flow goes on; the details page takes
 * the card itself. Buttons are wired in OnOpenBefore and the content is set in OnOpen. A pop-up
 * that needs a card closes itself without one, and texts that need the row of the card's level are
 * set only when the table has it.
 */
#include "app/engagement/topic_cards/topic_popups.h"

#include "app/engagement/topic_cards/topic_card_global.h"
#include "app/engagement/topic_cards/topic_card_model.h"
#include "app/engagement/topic_cards/topic_card_widgets.h"
#include "app/shell/account/preferences_mgr.h"
#include "app/shell/common/common_load_mgr.h"
#include "app/shell/tables/topic_card_tables.h"
#include "framework/content/media/audio_mgr.h"
#include "framework/ui/ui_mgr.h"

namespace ProjectApp {
namespace {

constexpr int kSecondsPerMinute = 60;

/// Plays the sound of a reward in place of the button's click.
void SoundLikeReward(Button& button) {
    // Cleared first, or the click would sound together with the reward.
    button.ClearSound();
    button.onClick.Add([] { AudioMgr::Instance()->PlayDynamicEffect(GameAudioConst::GetRewards); });
}

// Empty for a missing win as well as for an unknown card, so the callers check once.
Ref<TopicCardInfo> CardOf(const Ref<PiecesInfo>& win) {
    return win ? TopicCardGlobal::Instance()->GetTopicCardInfo(win->id) : nullptr;
}

// A template, because each content type has its own constants for the two pages. If the table ends
// at level 5, a card at 5 shows the page for the maximum and one at 4 the normal page.
template <class Content>
void ShowWhetherAtMaxLevel(Content& content, const TopicCardInfo& card) {
    const bool isAtMax = card.lv == TopicCardGlobal::Instance()->MaxLevel();
    content.cont_maxLevel->SetSelectedIndex(isAtMax ? Content::Maxlevel_maxLevel : Content::Maxlevel_nomal);
}

}  // namespace

void TopicGotPiecesUI::OnOpenBefore(const Arg&) {
    CloseOnClick(CloseButtonOf(ui->com_gotPiece->com_bg));
    SoundLikeReward(*ui->com_gotPiece->btn_generated);
    CloseOnClick(ui->com_gotPiece->btn_generated);
}

void TopicGotPiecesUI::OnOpen(const Arg& args) {
    const Ref<PiecesInfo> piecesInfo = args.AsRef<PiecesInfo>();
    // Taken before the card is checked, so that a pop-up closing for want of a card still has the
    // callback that the flow waits for.
    if (piecesInfo) callback = piecesInfo->callback;
    const Ref<TopicCardInfo> card = CardOf(piecesInfo);
    if (!card) return CtrlCloseUI();

    auto& content = *ui->com_gotPiece;
    // Markup reads square brackets as tags, so the name is escaped here; the plain text below
    // takes it as it is.
    content.text_title->SetMarkup(
        Format("You got \n a piece of [color=#FF6000]{0}[/color]", TextField::Escape(card->cardName)));
    content.text_generate->SetText(
        Format("Collect {0} pieces into {1}. \n The {2} will generate continuous diamonds.",
               piecesInfo->pieces, card->cardName, card->cardName));
    content.cont_pieces->SetSelectedIndex(piecesInfo->pieces > 1 ? content.Pieces_more : content.Pieces_less);
    const std::string picture = CommonLoadMgr::Instance()->LoadGameVellumUrl("piece_" + card->cardName);
    // All four loaders get the same picture, whichever page was selected above.
    for (const Ref<Loader>& piece :
         {content.gld_debrisOnly, content.gld_debris1, content.gld_debris2, content.gld_debris3}) {
        piece->SetURL(picture);
    }
}

void TopicGotEnergiesUI::OnOpenBefore(const Arg&) {
    CloseOnClick(CloseButtonOf(ui->com_gotEnergies->com_bg));
    SoundLikeReward(*ui->com_gotEnergies->btn_continue);
    CloseOnClick(ui->com_gotEnergies->btn_continue);
}

void TopicGotEnergiesUI::OnOpen(const Arg& args) {
    const Ref<PiecesInfo> piecesInfo = args.AsRef<PiecesInfo>();
    if (piecesInfo) callback = piecesInfo->callback;
    const Ref<TopicCardInfo> card = CardOf(piecesInfo);
    if (!card) return CtrlCloseUI();

    auto& content = *ui->com_gotEnergies;
    // Widened to 64 bits before the multiplication, which would leave the range of a 32-bit int
    // from 21474837 pieces on. A win of 5 pieces reads as 500 Energies.
    content.text_gotEnergies->SetMarkup(Format("You got [color=#FF6000]{0} Energies![/color]",
                                               std::int64_t{piecesInfo->pieces} * kEnergiesPerPiece));
    ShowCardPicture(*content.com_card->com_cardPieces->gld_card, *card);
    content.text_level->SetText(Format("LV:{0}", card->lv));
    // The win is passed along, so the bar shows chip and the pieces won together.
    ShowEnergies(*content.pb_energies, *card, piecesInfo->pieces);
}

void TopicEnergiesRuleUI::OnOpenBefore(const Arg&) {
    CloseOnClick(CloseButtonOf(ui->com_levelUp->com_bg));
    CloseOnClick(ui->com_levelUp->btn_ok);
    ui->com_levelUp->btn_getDebris->onClick.Add([] {
        // An egg's pieces can arrive over any page, which must not stay beneath the lobby.
        if (!UIMgr::Instance()->IsExistUI("MainUI")) UIMgr::Instance()->CloseNowNormalUI();
        UICtrlDispatcher::Instance()->Dispatch(UICtrlMsg::MainUI_Open);
    });
}

void TopicEnergiesRuleUI::OnOpen(const Arg& args) {
    // The argument is the callback itself; any other argument leaves the pop-up without one.
    callback = args.As<Action<>>().value_or(nullptr);
}

void TopicEnergiesRuleUICtrl::OpenUI(const Arg& args) {
    // The open page keeps its first callback and the new one is dropped. The flow in TopicCardCtrl
    // still moves on, since its callbacks complete whichever step is running.
    if (IsOpen()) return;
    ViewCtrl::OpenUI(args);
    // Recorded at the opening, so TopicCardGlobal skips the rule from then on unless it is
    // enforced.
    PreferencesMgr::Instance()->SetShowEnergiesRuleView(1);
}

void TopicMergedUI::OnOpenBefore(const Arg&) {
    CloseOnClick(CloseButtonOf(ui->com_merged->com_bg));
    CloseOnClick(ui->com_merged->btn_generated);
}

void TopicMergedUI::OnOpen(const Arg& args) {
    const Ref<CardRiseInfo> rise = args.AsRef<CardRiseInfo>();
    if (rise) callback = rise->callback;
    // Both are checked, since a CardRiseInfo can come without a card.
    if (!rise || !rise->cardInfo) return CtrlCloseUI();
    const TopicCardInfo& card = *rise->cardInfo;

    auto& content = *ui->com_merged;
    content.text_topic->SetMarkup(Format("You merged the \n [color=#FF6000]{0}[/color] successfully",
                                         TextField::Escape(card.cardName)));
    ShowCardPicture(*content.com_card->com_cardPieces->gld_card, card);
    if (const Ref<CardVO> level = card.GetCurrentCardVO()) {
        content.text_generate->SetMarkup(
            Format("It generate [color=#FF6000]{0}[/color] diamonds", level->reward));
    }
}

void TopicCardLevelUpUI::OnOpenBefore(const Arg&) {
    CloseOnClick(CloseButtonOf(ui->com_cardLevelUp->com_bg));
    CloseOnClick(ui->com_cardLevelUp->btn_continue);
}

void TopicCardLevelUpUI::OnOpen(const Arg& args) {
    const Ref<CardRiseInfo> rise = args.AsRef<CardRiseInfo>();
    if (rise) callback = rise->callback;
    if (!rise || !rise->cardInfo) return CtrlCloseUI();
    const TopicCardInfo& card = *rise->cardInfo;

    auto& content = *ui->com_cardLevelUp;
    content.text_title->SetText(Format("You've leveled up to lV.{0}", card.lv));
    ShowCardPicture(*content.com_card->com_cardPieces->gld_card, card);
    content.text_level->SetText(Format("lV:{0}", card.lv));
    ShowWhetherAtMaxLevel(content, card);
    // No win is passed here, so the bar stands at chip alone.
    ShowEnergies(*content.pb_energies, card);
    if (const Ref<CardVO> level = card.GetCurrentCardVO()) {
        // The coolTime is in seconds, so 300 reads as 5 minutes.
        content.text_coolTime->SetText(Format("LV.{0} generates {1} diamonds per {2} minute.", card.lv,
                                              level->reward, level->coolTime / kSecondsPerMinute));
    }
}

void TopicDetailsUI::OnOpenBefore(const Arg&) {
    CloseOnClick(CloseButtonOf(ui->com_details->com_bg));
}

// The item of an unlocked card sends its TopicCardInfo as the argument, so the page reads the
// model's own object.
void TopicDetailsUI::OnOpen(const Arg& args) {
    const Ref<TopicCardInfo> card = args.AsRef<TopicCardInfo>();
    if (!card) return CtrlCloseUI();

    auto& content = *ui->com_details;
    content.text_name->SetText(card->cardName);
    ShowCardPicture(*content.com_card->com_cardPieces->gld_card, *card);
    ShowWhetherAtMaxLevel(content, *card);
    content.text_generatedReward->SetMarkup(
        Format("Generated [color=#FE6000]{0}[/color] diamonds", card->credits));
    ShowEnergies(*content.pb_energies, *card);
    if (const Ref<CardVO> level = card->GetCurrentCardVO()) {
        // The 100 Energies in the text are kEnergiesPerPiece written out, so the two have to
        // change together.
        content.text_content->SetText(
            Format("The {0} Card is one of the 12 Topic Cards.It continually produces {1} Diamonds each time."
                   "The higher the level,the faster Diamonds will be generated. Collectiong {2} Pieces to "
                   "Level-up.One piece of {3} Piece = 100 Energies",
                   card->cardName, level->reward, card->cardName, card->cardName));
    }
}

}  // namespace ProjectApp
