#include "server/features.h"

namespace server {
namespace {

constexpr const char* kUnjustified = "NOT JUSTIFIED";

/// The client names the table cell that holds the amount. A spend needs no more than that and the balance; a
/// reward must also pass the check of the feature that owns the table.
S2C_update_credit_data UpdateCredit(Player player, const C2S_update_credit_data& request) {
    const std::vector<Json>& position = ItemsOf(request.conf_pos);
    Require(
        position.size() == 3 && position[0].IsString() && position[1].IsInteger() && position[2].IsString(),
        kUnjustified);
    const std::string& table = position[0].AsString();
    const int64_t index = position[1].AsLong();
    const std::string& column = position[2].AsString();

    const Json::Array& rows = player.world.data.Table(table);
    Require(index >= 0 && index < std::ssize(rows), kUnjustified);
    const Json& row = rows[index];
    Require(row[column] == Json(std::abs(int64_t{request.change})), kUnjustified);

    if (request.change > 0) {
        const auto check = player.world.features.rewardChecks.GetOr(table);
        Require(check && column == "reward", kUnjustified);
        check(player, row);
        player.GrantPrize(request.change);
    } else {
        player.SpendCredit(row[column].AsInt());
    }
    return {.credit = player.State<Account>().credit};
}

}  // namespace

void AddCredit(Features& features) {
    features.Answer<C2S_update_credit, S2C_update_credit, UpdateCredit>();
}

}  // namespace server
