/*
 * Turns the account record into the lobby's list of rows and keeps the two in step. The controller
 * opens the page on Game_Start and asks for the basic info; that reply, like a removed id, goes
 * through InitData, which renews the view's copies and rebuilds the list. EntriesFor settles the
 * order of the rows as plain data, and MakeRow makes a widget of each. The controller calls the
 * same EntriesFor in OnInit to prepare pictures ahead. The scroll position and the claim card's
 * design are kept in the preferences.
 */
#include "app/games/lobby/main_ui.h"

#include <algorithm>
#include <array>

#include "app/channel/channel_mgr.h"
#include "app/games/lobby/item_ctrls.h"
#include "app/shell/account/info_ctrl.h"
#include "app/shell/common/common_const.h"
#include "app/shell/g_ctrl.h"
#include "framework/core/log/log_util.h"
#include "framework/core/modules/module_mgr.h"
#include "framework/net/ws_net_dispatcher.h"
#include "framework/ui/ui_mgr.h"
#include "platform/engine/preferences.h"
#include "platform/engine/random.h"
#include "platform/toolkit/scroll_pane.h"

namespace ProjectApp {
namespace {

using namespace UI::G001_main;

// With dailySquareId this covers the designs 1 to 25 without overlap, 21 here and 4 there. A
// design in both lists would get a place in two rows, and one in neither would get none.
constexpr std::array dailyRectId = {1,  2,  3,  4,  5,  6,  7,  8,  9,  11, 12,
                                    14, 15, 17, 18, 19, 20, 21, 22, 24, 25};
constexpr std::array dailySquareId = {10, 13, 16, 23};
// Taken when no rectangle design is finished yet; it is itself one of dailyRectId.
constexpr int kDefaultClaimId = 14;
constexpr const char* scrollPosY = "scrollPosY";

/// Where the banners stand among the rectangle cards, while there are enough of those.
constexpr std::size_t kFriendsRow = 2;
constexpr std::size_t kRaffleRow = 7;

bool Holds(const auto& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// RowCtrl has to be the controller that belongs to the row's widget; MakeRow keeps the pairs
// together.
template <class RowCtrl>
Ref<Widget> Filled(const Ref<Widget>& row, const Ref<MainItemBean>& entry) {
    CtrlOf<RowCtrl>(row)->SetData(entry);
    return row;
}

}  // namespace

void MainUI::SetUIInfo(UIInfo& info) {
    info = {.packageName = "G001_main",
            .assetName = "com_main_page",
            .layerType = UILayerType::Normal,
            .openMsg = UICtrlMsg::MainUI_Open,
            .closeMsg = UICtrlMsg::MainUI_Close};
}

void MainUI::OnBind() {
    View::OnBind();
    InitData(*ctrl->infoModel->infoData);
    InitExtraEnter();
}

void MainUI::OnClose() {
    PreferenceStore::Get().SetFloat(scrollPosY, ui->list_main->Scroll()->Position());
}

void MainUI::InitData(const S2C_info_data& data) {
    if (const Ref<DailyScratcher> daily = data.basic ? data.basic->daily_scratcher : nullptr) {
        // This shares the record's list, while leftDailySquareIds is worked out from it. After a
        // change to the list, InitData has to run again or the double rows go stale.
        finishIds = daily->ids;
        leftDailySquareIds.clear();
        for (const int id : dailySquareId) {
            if (!Holds(ItemsOf(finishIds), id)) leftDailySquareIds.push_back(id);
        }
        // A zero leaves the time from an earlier record in place.
        if (daily->inc_time != 0) claimIncTime = daily->inc_time;
    }
    // A record that says nothing of the claim card leaves the flag as it was, so a partial reply
    // does not take the card away.
    if (data.basic && data.basic->claim_scratcher) hasClaimScratcher = data.basic->claim_scratcher->left > 0;
    refreshList();
}

void MainUI::InitExtraEnter() {
    ui->btn_topic->onClick.Add([] {
        LeaveLobbyFor(UICtrlMsg::TopicCardUI_Open);
        ChannelMgr::Instance()->SendStatisticEvent("profile_click");
    });
    ui->btn_redeem->onClick.Add([] { UICtrlDispatcher::Instance()->Dispatch(UICtrlMsg::C_OpenRedeemUI); });
    ui->btn_task->onClick.Add([] { LeaveLobbyFor(UICtrlMsg::TaskCenterUI_Open); });
    ui->btn_eggs->onClick.Add([] { LeaveLobbyFor(UICtrlMsg::GoldenEggsUI_Open); });

    const Ref<Basic> basic = ctrl->infoModel->basic();
    if (basic && basic->golden_egg) UpdateGoldenEggs(*basic->golden_egg);
}

void MainUI::UpdateGoldenEggs(const GoldenEgg& goldenEgg) {
    LogUtil::LogFormat("更新敲金蛋入口{0}", goldenEgg.left);
    GameConst::Get().OpenGoldenEggsPage = goldenEgg.left != 0;
    ui->btn_eggs->SetVisible(goldenEgg.left != 0);
}

void MainUI::refreshList() {
    // The lobby opens where the player left it, and a list that is built anew while open stays where it is.
    const Ref<ScrollPane> scroll = ui->list_main->Scroll();
    // Has to be read before the rows are cleared: an empty list is the sign of a first build,
    // which takes the stored position. Read afterwards, each rebuild would jump back to where the
    // last visit ended.
    const float place =
        ui->list_main->ChildCount() > 0 ? scroll->Position() : PreferenceStore::Get().GetFloat(scrollPosY);
    ui->list_main->ClearChildren();
    for (const MainItemBean& entry : Entries()) {
        // Pins the design that getClaimId may just have drawn at random. Without it the next
        // rebuild could show another claim card.
        if (entry.enterType == EnterType::claim) PreferenceStore::Get().SetInt(kClaimIdKey, entry.id);
        ui->list_main->AddChild(MakeRow(Make<MainItemBean>(entry)));
    }
    scroll->SetPosition(place);
}

std::vector<MainItemBean> MainUI::Entries() const {
    return EntriesFor(finishIds, leftDailySquareIds,
                      hasClaimScratcher ? std::optional(getClaimId()) : std::nullopt);
}

// On a day with nothing scratched and no claim card this gives 27 rows: rectangles 1 and 2,
// invite, wakeUp, rectangles 3 to 5, raffle, the other 16 rectangles, the double rows 10 with 13
// and 16 with 23, and pay.
std::vector<MainItemBean> MainUI::EntriesFor(const ListRef<int>& finishIds,
                                             const std::vector<int>& leftDailySquareIds,
                                             std::optional<int> claimId) {
    std::vector<MainItemBean> entries;
    for (const int id : dailyRectId) {
        if (!Holds(ItemsOf(finishIds), id)) entries.emplace_back(id, EnterType::daily_rect);
    }
    // The banners go in after the second rectangle only if a third follows them. With two
    // rectangles or fewer they lead the list.
    entries.insert(entries.begin() + (entries.size() > kFriendsRow ? kFriendsRow : 0),
                   {{1, EnterType::invite}, {1, EnterType::wakeUp}});
    // Counted with the two banners already in place, so the raffle has seven rows above it. A
    // shorter list gets it at the end: two rectangles make four entries, and it becomes the fifth.
    entries.emplace(entries.begin() + std::min(kRaffleRow, entries.size()), 1, EnterType::raffle);

    for (const int id : leftDailySquareIds) {
        // The list holds at least the three banners here, so back() is valid. Their dailySquareIds
        // are empty, so the first design opens a row. With 10, 13 and 16 left, 13 joins 10, and 16
        // finds a full row and opens its own.
        if (entries.back().dailySquareIds.size() == 1) {
            entries.back().dailySquareIds.push_back(id);
        } else {
            entries.emplace_back(std::vector{id}, EnterType::daily_square);
        }
    }
    if (claimId) entries.emplace_back(*claimId, EnterType::claim);
    entries.emplace_back(1, EnterType::pay);
    return entries;
}

Ref<Widget> MainUI::MakeRow(const Ref<MainItemBean>& entry) const {
    switch (entry->enterType) {
        case EnterType::daily_rect:
            return Filled<DailyRectItemCtrl>(com_daily_rect_item::CreateInstance(), entry);
        case EnterType::daily_square:
            return Filled<DailySquareDoubleItemCtrl>(com_daily_square_double_item::CreateInstance(), entry);
        case EnterType::pay:
            return Filled<PaySquareItemCtrl>(com_pay_square_item::CreateInstance(), entry);
        case EnterType::claim: {
            const Ref<Widget> row = Filled<ClaimRectItemCtrl>(com_claim_rect_item::CreateInstance(), entry);
            // The entry has no field for this time, so it is handed to the row's controller
            // separately.
            CtrlOf<ClaimRectItemCtrl>(row)->SetClaimIncTime(claimIncTime);
            return row;
        }
        default:
            // Of the entries that EntriesFor makes, invite, wakeUp and raffle come here.
            return Filled<NormalItemCtrl>(com_normal_item::CreateInstance(), entry);
    }
}

int MainUI::getClaimId() const {
    const int chosen = PreferenceStore::Get().GetInt(kClaimIdKey, kNoClaimId);
    if (chosen != kNoClaimId) return chosen;
    // A copy, because finishIds is the account record's own list and the filter below must not
    // thin that out.
    std::vector<int> candidates = ItemsOf(finishIds);
    std::erase_if(candidates, [](int id) { return !Holds(dailyRectId, id); });
    if (candidates.empty()) return kDefaultClaimId;
    return candidates[Random::Range(0, static_cast<int>(candidates.size()))];
}

void MainUICtrl::OnInit() {
    infoModel = ModuleMgr::Instance()->GetModel<InfoModel>();
    // The rows that the lobby shows first on a day when no card has been scratched yet, as the start draws
    // it: their pictures are set by the rows' code.
    constexpr std::size_t kRowsInView = 6;
    // A null finished list and the full set of square designs stand for the untouched day. The
    // first six rows are then rectangles 1 and 2, invite, wakeUp, and rectangles 3 and 4.
    const std::vector<MainItemBean> entries =
        MainUI::EntriesFor(nullptr, {dailySquareId.begin(), dailySquareId.end()}, std::nullopt);
    std::vector<std::string> pictures;
    for (std::size_t row = 0; row < std::min(kRowsInView, entries.size()); ++row) {
        for (std::string& picture : RowPictures(entries[row])) pictures.push_back(std::move(picture));
    }
    UIMgr::Instance()->PreparePicturesAhead(std::move(pictures));
}

void MainUICtrl::AddListener() {
    Listen(ctrlDispatcher, CtrlMsg::Game_Start, &MainUICtrl::OpenUI);
    Listen(uiCtrlDispatcher, UICtrlMsg::RemoveDailyScratcherItem, &MainUICtrl::removeItem);
}

void MainUICtrl::AddServerListener() {
    ListenServer(&MainUICtrl::OnS2C_info);
}

void MainUICtrl::OpenUI(const Arg& args) {
    if (IsOpen()) return;
    OpenAnother(args);
    ctrlDispatcher->Dispatch(CtrlMsg::MAINUI_OPEN);
    RequestInfo(C2S_info::field_basic);
}

// The finished list is changed in place, and an id that is not on it changes nothing. EntriesFor
// leaves out finished designs, so one taken off the list counts as unscratched again.
void MainUICtrl::removeItem(const Arg& id) {
    const Ref<Basic> basic = infoModel->basic();
    if (const ListRef<int> ids = basic && basic->daily_scratcher ? basic->daily_scratcher->ids : nullptr) {
        const auto found = std::find(ids->begin(), ids->end(), id.As<int>());
        if (found != ids->end()) ids->erase(found);
    }
    if (IsOpen()) ui->InitData(*infoModel->infoData);
}

void MainUICtrl::OnS2C_info(const S2C_info& reply) {
    if (reply.HasError() || !reply.data || !reply.data->basic) return;
    const Basic& basic = *reply.data->basic;
    if (basic.daily_scratcher) {
        if (IsOpen()) ui->InitData(*reply.data);
        // Sent even while the lobby is closed, unlike the two updates of the view.
        ctrlDispatcher->Dispatch(UICtrlMsg::RefreshDailyScratchCountdown,
                                 Make<CardExpireInfo>(basic.daily_scratcher->inc_time));
    }
    if (basic.golden_egg && IsOpen()) ui->UpdateGoldenEggs(*basic.golden_egg);
    // PayScratchUICtrl::OwnedCards reads this field, so the count in the reply decides whether the
    // buy page gives way to a card.
    if (basic.pay_scratcher && infoModel->basic()) infoModel->basic()->pay_scratcher = basic.pay_scratcher;
}

}  // namespace ProjectApp
