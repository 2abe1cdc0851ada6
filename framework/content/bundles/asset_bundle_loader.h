#pragma once

#include <string>

#include "framework/content/bundles/asset_bundle_mgr.h"
#include "framework/content/resources/typed_loads.h"
#include "framework/core/managers/singleton_mono.h"

namespace Astrolith {

/// Loads assets by bundle name and asset name, and the bundle with its dependencies first. Every asset
/// served counts as one use of its bundle, until `AssetBundleMgr::UnloadAsset` gives it back.
class AssetBundleLoader : public SingletonMono<AssetBundleLoader>, public LoadsFromBundles {
public:
    std::string ParentRootName() const override;

    void LoadAsset(const std::string& abName, const std::string& assetName,
                   const LoadRequest& request) override;
    Ref<Object> SyncLoadAsset(const std::string& abName, const std::string& assetName,
                              const AssetType& type) override;

    /// These pass the manager by: nothing is registered or counted.
    Ref<Bundle> SyncLoadSingleAB(const std::string& abName);
    template <class T>
    Ref<T> SyncLoadAssetFormAB(const std::string& abName, const std::string& assetName) {
        const Ref<T> asset = SyncLoadAssetFormAB<T>(SyncLoadSingleAB(abName), assetName);
        CheckAsset(asset, abName, assetName);
        return asset;
    }
    template <class T>
    Ref<T> SyncLoadAssetFormAB(const Ref<Bundle>& bundle, const std::string& assetName) {
        return bundle ? bundle->Load<T>(assetName) : nullptr;
    }

private:
    Ref<Object> SyncGetAssetBundle(const std::string& abName, const std::string& assetName,
                                   const AssetType& type);
    void SyncLoadAssetBundle(const std::string& abName);
    bool SyncLoadAssetBundleDependencies(const std::string& abName);

    /// The routines keep the manager they began with, which a restart disposes and so empties.
    Routine OnGetAssetBundle(Ref<AssetBundleMgr> mgr, std::string abName);
    Routine OnLoadAssetBundle(Ref<AssetBundleMgr> mgr, std::string abName);
    Routine OnLoadDepAssetBundle(Ref<AssetBundleMgr> mgr, std::string abName);
    Routine OnLoadAssetBundleDependencies(Ref<AssetBundleMgr> mgr, std::string abName);
    static void FailRequests(AssetBundleMgr& mgr, const std::string& abName);

    static Ref<Object> TakeAsset(AssetBundleItem& item, const std::string& assetName, const AssetType& type);
    static void CheckAsset(const Ref<Object>& asset, const std::string& abName, const std::string& assetName);
};

}  // namespace Astrolith

namespace AstrolithPlugin {

/// Marks objects from a bundle whose shaders would need finding again. The one renderer needs no such help.
class FixABShader : public platform::Component {};

}  // namespace AstrolithPlugin
