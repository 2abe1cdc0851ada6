#include "server/game_data.h"

#include <map>
#include <stdexcept>

#include "framework/net/aes_encrypt_util.h"
#include "platform/base/cipher.h"
#include "platform/base/files.h"
#include "server/features/raffle.h"
#include "server/world.h"

namespace server {
namespace {

std::string ReadAsset(const std::string& path) {
    std::optional<std::string> content = ReadFile(path);
    if (!content) throw std::runtime_error(path + " cannot be read");
    return std::move(*content);
}

Json ParseAsset(const std::string& path, std::string_view text) {
    try {
        return Json::Parse(text);
    } catch (const JsonError& error) {
        throw std::runtime_error(path + ": " + error.what());
    }
}

Ref<ConfDailyCheckIn> CheckInPlan(const Json::Array& rows) {
    std::vector<Ref<DailyCheckInAward>> awards;
    for (const Json& row : rows) awards.push_back(Make<DailyCheckInAward>(row["reward"].AsInt()));
    return Make<ConfDailyCheckIn>(static_cast<int>(rows.size()), MakeList(std::move(awards)));
}

/// The most that one prize, price or starting balance may be. Balances are ints, so this leaves room to add.
constexpr double kMostDiamonds = 100'000'000;
/// Of cash, in US dollars.
constexpr double kMostCash = 10'000;
/// Golden eggs a day: more than anybody can break in one.
constexpr double kMostEggs = 100;
/// The raffle's prize types: diamonds and cash.
constexpr int kDiamondPrize = 2;
constexpr int kCashPrize = 3;

/// Refuses a value that the game could not show or pay, naming the file and the field by its path in the
/// file, such as "shop/1/tickets".
class Check {
public:
    explicit Check(std::string path) : path_(std::move(path)) {}

