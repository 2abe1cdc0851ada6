/*
 * Runs the content managers on small assets written for each test: loading and caching,
 * preloading, scene switches, screenshots and audio. Much of this work is finished by later
 * frames, so the tests check the state right after a call, advance time with Step or StepFrames,
 * and check again. Callbacks and scene events write lines to a shared journal, whose order shows
 * what ran when. The caches are shared through ResMgr, while an AssetLoader remembers which
 * entries it brought in itself.
 */
#include <gmock/gmock.h>

#include "framework/content/media/audio_mgr.h"
#include "framework/content/media/screenshot_mgr.h"
#include "framework/content/path_util.h"
#include "framework/content/resources/load_pipeline_mgr.h"
#include "framework/content/resources/res_mgr.h"
#include "framework/content/scenes/scene_mgr.h"
#include "framework/core/dispatch/dispatchers.h"
#include "framework/ui/graphics_mgr.h"
#include "platform/engine/object_template.h"
#include "platform/engine/scene.h"
#include "platform/engine/sound.h"
#include "platform/engine/texture.h"
#include "platform/toolkit/stage.h"
#include "tests/support/engine_test.h"
#include "tests/support/sample_files.h"

namespace Astrolith {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Journal = std::vector<std::string>;

// Notes its events in the journal of the test, which it does not own and which must outlive it.
// The index also serves as the preload id.
class NotingScene : public BaseScene {
public:
    NotingScene(int index, Journal* journal) : index_(index), journal_(journal) {}

    int SceneIdx() const override { return index_; }
    int PreLoadId() const override { return index_; }
    Ref<AssetLoader> GetLoader() override { return loader_; }

private:
    void OnEnter() override { journal_->push_back(Format("enter {0}", index_)); }
    void OnLeave() override { journal_->push_back(Format("leave {0}", index_)); }
    void OnSwitchSceneComplete(const Arg& param) override {
        // The parameter is what was handed to the switch of scene, and reads as 0 when it holds no
        // int.
        journal_->push_back(Format("ready {0} {1}", index_, param.As<int>().value_or(0)));
    }

    int index_;
    Journal* journal_;
    Ref<AssetLoader> loader_ = Make<AssetLoader>();
};

class ContentTest : public EngineTest {
protected:
    ContentTest() {
        WriteAsset("Data/note.txt", "hello");
        WriteAsset("prefab/coin.json", R"({"name": "coin", "children": [{"name": "shine"}]})");
        LoadPipelineMgr::Instance()->Init();
    }

    // Makes a callback that adds one line to the journal. It is tied to owner, so it counts as
    // wanted while the fixture lives.
    Action<> Note(const std::string& line) {
        return {owner, [this, line] { journal.push_back(line); }};
    }

