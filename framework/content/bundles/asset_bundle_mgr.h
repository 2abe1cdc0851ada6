#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/content/resources/load_request.h"
#include "framework/core/managers/mgr.h"

namespace Astrolith {

/// A load from a bundle.
struct ABLoadRequest : LoadRequest {
    std::string abName;
    std::string assetName;
};

/// A loaded bundle. Its count is the assets served from it plus the loaded bundles that depend on it.
class AssetBundleItem {
public:
    AssetBundleItem(std::string abName, Ref<Bundle> assetBundle);

    const std::string abName;
    const bool IsStatic;

    /// Empty after `Unload`.
    Ref<Bundle> GetAssetBundle() const { return assetBundle; }
    int Referenced() const { return referenced_; }
    void AddReferenced() { ++referenced_; }
    void RemoveReferenced() { --referenced_; }
    bool CanUnload() const { return !IsStatic && referenced_ <= 0; }
    void Unload(bool unloadAllLoadedObjects);

private:
    Ref<Bundle> assetBundle;
    int referenced_ = 0;
};

/// Knows the bundles of the data folder and which of them are loaded, and unloads them by their counts.
/// `AssetBundleLoader` does the loading. "Thorough" unloading also ends the assets taken from a bundle.
class AssetBundleMgr : public BaseMgr<AssetBundleMgr> {
public:
    void Dispose() override;

    /// Reads the manifest. Without one, which is logged, no bundle is known.
    void InitAssetBundle(const Action<>& onComplete = {});

    /// A static bundle stays loaded however its count falls.
    void AddStaticAssetBundle(const std::string& assetBundlePak) {
        staticAssetBundleList.push_back(assetBundlePak);
    }
    bool IsStaticAssetBundle(const std::string& abName) const;

    /// The name in lower case, when the manifest lists it; else an error is logged.
    std::optional<std::string> GetCheckABName(const std::string& abName) const;
    std::string GetFullLoadPath(const std::string& abName) const { return m_abLoadPath + abName; }
    /// Direct and indirect.
    std::vector<std::string> GetABAllDependencies(const std::string& abName) const;
    /// Empty unless the bundle and all its dependencies are loaded.
    Ref<AssetBundleItem> GetLoadedAssetBundle(const std::string& abName) const;
    std::vector<Ref<AssetBundleItem>> GetLoadedABsInfo() const { return loadedABItemDic.Values(); }

    /// Gives back one use of the bundle.
    void UnloadAsset(const std::string& abName, bool isThorough = false);
    /// Unloads the bundles that nothing uses; none of them while requests still wait for one.
    void UnloadNullReferenceAB();
    /// Static bundles too.
    void UnloadAllLoadedAB();

private:
    friend class AssetBundleLoader;

    void InitBundleManifest();
    /// Enters a bundle whose dependencies are loaded, and counts it as a user of each.
    void AddLoadedAB(const std::string& abName, Ref<Bundle> bundle);
    void InternalUnloadAB(const std::string& abName, bool isThorough);
    void UnloadAB(const Ref<AssetBundleItem>& item, bool isThorough);
    void UnloadABAllDependencies(const std::string& abName, bool isThorough);
    void UnloadEach(const std::vector<Ref<AssetBundleItem>>& unloadABItems);

    std::string m_abLoadPath;
    BundleManifest m_abManifest;
    OrderedMap<std::string, std::vector<std::string>> dependencieDic;
    OrderedMap<std::string, Ref<AssetBundleItem>> loadedABItemDic;
    /// The requests that each bundle's running routine has to serve.
    OrderedMap<std::string, std::vector<ABLoadRequest>> loadReqDic;
    /// Bundles on their way in as another's dependency.
    std::vector<std::string> loadDepABReqList;
    std::vector<std::string> staticAssetBundleList;
};

}  // namespace Astrolith