    void That(bool holds, const std::string& field, std::string_view rule) const {
        if (!holds) throw std::runtime_error(Format("{0}: {1} {2}", path_, field, rule));
    }
    void Range(const std::string& field, double value, double lowest, double highest) const {
        That(value >= lowest && value <= highest, field,
             Format("must be from {0} to {1}, not {2}", lowest, highest, value));
    }
    void Text(const std::string& field, const NullableString& value) const {
        That(!value.Str().empty(), field, "must be a text that is not empty");
    }

private:
    std::string path_;
};

std::string Item(std::string_view list, size_t index, std::string_view field = "") {
    return Format("{0}/{1}", list, index) + (field.empty() ? "" : "/" + std::string(field));
}

void CheckOperation(const Check& check, const Conf& conf) {
    check.Range("daily_free", conf.daily_free, 1, kMostEggs);
    check.Range("pay_scratcher_price", conf.pay_scratcher_price, 1, kMostDiamonds);
    check.Range("sale_rate", conf.sale_rate, 0, 1);
    check.Range("sale_max", conf.sale_max, 0, 1);
    check.Range("ad_cnt", conf.ad_cnt, 0, kMostEggs);
    check.Range("ad_wait_time", conf.ad_wait_time, 0, 24 * 60);
    for (size_t index = 0; const Ref<RaffleTicket>& pack : ItemsOf(conf.shop)) {
        check.Range(Item("shop", index, "price"), pack->price, 1, kMostDiamonds);
        check.Range(Item("shop", index++, "tickets"), pack->tickets, 1, RafflePool::kCapacity);
    }
    check.That(conf.reward && conf.reward->size() >= GameData::kRaffleRanks, "reward",
               Format("must list a prize for each of the {0} ranks", GameData::kRaffleRanks));
    for (size_t index = 0; const Ref<RaffleReward>& prize : ItemsOf(conf.reward)) {
        const bool isCash = prize->type == kCashPrize;
        check.That(isCash || prize->type == kDiamondPrize, Item("reward", index, "type"),
                   Format("must be {0} for diamonds or {1} for cash", kDiamondPrize, kCashPrize));
        check.Range(Item("reward", index, "value"), prize->value, 0, isCash ? kMostCash : kMostDiamonds);
        check.Range(Item("reward", index++, "probability"), prize->probability, 0, 1);
    }
    for (size_t index = 0; const Ref<GoldEggReward>& prize : ItemsOf(conf.gold_egg_reward)) {
        const std::string& type = prize->rewardType.Str();
        check.That(type == "card" || type == "diamonds" || type == "card_pieces",
                   Item("gold_egg_reward", index, "rewardType"), "must be card, diamonds or card_pieces");
        check.Range(Item("gold_egg_reward", index++, "reward"), prize->reward, 0, kMostDiamonds);
    }
    check.That(conf.redeem_cash != nullptr, "redeem_cash", "is needed");
    const RedeemCash& cash = *conf.redeem_cash;
    check.Text("redeem_cash/country", cash.country);
    check.Text("redeem_cash/currency", cash.currency);
    check.Range("redeem_cash/diamond_rate", cash.diamond_rate, 1, kMostDiamonds);
    check.Range("redeem_cash/USD_rate", cash.USD_rate, 0.0001, kMostDiamonds);
    check.Range("redeem_cash/min_amount", cash.min_amount, 0.01, kMostCash);
    check.Range("redeem_cash/max_amount", cash.max_amount, cash.min_amount, kMostCash);
    check.That(conf.invite != nullptr, "invite", "is needed");
    check.Range("invite/USD", conf.invite->USD, 0, kMostCash);
    check.Range("invite/invited_credit", conf.invite->invited_credit, 0, kMostDiamonds);
    if (conf.client)
        check.Range("client/interstitial_time_interval", conf.client->interstitial_time_interval, 0,
                    kSecondsPerDay);
}

void CheckRules(const Check& check, const Rules& rules) {
    check.Range("starting_credit", rules.starting_credit, 0, kMostDiamonds);
    check.Range("interstitial_percent", rules.interstitial_percent, 0, 100);
    check.Range("golden_eggs", rules.golden_eggs, 0, kMostEggs);
}

/// A referral code finds one player.
void CheckPlayers(const Check& check, const std::vector<SimulatedProfile>& players) {
    std::map<std::string, size_t> codes;
    for (size_t index = 0; index < players.size(); ++index) {
        const SimulatedProfile& player = players[index];
        check.That(!player.nick.empty(), Item("", index, "nick").substr(1), "must not be empty");
        check.That(!player.invite_code.empty(), Item("", index, "invite_code").substr(1),
                   "must not be empty");
        const auto [first, isNew] = codes.emplace(player.invite_code, index);
        check.That(isNew, Item("", index, "invite_code").substr(1),
                   Format("{0} is also the code of {1}", player.invite_code, first->second));
    }
}

/// Reads the record of a JSON file of the assets' server folder, and checks it.
template <class T, class Checked>
void ReadChecked(const std::string& path, T& record, void (*check)(const Check&, const Checked&)) {
    try {
        FromJson(ParseAsset(path, ReadAsset(path)), record);
    } catch (const JsonError& error) {
        throw std::runtime_error(path + ": " + error.what());
    }
    if constexpr (requires { *record; }) {
        check(Check(path), *record);
    } else {
        check(Check(path), record);
    }
}

/// A gift is found by its id, wherever it is offered.
void CheckCatalogue(const Check& check, const GameData::Catalogue& catalogue) {
    std::map<int, std::string> ids;
    for (const auto& [country, offers] : catalogue) {
        for (size_t offer = 0; const Ref<DiamondTypeCardData>& provider : ItemsOf(offers)) {
            const std::string place = Item(country, offer++);
            check.Text(place + "/provider", provider->provider);
            for (size_t index = 0; const Ref<Gifts>& gift : ItemsOf(provider->gifts)) {
                const std::string field = Item(place + "/gifts", index++);
                check.Range(field + "/credit", gift->credit, 1, kMostDiamonds);
                check.Range(field + "/amount", gift->amount, 0.01, kMostCash);
                check.Text(field + "/currency", gift->currency);
                const auto [first, isNew] = ids.emplace(gift->id, field);
                check.That(isNew, field + "/id",
                           Format("{0} is also the id of {1}", gift->id, first->second));
            }
        }
    }
}

}  // namespace

GameData::GameData(std::string folder, std::string_view aesKey, std::string_view aesIv,
                   const std::function<void(const Json&)>& checkTables)
    : assetsFolder(std::move(folder)) {
    const std::string tablePath = Format("{0}/Data/Config/{1}.bytes", assetsFolder, kTableVersion);
    tableFile = ReadAsset(tablePath);
    try {
        tables_ = Json::Parse(Astrolith::AESEncryptUtil::Decrypt(DecodeBase64(tableFile), aesKey, aesIv));
    } catch (const std::exception&) {
        // The file is the build's own, so what it holds is ours once it is deciphered.
        throw std::runtime_error(tablePath +
                                 ": the built tables were made under other keys than aes_key and aes_iv of "
                                 "the settings file, or are "
                                 "damaged; ./run.sh --build remakes them");
    }
    try {
        if (checkTables) checkTables(tables_);
    } catch (const JsonError& error) {
        throw std::runtime_error(Format("{0}: {1}", tablePath, error.what()));
    }

    ReadChecked(assetsFolder + "/server/operation.json", conf, CheckOperation);
    conf->daily_check_in = CheckInPlan(Table("CheckIn"));
    confHash = Md5Hex(ToJson(conf).Dump());
    ReadChecked(assetsFolder + "/server/rules.json", rules, CheckRules);
    ReadChecked(assetsFolder + "/server/players.json", simulatedProfiles, CheckPlayers);
    ReadChecked(assetsFolder + "/server/gifts.json", catalogue, CheckCatalogue);
}

const Json::Array& GameData::Table(std::string_view name) const {
    static const Json::Array none;
    const Json* table = tables_.Find(name);
    return table ? table->AsArray() : none;
}

const Json& GameData::Row(std::string_view table, std::string_view column, const Json& value) const {
    for (const Json& row : Table(table)) {
        if (row[column] == value) return row;
    }
    throw std::runtime_error(
        Format("The table {0} has no row whose {1} is {2}", table, column, value.Dump()));
}

int GameData::Setting(std::string_view staticKey) const {
    return FromJson<int>(Row("GameCommon", "staticKey", staticKey)["staticValue"]);
}

}  // namespace server
