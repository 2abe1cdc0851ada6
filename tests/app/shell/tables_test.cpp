/*
 * Loads the built game tables into their models and checks that lookups find rows, that static
 * fields copy their rows, and that damaged tables are refused. The fixture's constructor does the
 * loading, so each test starts with filled models. The last test works on the deciphered JSON
 * instead: it spoils a copy, runs it through CheckTables, then enciphers it again and starts the
 * server's GameData on it, expecting the same fault to be named both times.
 */
#include "app/shell/register/config_mgr_register.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "app/shell/tables/common_tables.h"
#include "app/shell/tables/engagement_tables.h"
#include "app/shell/tables/prize_tables.h"
#include "app/shell/tables/task_table.h"
#include "app/shell/tables/topic_card_tables.h"
#include "framework/content/config/config_mgr.h"
#include "framework/content/resources/res_mgr.h"
#include "framework/core/app/app_const.h"
#include "framework/net/aes_encrypt_util.h"
#include "platform/base/cipher.h"
#include "platform/base/files.h"
#include "platform/base/settings.h"
#include "server/game_data.h"
#include "tests/support/engine_test.h"

namespace ProjectApp {
namespace {

/// The tables of assets/, as the build enciphers them.
class TablesTest : public EngineTest {
protected:
    // ParseAllConfig comes last because it depends on the steps above it: the keys decipher the
    // file, the version names it, and the registration says which models take its tables.
    TablesTest() {
        EncryptConst::Get().AES_Key = Settings::Get().Text("aes_key");
        EncryptConst::Get().AES_IVector = Settings::Get().Text("aes_iv");
        AppConst::Get().ConfigInternalVersion = "20190709034022";
        ResMgr::Instance()->Init();
        ConfigMgrRegister::AutoRegisterConfig();
        ConfigMgr::Instance()->ParseAllConfig();
    }
};

TEST_F(TablesTest, HoldEveryRowThatTheScreensLookUp) {
    EXPECT_FALSE(Logged("Error"));
    EXPECT_EQ(CardNameVOModel::Instance()->GetList().size(), 12u);
    EXPECT_EQ(CardVOModel::Instance()->GetVO(0)->piecesCount, 4) << "a locked card is drawn in four pieces";
    for (int day = 1; day <= 30; ++day) EXPECT_GT(CheckInVOModel::Instance()->GetVO(day)->reward, 0);
    EXPECT_GT(CommonVOModel::Instance()->GetVO("InviteReward")->value, 0);
    EXPECT_GT(PayScratchVOModel::Instance()->GetVOByIndex(0)->rewardDiamonds, 0);
    // Without rows the loop below would check nothing and still pass.
    ASSERT_FALSE(TaskVOModel::Instance()->GetList().empty());
    for (const Ref<TaskVO>& task : TaskVOModel::Instance()->GetList()) {
        EXPECT_TRUE(LanguageVOModel::Instance()->GetVO(task->taskKey)) << task->taskKey.Str();
    }
}

TEST_F(TablesTest, StaticsFollowTheirRows) {
    const Ref<GameCommonVO> last = GameCommonVOModel::Instance()->GetVO(13);
    EXPECT_EQ(last->staticKey, "DailyScratchCashReward");
    EXPECT_EQ(ToText(GameCommonVOStatic::Get().DailyScratchCashReward), last->staticValue.Str());

    // GetVO hands out the model's own row, so the edit reaches InitField. The static changes only
    // when InitField copies the rows again, and 1.5, which the field cannot take, becomes 0.
    last->staticValue = "1.5";
    GameCommonVOStatic::InitField();
    EXPECT_EQ(GameCommonVOStatic::Get().DailyScratchCashReward, 0);
}

TEST_F(TablesTest, AFileThatTheClientCouldNotReadIsRefusedByTheServerNamingTableRowAndField) {
    const std::string builtIn = ResMgr::Loader()->SyncLoadTextAsset("Data/Config/20190709034022")->Text();
    const Json tables = Json::Parse(AESEncryptUtil::Decrypt(DecodeBase64(builtIn)));
    // The unspoiled tables have to pass first, or the exceptions expected below could come from
    // another fault.
    EXPECT_NO_THROW(ConfigMgrRegister::CheckTables(tables));
    EXPECT_NO_THROW(ConfigMgr::Instance()->CheckTables(tables.AsObject()))
        << "the registry holds the same tables";

    struct Case {
        std::function<void(Json::Members&)> spoil;
        const char* named;
    };
    // Messages count rows from 1: at(1) is reported as row 2, and the row appended to the 30 of
    // CheckIn as row 31. A fault of the whole table, missing or not an array, names no row.
    const Case cases[] = {
        {[](Json::Members& all) { all["DailyScratch"].AsArray().at(1).Set("rewardDiamonds", "many"); },
         "DailyScratch, row 2: rewardDiamonds: "},
        {[](Json::Members& all) { all["CheckIn"].AsArray().emplace_back("not a row"); }, "CheckIn, row 31: "},
        {[](Json::Members& all) { all.Remove("Task"); }, "no table Task"},
        {[](Json::Members& all) { all["Card"] = Json("none"); }, "Card, "},
    };
    namespace fs = std::filesystem;
    // The server starts on a folder of its own, since each case overwrites the table file there.
    const std::string assets = TempFolder() + "/assets";
    fs::create_directories(assets + "/Data/Config");
    fs::copy(InstallFolder() + "assets/server", assets + "/server", fs::copy_options::recursive);
    for (const Case& test : cases) {
        // A fresh copy for each case keeps an earlier fault from being reported in place of the
        // one under test.
        Json spoiled = tables;
        test.spoil(spoiled.AsObject());
        EXPECT_THAT([&] { ConfigMgrRegister::CheckTables(spoiled); },
                    testing::ThrowsMessage<JsonError>(testing::HasSubstr(test.named)));

        const std::string file = assets + "/Data/Config/20190709034022.bytes";
        WriteFileAtomically(file, EncodeBase64(AESEncryptUtil::Encrypt(spoiled.Dump())));
        const auto start = [&] {
            server::GameData(assets, Settings::Get().Text("aes_key"), Settings::Get().Text("aes_iv"),
                             ConfigMgrRegister::CheckTables);
        };
        EXPECT_THAT(start,
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(file + ": " + test.named)));
    }
}

}  // namespace
}  // namespace ProjectApp
