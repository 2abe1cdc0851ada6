#include "app/shell/register/config_mgr_register.h"
#include "app/shell/tables/common_tables.h"
#include "app/shell/tables/engagement_tables.h"
#include "app/shell/tables/prize_tables.h"
#include "app/shell/tables/task_table.h"
#include "app/shell/tables/topic_card_tables.h"
#include "framework/content/config/config_mgr.h"
#include "framework/content/resources/res_mgr.h"
#include "framework/core/app/app_const.h"
#include "framework/net/aes_encrypt_util.h"
#include "platform/base/settings.h"
#include "tests/support/engine_test.h"

namespace ProjectApp {
namespace {

/// The tables of assets/, as the build enciphers them.
class TablesTest : public EngineTest {
protected:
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
    ASSERT_FALSE(TaskVOModel::Instance()->GetList().empty());
    for (const Ref<TaskVO>& task : TaskVOModel::Instance()->GetList()) {
        EXPECT_TRUE(LanguageVOModel::Instance()->GetVO(task->taskKey)) << task->taskKey.Str();
    }
}

TEST_F(TablesTest, StaticsFollowTheirRows) {
    const Ref<GameCommonVO> last = GameCommonVOModel::Instance()->GetVO(13);
    EXPECT_EQ(last->staticKey, "DailyScratchCashReward");
    EXPECT_EQ(ToText(GameCommonVOStatic::Get().DailyScratchCashReward), last->staticValue.Str());

    last->staticValue = "1.5";
    GameCommonVOStatic::InitField();
    EXPECT_EQ(GameCommonVOStatic::Get().DailyScratchCashReward, 0);
}

}  // namespace
}  // namespace ProjectApp
