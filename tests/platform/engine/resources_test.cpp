/*
 * These tests load assets from a folder each test fills itself, build scene objects from JSON
 * templates, play a sound and restart the engine over saved preferences. An asset is written
 * first, then loaded by a path without its extension, and a template becomes objects only on
 * Instantiate. Time passes only through Step, and RestartEngine stands for a new run of the
 * program over the same data folder.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "platform/engine/device.h"
#include "platform/engine/object_template.h"
#include "platform/engine/preferences.h"
#include "platform/engine/scene.h"
#include "platform/engine/sound.h"
#include "tests/support/engine_test.h"
#include "tests/support/sample_files.h"

using namespace platform;
using namespace std::string_literals;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

using ResourcesTest = EngineTest;
using PreferenceStoreTest = EngineTest;

// Records what its partner looked like at the moment the creation hook ran, which a check made
// after Instantiate could no longer tell.
struct Dial : Component {
    void ReadTemplate(const TemplateFields& fields) override {
        fields.Read("radius", radius);
        fields.ReadLink("partner", partner);
    }
    void OnAttached() override { partnerRadiusAtCreation = partner ? partner->radius : 0; }

    int radius = 150;
    // Stays -1 if the hook never ran and becomes 0 if it ran without a partner, so both differ
    // from the partner's real radius.
    int partnerRadiusAtCreation = -1;
    Ref<Dial> partner;
};

TEST_F(ResourcesTest, LoadsByPathAndKindFromInsideTheAssetsFolderOnly) {
    WriteAsset("Preset/Info.json", "{}");
    WriteAsset("Audio/broken.wav", "not a sound");
    // Lies one level above the assets, where "../secret" would reach it if the path were simply
    // joined.
    WriteFileAtomically(TempFolder() + "/secret.txt", "secret");

    const Ref<TextAsset> info = Resources::Load<TextAsset>("Preset/Info");
    EXPECT_EQ(info->name, "Info");
    // The reference held in info counts as use, so the next load must give back the same object.
    Resources::UnloadUnused();
    EXPECT_EQ(Resources::Load<Asset>("Preset/Info"), info);
    // A path that exists but holds another kind gives an empty reference, not an exception.
    EXPECT_FALSE(Resources::Load<AudioClip>("Preset/Info"));
    EXPECT_FALSE(Resources::Load<TextAsset>("../secret"));
    EXPECT_FALSE(Resources::Load<AudioClip>("Audio/broken"));
    EXPECT_TRUE(Logged("broken.wav is faulty"));
}

TEST_F(ResourcesTest, ATemplateIsWholeBeforeItsFirstCreationHook) {
    ComponentTypes::Get().Register<Dial>("Dial");
    // The link points at a grandchild written after the component that names it. It can be
    // resolved only once the whole tree stands, and the hook reads 30 only if the cell's fields
    // were read before that.
    WriteAsset("card.json",
               R"({"components": [{"type": "Dial", "partner": "frame/cell"}], "children": [{"name": "frame",
        "children": [{"name": "cell", "position": [1, 2], "components": [{"type": "Dial", "radius": 30}]}]}]})");

    const Ref<SceneObject> card = Resources::Load<Asset>("card").Cast<ObjectTemplate>()->Instantiate();

    EXPECT_EQ(card->GetComponent<Dial>()->radius, 150);
    EXPECT_EQ(card->GetComponent<Dial>()->partnerRadiusAtCreation, 30);
    // A position of two numbers leaves z at 0.
    EXPECT_EQ(card->Find("frame/cell")->transform.Position(), (Vec3{1, 2, 0}));
}

TEST_F(ResourcesTest, ATemplateAddsToTheOneItExtends) {
    WriteAsset("base.json", R"({"layer": "UI", "position": [1, 2], "children": [{"name": "first"}]})");
    WriteAsset("card.json", R"({"extends": "base", "position": [3, 4], "children": [{"name": "second"}]})");
    // The loop runs through a child, so looking only at the root's own "extends" would miss it.
    WriteAsset("loop.json", R"({"children": [{"extends": "loop"}]})");

    const Ref<SceneObject> card = Resources::Load<ObjectTemplate>("card")->Instantiate();
    // The layer comes from the base alone, the position is replaced by the extending file, and the
    // children are joined with the base's first.
    EXPECT_EQ(card->layer, Layers::kUI);
    EXPECT_EQ(card->transform.localPosition, (Vec3{3, 4, 0}));
    EXPECT_EQ(card->Children().at(0)->name, "first");
    EXPECT_EQ(card->Children().at(1)->name, "second");
    EXPECT_THAT([] { Resources::Load<ObjectTemplate>("loop")->Instantiate(); },
                ThrowsMessage<std::runtime_error>(HasSubstr("extends itself")));
}

TEST_F(ResourcesTest, AFaultyTemplateNamesItsFaultAndLeavesNothingBehind) {
    ComponentTypes::Get().Register<Dial>("Dial");
    // Each entry is paired with the word its error must contain: an unregistered type, a field of
    // the wrong kind and a link that leads nowhere.
    const std::pair<std::string, const char*> cases[] = {
        {R"({"type": "Lever"})", "Lever"},
        {R"({"type": "Dial", "radius": "wide"})", "radius"},
        {R"({"type": "Dial", "partner": "nowhere"})", "nowhere"},
    };
    for (const auto& [entry, named] : cases) {
        const auto faulty =
            ObjectTemplate::Decode(BytesOf(R"({"children": [{"components": [)" + entry + "]}]}"));
        EXPECT_THAT([&] { faulty->Instantiate(); }, ThrowsMessage<std::runtime_error>(HasSubstr(named)));
        // Objects built before the fault was met must be gone too. This also gives the next case
        // an empty scene.
        EXPECT_TRUE(Scene::Get().Roots().empty());
    }
}

TEST_F(ResourcesTest, ASoundPlaysForItsLengthWithAndWithoutADevice) {
    WriteAsset("beep.wav", HalfSecondWave());
    // SDL reads the driver's name when audio starts, so it is set before a device is opened. The
    // dummy driver needs no hardware.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    for (const bool hasDevice : {false, true}) {
        RestartEngine();
        if (hasDevice) Sound::OpenDevice();
        EXPECT_EQ(Logged("No sound device"), false) << "the mixer is loaded with the device";
        const Ref<AudioSource> source = SceneObject::Create("speaker")->AddComponent<AudioSource>();
        source->clip = Resources::Load<AudioClip>("beep");

        // The delay takes 1 of the 1.3 seconds, so 0.3 of the sound's 0.5 are played at the pause.
        // The 5 paused seconds must not count: after Play, 0.1 more makes 0.4 and still sounds,
        // and 0.2 more passes the end.
        source->PlayDelayed(1);
        Step(1.3);
        source->Pause();
        Step(5);
        source->Play();
        Step(0.1);
        EXPECT_TRUE(source->IsPlaying());
        Step(0.2);
        EXPECT_FALSE(source->IsPlaying());

        source->loop = true;
        source->Play();
        // Ten times the length of the sound, which only a looping source outlasts.
        Step(5);
        EXPECT_TRUE(source->IsPlaying());
    }
}

TEST_F(PreferenceStoreTest, ValuesKeepTheirKindAndSurviveWithoutAnOrdinaryQuit) {
    PreferenceStore::Get().SetInt("count", 2);
    PreferenceStore::Get().SetFloat("volume", 1);
    PreferenceStore::Get().SetString("name", "名字\n\"x\"");
    // A lone 0xff byte is not valid UTF-8. Storing it must not keep the other values from being
    // saved.
    PreferenceStore::Get().SetString("stray", "\xff");
    // One frame passes and Quit is never called, so saving must not depend on it.
    Step();
    RestartEngine();

    const PreferenceStore& store = PreferenceStore::Get();
    EXPECT_EQ(store.GetInt("count"), 2);
    EXPECT_EQ(store.GetFloat("volume"), 1);
    EXPECT_EQ(store.GetString("name"), "名字\n\"x\"");
    // The volume was a whole number but was stored as a float. It must not come back as an int, so
    // a kind that doesn't match gives the default.
    EXPECT_EQ(store.GetInt("volume"), 0);
    EXPECT_EQ(store.GetString("count"), "");
}

TEST_F(PreferenceStoreTest, AFileThatOthersCouldReadIsNarrowedWhenItIsOpened) {
    const std::string file = Device::DataFolder() + "/preferences.json";
    for (const char* content : {"{\"kept\": 1}", "{\"cut\": 1, \"sho"}) {
        WriteFileAtomically(file, content);
        // Set explicitly, since chmod, unlike the creation of a file, is not subject to the umask.
        chmod(file.c_str(), 0644);
        RestartEngine();
        PreferenceStore::Get();
        // Zeroed, so that a failed stat leaves mode 0 and the check below fails.
        struct stat status = {};
        // The damaged one is kept aside with the same mode.
        const std::string opened = FileExists(file) ? file : file + ".damaged";
        stat(opened.c_str(), &status);
        EXPECT_EQ(status.st_mode & 0777, 0600) << content;
    }
}

TEST_F(PreferenceStoreTest, EveryDamagedFileIsKeptAside) {
    const std::string file = Device::DataFolder() + "/preferences.json";
    // The first text breaks off in the middle. The second is well-formed JSON with a value of a
    // kind that is not kept, and then the readable "cut" beside it is dropped as well.
    for (const char* damage : {"{\"cut\": 1, \"sho", "{\"cut\": 1, \"odd\": []}"}) {
        WriteFileAtomically(file, damage);
        RestartEngine();
        EXPECT_FALSE(PreferenceStore::Get().HasKey("cut"));
        PreferenceStore::Get().SetInt("fresh", 1);
        Step();
    }
    // The second damaged file gets a number of its own and leaves the first one as it was.
    EXPECT_EQ(ReadFile(file + ".damaged"), "{\"cut\": 1, \"sho");
    EXPECT_EQ(ReadFile(file + ".damaged2"), "{\"cut\": 1, \"odd\": []}");
}

}  // namespace
