#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "app/protocol/account_messages.h"
#include "server/world.h"

namespace server {

/// A request's record; an absent one reads as empty, and an unreadable one is refused.
template <class Data>
Data ReadRequest(const Json& data) {
    try {
        return data.IsNull() ? Data{} : FromJson<Data>(data);
    } catch (const JsonError&) {
        throw Refusal("BAD REQUEST");
    }
}

/// Everything that the files of server/features/ have registered. A feature is a set of plain functions that
/// keep their state in records (Player::State, World::Shared) and turn a request down by throwing Refusal.
class Features {
public:
    /// Registers every feature.
    Features();

    /// Answers `Request` with `Reply`. The handler is `Reply::Data (Player, const Request::Data&)`; it may
    /// leave out the request's record, and return nothing for an empty reply.
    template <class Request, class Reply, auto handler>
    void Answer() {
        routes.Set(Request::kName,
                   {Reply::kName, [](Player player, const Json& data) -> Json {
                        if constexpr (std::is_void_v<decltype(Call<Request, handler>(player, data))>) {
                            Call<Request, handler>(player, data);
                            return Json::Members();
                        } else {
                            return ToJson<typename Reply::Data>(Call<Request, handler>(player, data));
                        }
                    }});
    }

    /// Handles a request that has no reply. One that `mayPrecedeLogin` is kept until the connection logs in,
    /// the last of its name, and then handled for that player.
    template <class Request, auto handler>
    void Accept(bool mayPrecedeLogin = false) {
        routes.Set(Request::kName, {"",
                                    [](Player player, const Json& data) {
                                        Call<Request, handler>(player, data);
                                        return Json();
                                    },
                                    mayPrecedeLogin});
    }

    /// The account info with those of the blocks that exist.
    S2C_info_data InfoOf(Player player, const std::vector<std::string>& blockNames) const;

    /// Each fills its part of the block "basic".
    std::vector<void (*)(Player, Basic&)> basicParts;
    /// The other blocks of `S2C_info`, by the name that a request uses.
    OrderedMap<std::string, void (*)(Player, S2C_info_data&)> blocks;

    /// By table: refuses a `C2S_update_credit` for the reward of a row that the player has not earned, and
    /// notes it as paid otherwise.
    OrderedMap<std::string, void (*)(Player, const Json& row)> rewardChecks;
    /// By game: runs when `C2S_get_scratcher_award` collects that game's held award, and may refuse it.
    OrderedMap<std::string, void (*)(Player, int cardId)> cardClaims;

    /// Run at the first login of a client's run, not after a lost connection, before the reply is put
    /// together.
    std::vector<void (*)(Player)> onStart;
    /// Run when the client has sent changes to the preferences that it keeps here, after they are taken.
    std::vector<void (*)(Player)> onPreferences;
    /// Run about once a second, each in a transaction of its own. The clock can leap, so go by `World::now`.
    std::vector<void (*)(World&)> onTick;

    struct Route {
        /// Empty for a request without a reply.
        std::string replyName;
        Json (*handle)(Player, const Json& data) = nullptr;
        bool mayPrecedeLogin = false;
    };
    /// By the request's name.
    OrderedMap<std::string, Route> routes;

private:
    template <class Request, auto handler>
    static auto Call(Player player, [[maybe_unused]] const Json& data) {
        if constexpr (std::is_invocable_v<decltype(handler), Player>) {
            return handler(player);
        } else {
            return handler(player, ReadRequest<typename Request::Data>(data));
        }
    }
};

}  // namespace server
