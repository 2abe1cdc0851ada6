#include <gmock/gmock.h>

#include <filesystem>

#include "framework/net/aes_encrypt_util.h"
#include "platform/base/cipher.h"
#include "platform/base/files.h"
#include "platform/base/settings.h"
#include "platform/engine/device.h"
#include "platform/engine/display.h"
#include "platform/engine/texture.h"
#include "tests/support/game_test.h"

namespace ProjectApp {
namespace {

using namespace platform;

namespace fs = std::filesystem;

/// The tables as the build makes them, with a value that no row of DailyScratch can take.
std::string SpoiledTableFile() {
    const std::string file = Device::AssetsFolder() + "/Data/Config/20190709034022.bytes";
    const std::string& key = Settings::Get().Text("aes_key");
    const std::string& vector = Settings::Get().Text("aes_iv");
    Json tables =
        Json::Parse(Astrolith::AESEncryptUtil::Decrypt(DecodeBase64(ReadFile(file).value()), key, vector));
    tables.AsObject()["DailyScratch"].AsArray().at(1).Set("rewardDiamonds", "many");
    return EncodeBase64(Astrolith::AESEncryptUtil::Encrypt(tables.Dump(), key, vector));
}

/// The built assets with other tables in place of their own, for the client alone.
std::string AssetsWithTables(const std::string& folder, const std::string& tableFile) {
    const fs::path built = Device::AssetsFolder();
    fs::create_directories(folder);
    for (const auto& entry : fs::directory_iterator(built)) {
        if (entry.path().filename() != "Data")
            fs::create_symlink(entry.path(), folder / entry.path().filename());
    }
    WriteFileAtomically(folder + "/Data/Config/20190709034022.bytes", tableFile);
    return folder;
}

class UnreadableTablesTest : public GameTest {
protected:
    server::Faults& Faults() { return Server().GetFaults(); }
};

// The server's own copy is sound, so it starts; the built-in copy and the download are both spoiled.
TEST_F(UnreadableTablesTest, WhenNeitherCopyCanBeReadThePlayerIsToldSoAndNoLobbyOpens) {
    Faults().tableVersion = "next";
    Faults().tableFile = SpoiledTableFile();
    Device::SetAssetsFolder(AssetsWithTables(TempFolder() + "/assets", SpoiledTableFile()));
    Launch();
    AwaitView("TipsUI", 30);
    EXPECT_EQ(Text("TipsUI/com_tipContent/text_content"), "Update configuration error");
    // Drawn above the loading screen, the tip changes what the screen shows where it lies.
    const Rect tip = Find("TipsUI/com_tipContent")->ScreenRect();
    const Ref<Texture> withTip = Display::Get().Capture();
    AwaitClosed("TipsUI");
    const Ref<Texture> without = Display::Get().Capture();
    int changed = 0;
    for (int y = static_cast<int>(tip.y); y < static_cast<int>(tip.y + tip.height); y += 4) {
        for (int x = static_cast<int>(tip.x); x < static_cast<int>(tip.x + tip.width); x += 4)
            changed += withTip->GetPixel(x, y) != without->GetPixel(x, y);
    }
    EXPECT_GT(changed, 20) << "the tip lies under the loading screen";
    EXPECT_TRUE(Logged("/tables/next.json: DailyScratch, row 2: rewardDiamonds: "));
    EXPECT_TRUE(Logged("Cannot Read DailyScratch: row 2: rewardDiamonds: "));
    EXPECT_FALSE(IsOpen("MainUI"));
}

// Settings put back without a rebuild: the built-in tables were enciphered under other keys.
TEST_F(UnreadableTablesTest, BuiltInTablesUnderOtherKeysNameTheBuildThatRemakesThem) {
    Server();  // on the sound assets, so that only the client meets the other keys
    const std::string file = ReadFile(Device::AssetsFolder() + "/Data/Config/20190709034022.bytes").value();
    const std::string tables = Astrolith::AESEncryptUtil::Decrypt(
        DecodeBase64(file), Settings::Get().Text("aes_key"), Settings::Get().Text("aes_iv"));
    const std::string otherKeys =
        EncodeBase64(Astrolith::AESEncryptUtil::Encrypt(tables, "0123456789abcdef", "fedcba9876543210"));
    Device::SetAssetsFolder(AssetsWithTables(TempFolder() + "/assets", otherKeys));
    Launch();
    AwaitView("TipsUI", 30);
    EXPECT_TRUE(Logged("20190709034022: the built tables were made under other keys"));
    EXPECT_TRUE(Logged("./run.sh --build remakes them"));
    EXPECT_FALSE(IsOpen("MainUI"));
}

}  // namespace
}  // namespace ProjectApp
