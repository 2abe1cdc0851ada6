/*
 * Builds the list of activities and draws each as a row with a button. The model puts two built-in
 * entries before the table rows; the view takes its item count from that list, and the renderer
 * hands each row its entry by index. An entry's jump text selects the row's introduction, its icon
 * and what the button does.
 */
#include "app/engagement/activities/activity_ui.h"

#include "app/engagement/check_in/check_in_global.h"
#include "app/shell/common/common_load_mgr.h"
#include "framework/core/modules/module_mgr.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/engine/device.h"

namespace ProjectApp {
namespace {

constexpr const char* kCheckIn = "CheckIn";
constexpr const char* kInvite = "Invite";

Ref<ShareConfigVO> BuiltInActivity(int id, const char* jump) {
    const auto activity = Make<ShareConfigVO>();
    activity->id = id;
    activity->jump = jump;
    return activity;
}

}  // namespace

Ref<ActivityModel> ActivityModel::Inst() {
    return ModuleMgr::Instance()->GetModel<ActivityModel>();
}

void ActivityModel::OnReadData() {
    // Assigning starts the list afresh, so another read does not double the entries. The built-in
    // ones carry only an id and a jump.
    activityList = {BuiltInActivity(1000001, kCheckIn), BuiltInActivity(1000002, kInvite)};
    for (const Ref<ShareConfigVO>& page : ShareConfigVOModel::Instance()->GetList())
        activityList.push_back(page);
}

void ActivityItemGCtrl::InitUI() {
    ui->btn_letGo->onClick.Add(this, &ActivityItemGCtrl::OnLetGoEvent);
}

void ActivityItemGCtrl::SetData(const Arg& args) {
    // Stored before the base call, so that a refresh started there sees the new entry.
    data = args.AsRef<ShareConfigVO>();
    GCtrl::SetData(args);
}

void ActivityItemGCtrl::SetActivityInfo() {
    if (!data) return;
    // An activity that this version does not know shows its name and the package's own icon.
    const std::string& jump = data->jump.Str();
    ui->text_acitivityIntroduce->SetText(ActivityModel::Inst()->activityContentDic.GetOr(jump, jump));
    const std::string icon = CommonLoadMgr::Instance()->LoadGameVellumUrl("icon_" + ToLower(jump));
    if (!icon.empty()) ui->com_box->gld_activityIcon->SetURL(icon);

    const Ref<CheckInGlobal> checkIn = CheckInGlobal::Instance();
    // With 30 days in the table, 4 before today and today's already taken, GetCheckInDays gives 5
    // and 25 remain. At 0 the check-in button is disabled; other rows stay enabled.
    const int daysLeft = checkIn->GetCheckInAllDays() - checkIn->GetCheckInDays();
    if (jump == kCheckIn) ui->text_downTime->SetText(Format("In {0} Days", daysLeft));
    ui->btn_letGo->SetEnabled(jump != kCheckIn || daysLeft > 0);
}

void ActivityItemGCtrl::OnLetGoEvent() {
    if (!data) return;
    const std::string& jump = data->jump.Str();
    // The two built-in entries are tested first because the dictionary contains them too, and they
    // have no link to open.
    if (jump == kCheckIn) {
        uiCtrlDispatcher->Dispatch(UICtrlMsg::C_OpenCheckInUI);
    } else if (jump == kInvite) {
        uiCtrlDispatcher->Dispatch(UICtrlMsg::C_OpenInviteUI);
    } else if (ActivityModel::Inst()->activityContentDic.Contains(jump)) {
        Device::OpenUrl(data->androidLink.Str());
    }
}

void ActivityUI::SetUIInfo(UIInfo& info) {
    info = {.packageName = "CS606_sprintActivity",
            .assetName = "com_sprintActivity",
            .layerType = UILayerType::Top,
            .isNeedUIMask = true};
}

void ActivityUI::OnOpenBefore(const Arg&) {
    // The renderer has to be in place before OnOpen sets the item count.
    ui->list_activity->itemRenderer = {this, &ActivityUI::RenderActivity};
    ui->btn_close->onClick.Add(this, &ActivityUI::CtrlCloseUI);
}

void ActivityUI::OnOpen(const Arg&) {
    ui->list_activity->SetItemCount(static_cast<int>(ActivityModel::Inst()->activityList.size()));
}

void ActivityUI::RenderActivity(int index, const Ref<Widget>& row) {
    CtrlOf<ActivityItemGCtrl>(row)->SetData(ActivityModel::Inst()->activityList.at(index));
}

}  // namespace ProjectApp
