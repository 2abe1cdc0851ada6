#include <numeric>

#include "server/features.h"
#include "server/features/awards.h"

namespace server {
namespace {

constexpr const char* kGame = scratcherType::pay_scratcher;
constexpr int kLuckyNumbers = 2;
constexpr int kYourNumbers = 12;
constexpr int kHighestNumber = 99;
constexpr int kMostCardsOwned = 100;
/// Nothing proves that a video was watched, but no video and card are over sooner than this.
constexpr int kSecondsBetweenVideos = 3;

struct PaidCards {
    static constexpr const char* kRecord = "paid_cards";

    /// Bought and not yet claimed.
    int left = 0;
    int boughtSinceVideo = 0;
    int lastVideoTime = 0;
    /// Whether the balance did not pay for a card when the last one was claimed, before its prize.
    bool wasPoorAtClaim = false;

    RECORD_FIELDS(PaidCards, left, boughtSinceVideo, lastVideoTime, wasPoorAtClaim)
};

bool IsPoor(Player player) {
    return player.State<Account>().credit <= player.world.data.conf->pay_scratcher_price;
}

bool IsNextByVideo(Player player) {
    return player.State<PaidCards>().boughtSinceVideo >= player.world.data.Setting("PayScratchVideoCount");
}

/// After the purchases that earn one, and to a player who has no card and cannot pay for one. The buy page
/// judges by the balance that it shows when it opens, which may still lack the prize of the card just
/// claimed.
bool IsVideoOffered(Player player) {
    const PaidCards& cards = player.State<PaidCards>();
    return IsNextByVideo(player) || (cards.left == 0 && (IsPoor(player) || cards.wasPoorAtClaim));
}

/// The client asks for nothing after a purchase: it opens the card when account info says that it has one.
int AddCards(Player player, int count) {
    int& left = player.State<PaidCards>().left;
    Require(count >= 1 && count <= kMostCardsOwned - left, "BAD COUNT");
    player.PushInfo({"basic"});
    return left += count;
}

void Buy(Player player, const C2S_buy_scratcher_data& request) {
    Require(!IsNextByVideo(player), "VIDEO REQUIRED");
    AddCards(player, request.cnt);
    player.SpendCredit(request.cnt * player.world.data.conf->pay_scratcher_price);
    player.State<PaidCards>().boughtSinceVideo += request.cnt;
}

S2C_add_game_cnt_data EarnByVideo(Player player, const C2S_add_game_cnt_data& request) {
    Require(request.game == kGame, "UNKNOWN GAME");
    Require(!request.buy && request.from == "video", "BAD REQUEST");
    Require(IsVideoOffered(player), "NO VIDEO OFFERED");
    PaidCards& cards = player.State<PaidCards>();
    Require(player.world.now - cards.lastVideoTime >= kSecondsBetweenVideos, "TOO EARLY");
    cards.lastVideoTime = player.world.now;
    cards.boughtSinceVideo = 0;
    return {.game = request.game, .cnt = AddCards(player, 1)};
}

Award DrawPrize(Player player) {
    return CreditAwardOf(player.world.dice.Pick(player.world.data.Table("PayScratch")));
}

int MatchesFor(const GameData& data, int diamonds) {
    for (const Json& row : data.Table("PayScratch")) {
        if (row["rewardDiamonds"].AsInt() == diamonds) return row["sameNumberCount"].AsInt();
    }
    return 1;
}

int TakeAny(Dice& dice, std::vector<int>& numbers) {
    std::swap(numbers.at(dice.Between(0, static_cast<int>(numbers.size()) - 1)), numbers.back());
    const int taken = numbers.back();
    numbers.pop_back();
    return taken;
}

/// The prize is held until its claim. The numbers only illustrate it, so they are dealt anew each time.
S2C_pay_scratcher_data Play(Player player) {
    Require(player.State<PaidCards>().left > 0, "NO CARD LEFT");
    const Award& prize = HoldAward(player, kGame, DrawPrize);
    const int matches = MatchesFor(player.world.data, prize.amount);
    Dice& dice = player.world.dice;

    std::vector<int> unused(kHighestNumber);
    std::iota(unused.begin(), unused.end(), 1);
    std::vector<int> lucky, dealt, yours;
    for (int i = 0; i < kLuckyNumbers; ++i) lucky.push_back(TakeAny(dice, unused));
    for (int i = 0; i < kYourNumbers; ++i)
        dealt.push_back(i < matches ? dice.Pick(lucky) : TakeAny(dice, unused));
    while (!dealt.empty()) yours.push_back(TakeAny(dice, dealt));

    return {.lucky_numbers = MakeList(lucky),
            .your_numbers = MakeList(yours),
            .credit = prize.amount,
            .is_interstitial = prize.is_interstitial,
            .is_video = prize.is_video};
}

void FinishCard(Player player, int /*design*/) {
    PaidCards& cards = player.State<PaidCards>();
    Require(cards.left-- > 0, "NO CARD LEFT");
    cards.wasPoorAtClaim = IsPoor(player);
}

void FillBasic(Player player, Basic& basic) {
    basic.pay_scratcher = Make<PayScratcher>(player.State<PaidCards>().left, IsNextByVideo(player));
}

}  // namespace

void AddPaidCards(Features& features) {
    features.Answer<C2S_buy_scratcher, S2C_buy_scratcher, Buy>();
    features.Answer<C2S_add_game_cnt, S2C_add_game_cnt, EarnByVideo>();
    features.Answer<C2S_pay_scratcher, S2C_pay_scratcher, Play>();
    features.cardClaims.Set(kGame, FinishCard);
    features.basicParts.push_back(FillBasic);
}

}  // namespace server
