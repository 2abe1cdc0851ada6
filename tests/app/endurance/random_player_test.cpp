#include <map>

#include "app/protocol/game_messages.h"
#include "platform/base/text.h"
#include "tests/app/endurance/endurance_test.h"
#include "tests/support/long_run.h"

namespace ProjectApp {
namespace {

constexpr int kActionsPerRound = 50;

class RandomPlayerTest : public EnduranceTest, public testing::WithParamInterface<int> {
protected:
    /// A card or an egg is claimed at most once for each time that it was dealt.
    void CheckClaims() {
        for (const Json& request : std::exchange(Server().GetJournal().requests, {})) {
            const std::string& name = request["type"].AsString();
            const Json& named = request["data"]["game"];
            if (name == C2S_scratcher::kName) isClaimed_[named.AsString()] = false;
            if (name == C2S_pay_scratcher::kName) isClaimed_[scratcherType::pay_scratcher] = false;
            if (name == C2S_golden_egg::kName) isClaimed_["egg"] = false;
            if (name != C2S_get_scratcher_award::kName && name != C2S_egg_award::kName) continue;
            const std::string game = named.IsString() ? named.AsString() : "egg";
            Check(!std::exchange(isClaimed_[game], true), Format("a prize of {0} was claimed twice", game));
        }
    }

private:
    std::map<std::string, bool> isClaimed_;
};

TEST_P(RandomPlayerTest, BreaksNothing) {
    if (GetParam() % 2 == 0) std::tie(options.screenWidth, options.screenHeight) = std::pair(1080, 2340);
    StartGame(GetParam());
    for (int done = 0; done < SizeOfRun(150, 5000); done += kActionsPerRound) {
        for (int i = 0; i < kActionsPerRound; ++i) {
            Act();
            CheckClaims();
        }
        Settle();
        CheckBalance();
        if (dice.Chance(0.5)) ReturnToLobby();
        if (dice.Chance(0.03)) RestartApp();
    }
    Settle();
    ReturnToLobby();
    std::printf("Views reached: %s\n", Join({viewsSeen.begin(), viewsSeen.end()}, " ").c_str());
}

INSTANTIATE_TEST_SUITE_P(Seed, RandomPlayerTest, testing::Range(1, 1 + SizeOfRun(2, 20)),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace ProjectApp
