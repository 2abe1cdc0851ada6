#include "server/game_data.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "platform/base/files.h"
#include "platform/base/settings.h"
#include "tests/support/engine_test.h"

namespace server {
namespace {

class GameDataTest : public EngineTest {
protected:
    /// A copy of the built assets that the server reads, with one change to `server/operation.json`.
    std::string AssetsWith(const std::function<void(Json&)>& change) {
        namespace fs = std::filesystem;
        const fs::path built = InstallFolder() + "assets";
        const fs::path copy = TempFolder() + "/assets";
        const fs::path tables = Format("Data/Config/{0}.bytes", GameData::kTableVersion);
        fs::remove_all(copy);
        fs::create_directories(copy / tables.parent_path());
        fs::copy_file(built / tables, copy / tables);
        fs::copy(built / "server", copy / "server");
        Json operation = Json::Parse(ReadFile((built / "server/operation.json").string()).value());
        change(operation);
        WriteFileAtomically((copy / "server/operation.json").string(), operation.Dump());
        return copy.string();
    }

    GameData Load(const std::string& assets) {
        return GameData(assets, Settings::Get().Text("aes_key"), Settings::Get().Text("aes_iv"));
    }
};

TEST_F(GameDataTest, ARaffleWithTicketsOfNoneIsRefused) {
    EXPECT_NO_THROW(Load(AssetsWith([](Json&) {})));
    const std::pair<const char*, std::function<void(Json&)>> cases[] = {
        {"daily_free", [](Json& operation) { operation.Set("daily_free", 0); }},
        {"shop",
         [](Json& operation) {
             Json shop = operation["shop"];
             shop.AsArray().at(1).Set("tickets", 0);
             operation.Set("shop", shop);
         }},
    };
    for (const auto& [field, change] : cases) {
        EXPECT_THAT([&] { Load(AssetsWith(change)); },
                    testing::ThrowsMessage<std::runtime_error>(
                        testing::AllOf(testing::HasSubstr("operation.json"), testing::HasSubstr(field))));
    }
}

}  // namespace
}  // namespace server
