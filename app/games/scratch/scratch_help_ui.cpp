/*
 * Fills the daily help pop-up with the pictures of one card design, and sends a statistic when the
 * daily or pay pop-up is opened, but not when it is already open.
 */
#include "app/games/scratch/scratch_help_ui.h"

#include "app/channel/channel_mgr.h"
#include "platform/base/format.h"
#include "platform/toolkit/image.h"

namespace ProjectApp {

void DialyScratchHelpUI::OnOpen(const Arg& args) {
    ScratchHelpUI::OnOpen(args);
    // Without an int argument the pictures are those of design 1.
    const int design = args.As<int>().value_or(1);
    ui->gld_card->SetURL(Format("Sprite/scratch/{0}/help", design));
    ui->step_three->Child<Loader>("icon")->SetURL(Format("Sprite/scratch/{0}/help_three", design));
}

void DialyScratchHelpUICtrl::OpenUI(const Arg& args) {
    if (IsOpen()) return;
    OpenAnother(args);
    ChannelMgr::Instance()->SendStatisticEvent("dailyscratch_help");
}

void PayScratchHelpUICtrl::OpenUI(const Arg& args) {
    if (IsOpen()) return;
    OpenAnother(args);
    ChannelMgr::Instance()->SendStatisticEvent("payscratch_help");
}

}  // namespace ProjectApp
