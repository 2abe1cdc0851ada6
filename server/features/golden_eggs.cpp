#include "server/features/golden_eggs.h"

#include "server/features.h"
#include "server/features/awards.h"
#include "server/features/topic_cards.h"

namespace server {
namespace {

int EggsLeft(Player player) {
    return std::max(0, player.world.data.rules.golden_eggs - GoldenEggsOf(player).broken);
}

/// A row of the table by its `rate`; the last one takes what the others leave.
const Json& DrawRow(World& world) {
    const Json::Array& rows = world.data.Table("GoldEgg");
    double luck = world.dice.Unit();
    for (const Json& row : rows) {
        luck -= row["rate"].AsDouble();
        if (luck < 0) return row;
    }
    return rows.at(rows.size() - 1);
}

Award DrawPrize(Player player) {
    const Json& row = DrawRow(player.world);
    const int pieces = row["rewardPieces"].AsInt();
    return pieces > 0 ? PiecesAward(DrawTopicCard(player), pieces)
                      : CreditAward(row["rewardDiamonds"].AsInt());
}

S2C_golden_egg_data ShowEggs(Player player) {
    Require(EggsLeft(player) > 0, "Golden Eggs are cooling");
    const Award& prize = HoldAward(player, kGoldenEggGame, DrawPrize);
    return {.type = prize.type, .amount = prize.amount, .card_reward = prize.card_reward};
}

/// Only the claim uses an egg up.
void ClaimEgg(Player player) {
    PayHeldAward(player, kGoldenEggGame);
    GoldenEggs& eggs = GoldenEggsOf(player);
    ++eggs.broken;
    if (eggs.refillTime == 0)
        eggs.refillTime = player.world.now + player.world.data.Setting("GoldEggCoolTime");
    // A player who left the page before the claim is already in the lobby, and asks for nothing.
    player.PushInfo({C2S_info::field_basic});
}

void FillBasic(Player player, Basic& basic) {
    basic.golden_egg = Make<GoldenEgg>(EggsLeft(player), GoldenEggsOf(player).refillTime);
}

}  // namespace

GoldenEggs& GoldenEggsOf(Player player) {
    GoldenEggs& eggs = player.State<GoldenEggs>();
    if (eggs.refillTime != 0 && player.world.now >= eggs.refillTime) eggs = {};
    return eggs;
}

void AddGoldenEggs(Features& features) {
    features.Answer<C2S_golden_egg, S2C_golden_egg, ShowEggs>();
    features.Answer<C2S_egg_award, S2C_egg_award, ClaimEgg>();
    features.basicParts.push_back(FillBasic);
}

}  // namespace server