    Ref<Object> owner = Make<Object>();
    Journal journal;
};

TEST_F(ContentTest, OnlyASynchronousLoadCallsBackWithinTheCall) {
    const LoadedTextAssetFunc note(
        owner, [this](const Ref<TextAsset>& text) { journal.push_back(text ? text->Text() : "none"); });
    // Without the last argument the answer waits for a later step. With it the callback runs
    // inside the call, so "none" is noted before "hello" although it was asked for second.
    ResMgr::Instance()->LoadTextAsset("Data/note", note);
    ResMgr::Instance()->LoadTextAsset("Data/absent", note, true);
    EXPECT_THAT(journal, ElementsAre("none"));
    EXPECT_TRUE(Logged("[ResourcesLoader]Load Asset Is Null:Data/absent"));
    Step();
    EXPECT_THAT(journal, ElementsAre("none", "hello"));
    // An asset that exists but is of another kind gives null, just as a missing one does.
    EXPECT_FALSE(ResMgr::Instance()->SyncLoadTexture("Data/note"));
    EXPECT_THAT(ResMgr::Instance()->GetCacheAssetsInfo(), IsEmpty());
}

TEST_F(ContentTest, SceneObjectLoadsGiveNewInstancesAndCacheOnlyTheTemplate) {
    const auto loader = Make<DynamicAssetLoader>();
    const Ref<SceneObject> first = loader->SyncLoadSceneObject("prefab/coin");
    Ref<Object> second;
    loader->LoadTypeAsset("prefab/coin", UAssetType::SceneObject,
                          {owner, [&](const Ref<Object>& made) { second = made; }});
    // The second object is there without a step, since this load also answers within the call.
    // Both instances come from the one cached template.
    EXPECT_TRUE(second.Cast<SceneObject>()->Find("shine"));
    EXPECT_NE(first, second);
    EXPECT_TRUE(loader->GetInDynamicCache<ObjectTemplate>("prefab/coin"));
    EXPECT_FALSE(loader->SyncLoadSceneObject("prefab/absent"));
}

TEST_F(ContentTest, AnInstanceIsNotMadeForACallerThatIsGone) {
    // The owner is a temporary that dies at the end of this statement, before the load can finish.
    ResMgr::Instance()->LoadSceneObject("prefab/coin", {Make<Object>(), [] {}});
    StepFrames(2);
    EXPECT_FALSE(Scene::Get().Find("coin"));
}

TEST_F(ContentTest, ALoaderClearsOnlyWhatItHadToLoadItself) {
    const auto first = Make<AssetLoader>();
    const auto second = Make<AssetLoader>();
    const auto note = first->GetCache<TextAsset>("Data/note", UAssetType::TextAsset);
    // The second loader finds the note already cached by the first and gets the same object, so
    // the entry remains the first one's to clear.
    EXPECT_EQ(second->GetCache<TextAsset>("Data/note", UAssetType::TextAsset), note);
    EXPECT_FALSE(second->SyncLoadShader("Data/note"));
    second->SyncLoadTemplate("prefab/coin");

    second->ClearCache();
    EXPECT_THAT(ResMgr::Instance()->GetCacheAssetsInfo(), ElementsAre("Data/note"));
    // Clearing an entry that the shared cache does not hold is logged and otherwise ignored.
    EXPECT_TRUE(Logged("[ResMgr]Del Cache Asset Is Null:prefab/coin"));
    first->ClearCache();
    EXPECT_THAT(ResMgr::Instance()->GetCacheAssetsInfo(), IsEmpty());
}

TEST_F(ContentTest, APreloadRunsInBatchesOfFiveAndCountsMissingAssets) {
    AssetList list = {{"prefab/coin", UAssetType::SceneObject}};
    // One template and 11 missing texts make 12 entries, which need batches of 5, 5 and 2.
    for (int i = 1; i < 12; ++i) list.Set(Format("Data/absent{0}", i), UAssetType::TextAsset);
    int delivered = 0;
    const auto pipeline = LoadPipelineMgr::Instance();
    pipeline->PreLoad(7, Make<AssetLoader>(), list, {owner, [&](int count, int) { delivered = count; }},
                      Note("done"));
    // Only one preload runs at a time. This one is dropped and not queued, so its line never
    // reaches the journal.
    pipeline->PreLoad(8, Make<AssetLoader>(), list, nullptr, Note("refused while busy"));
    EXPECT_EQ(delivered, 0);

    std::vector<int> byFrame;
    for (int frame = 0; frame < 5; ++frame) {
        Step();
        byFrame.push_back(delivered);
    }
    // One batch at the end of each frame, the first in the frame that asked.
    EXPECT_THAT(byFrame, ElementsAre(5, 10, 12, 12, 12));
    // A preloaded scene object is cached as something to make instances from, and none is placed
    // in the scene.
    EXPECT_FALSE(Scene::Get().Find("coin"));
    EXPECT_TRUE(ResMgr::Instance()->GetInCacheSceneObject("prefab/coin"));

    // An id that is already loaded is refused until UnloadPreLoad frees it. After that an empty
    // list completes within the call, with no step needed.
    pipeline->PreLoad(7, Make<AssetLoader>(), {}, nullptr, Note("refused as repeated"));
    pipeline->UnloadPreLoad(7);
    EXPECT_THAT(ResMgr::Instance()->GetCacheAssetsInfo(), IsEmpty());
    pipeline->PreLoad(7, Make<AssetLoader>(), {}, nullptr, Note("empty"));
    EXPECT_THAT(journal, ElementsAre("done", "empty"));
}

TEST_F(ContentTest, AnEntryOfAKindThatCannotBeLoadedCountsAsDelivered) {
    // The last two entries have kinds that the pipeline cannot load: Generic, which is logged as
    // 0, and 99, which is cast from a plain number.
    const AssetList list = {{"Data/note", UAssetType::TextAsset},
                            {"Data/anything", UAssetType::Generic},
                            {"Data/odd", static_cast<UAssetType>(99)}};
    std::vector<int> progress;
    const auto pipeline = LoadPipelineMgr::Instance();
    pipeline->PreLoad(7, Make<AssetLoader>(), list,
                      {owner, [&](int count, int total) { progress.push_back(count * 10 + total); }},
                      Note("done"));
    StepFrames(3);
    EXPECT_THAT(progress, ElementsAre(13, 23, 33));
    EXPECT_TRUE(Logged("[LoadPipelineMgr]Error:Cannot Load Data/anything As Kind 0"));
    EXPECT_TRUE(Logged("[LoadPipelineMgr]Error:Cannot Load Data/odd As Kind 99"));

    // Had an entry that cannot be loaded been left uncounted, the first preload would never end
    // and this one would be refused.
    pipeline->PreLoad(8, Make<AssetLoader>(), list, nullptr, Note("next"));
    StepFrames(3);
    EXPECT_THAT(journal, ElementsAre("done", "next"));
    EXPECT_FALSE(Logged("PreLoading Now"));
}

TEST_F(ContentTest, PermanentAssetsReachTheirManagersBeforeTheMessageAtTheEndOfTheFrameThatAsks) {
    // More than a preload takes in a frame.
    AssetList shaders;
    for (int i = 0; i < 6; ++i) {
        WriteAsset(Format("Shader/text{0}.shader", i), "");
        shaders.Set(Format("Shader/text{0}", i), UAssetType::Shader);
    }
    ResMgr::Instance()->SetPermanentAssets(shaders);
    Ref<Shader> shader;
    // The listener asks GraphicsMgr during the message itself, so it gets the shader only if the
    // manager was filled beforehand. It takes the last of the six, which lies beyond the first
    // five.
    AppDispatcher::Instance()->AddListener(
        AppMsg::System_PermanentAssetsInitComplete,
        {owner, [&] { shader = GraphicsMgr::Instance()->GetShader("Shader/text5"); }});
    ResMgr::Instance()->InitPermanentAssets();
    EXPECT_FALSE(shader);
    StepFrames(1);
    EXPECT_TRUE(shader);
}

TEST_F(ContentTest, ASwitchOfSceneWaitsHalfASecondAndEmptiesTheDynamicCache) {
    const auto scenes = SceneMgr::Instance();
    for (const int index : {0, 1}) scenes->AddScene(Make<NotingScene>(index, &journal));
    AppDispatcher::Instance()->AddListener(AppMsg::UI_DisplayLoadingUI, {owner, Note("loading")});
    scenes->InitialMain(5);
    Step(0.15);
    EXPECT_THAT(std::exchange(journal, {}), ElementsAre("loading", "enter 0", "ready 0 5"));

    // Neither the current scene nor an unknown index starts a switch, so the journal gains nothing
    // from these two calls.
    scenes->SwitchScene(0);
    scenes->SwitchScene(9);
    EXPECT_TRUE(scenes->IsInThisScene(0));
    // Loading the note before its file changes tells the two sources apart: "hello" comes from the
    // dynamic cache, "changed" from a fresh read.
    Make<DynamicAssetLoader>()->SyncLoadTextAsset("Data/note");
    WriteAsset("Data/note.txt", "changed");
    scenes->SwitchScene(1, 6);
    // At 0.45 seconds the new scene is entered but not yet ready, and the old cache is still in
    // use. The further 0.1 passes the half second, which empties the cache and reports the scene
    // ready.
    Step(0.45);
    EXPECT_THAT(std::exchange(journal, {}), ElementsAre("leave 0", "loading", "enter 1"));
    EXPECT_EQ(Make<DynamicAssetLoader>()->SyncLoadTextAsset("Data/note")->Text(), "hello");
    Step(0.1);
    EXPECT_THAT(journal, ElementsAre("ready 1 6"));
    EXPECT_EQ(Make<DynamicAssetLoader>()->SyncLoadTextAsset("Data/note")->Text(), "changed");
}

TEST_F(ContentTest, ScreenshotsLandInTheDataFolderAtTheEndOfTheFrame) {
    const auto screenshots = ScreenshotMgr::Instance();
    // The picture is taken when the frame ends, so no file exists until the step.
    screenshots->CaptureScreenshot();
    EXPECT_FALSE(FileExists(PathUtil::RawDataPath() + "Screenshot.png"));
    Step();
    EXPECT_EQ(Texture::FromFile(PathUtil::RawDataPath() + "Screenshot.png")->Height(), 1280);

    screenshots->fileName = "part.png";
    screenshots->captureHeight = 100;
    screenshots->CustomCaptureScreenshot();
    Step();
    EXPECT_EQ(Texture::FromFile(PathUtil::RawDataPath() + "part.png")->Height(), 100);
}

class AudioTest : public ContentTest {
protected:
    AudioTest() {
        // Each clip lasts half a second, which the steps in the tests below are measured against.
        for (const char* name : {"song", "ding", "ui_ButtonDefault"})
            WriteAsset(Format("Audio/{0}.wav", name), HalfSecondWave());
        SceneMgr::Instance()->AddScene(Make<NotingScene>(0, &journal));
        SceneMgr::Instance()->InitialMain();
        audio->Init();
    }

