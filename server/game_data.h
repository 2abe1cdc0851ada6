#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/protocol/conf.h"
#include "app/protocol/reward_messages.h"
#include "platform/base/ordered_map.h"

/// The local game server. It uses the platform's and the protocol's names unqualified.
namespace server {

using namespace platform;
using namespace ProjectApp::Protocol;

/// What the server decides by and the client is never sent: server/rules.json.
struct Rules {
    int starting_credit = 0;
    bool gifts_switch = false;
    double interstitial_percent = 0;
    int golden_eggs = 0;

    RECORD_FIELDS(Rules, starting_credit, gifts_switch, interstitial_percent, golden_eggs)
};

/// One entry of server/players.json.
struct SimulatedProfile {
    std::string nick;
    std::string country;
    std::string invite_code;
    /// The name of a picture in server/heads/.
    std::string head;

    RECORD_FIELDS(SimulatedProfile, nick, country, invite_code, head)
};

/// The fixed data of the game, from the built assets. A missing or faulty file throws an error that names it,
/// and so does a value that the game could not show or pay, with its field.
class GameData {
public:
    /// The providers and their gifts, by country: server/gifts.json.
    using Catalogue = OrderedMap<std::string, ListRef<Ref<DiamondTypeCardData>>>;

    /// The raffle's ranks, each with its prize; the last takes every place after it.
    static constexpr size_t kRaffleRanks = 4;
    /// The version of the tables that the build enciphers, which is the one built into the client.
    static constexpr const char* kTableVersion = "20190709034022";

    /// `checkTables` throws a `JsonError` for tables that the client could not read.
    GameData(std::string assetsFolder, std::string_view aesKey, std::string_view aesIv,
             const std::function<void(const Json&)>& checkTables = nullptr);

    /// The rows of a configuration table; none for an unknown name.
    const Json::Array& Table(std::string_view name) const;
    /// The first row whose `column` holds `value`. Throws when there is none.
    const Json& Row(std::string_view table, std::string_view column, const Json& value) const;
    /// A value of the "GameCommon" table, such as "DailyScratchCoolTime".
    int Setting(std::string_view staticKey) const;

    const std::string assetsFolder;
    /// The enciphered tables, as clients download them.
    std::string tableFile;
    Ref<Conf> conf;
    std::string confHash;
    Rules rules;
    std::vector<SimulatedProfile> simulatedProfiles;
    Catalogue catalogue;

private:
    Json tables_;
};

}  // namespace server
