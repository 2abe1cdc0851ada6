/*
 * Checks which copy of the tables ConfigMgr reads, the built-in one or a downloaded one, and what
 * it reports afterwards. Both copies are enciphered JSON with a single Prize table, and the number
 * of coins tells them apart: 10 is built in, 20 is downloaded. ParseAllConfig ends in one of two
 * messages, which the fixture's listeners collect in outcomes. Cases that need a fresh start call
 * RestartEngine and then Prepare.
 */
#include <gmock/gmock.h>

#include "framework/content/config/config_mgr.h"
#include "framework/content/path_util.h"
#include "framework/core/app/app_const.h"
#include "framework/core/dispatch/dispatchers.h"
#include "framework/core/tables/base_vo_model.h"
#include "framework/net/aes_encrypt_util.h"
#include "platform/base/cipher.h"
#include "tests/support/engine_test.h"

namespace Astrolith {
namespace {

using testing::ElementsAre;

struct PrizeVO : BaseVO {
    int coins = 0;
    RECORD_FIELDS_WITH_BASE(PrizeVO, BaseVO, coins)

    std::string VOName() const override { return "Prize"; }
};

struct PrizeVOModel : BaseVOModel<PrizeVOModel, PrizeVO> {
    std::string VOName() const override { return "Prize"; }
    std::string DescName() const override { return "prizes"; }
};

class ConfigTest : public EngineTest {
protected:
    ConfigTest() { Prepare(); }

    // Everything set here is repeated after a restart of the engine, because the settings, the
    // registered model and the listeners belong to its singletons. The fixture's own outcomes
    // survive the restart and are therefore cleared by hand.
    void Prepare() {
        EncryptConst::Get().AES_Key = "0123456789abcdef";
        EncryptConst::Get().AES_IVector = "fedcba9876543210";
        AppConst::Get().ConfigInternalVersion = "1";
        WriteAsset("Data/Config/1.bytes", TableFile(10));
        ConfigMgr::Instance()->AddConfigVOModel("Prize", PrizeVOModel::Instance());
        outcomes.clear();
        for (const AppMsg message : {AppMsg::System_ConfigInitComplete, AppMsg::System_ConfigInitFailed}) {
            // Capturing the message by value lets each listener record the one it was added for.
            AppDispatcher::Instance()->AddListener(message,
                                                   {owner, [this, message] { outcomes.push_back(message); }});
        }
    }

    static std::string Enciphered(const std::string& json) {
        return EncodeBase64(AESEncryptUtil::Encrypt(json));
    }
    static std::string TableFile(int coins) {
        return Enciphered(R"({"Prize": [{"id": 1, "coins": )" + ToText(coins) + "}]}");
    }
    static std::string Downloaded(const std::string& version) {
        return PathUtil::RawDataPath() + "Data/Config/" + version + ".bytes";
    }

    Ref<Object> owner = Make<Object>();
    std::vector<AppMsg> outcomes;
};

TEST_F(ConfigTest, TheDownloadedCopyCountsOnlyWhenTheServerNamesAReadableOne) {
    // A download is used only if the server names its version: with no version, or with 3 against
    // a file of 2, it is passed over but kept. One that is named and cannot be read is deleted,
    // and the built-in 10 coins count. Cut to 20 characters, the Base64 text holds at most 15
    // bytes, less than one AES block of 16. A version that would lead out of the folder is not
    // followed, so its file stays.
    const struct {
        std::string serverVersion, fileVersion, file;
        int coins;
        bool isKept;
    } cases[] = {
        {"2", "2", TableFile(20), 20, true},
        {"", "2", TableFile(20), 10, true},
        {"3", "2", TableFile(20), 10, true},
        {"2", "2", "<html>Bad gateway</html>", 10, false},
        {"2", "2", TableFile(20).substr(0, 20), 10, false},
        {"2", "2", Enciphered("[]"), 10, false},
        {"2", "2", Enciphered(R"({"Other": []})"), 10, false},
        {"2", "2", Enciphered(R"({"Prize": [{"coins": []}]})"), 10, false},
        {"2", "2", Enciphered(R"({"Prize": {"id": 1}})"), 10, false},
        {"2", "2", "", 10, false},
        {"../mine", "../mine", "not a table", 10, true},
    };
    for (const auto& [serverVersion, fileVersion, file, coins, isKept] : cases) {
        SCOPED_TRACE(serverVersion + " " + file);
        RestartEngine();
        Prepare();
        WriteFileAtomically(Downloaded(fileVersion), file);
        AppConst::Get().ConfigServerVersion = serverVersion;

        ConfigMgr::Instance()->ParseAllConfig();
        // Falling back to the built-in copy still counts as success, and exactly one message is
        // sent.
        EXPECT_THAT(outcomes, ElementsAre(AppMsg::System_ConfigInitComplete));
        EXPECT_EQ(PrizeVOModel::Instance()->GetVO(1)->coins, coins);
        EXPECT_EQ(FileExists(Downloaded(fileVersion)), isKept);
    }
}

TEST_F(ConfigTest, AnUnusableBuiltInCopyIsReportedAsFailure) {
    // No download is written here, so nothing can stand in for the built-in copy. The faults run
    // from text that cannot be deciphered to a missing table, a field of the wrong kind and a null
    // row.
    for (const std::string& file :
         {std::string("???"), Enciphered(R"({"Other": []})"), Enciphered(R"({"Prize": [{"coins": []}]})"),
          Enciphered(R"({"Prize": [null]})")}) {
        RestartEngine();
        Prepare();
        // Replaces the readable file that Prepare has just written.
        WriteAsset("Data/Config/1.bytes", file);
        ConfigMgr::Instance()->ParseAllConfig();
        EXPECT_THAT(outcomes, ElementsAre(AppMsg::System_ConfigInitFailed)) << file;
    }
}

}  // namespace
}  // namespace Astrolith
