/*
 * Covers views that need little play: the tips, the way from the stars to the store or the mail,
 * and the settings. The tests open a view by message or tap, then look at the view that follows,
 * the events noted and the calls that reached the host. The last test needs no running game and
 * checks on a bare scene object how a layout is scaled to the screen.
 */
#include <gmock/gmock.h>

#include "app/engagement/tips/ui_adapters.h"
#include "app/shell/common/common_global.h"
#include "app/shell/messages.h"
#include "framework/content/media/audio_mgr.h"
#include "platform/engine/canvas.h"
#include "platform/engine/screen.h"
#include "platform/toolkit/button.h"
#include "tests/support/game_test.h"

namespace ProjectApp {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;

class SmallScreensTest : public GameTest {
protected:
    void SetUp() override { StartGame(); }
};

TEST_F(SmallScreensTest, EachOfTwoTipsClosesItself) {
    CommonGlobal::Instance()->ShowTips("first");
    Step(1);
    CommonGlobal::Instance()->ShowTips("[color=#ff0000]{0}");
    Step(1.2);
    // This is 2.2 seconds after the first tip and 1.2 after the second: one view is left, and it
    // shows the second text.
    EXPECT_THAT(Views(), Contains("TipsUI").Times(1));
    EXPECT_EQ(Text("TipsUI/com_tipContent/text_content"), "[color=#ff0000]{0}");
    AwaitClosed("TipsUI", 1);
}

TEST_F(SmallScreensTest, FiveStarsLeadToTheStoreAndFewerToTheMail) {
    Open(UICtrlMsg::C_OpenRateUsUI);
    // The list counts from 0, so 4 is the fifth star, and 3 below is the fourth.
    Tap("RateUsUI/list_star/4");
    EXPECT_FALSE(IsOpen("RateUsUI"));
    Tap("FullRateUI/btn_rateUs");
    EXPECT_THAT(TakeHostCalls(), Contains("openAppInGooglePlay"));
    Tap("FullRateUI/com_bg/btn_close");

    Open(UICtrlMsg::C_OpenRateUsUI);
    Tap("RateUsUI/list_star/3");
    Tap("FeedBackUI/btn_feedback");
    EXPECT_THAT(TakeHostCalls(), Contains(StartsWith("feedback")));
}

TEST_F(SmallScreensTest, TheSettingsOpenOnceAndTheirSwitchesOutlastARestart) {
    Open(UICtrlMsg::SettingUI_Open);
    // The second message must not stack another view, as a single tap on the close button has to
    // leave none open.
    Open(UICtrlMsg::SettingUI_Open);
    // Events from the opening are dropped, so that the exact match below sees those of the switch
    // alone.
    TakeEvents();
    Tap("SettingUI/com_settingContent/btn_bgm");
    EXPECT_THAT(TakeEvents(), ElementsAre("setting_bgm_close"));
    Tap("SettingUI/com_settingContent/com_bg/btn_close");
    EXPECT_FALSE(IsOpen("SettingUI"));

    RestartGame();
    Open(UICtrlMsg::SettingUI_Open);
    EXPECT_FALSE(AudioMgr::Instance()->IsOpenBGM());
    EXPECT_FALSE(Find("SettingUI/com_settingContent/btn_bgm").Cast<Button>()->IsSelected());
    // The sounds were left on, so a restart that mixed up the two switches would show here.
    EXPECT_TRUE(Find("SettingUI/com_settingContent/btn_sounds").Cast<Button>()->IsSelected());
}

TEST_F(SmallScreensTest, TheSettingsLeadToTheMailTheShareSheetAndTheStars) {
    // The shared text is recognised by this code further down.
    const std::string code = Text("WaterMaskUI/text_code");
    Tap("MainUI/btn_topic");
    Tap("TopicCardUI/btn_setting");
    TakeHostCalls();
    Tap("SettingUI/com_settingContent/btn_feedback");
    EXPECT_THAT(TakeHostCalls(), ElementsAre(StartsWith("feedback")));
    Tap("SettingUI/com_settingContent/btn_share");
    EXPECT_THAT(TakeHostCalls(), Contains(testing::HasSubstr(code)));
    Tap("SettingUI/com_settingContent/btn_rateUs");
    EXPECT_TRUE(IsOpen("RateUsUI"));
}

using AdaptersTest = EngineTest;

TEST_F(AdaptersTest, ScaleByTheSideThatLimitsTheDesign) {
    // All three sizes give 150. The extra height of 1080x2340 and the extra width of 1200x1920
    // change nothing, because the side shared with 1080x1920 sets the scale.
    for (const auto& [width, height] : {std::pair(1080, 1920), {1080, 2340}, {1200, 1920}}) {
        Screen::SetResolution(width, height);
        const Ref<SceneObject> object = SceneObject::Create("adapted");
        const Ref<RectLayout> rect = object->AddComponent<RectLayout>();
        object->AddComponent<UIAdapterBySize>();
        Step();
        EXPECT_NEAR(rect->size.x, 150, 0.1) << width << "x" << height;
        EXPECT_NEAR(rect->size.y, 150, 0.1) << width << "x" << height;
    }
}

}  // namespace
}  // namespace ProjectApp
