#pragma once

#include "app/shell/g_ctrl.h"
#include "app/shell/view.h"
#include "app/ui_bindings/C502_wakeUp/bindings.h"

namespace ProjectApp {

namespace Protocol {
struct S2C_invite_wakeup_collect;
}  // namespace Protocol

/// One friend. Its data is a `WakeUpCommission`; given anything else, it keeps what it shows.
class WakeUpItemGCtrl : public GCtrl<UI::C502_wakeUp::com_wakeUpItem> {
public:
    using GCtrl::GCtrl;

private:
    void OnFreshView() override;
    void ShowHead(const std::string& icon);

    /// The address of the head that the row should show now. Rows are reused while heads download.
    std::string shownIcon_;
};

class WakeUpUICtrl;

/// The invited friends and what they have earned the player. A video wakes them and collects what is pending.
class WakeUpUI : public View<UI::C502_wakeUp::com_wakeUp, WakeUpUICtrl> {
public:
    using View::View;

    /// The totals.
    void SetWakeUpInfo();
    /// The list, or the page for a player without friends.
    void SetWakeUpFriendsListInfo();

private:
    void SetUIInfo(UIInfo& info) override;
    void OnOpenBefore(const Arg&) override;
    void OnOpen(const Arg&) override;

    void SetWakeUpSeasonInfo();
    void SetFriendIsNullStatus();
    void RenderFriend(int index, const Ref<Widget>& row);
};

class WakeUpUICtrl : public ViewCtrl<WakeUpUI, UICtrlMsg::C_OpenWakeUpUI, UICtrlMsg::C_CloseWakeUpUI> {
public:
    void OnFreeVideo();
    void OnNeedHelp();
    void InvitedEvent();
    /// Asks for the friend list, which the server otherwise sends of its own accord.
    void RequsetC2S_Info();

private:
    void AddListener() override;
    void AddServerListener() override;

    void OnUpdataInfo();
    void OnRank_Commission();
    void PlayVedio(bool success);
    void OnInvitedWakeUp();
    void OnS2C_invite_wakeUp_collect(const S2C_invite_wakeup_collect& reply);
};

}  // namespace ProjectApp
