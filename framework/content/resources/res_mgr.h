#pragma once

#include <string>
#include <vector>

#include "framework/content/resources/asset_loader.h"
#include "framework/core/managers/mgr.h"
#include "framework/core/managers/singleton_mono.h"
#include "platform/engine/routine.h"

namespace Astrolith {

/// Reads the built-in resources, at once or in a routine of its own. It caches nothing.
class ResourcesLoader : public SingletonMono<ResourcesLoader>, public LoadsByPath {
public:
    std::string ParentRootName() const override;

    void LoadAsset(const std::string& assetPath, const LoadRequest& request) override;
    Ref<Object> SyncLoadAsset(const std::string& assetPath, const AssetType& type) override;

private:
    Routine AsyncLoad(ResLoadRequest request);
    static void CheckAsset(const Ref<Object>& asset, const std::string& assetPath);
};

/// Owns the two asset caches and the list of permanent assets. Its own loads pass both caches by: the
/// loaders in front of it decide what is cached.
class ResMgr : public BaseMgr<ResMgr>, public LoadsByPath {
public:
    static constexpr bool IsResourcesMode = true;

    /// The loader of assets that belong to no scene or view.
    static Ref<AssetLoader> Loader();
    static void DisposeLoader();

    void Dispose() override;

    /// Answers with `System_AssetsInitComplete`.
    void InitAssets();
    void SetPermanentAssets(AssetList assets) { permanentAssetDict = std::move(assets); }
    const AssetList& GetPermanentAssets() const { return permanentAssetDict; }
    /// Answers with `System_PermanentAssetsInitComplete` once they are all in the shared cache.
    void InitPermanentAssets();

    void LoadAsset(const std::string& assetPath, const LoadRequest& request) override;
    Ref<Object> SyncLoadAsset(const std::string& assetPath, const AssetType& type) override;

    /// The shared cache. The first asset of a path stays, even an empty one.
    bool HasCache(const std::string& path) const { return assetsCacheDict.Contains(path); }
    void AddCache(const std::string& path, Ref<Object> asset);
    void DelCache(const std::string& path);
    template <class T>
    Ref<T> GetInCache(const std::string& path) const {
        return assetsCacheDict.GetOr(path).template As<T>();
    }
    /// A new instance of the cached template.
    Ref<SceneObject> GetInCacheSceneObject(const std::string& path) const;
    std::vector<std::string> GetCacheAssetsInfo() const { return assetsCacheDict.Keys(); }

    /// The dynamic cache: what views have loaded since the last switch of scene.
    bool HasDynamicCache(const std::string& path) const { return assetsDynamicCacheDict.Contains(path); }
    void AddDynamicCache(const std::string& path, Ref<Object> asset);
    void DelDynamicCache(const std::string& path);
    template <class T>
    Ref<T> GetInDynamicCache(const std::string& path) const {
        return assetsDynamicCacheDict.GetOr(path).template As<T>();
    }
    void ClearDynamicCache() { assetsDynamicCacheDict.Clear(); }
    std::vector<std::string> GetDynamicAssetsCacheInfo() const { return assetsDynamicCacheDict.Keys(); }

    /// Built-in resources are not counted by path, so there is nothing to give back: `GCAssets` frees them.
    void Unload(const std::string& /*path*/) {}
    void UnloadNullReferenceAssets() {}
    void UnloadAssetObj(const Ref<Asset>& asset);
    /// Frees the assets that nobody holds, after giving free memory back to the system when `isSystemGC`.
    /// The freeing is done when this returns, so the handle to wait on has already ended.
    RoutineHandle GCAssets(bool isSystemGC);

    /// Where the asset lies when it is shipped in a bundle.
    void GetPakAndAssetName(const std::string& path, std::string& pakName, std::string& assetName) const;
    std::string GetABPakName(const std::string& path) const;

private:
    void OnPermanentAssetsLoaded();

    AssetList permanentAssetDict;
    OrderedMap<std::string, Ref<Object>> assetsCacheDict;
    OrderedMap<std::string, Ref<Object>> assetsDynamicCacheDict;
};

}  // namespace Astrolith
