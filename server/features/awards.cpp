/*
 * Keeps one waiting prize per player and game between the draw and the claim. HoldAward or
 * SetHeldAward stores it in the player's record. A claim request then runs the game's own
 * cardClaims hook and goes on to PayHeldAward, which removes the entry and grants diamonds, cash
 * or card pieces by its type.
 */
#include "server/features/awards.h"

#include "platform/base/text.h"
#include "server/features.h"
#include "server/features/topic_cards.h"

namespace server {
namespace {

constexpr const char* kCredit = "credit";
constexpr const char* kCash = "USD";
constexpr const char* kPieces = "card_chip";
constexpr const char* kNoAward = "NO AWARD";

struct HeldAwards {
    static constexpr const char* kRecord = "held_awards";

    OrderedMap<std::string, Award> byGame;

    RECORD_FIELDS(HeldAwards, byGame)
};

void ClaimCard(Player player, const C2S_get_scratcher_award_data& request) {
    const auto onClaim = player.world.features.cardClaims.GetOr(request.game.Str());
    // Both are checked before onClaim runs, because that hook changes the game's state: for a
    // daily card it marks the design as finished.
    Require(onClaim && player.State<HeldAwards>().byGame.Contains(request.game.Str()), kNoAward);
    onClaim(player, request.id);
    PayHeldAward(player, request.game);
}

}  // namespace

Award CreditAward(int diamonds) {
    return {.type = kCredit, .amount = diamonds};
}

Award CreditAwardOf(const Json& row) {
    Award award = CreditAward(row["rewardDiamonds"].AsInt());
    award.is_interstitial = row["showInterstitial"].AsBool();
    award.is_video = row["showVideo"].AsBool();
    return award;
}

Award CashAward(float dollars) {
    return {.type = kCash, .cash_amount = dollars, .is_video = true};
}

Award PiecesAward(int cardId, int pieces) {
    return {.type = kPieces, .card_reward = Make<CardReward>(ToText(cardId), pieces)};
}

// The result refers to the stored entry, so copy it before that award is paid or replaced.
const Award& HoldAward(Player player, const std::string& game, Award (*draw)(Player)) {
    auto& held = player.State<HeldAwards>().byGame;
    if (!held.Contains(game)) held.Set(game, draw(player));
    return held.At(game);
}

void SetHeldAward(Player player, const std::string& game, Award award) {
    player.State<HeldAwards>().byGame.Set(game, std::move(award));
}

void PayHeldAward(Player player, const std::string& game) {
    auto& held = player.State<HeldAwards>().byGame;
    Require(held.Contains(game), kNoAward);
    // A copy, since Remove ends the entry that a reference would name.
    const Award award = held.At(game);
    held.Remove(game);

    if (award.type == kCredit) {
        player.GrantPrize(award.amount);
    } else if (award.type == kCash) {
        player.GrantCashPrize(WidenDecimal(award.cash_amount));
    } else if (const Ref<CardReward>& pieces = award.card_reward) {
        // PiecesAward wrote the id as text, so it is parsed back here; text that is no number
        // gives card 0.
        GrantPieces(player, ParseInt(pieces->card_id).value_or(0), pieces->card_amount);
    }
}

void AddAwards(Features& features) {
    features.Answer<C2S_get_scratcher_award, S2C_get_scratcher_award, ClaimCard>();
}

}  // namespace server
