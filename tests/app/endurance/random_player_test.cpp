#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include "app/protocol/game_messages.h"
#include "framework/ui/ui_mgr.h"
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

    /// On each kind of pop-up the player quits once and is killed once, and now and then again. The next
    /// start finds every gain that the server had answered: the balance that it had, and the diamonds that an
    /// open congratulation would have asked for.
    void EndOnPopUp() {
        const std::string popUp = PopUp();
        if (popUp.empty() || !IsLineSound()) return;
        const bool wasQuit = ended_.contains({popUp, false});
        const bool wasKilled = ended_.contains({popUp, true});
        if (!dice.Chance(wasQuit && wasKilled ? 0.02 : 0.3)) return;
        const bool isKilled = wasQuit == wasKilled ? dice.Chance(0.5) : wasQuit;
        ended_.insert({popUp, isKilled});

        // What the last taps sent reaches the server.
        Wait(0.1);
        const int due = ServerCredit() + CongratulatedDiamonds();
        EndAndStart(isKilled);
        Settle();
        const int credit = ServerCredit();
        Check(credit >= due,
              Format("{0} diamonds after a start that followed {1}, in place of {2}", credit, popUp, due));
        CheckBalance();
    }

    std::string EndingsSeen() const {
        std::vector<std::string> endings;
        for (const auto& [popUp, isKilled] : ended_)
            endings.push_back(popUp + (isKilled ? " (killed)" : " (quit)"));
        return Join(endings, ", ");
    }

private:
    /// The newest view above the pages, other than the bar, the ticker and the mark; empty when there is
    /// none.
    std::string PopUp() const {
        const std::vector<Ref<BaseUI>> views = UIMgr::Instance()->OpenViews();
        for (auto view = views.rbegin(); view != views.rend(); ++view) {
            const std::string& name = (*view)->uiName;
            if ((*view)->uiInfo.layerType != UILayerType::Normal &&
                !std::set<std::string>{"BasicInfoUI", "BroadcastUI", "WaterMaskUI"}.contains(name))
                return name;
        }
        return "";
    }

    /// Its button asks for them, after the fly-in.
    int CongratulatedDiamonds() const {
        if (!IsOpen("CommonCongratulationUI")) return 0;
        const std::string text = Text("CommonCongratulationUI/text_content");
        const auto digits = std::ranges::find_if(text, [](unsigned char c) { return std::isdigit(c) != 0; });
        return digits == text.end() ? 0 : std::stoi(std::string(digits, text.end()));
    }

    std::map<std::string, bool> isClaimed_;
    /// Each pop-up with the way that the run ended on it: killed or not.
    std::set<std::pair<std::string, bool>> ended_;
};

TEST_P(RandomPlayerTest, BreaksNothing) {
    if (GetParam() % 2 == 0) std::tie(options.screenWidth, options.screenHeight) = std::pair(1080, 2340);
    StartGame(GetParam());
    for (int done = 0; done < SizeOfRun(150, 5000); done += kActionsPerRound) {
        for (int i = 0; i < kActionsPerRound; ++i) {
            Act();
            CheckClaims();
            EndOnPopUp();
        }
        Settle();
        CheckBalance();
        if (dice.Chance(0.5)) ReturnToLobby();
        if (dice.Chance(0.03)) RestartApp();
    }
    Settle();
    ReturnToLobby();
    std::printf("Views reached: %s\n", Join({viewsSeen.begin(), viewsSeen.end()}, " ").c_str());
    std::printf("Ended on: %s\n", EndingsSeen().c_str());
}

INSTANTIATE_TEST_SUITE_P(Seed, RandomPlayerTest, testing::Range(1, 1 + SizeOfRun(2, 20)),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace ProjectApp
