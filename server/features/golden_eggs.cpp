#include "server/features/golden_eggs.h"

#include "server/features.h"

namespace server {
namespace {

int EggsLeft(Player player) {
    return std::max(0, player.world.data.rules.golden_eggs - GoldenEggsOf(player).broken);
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
    features.basicParts.push_back(FillBasic);
}

}  // namespace server
