/*
 * Checks that the server refuses to load game data with a bad value or with tables made under
 * other keys, and that the message says where the trouble is. Each case copies the built assets to
 * a temporary folder, changes one JSON file there and loads the copy. The built assets are only
 * read, so the cases cannot disturb one another or other tests.
 */
#include "server/game_data.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "platform/base/files.h"
#include "platform/base/settings.h"
#include "platform/base/text.h"
#include "tests/support/engine_test.h"

namespace server {
namespace {

class GameDataTest : public EngineTest {
protected:
    /// A copy of the built assets that the server reads, with one change to a file of its folder `server/`.
    std::string AssetsWith(const std::string& file, const std::function<void(Json&)>& change) {
        namespace fs = std::filesystem;
        const fs::path built = InstallFolder() + "assets";
        const fs::path copy = TempFolder() + "/assets";
        const fs::path tables = Format("Data/Config/{0}.bytes", GameData::kTableVersion);
        // Without this the change made for an earlier case would still be there, and its refusal
        // could be taken for that of the present case.
        fs::remove_all(copy);
        fs::create_directories(copy / tables.parent_path());
        fs::copy_file(built / tables, copy / tables);
        fs::copy(built / "server", copy / "server", fs::copy_options::recursive);
        // Read from the built file, so the change always starts from good content.
        Json content = Json::Parse(ReadFile((built / "server" / file).string()).value());
        change(content);
        WriteFileAtomically((copy / "server" / file).string(), content.Dump());
        return copy.string();
    }

    // Uses the keys from the settings, so that the tables can be read and a refusal comes from the
    // changed file.
    GameData Load(const std::string& assets) {
        return GameData(assets, Settings::Get().Text("aes_key"), Settings::Get().Text("aes_iv"));
    }
};

/// Sets the member at a path such as "shop/1/tickets" to a value given as JSON text.
std::function<void(Json&)> Setting(const std::string& path, const std::string& value) {
    // Captures copies of both texts, since the function is called after the arguments are gone.
    return [=](Json& content) {
        Json* member = &content;
        for (const std::string& step : Split(path, '/')) {
            // A step that is a number picks an element of an array, any other a member of an
            // object. "shop/1/tickets" goes to the member "shop", its second element and that
            // element's "tickets". A member whose name is a number cannot be reached this way.
            const std::optional<int> index = ParseInt(step);
            member = index ? &member->AsArray().at(static_cast<size_t>(*index)) : &member->AsObject()[step];
        }
        *member = Json::Parse(value);
    };
}

TEST_F(GameDataTest, AValueThatTheGameCannotShowOrPayIsRefusedNamingItsFileAndField) {
    // The unchanged copy loads, so each refusal below is due to its one change.
    EXPECT_NO_THROW(Load(AssetsWith("rules.json", [](Json&) {})));
    struct Case {
        const char* file;
        std::function<void(Json&)> change;
        const char* named;
    };
    // The values are JSON text, so "\"many\"" is a string where a number belongs. Where a list is
    // wrong as a whole, as with the single reward, the list itself is named. LUCKY7 is well
    // formed, but it is already the code of a simulated player.
    const Case cases[] = {
        {"rules.json", Setting("starting_credit", "-5"), "starting_credit"},
        {"rules.json", Setting("starting_credit", "\"many\""), "starting_credit"},
        {"rules.json", Setting("interstitial_percent", "250"), "interstitial_percent"},
        {"rules.json", Setting("golden_eggs", "1e9"), "golden_eggs"},
        {"operation.json", Setting("pay_scratcher_price", "-100"), "pay_scratcher_price"},
        {"operation.json", Setting("daily_free", "0"), "daily_free"},
        {"operation.json", Setting("shop/1/tickets", "0"), "shop/1/tickets"},
        {"operation.json", Setting("shop/0/price", "-1"), "shop/0/price"},
        {"operation.json", Setting("reward", R"([{"number":1,"type":2,"value":5,"probability":1}])"),
         "reward"},
        {"operation.json", Setting("reward/2/type", "7"), "reward/2/type"},
        {"operation.json", Setting("reward/3/probability", "2"), "reward/3/probability"},
        {"operation.json", Setting("sale_max", "1.5"), "sale_max"},
        {"operation.json", Setting("redeem_cash/diamond_rate", "0"), "redeem_cash/diamond_rate"},
        {"operation.json", Setting("redeem_cash/max_amount", "0.5"), "redeem_cash/max_amount"},
        {"operation.json", Setting("invite/invited_credit", "-1"), "invite/invited_credit"},
        {"operation.json", Setting("gold_egg_reward/1/rewardType", "\"gold\""),
         "gold_egg_reward/1/rewardType"},
        {"players.json", Setting("3/invite_code", "\"LUCKY7\""), "3/invite_code"},
        {"players.json", Setting("0/invite_code", "\"\""), "0/invite_code"},
        {"gifts.json", [](Json& gifts) { gifts = Json::Parse(R"({"US":5})"); }, "US"},
        {"gifts.json", Setting("US/0/gifts/1/credit", "0"), "US/0/gifts/1/credit"},
        {"gifts.json", Setting("GB/0/gifts/0/id", "101"), "GB/0/gifts/0/id"},
    };
    for (const Case& test : cases) {
        const std::string path = TempFolder() + "/assets/server/" + test.file;
        // The message must hold the full path, a colon and the field together, such as
        // "/assets/server/operation.json: shop/1/tickets". What follows is left open.
        EXPECT_THAT([&] { Load(AssetsWith(test.file, test.change)); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(path + ": " + test.named)))
            << test.named;
    }
}

TEST_F(GameDataTest, TablesBuiltUnderOtherKeysAreRefusedWithTheWayToRemakeThem) {
    const std::string assets = AssetsWith("rules.json", [](Json&) {});
    // Both texts have 16 characters, a length that AES accepts for a key and a vector, so it is
    // their content that does not fit the tables.
    EXPECT_THAT([&] { GameData(assets, "another key here", "and a vector too"); },
                testing::ThrowsMessage<std::runtime_error>(testing::AllOf(
                    testing::HasSubstr(Format("{0}/Data/Config/{1}.bytes", assets, GameData::kTableVersion)),
                    testing::HasSubstr("made under other keys than aes_key and aes_iv"),
                    testing::HasSubstr("./run.sh --build remakes them"))));
}

}  // namespace
}  // namespace server
