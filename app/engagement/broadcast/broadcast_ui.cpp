/*
 * Runs queued announcements through a banner from right to left. The controller puts broadcasts
 * from the server or from inside the app into the model's queue and opens the banner when the app
 * has focus. Once the opening transition ends, the view moves texts from the queue into its two
 * fields, and Update shifts them. When no text is running any more, the closing transition plays
 * and then closes the view.
 */
#include "app/engagement/broadcast/broadcast_ui.h"

#include <algorithm>

#include "app/engagement/broadcast/broadcast_model.h"
#include "app/protocol/account_messages.h"
#include "app/shell/common/common_const.h"
#include "app/shell/project_application.h"
#include "framework/core/dispatch/main_thread_dispatcher.h"
#include "framework/core/modules/module_mgr.h"
#include "framework/core/time/timer_util.h"
#include "platform/base/text.h"
#include "platform/engine/time.h"

namespace ProjectApp {
namespace {

/// In the banner's window: where a field waits out of sight, and the line along which it runs.
constexpr Vec2 kParkingPlace{550, 61};
constexpr float kRunningY = 18;
/// Seconds; longer than the close transition.
constexpr float kReopenDelay = 1.5f;

}  // namespace

void BroadcastUI::SetUIInfo(UIInfo& info) {
    info = {.packageName = "CS607_broadcast",
            .assetName = "com_broadcast",
            .layerType = UILayerType::Highest,
            .isTickUpdate = true};
}

void BroadcastUI::OnInit() {
    model = ModuleMgr::Instance()->GetModel<BroadcastModel>();
}

void BroadcastUI::PlayBroadcastOpenAni() {
    ui->com_broad->tra_broadcastOpen->Play({this, [this] {
                                                // The first text waits for the opening transition to
                                                // end. If the queue yields none by then, the banner
                                                // closes again.
                                                AddBroadcastMoveEvent();
                                                CloseIfIdle();
                                            }});
}

void BroadcastUI::AddBroadcastMoveEvent() {
    for (const Ref<TextField>& field : {BroadCast1(), BroadCast2()}) {
        // The first idle field ends the search, whether or not the queue had a text for it, so one
        // call starts one text at most.
        if (std::ranges::count(useTextFieldList, field) != 0) continue;
        if (const std::optional<std::string> text = model->GetNewBroadcast()) {
            // The banner has room for one line.
            field->SetText(ReplaceAll(*text, "\n", " "));
            useTextFieldList.push_back(field);
        }
        return;
    }
}

void BroadcastUI::Update() {
    // A copy, because MoveNotice adds to and removes from useTextFieldList while the loop runs.
    const std::vector<Ref<TextField>> running(useTextFieldList.rbegin(), useTextFieldList.rend());
    for (const Ref<TextField>& field : running) MoveNotice(field);
}

void BroadcastUI::MoveNotice(const Ref<TextField>& field) {
    field->SetPosition({field->X() - BroadcastModel::broadcastSpeed * Time::Delta(), kRunningY});
    const float rightEdge = field->X() + field->Width();
    // The newest text decides when the next may enter: its right edge must have come to 550 - 250
    // = 300 or less. A text 400 wide that starts at 550 gets there after 650 pixels, 3.25 seconds
    // at 200 a second.
    if (field == useTextFieldList.back() &&
        rightEdge <= kParkingPlace.x - BroadcastModel::broadcastDistance) {
        AddBroadcastMoveEvent();
    }
    if (rightEdge > 0) return;
    // The field has to leave the list before CloseIfIdle checks whether the list is empty.
    std::erase(useTextFieldList, field);
    field->SetPosition(kParkingPlace);
    CloseIfIdle();
}

void BroadcastUI::CloseIfIdle() {
    if (useTextFieldList.empty()) ui->com_broad->tra_broadcastClose->Play({this, &BroadcastUI::CtrlCloseUI});
}

void BroadcastUICtrl::OnInit() {
    model = ModuleMgr::Instance()->GetModel<BroadcastModel>();
}

void BroadcastUICtrl::AddListener() {
    Listen(ctrlDispatcher, CtrlMsg::AddBroadcast, &BroadcastUICtrl::OnInternalBroadcast);
    Listen(ctrlDispatcher, CtrlMsg::EnableBroadcast, &BroadcastUICtrl::EnableBroadcastFunc);
    Listen(MainThreadDispatcher::Instance(), MainThreadMsg::App_Focus_True,
           &BroadcastUICtrl::EnableBroadcastFunc);
}

void BroadcastUICtrl::AddServerListener() {
    ListenServer(&BroadcastUICtrl::OnS2C_broadcast);
}

void BroadcastUICtrl::OnS2C_broadcast(const S2C_broadcast& message) {
    if (!message.HasError()) AddBroadcast(message.data);
}

void BroadcastUICtrl::OnInternalBroadcast(const Arg& args) {
    AddBroadcast(args.AsRef<S2C_broadcast_data>());
}

void BroadcastUICtrl::AddBroadcast(const Ref<S2C_broadcast_data>& broadcast) {
    model->AddBroadcast(broadcast);
    // Without focus the text stays queued until App_Focus_True calls EnableBroadcastFunc.
    if (ProjectApplication::Instance()->IsAppFocus) EnableBroadcastFunc();
}

void BroadcastUICtrl::ReopenUI() {
    OpenUI();
}

void BroadcastUICtrl::EnableBroadcastFunc() {
    if (!model->HasBroadcast() || !CommonConst::OpenBroadcastFunc()) return;
    // The close transition ends in CtrlCloseUI, so opening is put off until it is over.
    if (IsOpen() && ui->CloseAniPlay()) {
        TimerUtil::GlobalSimpleTimer()->AddTimer(kReopenDelay, {this, &BroadcastUICtrl::ReopenUI});
    } else {
        OpenUI();
    }
}

}  // namespace ProjectApp
