#pragma once

#include <vector>

#include "app/shell/view.h"
#include "app/ui_bindings/CS607_broadcast/bindings.h"

namespace ProjectApp {

namespace Protocol {
struct S2C_broadcast;
struct S2C_broadcast_data;
}  // namespace Protocol

class BroadcastModel;
class BroadcastUICtrl;

/// The ticker: a banner through which up to two texts run at a time. It closes when the last has left.
class BroadcastUI : public View<UI::CS607_broadcast::com_broadcast, BroadcastUICtrl> {
public:
    using View::View;

    Ref<TextField> BroadCast1() const { return ui->com_broad->text_broadcast1; }
    Ref<TextField> BroadCast2() const { return ui->com_broad->text_broadcast2; }
    bool OpenAniPlay() const { return ui->com_broad->tra_broadcastOpen->IsPlaying(); }
    bool CloseAniPlay() const { return ui->com_broad->tra_broadcastClose->IsPlaying(); }

private:
    void SetUIInfo(UIInfo& info) override;
    void OnInit() override;
    void OnOpen(const Arg&) override { PlayBroadcastOpenAni(); }
    void Update() override;

    void PlayBroadcastOpenAni();
    /// Starts the next text, if there is one and a field is free.
    void AddBroadcastMoveEvent();
    void MoveNotice(const Ref<TextField>& field);
    void CloseIfIdle();

    Ref<BroadcastModel> model;
    /// The running texts, in the order of their start.
    std::vector<Ref<TextField>> useTextFieldList;
};

class BroadcastUICtrl
    : public ViewCtrl<BroadcastUI, UICtrlMsg::C_OpenBroadcastUI, UICtrlMsg::C_CloseBroadcastUI> {
private:
    void OnInit() override;
    void AddListener() override;
    void AddServerListener() override;

    void OnS2C_broadcast(const S2C_broadcast& message);
    void OnInternalBroadcast(const Arg& args);
    void AddBroadcast(const Ref<S2C_broadcast_data>& broadcast);
    /// Opens the ticker for the texts that wait.
    void EnableBroadcastFunc();
    /// After a close that was under way: a ticker that is still closing stays as it is.
    void ReopenUI();

    Ref<BroadcastModel> model;
};

}  // namespace ProjectApp
