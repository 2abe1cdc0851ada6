/*
 * Plays several rewards from the lobby to the landed diamonds and checks the balance bar in the
 * noted frames. Each parameter row names a play function, which sets up a prize of known size,
 * brings up its pop-up and collects it. The two helpers it calls append the bar's figure to one
 * shared list frame by frame, and the list as it stood before collecting is kept aside. The test
 * then demands an unchanged balance behind the pop-up, no dip afterwards, and the paid sum at the
 * end.
 */
#include <gmock/gmock.h>

#include "app/shell/account/preferences_mgr.h"
#include "app/shell/messages.h"
#include "platform/base/format.h"
#include "platform/toolkit/text_input.h"
#include "server/features/golden_eggs.h"
#include "server/features/raffle.h"
#include "tests/app/games/scratch_card_test.h"

namespace ProjectApp {
namespace {

using testing::Each;

constexpr const char* kCollect = "HugeWinUI/com_reward/btn_get";

// Declared ahead because Reward points to functions that take the fixture, while the fixture in
// turn has Reward as its parameter type.
class EveryReward;

struct Reward {
    const char* name;
    void (*play)(EveryReward&);
    // Diamonds that the reward adds to the 1000 at the start; it must match what the play function
    // sets up.
    int paid;
};

/// Every way to a prize of diamonds, from the lobby of a player with 1000, as the bar shows it frame by
/// frame.
class EveryReward : public ScratchCardTest, public testing::WithParamInterface<Reward> {
public:
    // The play functions are static because Reward holds a plain function pointer; the running
    // fixture comes in as the argument.
    static void ReferralGift(EveryReward& play) {
        play.Open(UICtrlMsg::C_OpenInviteUI);
        play.Tap("InviteUI/btn_beinvited");
        play.Type("ReferralCodeUI/textp_InputCode", "LUCKY7");
        // The frames from here on are run by AwaitPopUp, which notes the bar in each of them.
        programs::Driver::Tap("ReferralCodeUI/btn_inviteGo");
        play.AwaitPopUp("HugeWinUI");
        play.CollectWith(kCollect);
    }

    static void DailyCard(EveryReward& play) {
        // Fixes the card's prize beforehand, so that the 250 in the parameter table is certain.
        play.Hold(scratcherType::daily_scratcher, Diamonds(250));
        play.Tap("MainUI/list_main/0/item_bg");
        // Three strokes, from cell 1 to 3, 4 to 6 and 7 to 9, go over the whole card.
        for (const auto& [from, to] : {std::pair("i1", "i3"), {"i4", "i6"}, {"i7", "i9"}})
            play.RubAcross(from, to);
        play.AwaitPopUp("HugeWinUI");
        play.CollectWith(kCollect);
    }

    static void GoldenEgg(EveryReward& play) {
        // The held award decides what the egg will pay, here the 500 of the table.
        play.Server().EditPlayer([](server::Player player) {
            SetHeldAward(player, server::kGoldenEggGame, server::CreditAward(500));
        });
        play.Tap("MainUI/btn_eggs");
        programs::Driver::Tap("GoldenEggsUI/com_eggs/list_eggs/0");
        play.AwaitPopUp("HugeWinUI");
        play.CollectWith(kCollect);
    }

    static void RafflePrize(EveryReward& play) {
        // Marks the rules as seen, or they would come up before the prize.
        PreferencesMgr::Instance()->SetRaffleGuide_Game(true);
        play.Server().EditPlayer([](server::Player player) {
            // With today's free ticket counted as taken, the pop-up that comes is the one for the
            // unclaimed prize. Rank 3 is worth the 1000 diamonds of the table.
            auto& account = player.State<server::RaffleAccount>();
            account.freeTicketDay = player.world.Today();
            account.unclaimedRanks = {3};
        });
        play.Open(UICtrlMsg::C_OpenRaffleUI);
        play.AwaitPopUp("RaffleRewardPopUI");
        play.CollectWith("RaffleRewardPopUI/btn_claim");
    }

protected:
    void SetUp() override { StartGame(); }

    /// What the face of the bar on show reads, in whole diamonds.
    int Shown() const {
        // The bar has two faces. The first visible one is read, and with neither on show the call
        // throws rather than return a made-up figure.
        for (const char* face : {"com_Info", "com_titleInfo"}) {
            const std::string figure = Format("BasicInfoUI/{0}/text_diamond", face);
            if (IsVisible(figure)) return std::stoi(Text(figure));
        }
        throw std::logic_error("the bar shows no diamonds");
    }

    /// Steps until the pop-up has settled, noting the bar on the way.
    void AwaitPopUp(std::string_view view) {
        // The figure is noted before the view is looked for, so the frame that ends the wait is in
        // the list too. A failed ASSERT leaves just this helper, not the play function that called
        // it.
        ASSERT_TRUE(StepUntil([&] {
            shown.push_back(Shown());
            return IsOpen(view);
        }));
        for (int frame = 0; frame < 60; ++frame) {
            Step();
            shown.push_back(Shown());
        }
    }

    /// Collects and follows the fly-in until well after it has landed.
    void CollectWith(std::string_view button) {
        // Copied before the tap: beforeCollect ends here, while shown goes on growing through the
        // flight.
        beforeCollect = shown;
        programs::Driver::Tap(button);
        for (int frame = 0; frame < 240; ++frame) {
            Step();
            shown.push_back(Shown());
        }
    }

    std::vector<int> shown;
    std::vector<int> beforeCollect;
};

TEST_P(EveryReward, ShowsTheNewBalanceOnceWhenTheDiamondsLand) {
    GetParam().play(*this);
    // Behind the pop-up the bar keeps the balance that the player had, whenever the server sends the new one.
    EXPECT_THAT(beforeCollect, Each(1000));
    // Sorted means that the bar does not step back: 1000, 1000, 1250 passes, while 1000, 1250,
    // 1000, 1250 fails, even though both end on the right sum.
    EXPECT_TRUE(std::ranges::is_sorted(shown)) << testing::PrintToString(shown);
    EXPECT_EQ(shown.back(), 1000 + GetParam().paid);
    EXPECT_EQ(PreferencesMgr::Instance()->credit, 1000 + GetParam().paid);
}

INSTANTIATE_TEST_SUITE_P(Rewards, EveryReward,
                         testing::Values(Reward{"ReferralGift", EveryReward::ReferralGift, 1000},
                                         Reward{"DailyCard", EveryReward::DailyCard, 250},
                                         Reward{"GoldenEgg", EveryReward::GoldenEgg, 500},
                                         Reward{"RafflePrize", EveryReward::RafflePrize, 1000}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ProjectApp
