#pragma once

#include <vector>

#include "app/protocol/account_messages.h"
#include "app/shell/view.h"
#include "app/ui_bindings/G006_task_center/bindings.h"
#include "framework/core/modules/base_model.h"

namespace ProjectApp {

/// The task center keeps nothing: it asks the server for its rows at every opening.
class TaskCenterModel : public BaseModel {};

/// The day's activities as the server counts them. A row leads to its activity.
class TaskCenterUI : public View<UI::G006_task_center::com_taskCenter> {
public:
    using View::View;

    /// Replaces the rows.
    void UpdateTaskStatus(const std::vector<Ref<DailyTasksScratcher>>& rows);

private:
    void SetUIInfo(UIInfo& info) override;
    void OnBind() override;
    void OnOpenBefore(const Arg&) override;
    void OnOpen(const Arg&) override;

    void RenderTaskListItem(int index, const Ref<Widget>& item);
    void TaskClickItem(const Ref<Widget>& item);

    std::vector<DailyTasksScratcher> taskItems;
};

class TaskCenterUICtrl
    : public ViewCtrl<TaskCenterUI, UICtrlMsg::TaskCenterUI_Open, UICtrlMsg::TaskCenterUI_Close> {
public:
    void OpenUI(const Arg& args = {}) override;

private:
    void AddServerListener() override;
    void OnS2C_info(const S2C_info& reply);
};

}  // namespace ProjectApp