    /// What each source plays: the music's, the single-shot one, then the pool's.
    Journal Playing() const {
        Journal names;
        // Sources that are idle stay in the list as empty names, so the position tells which
        // source plays.
        for (const auto& source : audio->Owner()->ComponentsInTree<AudioSource>()) {
            names.push_back(source->IsPlaying() ? source->clip->name : "");
        }
        return names;
    }

    Ref<AudioMgr> audio = AudioMgr::Instance();
};

TEST_F(AudioTest, MusicSetWhileSwitchedOffStartsWithTheSwitch) {
    audio->SetIsOpenBGM(false);
    // The music is remembered though nothing plays, and switching it on starts it.
    audio->PlayBGM("song");
    EXPECT_THAT(Playing(), ElementsAre("", ""));
    audio->SetIsOpenBGM(true);
    audio->PlayBGM("absent");
    // A second is twice the length of the clip, so the song still playing shows that music
    // repeats. The absent clip did not displace it.
    Step(1);
    EXPECT_THAT(Playing(), ElementsAre("song", ""));
    audio->StopBGM();
    EXPECT_THAT(Playing(), ElementsAre("", ""));
    audio->PlayBGM("song");
    EXPECT_THAT(Playing(), ElementsAre("song", ""));
}

TEST_F(AudioTest, EffectsOverlapOnAPoolThatIsReused) {
    audio->PlayOnceEffect("song", true);
    audio->PlayFullOnceEffect("ding");
    audio->PlayDynamicEffect("ding");
    audio->PlayDynamicEffect("ding");
    // Each PlayDynamicEffect takes a pool source of its own while the others are busy, which gives
    // the two dings at the end.
    EXPECT_THAT(Playing(), ElementsAre("", "song", "ding", "ding"));
    Step(0.6);
    audio->PlayDynamicEffect("song");
    // After 0.6 seconds the dings are over, and the first pool source is used again instead of a
    // third being made. The song on the single-shot source was started as repeating and plays on.
    EXPECT_THAT(Playing(), ElementsAre("", "song", "song", ""));
}

TEST_F(AudioTest, EffectsSwitchedOffStayOffInTheNextRun) {
    audio->SetIsOpenEffect(false);
    Step();
    RestartEngine();
    // The restart replaces the singleton, so the member has to be fetched again before use.
    audio = AudioMgr::Instance();
    audio->Init();
    EXPECT_TRUE(audio->IsOpenBGM());
    EXPECT_FALSE(audio->IsOpenEffect());
    EXPECT_EQ(ToolkitSettings::Get().soundVolume, 0);
    audio->PlayDynamicEffect("ding");
    // With effects off, not even a pool source is made.
    EXPECT_THAT(Playing(), ElementsAre("", ""));
}

TEST_F(AudioTest, AMissingButtonSoundLeavesTheFormerOne) {
    // An empty name selects the default sound, and the absent one that follows must not clear it.
    audio->InitDefaultButtonSound("");
    audio->InitDefaultButtonSound("absent");
    EXPECT_EQ(ToolkitSettings::Get().buttonSound->name, "ui_ButtonDefault");
}

}  // namespace
}  // namespace Astrolith
