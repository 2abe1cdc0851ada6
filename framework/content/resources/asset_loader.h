#pragma once

#include <string>
#include <vector>

#include "framework/content/resources/typed_loads.h"
#include "platform/engine/scene_object.h"

namespace Astrolith {

class ResMgr;

/// The loader of a scene. It serves a path from the shared cache, or else loads it and remembers the path,
/// so that its owner can take it out of the cache later. Only `GetCache` puts anything in.
class AssetLoader : public Object, public LoadsByPath {
public:
    AssetLoader();

    void LoadAsset(const std::string& assetPath, const LoadRequest& request) override;
    Ref<Object> SyncLoadAsset(const std::string& assetPath, const AssetType& type) override;

    /// The shared cache's asset, which is loaded into it first when the path is absent.
    template <class T>
    Ref<T> GetCache(const std::string& assetPath, UAssetType uAssetType) {
        EnsureCached(assetPath, uAssetType);
        return GetInCache<T>(assetPath);
    }
    template <class T>
    Ref<T> GetInCache(const std::string& assetPath) const {
        return SharedEntry(assetPath).template As<T>();
    }
    /// A new instance of the template, which stays in the shared cache.
    Ref<SceneObject> GetCacheSceneObject(const std::string& assetPath);

    void AddLoadedPath(const std::string& path) { loadedPaths.push_back(path); }
    /// Takes every remembered path out of the shared cache.
    void ClearCache();
    /// Both forget the paths; the assets stay in the caches.
    void Release() { loadedPaths.clear(); }
    void Dispose() { Release(); }

protected:
    /// Has no value when no cache knows the path; a known path may hold an empty asset.
    virtual std::optional<Ref<Object>> FindCached(const std::string& assetPath) const;
    virtual void OnSyncLoaded(const std::string& /*assetPath*/, const Ref<Object>& /*asset*/) {}

    Ref<ResMgr> mgr;

private:
    void EnsureCached(const std::string& assetPath, UAssetType uAssetType);
    Ref<Object> SharedEntry(const std::string& assetPath) const;

    std::vector<std::string> loadedPaths;
};

/// The loader of a view. It looks in the dynamic cache first, and keeps there what the `SyncLoad`
/// operations read, so views share those assets until the next switch of scene.
class DynamicAssetLoader : public AssetLoader {
public:
    template <class T>
    Ref<T> GetInDynamicCache(const std::string& assetPath) const {
        return DynamicEntry(assetPath).template As<T>();
    }
    void AddDynamicAssetCache(const std::string& assetPath, const Ref<Object>& asset);

private:
    std::optional<Ref<Object>> FindCached(const std::string& assetPath) const override;
    void OnSyncLoaded(const std::string& assetPath, const Ref<Object>& asset) override;
    Ref<Object> DynamicEntry(const std::string& assetPath) const;
};

/// Releases a loader when its scene object is destroyed, except at quit.
class DynamicAssetLoaderComponent : public Component {
public:
    void Set(Ref<DynamicAssetLoader> value) { loader = std::move(value); }

private:
    void OnQuit() override { loader = nullptr; }
    void OnDestroyed() override;

    Ref<DynamicAssetLoader> loader;
};

}  // namespace Astrolith
