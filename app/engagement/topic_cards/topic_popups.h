#pragma once

#include <string>

#include "app/shell/view.h"
#include "app/ui_bindings/G101_topicPopups/bindings.h"

namespace ProjectApp {

/// What the six pop-ups of the topic cards share. One that is opened without its argument closes at once.
template <class Root>
class TopicPopup : public View<Root> {
public:
    using View<Root>::View;

protected:
    static UIInfo InfoOf(std::string assetName) {
        return {.packageName = "G101_topicPopups",
                .assetName = std::move(assetName),
                .layerType = UILayerType::Top,
                .isNeedUIMask = true,
                .isNeedUIAnimation = true};
    }

    void CloseOnClick(const Ref<Widget>& button) { button->onClick.Add(this->ctrl, &BaseUICtrl::CloseUI); }

    /// Hands control back to the pieces flow, when the pop-up has gone.
    Action<> callback;

private:
    void OnCloseUIAnimEnd() override { callback(); }
};

/// Pieces for a locked card. Opened with a `PiecesInfo`.
class TopicGotPiecesUI : public TopicPopup<UI::G101_topicPopups::com_topicGotPiece> {
public:
    using TopicPopup::TopicPopup;

private:
    void SetUIInfo(UIInfo& info) override { info = InfoOf("com_topicGotPiece"); }
    void OnOpenBefore(const Arg&) override;
    void OnOpen(const Arg& args) override;
};

class TopicGotPiecesUICtrl
    : public ViewCtrl<TopicGotPiecesUI, UICtrlMsg::TopicGotPiecesUI_Open, UICtrlMsg::TopicGotPiecesUI_Close> {
};

/// Pieces for an unlocked card, which count as energies. Opened with a `PiecesInfo`.
class TopicGotEnergiesUI : public TopicPopup<UI::G101_topicPopups::com_topicGotEnergies> {
public:
    using TopicPopup::TopicPopup;

private:
    void SetUIInfo(UIInfo& info) override { info = InfoOf("com_topicGotEnergies"); }
    void OnOpenBefore(const Arg&) override;
    void OnOpen(const Arg& args) override;
};

class TopicGotEnergiesUICtrl : public ViewCtrl<TopicGotEnergiesUI, UICtrlMsg::TopicGotEnergiesUI_Open,
                                               UICtrlMsg::TopicGotEnergiesUI_Close> {};

/// Explains energies. Opened with its callback, or with nothing.
class TopicEnergiesRuleUI : public TopicPopup<UI::G101_topicPopups::com_topicEnergiesRule> {
public:
    using TopicPopup::TopicPopup;

private:
    void SetUIInfo(UIInfo& info) override { info = InfoOf("com_topicEnergiesRule"); }
    void OnOpenBefore(const Arg&) override;
    void OnOpen(const Arg& args) override;
};

class TopicEnergiesRuleUICtrl : public ViewCtrl<TopicEnergiesRuleUI, UICtrlMsg::TopicEnergiesRuleUI_Open,
                                                UICtrlMsg::TopicEnergiesRuleUI_Close> {
public:
    /// Also notes that the player has seen the rule.
    void OpenUI(const Arg& args = {}) override;
};

/// A card's pieces are complete. Opened with a `CardRiseInfo`.
class TopicMergedUI : public TopicPopup<UI::G101_topicPopups::com_topicMerged> {
public:
    using TopicPopup::TopicPopup;

private:
    void SetUIInfo(UIInfo& info) override { info = InfoOf("com_topicMerged"); }
    void OnOpenBefore(const Arg&) override;
    void OnOpen(const Arg& args) override;
};

class TopicMergedUICtrl
    : public ViewCtrl<TopicMergedUI, UICtrlMsg::TopicMergedUI_Open, UICtrlMsg::TopicMergedUI_Close> {};

/// A card has reached its next level. Opened with a `CardRiseInfo`.
class TopicCardLevelUpUI : public TopicPopup<UI::G101_topicPopups::com_topicCardLevelUp> {
public:
    using TopicPopup::TopicPopup;

private:
    void SetUIInfo(UIInfo& info) override { info = InfoOf("com_topicCardLevelUp"); }
    void OnOpenBefore(const Arg&) override;
    void OnOpen(const Arg& args) override;
};

class TopicCardLevelUpUICtrl : public ViewCtrl<TopicCardLevelUpUI, UICtrlMsg::TopicCardLevelUpUI_Open,
                                               UICtrlMsg::TopicCardLevelUpUI_Close> {};

/// All about one card. Opened with its `TopicCardInfo`.
class TopicDetailsUI : public TopicPopup<UI::G101_topicPopups::com_topicDetails> {
public:
    using TopicPopup::TopicPopup;

private:
    void SetUIInfo(UIInfo& info) override { info = InfoOf("com_topicDetails"); }
    void OnOpenBefore(const Arg&) override;
    void OnOpen(const Arg& args) override;
};

class TopicDetailsUICtrl
    : public ViewCtrl<TopicDetailsUI, UICtrlMsg::TopicDetailsUI_Open, UICtrlMsg::TopicDetailsUI_Close> {};

}  // namespace ProjectApp
