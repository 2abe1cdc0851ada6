/*
 * Writes small zip bundles and a manifest into the data folder, then loads text from them to check
 * how bundles are opened, counted and dropped. A load opens the dependencies of a bundle before
 * the bundle itself. Each load adds one to the bundle's own count, while a dependency is counted
 * once for each open bundle that needs it, directly or through another. Asynchronous answers
 * gather in received, and Counts shows what is still open.
 */
#include <gmock/gmock.h>

#include "framework/content/bundles/ab_pak.h"
#include "framework/content/bundles/asset_bundle_loader.h"
#include "framework/content/path_util.h"
#include "framework/core/app/app_const.h"
#include "platform/archive/zip_file.h"
#include "tests/support/engine_test.h"

namespace Astrolith {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The shop needs the icons, and both need the base.
class BundleTest : public EngineTest {
protected:
    BundleTest() {
        AppConst::Get().IsDevelopMode = false;
        MakeFolders(PathUtil::PlatformDataPath());
        for (const char* name : {"shop", "icons", "base"}) WriteBundle(name, "title.txt", name);
        // The manifest also lists lost and orphan, for which no file is written: lost fails by
        // itself, orphan through its dependency.
        UseManifest(R"({"shop": ["icons"], "icons": ["base"], "base": [], "lost": [], "orphan": ["lost"]})");
    }

    static void WriteBundle(const std::string& name, const std::string& entry, const std::string& content) {
        ZipWriter bundle(PathUtil::PlatformDataPath() + name, 5);
        bundle.AddFile(entry, BytesOf(content));
        bundle.Finish();
    }

    // The manifest is itself an entry in a bundle, named android. The constructor can call this
    // because the bundles member is initialised before the constructor's body runs.
    void UseManifest(const std::string& json) {
        WriteBundle("android", "manifest.json", json);
        bundles->InitAssetBundle();
    }

    // A load that fails is noted as "none". The callback is tied to owner, which lives as long as
    // the fixture.
    void Request(const std::string& bundle, const std::string& asset = "title") {
        loader->LoadTextAsset(bundle, asset, {owner, [this](const Ref<TextAsset>& text) {
                                                  received.push_back(text ? text->Text() : "none");
                                              }});
    }

    std::vector<std::string> Counts() const {
        std::vector<std::string> counts;
        for (const auto& item : bundles->GetLoadedABsInfo())
            counts.push_back(Format("{0} {1}", item->abName, item->Referenced()));
        return counts;
    }

