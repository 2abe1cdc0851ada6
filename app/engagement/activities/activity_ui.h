#pragma once

#include <string>
#include <vector>

#include "app/shell/g_ctrl.h"
#include "app/shell/tables/engagement_tables.h"
#include "app/shell/view.h"
#include "app/ui_bindings/CS606_sprintActivity/bindings.h"
#include "framework/core/modules/base_model.h"

namespace ProjectApp {

/// The check-in, the invitation and then the social pages of the "ShareConfig" table.
class ActivityModel : public BaseModel {
public:
    static Ref<ActivityModel> Inst();

    std::vector<Ref<ShareConfigVO>> activityList;
    /// The introductions, by `jump`.
    const OrderedMap<std::string, std::string> activityContentDic = {
        {"CheckIn", "Daily Check in Activity To Win 18000 Diamonds"},
        {"Invite", "Rewards Activity To Invite Friends"},
        {"Facebook", "Follow Facebook HomePage to Participate in the Lucky Draw"},
        {"Instagram", "Follow Instagram HomePage to Join Activities to Win Rewards"},
        {"Twitter", "Follow Twitter HomePage to Participate in Rewards Activites"},
        {"Youtube", "Subscribe to Youtube Channel to join Rewards Activites"}};

private:
    void OnReadData() override;
};

/// One activity. Its data is a `ShareConfigVO`.
class ActivityItemGCtrl : public GCtrl<UI::CS606_sprintActivity::com_sprintActivityList> {
public:
    using GCtrl::GCtrl;

    void SetData(const Arg& args) override;

private:
    void InitUI() override;
    void OnFreshView() override { SetActivityInfo(); }

    void SetActivityInfo();
    void OnLetGoEvent();

    Ref<ShareConfigVO> data;
};

/// Lists the activities, each with a button that leads to it.
class ActivityUI : public View<UI::CS606_sprintActivity::com_sprintActivity> {
public:
    using View::View;

private:
    void SetUIInfo(UIInfo& info) override;
    void OnOpenBefore(const Arg&) override;
    void OnOpen(const Arg&) override;

    void RenderActivity(int index, const Ref<Widget>& row);
};

class ActivityUICtrl : public ViewCtrl<ActivityUI, UICtrlMsg::ActivityUI_Open, UICtrlMsg::ActivityUI_Close> {
};

}  // namespace ProjectApp
