#include "framework/content/resources/res_mgr.h"

#include "framework/content/bundles/ab_pak.h"
#include "framework/content/media/audio_mgr.h"
#include "framework/content/resources/load_pipeline_mgr.h"
#include "framework/core/dispatch/app_msg.h"
#include "framework/core/dispatch/dispatchers.h"
#include "framework/core/log/log_util.h"
#include "framework/core/managers/app_obj_const.h"
#include "framework/ui/graphics_mgr.h"
#include "platform/base/diagnostics.h"
#include "platform/engine/object_template.h"

namespace Astrolith {
namespace {

struct SharedLoader : ProcessWide<SharedLoader> {
    Ref<AssetLoader> m_loader;
};

}  // namespace

std::string ResourcesLoader::ParentRootName() const {
    return AppObjConst::LoaderGoName;
}

void ResourcesLoader::LoadAsset(const std::string& assetPath, const LoadRequest& request) {
    if (request.isSyncMode) {
        request.OnLoaded(SyncLoadAsset(assetPath, request.inLoadType));
    } else {
        StartRoutine(AsyncLoad({request, assetPath}));
    }
}

Ref<Object> ResourcesLoader::SyncLoadAsset(const std::string& assetPath, const AssetType& type) {
    const Ref<Object> asset = type.fromResources(assetPath);
    CheckAsset(asset, assetPath);
    return asset;
}

Routine ResourcesLoader::AsyncLoad(ResLoadRequest request) {
    co_await Wait::NextFrame();
    request.OnLoaded(SyncLoadAsset(request.assetPath, request.inLoadType));
}

void ResourcesLoader::CheckAsset(const Ref<Object>& asset, const std::string& assetPath) {
    if (!asset) LogUtil::LogErrorFormat("[ResourcesLoader]Load Asset Is Null:{0}", assetPath);
}

Ref<AssetLoader> ResMgr::Loader() {
    Ref<AssetLoader>& loader = SharedLoader::Get().m_loader;
    if (!loader) loader = Make<AssetLoader>();
    return loader;
}

void ResMgr::DisposeLoader() {
    if (const auto loader = std::exchange(SharedLoader::Get().m_loader, nullptr)) loader->Dispose();
}

void ResMgr::Dispose() {
    BaseMgr::Dispose();
    DisposeLoader();
    assetsCacheDict.Clear();
    assetsDynamicCacheDict.Clear();
}

void ResMgr::InitAssets() {
    AppDispatcher::Instance()->Dispatch(AppMsg::System_AssetsInitComplete);
}

void ResMgr::InitPermanentAssets() {
    LoadPipelineMgr::Instance()->LoadPermanentAssets(permanentAssetDict,
                                                     {this, &ResMgr::OnPermanentAssetsLoaded});
}

void ResMgr::OnPermanentAssetsLoaded() {
    GraphicsMgr::Instance()->InitPermanentGraphics();
    AudioMgr::Instance()->InitPermanentAudioClip();
    AppDispatcher::Instance()->Dispatch(AppMsg::System_PermanentAssetsInitComplete);
}

void ResMgr::LoadAsset(const std::string& assetPath, const LoadRequest& request) {
    ResourcesLoader::Instance()->LoadAsset(assetPath, request);
}

Ref<Object> ResMgr::SyncLoadAsset(const std::string& assetPath, const AssetType& type) {
    return ResourcesLoader::Instance()->SyncLoadAsset(assetPath, type);
}

void ResMgr::AddCache(const std::string& path, Ref<Object> asset) {
    if (!HasCache(path)) assetsCacheDict.Set(path, std::move(asset));
}

void ResMgr::DelCache(const std::string& path) {
    if (!assetsCacheDict.Remove(path)) LogUtil::LogError("[ResMgr]Del Cache Asset Is Null:" + path);
}

Ref<SceneObject> ResMgr::GetInCacheSceneObject(const std::string& path) const {
    const auto objectTemplate = GetInCache<ObjectTemplate>(path);
    return objectTemplate ? objectTemplate->Instantiate() : nullptr;
}

void ResMgr::AddDynamicCache(const std::string& path, Ref<Object> asset) {
    if (!HasDynamicCache(path)) assetsDynamicCacheDict.Set(path, std::move(asset));
}

void ResMgr::DelDynamicCache(const std::string& path) {
    if (!assetsDynamicCacheDict.Remove(path))
        LogUtil::LogError("[ResMgr]Del Dynamic Asset Cache Is Null:" + path);
}

void ResMgr::UnloadAssetObj(const Ref<Asset>& asset) {
    Resources::Unload(asset);
}

RoutineHandle ResMgr::GCAssets(bool isSystemGC) {
    if (isSystemGC) ReleaseFreeMemory();
    Resources::UnloadUnused();
    return {};
}

void ResMgr::GetPakAndAssetName(const std::string& path, std::string& pakName, std::string& assetName) const {
    pakName = GetABPakName(path);
    assetName = path.substr(path.rfind('/') + 1);
}

std::string ResMgr::GetABPakName(const std::string& path) const {
    return ABPakUtil::GetABPak(path);
}

}  // namespace Astrolith