    Ref<AssetBundleMgr> bundles = AssetBundleMgr::Instance();
    Ref<AssetBundleLoader> loader = AssetBundleLoader::Instance();
    Ref<Object> owner = Make<Object>();
    std::vector<std::string> received;
};

TEST_F(BundleTest, TheTopFolderDecidesTheBundleOfAPath) {
    ABPakConst::Init();
    // Module has a bundle for each subfolder, Audio one for each file, and the other known folders
    // share one. A path with too few parts or an unknown top folder gives an empty name.
    const std::pair<const char*, const char*> cases[] = {
        {"Module/Shop/Main", "Module/Shop.bytes"},
        {"Audio/bgm_MainScene", "Audio/bgm_MainScene.bytes"},
        {"Material/Glow", "shared/staticshared.bytes"},
        {"EffectLib/Spark", "shared/effectlibshared.bytes"},
        {"DynamicFont/Impact", "DynamicFont/DynamicFont.bytes"},
        {"Module/Shop", ""},
        {"Unknown/thing", ""},
        {"bare", ""},
    };
    for (const auto& [path, bundle] : cases) EXPECT_EQ(ABPakUtil::GetABPak(path), bundle);
}

TEST_F(BundleTest, DependenciesComeFirstAndLeaveWithTheirLastUser) {
    // Bundle names ignore case, so SHOP opens shop.
    const Ref<Object> title = loader->SyncLoadObject("SHOP", "title");
    EXPECT_EQ(title.Cast<TextAsset>()->Text(), "shop");
    // The base stands at 2 because both shop and icons hold it, though only shop was asked for.
    EXPECT_THAT(Counts(), ElementsAre("base 2", "icons 1", "shop 1"));

    loader->SyncLoadTextAsset("base", "title");
    // The base was at 3 after its own load. Dropping shop also drops icons, and each gives back
    // one, which leaves 1. The second argument destroys the objects already loaded from the
    // bundle.
    bundles->UnloadAsset("shop", true);
    EXPECT_TRUE(title->IsDestroyed());
    EXPECT_THAT(Counts(), ElementsAre("base 1"));
    bundles->UnloadAsset("base");
    EXPECT_THAT(Counts(), IsEmpty());
}

TEST_F(BundleTest, AStaticBundleLeavesOnlyWithAllTheOthers) {
    bundles->AddStaticAssetBundle("base");
    loader->SyncLoadTextAsset("shop", "title");
    bundles->UnloadAsset("shop");
    bundles->UnloadNullReferenceAB();
    // A static bundle stays open at a count of 0, where another would be dropped.
    EXPECT_THAT(Counts(), ElementsAre("base 0"));
    bundles->UnloadAllLoadedAB();
    EXPECT_THAT(Counts(), IsEmpty());
}

TEST_F(BundleTest, OverlappingLoadsOpenAndCountEachBundleOnce) {
    Request("shop");
    Request("shop", "absent");
    Request("icons");
    EXPECT_THAT(received, IsEmpty());
    Step();
    // This load arrives while the requests may still be under way, and must join them instead of
    // opening the bundles again.
    loader->SyncLoadTextAsset("shop", "title");
    Step(1);
    EXPECT_THAT(received, testing::UnorderedElementsAre("shop", "none", "icons"));
    EXPECT_TRUE(Logged("[AssetBundleLoader]Loaded Asset Is Null:shop->absent"));
    // Shop has two requests and the synchronous load, and the absent asset counts too. Icons has
    // its own request and shop's need of it, base the needs of shop and icons.
    EXPECT_THAT(Counts(), ElementsAre("base 2", "icons 2", "shop 3"));
}

TEST_F(BundleTest, AMissingFileIsNeverEnteredAndCanBeAskedForAgain) {
    Request("unlisted");
    Request("lost");
    Request("orphan");
    Step(1);
    // Three requests bring two answers, so one of the failures ends without a callback.
    EXPECT_THAT(received, ElementsAre("none", "none"));
    EXPECT_TRUE(Logged("Dependency Incomplete orphan"));
    EXPECT_FALSE(loader->SyncLoadTextAsset("lost", "title"));
    EXPECT_THAT(Counts(), IsEmpty());

    // The failed load left no entry behind, so the file is looked for anew once it exists.
    WriteBundle("lost", "title.txt", "found");
    Request("lost");
    Step(1);
    EXPECT_EQ(received.back(), "found");
}

TEST_F(BundleTest, AFaultyManifestListsNothing) {
    // The base needs nothing here, so only the chain of 5000 links, "0" needing "1" and so on, can
    // make the manifest fail.
    std::string chain = R"({"base": [])";
    for (int link = 0; link < 5000; ++link) chain += Format(R"(, "{0}": ["{1}"])", link, link + 1);
    chain += R"(, "5000": []})";

    // The faults are a circle, an unlisted dependency, a name that leads out of the folder, broken
    // JSON and the overlong chain. One of them voids the whole manifest, even for a base whose
    // file exists.
    for (const char* json : {R"({"base": ["icons"], "icons": ["base"]})", R"({"base": ["unlisted"]})",
                             R"({"base": [], "../outside": []})", "{", chain.c_str()}) {
        UseManifest(json);
        EXPECT_FALSE(loader->SyncLoadTextAsset("base", "title")) << json;
    }
}

}  // namespace
}  // namespace Astrolith
