#include <algorithm>

#include "server/features.h"
#include "server/features/free_cards.h"
#include "server/features/golden_eggs.h"
#include "server/features/invitations.h"
#include "server/features/raffle.h"

namespace server {
namespace {

/// Only a goal: further friends are welcome.
constexpr int kDailyInvitations = 3;

Ref<DailyTasksScratcher> Row(const char* name, std::ptrdiff_t done, int limit) {
    return Make<DailyTasksScratcher>(name, std::min(static_cast<int>(done), limit), limit);
}

/// The client tells the rows apart by their position.
void FillRows(Player player, S2C_info_data& info) {
    const auto joinedToday = [&](const InvitedFriend& invited) {
        return invited.joinTime / kSecondsPerDay == player.world.Today();
    };
    info.daily_tasks_scratcher = MakeList<Ref<DailyTasksScratcher>>({
        Row("invite_friends", std::ranges::count_if(player.State<Invitations>().friends, joinedToday),
            kDailyInvitations),
        Row("daily_scratch", std::ssize(FreeCardsOf(player).finished), kCardDesigns),
        Row("raffle", GiftTicketsToday(player), GiftTicketsPerDay(player.world)),
        Row("golden_egg", GoldenEggsOf(player).broken, player.world.data.rules.golden_eggs),
    });
}

}  // namespace

void AddTaskCenter(Features& features) {
    features.blocks.Set("daily_tasks_scratcher", FillRows);
}

}  // namespace server
