#include "framework/content/resources/asset_loader.h"

#include "framework/content/resources/res_mgr.h"

namespace Astrolith {

AssetLoader::AssetLoader() : mgr(ResMgr::Instance()) {}

void AssetLoader::LoadAsset(const std::string& assetPath, const LoadRequest& request) {
    if (const auto cached = FindCached(assetPath)) return request.OnLoaded(request.inLoadType.cast(*cached));
    // A synchronous callback may let go of this loader.
    const auto self = RefOf(this);
    mgr->LoadAsset(assetPath, request);
    AddLoadedPath(assetPath);
}

Ref<Object> AssetLoader::SyncLoadAsset(const std::string& assetPath, const AssetType& type) {
    if (const auto cached = FindCached(assetPath)) return type.cast(*cached);
    const Ref<Object> asset = mgr->SyncLoadAsset(assetPath, type);
    AddLoadedPath(assetPath);
    OnSyncLoaded(assetPath, asset);
    return asset;
}

Ref<SceneObject> AssetLoader::GetCacheSceneObject(const std::string& assetPath) {
    EnsureCached(assetPath, UAssetType::Template);
    return mgr->GetInCacheSceneObject(assetPath);
}

void AssetLoader::ClearCache() {
    for (const std::string& path : loadedPaths) mgr->DelCache(path);
}

std::optional<Ref<Object>> AssetLoader::FindCached(const std::string& assetPath) const {
    if (!mgr->HasCache(assetPath)) return std::nullopt;
    return SharedEntry(assetPath);
}

void AssetLoader::EnsureCached(const std::string& assetPath, UAssetType uAssetType) {
    if (!mgr->HasCache(assetPath)) mgr->AddCache(assetPath, SyncLoadTypeAsset(assetPath, uAssetType));
}

Ref<Object> AssetLoader::SharedEntry(const std::string& assetPath) const {
    return mgr->GetInCache<Object>(assetPath);
}

void DynamicAssetLoader::AddDynamicAssetCache(const std::string& assetPath, const Ref<Object>& asset) {
    mgr->AddDynamicCache(assetPath, asset);
}

std::optional<Ref<Object>> DynamicAssetLoader::FindCached(const std::string& assetPath) const {
    if (mgr->HasDynamicCache(assetPath)) return DynamicEntry(assetPath);
    return AssetLoader::FindCached(assetPath);
}

void DynamicAssetLoader::OnSyncLoaded(const std::string& assetPath, const Ref<Object>& asset) {
    AddDynamicAssetCache(assetPath, asset);
}

Ref<Object> DynamicAssetLoader::DynamicEntry(const std::string& assetPath) const {
    return mgr->GetInDynamicCache<Object>(assetPath);
}

void DynamicAssetLoaderComponent::OnDestroyed() {
    if (loader) loader->Release();
}

}  // namespace Astrolith
