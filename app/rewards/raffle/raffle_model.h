#pragma once

#include <array>

#include "app/prelude.h"
#include "app/protocol/conf.h"
#include "app/protocol/reward_messages.h"
#include "framework/core/modules/base_model.h"

namespace ProjectApp {

/// The two kinds of `RaffleRewardPopUI`.
enum class RaffleRewardPop { freeTacket = 0, reward = 1 };

/// The server's last answers about the raffle, and the client's rules for showing them.
class RaffleModel : public BaseModel {
public:
    /// Values of `RaffleReward::type` and of the extra info's `reward_type`.
    static constexpr int kDiamondPrize = 2;
    static constexpr int kCashPrize = 3;

    /// By prize row: its entry of `Conf::reward`, which puts the first prize in the middle.
    static constexpr std::array raffleLotteryAry = {1, 0, 2};
    /// By prize row: the win rate shown while no draw runs.
    static constexpr std::array raffleLotteryRate = {0.05f, 0.13f, 0.27f};
    /// The pictures of the rules pager.
    static constexpr std::array RaffleRules = {"img_raffleRules1", "img_raffleRules2"};
    /// The count shown for a video or free ticket.
    static constexpr int freeTicket = 1;

    static Ref<RaffleModel> Instance();

    /// Empty when the configuration has nothing for that row.
    static Ref<RaffleReward> PrizeOfRow(int index);
    static Ref<RaffleTicket> PackOfRow(int index);

    /// Whether that pack row offers a ticket for a video in place of its pack.
    bool CanADBuyTickets(int index) const;
    /// The pack's discount, from 0 to 1.
    double GetBuyTicketDegressionRate(int index) const;
    /// In whole diamonds, after the discount. The row must have a pack.
    double PriceOfPack(int index) const;
    /// Whether a draw is running.
    bool RevealedingStatus() const { return extraInfo && extraInfo->reveal_time != 0; }
    double GetWinPrizeRate(int index) const;
    int Tickets() const { return extraInfo ? extraInfo->ticket : 0; }

    /// Both are empty until their first good reply.
    Ref<S2C_common_raffle_history_data> historyList;
    Ref<S2C_common_raffle_extra_info_data> extraInfo;
    /// A claim went out while the extra info was on its way, which may therefore offer the same thing again.
    bool isOvertakenByClaim = false;
};

}  // namespace ProjectApp
