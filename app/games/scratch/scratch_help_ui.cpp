#include "app/games/scratch/scratch_help_ui.h"

#include "app/channel/channel_mgr.h"

namespace ProjectApp {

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
