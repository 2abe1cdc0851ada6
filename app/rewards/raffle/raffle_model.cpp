/*
 * Answers the raffle screens' questions from the configuration and the server's last extra info.
 * Until that info arrives, chances and discounts are zero and no video is offered.
 */
#include "app/rewards/raffle/raffle_model.h"

#include <algorithm>
#include <cmath>

#include "app/shell/common/common_global.h"
#include "framework/core/modules/module_mgr.h"
#include "framework/core/time/date_time_mgr.h"

namespace ProjectApp {
namespace {

Ref<Conf> Config() {
    return CommonGlobal::Instance()->ConfData();
}

/// Zero or empty for an index outside the items.
template <class Items>
typename Items::value_type ItemAt(const Items& items, int index) {
    return index >= 0 && index < std::ssize(items) ? items[index] : typename Items::value_type();
}

}  // namespace

Ref<RaffleModel> RaffleModel::Instance() {
    return ModuleMgr::Instance()->GetModel<RaffleModel>();
}

Ref<RaffleReward> RaffleModel::PrizeOfRow(int index) {
    const ListRef<Ref<RaffleReward>> prizes = Config()->reward;
    // The last one is the consolation prize, which has no row.
    if (index >= std::ssize(ItemsOf(prizes)) - 1) return nullptr;
    // With four prizes, rows 0, 1 and 2 show entries 1, 0 and 2, and row 3 is empty. `at` throws
    // for a row that passes the check above but is not in the table.
    return ItemAt(*prizes, raffleLotteryAry.at(index));
}

Ref<RaffleTicket> RaffleModel::PackOfRow(int index) {
    return ItemAt(ItemsOf(Config()->shop), index);
}

bool RaffleModel::CanADBuyTickets(int index) const {
    if (index != 0 || !extraInfo || extraInfo->ad_lefts == 0) return false;
    // With a last video at 1000 and a wait of 5, the offer returns at 1300. The 64-bit factor
    // keeps the product from overflowing an int.
    const int64_t nextVideoTime = extraInfo->last_ad_buy_time + int64_t{60} * Config()->ad_wait_time;
    return DateTimeMgr::Instance()->GetServerCurrTimestamp() >= nextVideoTime;
}

double RaffleModel::GetBuyTicketDegressionRate(int index) const {
    if (!extraInfo) return 0;
    const std::array bought = {extraInfo->cur_buy_cnt0, extraInfo->cur_buy_cnt1, extraInfo->cur_buy_cnt2};
    // The discount grows with each purchase up to the cap: at a rate of 0.05 and a cap of 0.1,
    // three purchases give 0.1, not 0.15. Rows without a counter get none.
    return std::min(Config()->sale_rate * static_cast<float>(ItemAt(bought, index)), Config()->sale_max);
}

double RaffleModel::PriceOfPack(int index) const {
    // Rounds up, so 99 at a discount of 0.1 is 89.1 and costs 90.
    return std::ceil((1 - GetBuyTicketDegressionRate(index)) * PackOfRow(index)->price);
}

double RaffleModel::GetWinPrizeRate(int index) const {
    if (!extraInfo) return 0;
    if (!RevealedingStatus()) return ItemAt(raffleLotteryRate, index);
    const Ref<Probability>& chances = extraInfo->probability;
    // During a draw the server's chance is doubled, so 0.1 is returned as 0.2; the fixed rates
    // above are returned as they stand.
    return chances ? ItemAt(std::array{chances->reward1, chances->reward2, chances->reward3}, index) * 2 : 0;
}

}  // namespace ProjectApp
