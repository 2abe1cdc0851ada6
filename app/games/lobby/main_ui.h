#pragma once

#include <optional>
#include <vector>

#include "app/games/lobby/main_item_bean.h"
#include "app/shell/account/info_model.h"
#include "app/shell/view.h"
#include "app/ui_bindings/G001_main/bindings.h"

namespace ProjectApp {

class MainUICtrl;

/// The lobby: the cards that are left to scratch, the banners, and the way to every other page.
class MainUI : public View<UI::G001_main::com_main_page, MainUICtrl> {
public:
    using View::View;

    /// Takes what the record says about the cards, and builds the list again.
    void InitData(const S2C_info_data& data);
    void UpdateGoldenEggs(const GoldenEgg& goldenEgg);
    /// The rows from the top, without the designs scratched today, with the double rows' designs that are
    /// left, and with the claim card of that design, if there is one.
    static std::vector<MainItemBean> EntriesFor(const ListRef<int>& finishIds,
                                                const std::vector<int>& leftDailySquareIds,
                                                std::optional<int> claimId);

private:
    void SetUIInfo(UIInfo& info) override;
    void OnBind() override;
    void OnClose() override;

    void InitExtraEnter();
    void refreshList();
    std::vector<MainItemBean> Entries() const;
    Ref<Widget> MakeRow(const Ref<MainItemBean>& entry) const;
    /// The claim card repeats a rectangle design that has been scratched today.
    int getClaimId() const;

    /// The designs already scratched; the account record's own list.
    ListRef<int> finishIds;
    std::vector<int> leftDailySquareIds;
    bool hasClaimScratcher = false;
    /// The server time from which the claim card needs no video.
    int claimIncTime = 0;
};

class MainUICtrl : public ViewCtrl<MainUI, UICtrlMsg::MainUI_Open, UICtrlMsg::MainUI_Close> {
public:
    void OpenUI(const Arg& args = {}) override;

    Ref<InfoModel> infoModel;

private:
    void OnInit() override;
    void AddListener() override;
    void AddServerListener() override;

    /// Takes a design off the account record's finished list.
    void removeItem(const Arg& id);
    void OnS2C_info(const S2C_info& reply);
};

}  // namespace ProjectApp
