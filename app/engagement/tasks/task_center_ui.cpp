/*
 * Lists the day's activities from server data and leads the player to them. Opening sends a
 * request; the reply is checked by the controller, filtered and copied by the view, and then drawn
 * row by row. A row's look is chosen by its name, but a tap is handled by its position. Taps on
 * the scratch and egg rows check progress first and may show a tip instead of leaving.
 */
#include "app/engagement/tasks/task_center_ui.h"

#include <algorithm>
#include <optional>

#include "app/channel/channel_mgr.h"
#include "app/games/lobby/main_item_bean.h"
#include "app/shell/account/info_ctrl.h"
#include "app/shell/common/common_global.h"
#include "app/shell/common/common_load_mgr.h"
#include "framework/core/log/log_util.h"
#include "framework/net/ws_net_dispatcher.h"
#include "platform/base/text.h"

namespace ProjectApp {
namespace {

// Card ids run from 1 to this number.
constexpr int kCardDesigns = 25;
/// Bounds the widgets that one reply can make us build.
constexpr size_t kMaxRows = 50;

/// What a tap does goes by the row's position; the server sends the rows in this order.
enum Row { kInviteRow, kScratchRow, kRaffleRow, kEggRow };

/// How a row looks goes by its name.
struct RowLook {
    const char* name;
    const char* picture;
    const char* label;
    const char* doneLabel;
};
// For the first two rows both labels are the same, so when they are done only the disabled button
// image tells; the other two change from DO to DONE.
constexpr RowLook kLooks[] = {{"invite_friends", "img_invite", "INVITE", "INVITE"},
                              {"daily_scratch", "img_scratch", "SCRATCH", "SCRATCH"},
                              {"raffle", "img_raffle", "DO", "DONE"},
                              {"golden_egg", "img_egg", "DO", "DONE"}};

bool IsDone(const DailyTasksScratcher& task) {
    // A task with a max of 0 counts as done even at a count of 0.
    return task.cnt >= task.max;
}

void Dispatch(std::uint32_t uiCtrlMsg, const Arg& args = {}) {
    UICtrlDispatcher::Instance()->Dispatch(uiCtrlMsg, args);
}

void Report(const char* event) {
    ChannelMgr::Instance()->SendStatisticEvent(event);
}

std::optional<int> FirstUnscratchedCard() {
    const Ref<Basic> basic = CommonGlobal::Instance()->InfoData()->basic;
    // Missing data and a day with no cards left both give no card.
    if (!basic || !basic->daily_scratcher || basic->daily_scratcher->left < 1) return std::nullopt;
    for (int id = 1; id <= kCardDesigns; ++id) {
        // Picks the lowest id not yet in the list: with 1, 2 and 4 scratched, the answer is 3.
        if (std::ranges::count(ItemsOf(basic->daily_scratcher->ids), id) == 0) return id;
    }
    return std::nullopt;
}

void GoToScratchCard(const DailyTasksScratcher& task) {
    if (IsDone(task)) return CommonGlobal::Instance()->ShowTips("Scratch is cooling");
    const std::optional<int> card = FirstUnscratchedCard();
    // Without a card the scratch page is not opened and nothing is reported; the task center still
    // closes, and the main UI is opened in its place.
    if (card) {
        Dispatch(UICtrlMsg::DailyScratchPageUI_Open, Make<MainItemBean>(*card, EnterType::daily_rect));
        Report("misssion_scratch");
    }
    Dispatch(UICtrlMsg::TaskCenterUI_Close);
    if (!card) Dispatch(UICtrlMsg::MainUI_Open);
}

void GoToGoldenEggs(const DailyTasksScratcher& task) {
    // The same tip serves two cases: the eggs page is switched off in the configuration, or the
    // task is done.
    if (!GameConst::Get().OpenGoldenEggsPage || IsDone(task))
        return CommonGlobal::Instance()->ShowTips("Golden Eggs are cooling");
    Dispatch(UICtrlMsg::GoldenEggsUI_Open);
    Dispatch(UICtrlMsg::TaskCenterUI_Close);
    Report("misssion_goldegg");
}

}  // namespace

void TaskCenterUI::SetUIInfo(UIInfo& info) {
    info = {.packageName = "G006_task_center",
            .assetName = "com_taskCenter",
            .layerType = UILayerType::Normal,
            .openMsg = UICtrlMsg::TaskCenterUI_Open,
            .closeMsg = UICtrlMsg::TaskCenterUI_Close};
}

void TaskCenterUI::OnBind() {
    View::OnBind();
    ui->list_task->itemRenderer = {this, &TaskCenterUI::RenderTaskListItem};
    ui->list_task->onClickItem.Add(this, &TaskCenterUI::TaskClickItem);
}

void TaskCenterUI::OnOpenBefore(const Arg&) {
    // Only asks for the rows; the list is filled later, when OnS2C_info hands the reply to
    // UpdateTaskStatus.
    RequestInfo("daily_tasks_scratcher");
}

void TaskCenterUI::OnOpen(const Arg&) {
    LogUtil::Log("打开任务中心");
}

void TaskCenterUI::UpdateTaskStatus(const std::vector<Ref<DailyTasksScratcher>>& rows) {
    taskItems.clear();
    for (const Ref<DailyTasksScratcher>& row : rows) {
        // Null rows and "more_offers" are dropped and do not count towards the limit. The rest are
        // copied by value, so rendering and taps do not depend on the reply staying alive.
        if (row && row->name.Str() != "more_offers" && taskItems.size() < kMaxRows) taskItems.push_back(*row);
    }
    // Set after taskItems is complete, because the renderer indexes into it.
    ui->list_task->SetItemCount(static_cast<int>(taskItems.size()));
}

void TaskCenterUI::RenderTaskListItem(int index, const Ref<Widget>& item) {
    const DailyTasksScratcher& task = taskItems.at(index);
    const auto row = item.Cast<UI::G006_task_center::com_task_item>();
    LogUtil::Log("_taskItems :" + task.name.Str());

    // "golden_egg" becomes "golden egg", shown as "GOLDEN EGG" in the title and in lower case in
    // the description.
    const std::string name = ReplaceAll(task.name.Str(), "_", " ");
    row->text_taskName->SetVariable("name", ToUpper(name));
    row->text_taskName->SetVariable("cnt", std::to_string(task.cnt));
    row->text_taskName->SetVariable("max", std::to_string(task.max));
    row->rtext_taskDes->SetVariable("name", ToLower(name));

    for (const RowLook& look : kLooks) {
        // A name that matches no look leaves the picture and the action label untouched; the texts
        // above are still set.
        if (task.name.Str() != look.name) continue;
        row->gld_task->SetURL(CommonLoadMgr::Instance()->LoadGameVellumUrl(look.picture));
        row->text_action->SetText(IsDone(task) ? look.doneLabel : look.label);
    }
    row->img_btn->SetEnabled(!IsDone(task));
}

void TaskCenterUI::TaskClickItem(const Ref<Widget>& item) {
    // A position beyond the four cases does nothing. The order has to match the enum even after
    // UpdateTaskStatus has dropped rows, since dropping one moves up those behind it.
    switch (ui->list_task->ItemIndexOf(item)) {
        case kInviteRow:
            Dispatch(UICtrlMsg::C_OpenInviteUI);
            return Report("misssion_invite");
        case kScratchRow:
            return GoToScratchCard(taskItems.at(kScratchRow));
        case kRaffleRow:
            Dispatch(UICtrlMsg::C_OpenRaffleUI);
            return Report("misssion_raffle");
        case kEggRow:
            return GoToGoldenEggs(taskItems.at(kEggRow));
    }
}

void TaskCenterUICtrl::AddServerListener() {
    ListenServer(&TaskCenterUICtrl::OnS2C_info);
}

void TaskCenterUICtrl::OpenUI(const Arg& args) {
    // A second open message while the page is showing sends no new click event.
    if (IsOpen()) return;
    ViewCtrl::OpenUI(args);
    Report("misssion_click");
}

void TaskCenterUICtrl::OnS2C_info(const S2C_info& reply) {
    LogUtil::LogFormat("TaskCenterUICtrl 接收到消息 = {0}", S2C_info::kName);
    // A reply with an error or without this section leaves the present rows as they are. The open
    // check comes before the view is touched, as the reply may arrive after the page has closed.
    if (reply.HasError() || !reply.data || !reply.data->daily_tasks_scratcher || !IsOpen()) return;
    ui->UpdateTaskStatus(*reply.data->daily_tasks_scratcher);
}

}  // namespace ProjectApp
