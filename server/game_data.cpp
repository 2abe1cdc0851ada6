#include "server/game_data.h"

#include <stdexcept>

#include "framework/net/aes_encrypt_util.h"
#include "platform/base/cipher.h"
#include "platform/base/files.h"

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

/// A raffle entry without tickets could not be drawn.
void CheckRaffle(const std::string& path, const Conf& conf) {
    const auto require = [&](bool condition, std::string_view field) {
        if (!condition)
            throw std::runtime_error(Format("{0}: {1} must give at least one ticket", path, field));
    };
    require(conf.daily_free >= 1, "daily_free");
    for (const Ref<RaffleTicket>& pack : ItemsOf(conf.shop))
        require(pack->tickets >= 1, "every pack of shop");
}

}  // namespace

GameData::GameData(std::string folder, std::string_view aesKey, std::string_view aesIv)
    : assetsFolder(std::move(folder)) {
    const std::string tablePath = Format("{0}/Data/Config/{1}.bytes", assetsFolder, kTableVersion);
    tableFile = ReadAsset(tablePath);
    tables_ =
        ParseAsset(tablePath, Astrolith::AESEncryptUtil::Decrypt(DecodeBase64(tableFile), aesKey, aesIv));

    FromJson(ReadServerFile("operation.json"), conf);
    CheckRaffle(assetsFolder + "/server/operation.json", *conf);
    conf->daily_check_in = CheckInPlan(Table("CheckIn"));
    confHash = Md5Hex(ToJson(conf).Dump());
    FromJson(ReadServerFile("rules.json"), rules);
    FromJson(ReadServerFile("players.json"), simulatedProfiles);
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

Json GameData::ReadServerFile(const std::string& name) const {
    const std::string path = assetsFolder + "/server/" + name;
    return ParseAsset(path, ReadAsset(path));
}

}  // namespace server
