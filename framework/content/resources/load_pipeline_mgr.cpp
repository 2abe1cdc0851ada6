#include "framework/content/resources/load_pipeline_mgr.h"

#include "framework/content/resources/res_mgr.h"
#include "framework/core/app/app_const.h"
#include "framework/core/log/log_util.h"
#include "framework/core/time/coroutine_mgr.h"

namespace Astrolith {
namespace {

using AssetStep = Action<const std::string&, const Ref<Object>&>;

void Request(AssetLoader& loader, const std::string& path, UAssetType kind, const AssetStep& step) {
    // Caching an instance would leave it standing in the scene; its template serves every later load.
    if (kind == UAssetType::SceneObject) kind = UAssetType::Template;
    if (!AssetTypeConst::Of(kind)) {
        // It would never be delivered, and the preload would never end.
        LogUtil::LogErrorFormat("[LoadPipelineMgr]Error:Cannot Load {0} As Kind {1}", path,
                                static_cast<int>(kind));
        return step(path, nullptr);
    }
    // The batches spread the loads over frames already, so each asset is read at once, not a frame later.
    loader.LoadTypeAsset(path, kind,
                         {step.GetOwner(), [step, path](const Ref<Object>& asset) { step(path, asset); }},
                         /*isSync=*/true);
}

/// One batch at the end of each frame, from the frame that asks.
Routine LoadInBatches(Ref<AssetLoader> loader, AssetList assets, int batchSize, AssetStep step) {
    int index = 0;
    for (const auto& [path, kind] : assets) {
        if (index++ % batchSize == 0) co_await Wait::EndOfFrame();
        Request(*loader, path, kind, step);
    }
}

}  // namespace

void LoadPipelineMgr::Init() {
    BaseMgr::Init();
    frameMaxLoadCount = AppUtil::GetPreMaxLoadCount();
}

void LoadPipelineMgr::Dispose() {
    BaseMgr::Dispose();
    preLoaderDic.Clear();
}

void LoadPipelineMgr::PreLoad(int preLoadId, const Ref<AssetLoader>& loader, AssetList preLoadAssetDict,
                              VoidPreLoadDelegate onProgress, Action<> onComplete) {
    if (isPreLoading) return LogUtil::LogError("[LoadPipelineMgr]Error:PreLoading Now");
    if (preLoaderDic.Contains(preLoadId)) {
        return LogUtil::LogError("[LoadPipelineMgr]Error:Repeat PreLoad " + ToText(preLoadId));
    }
    LogUtil::Log("[LoadPipelineMgr]PreLoad: " + ToText(preLoadId));
    onPreLoadComplete = std::move(onComplete);
    if (preLoadAssetDict.empty()) return CompletePreLoad();

    currPreLoadId = preLoadId;
    isPreLoading = true;
    totalPreLoadCount = static_cast<int>(preLoadAssetDict.size());
    onPreLoadCB = std::move(onProgress);
    preLoaderDic.Set(preLoadId, loader);
    StartLoading(loader, std::move(preLoadAssetDict), frameMaxLoadCount,
                 {this, &LoadPipelineMgr::OnPreLoaded});
}

void LoadPipelineMgr::UnloadPreLoad(int preLoadId) {
    const Ref<AssetLoader> loader = preLoaderDic.GetOr(preLoadId);
    if (!loader) return;
    loader->ClearCache();
    loader->Release();
    preLoaderDic.Remove(preLoadId);
}

void LoadPipelineMgr::LoadPermanentAssets(AssetList permanentAssets, Action<> onComplete) {
    LogUtil::Log("[LoadPipelineMgr]LoadPermanentAssets");
    onAllLoadPermanentComplete = std::move(onComplete);
    totalLoadPermanentCount = static_cast<int>(permanentAssets.size());
    if (permanentAssets.empty()) return CompletePermanentLoad();
    // A few small assets that only the loading screen waits for, in one batch: a frame between batches would
    // only hold them back.
    StartLoading(ResMgr::Loader(), std::move(permanentAssets), totalLoadPermanentCount,
                 {this, &LoadPipelineMgr::OnPermanentLoaded});
}

void LoadPipelineMgr::StartLoading(const Ref<AssetLoader>& loader, AssetList assets, int batchSize,
                                   AssetStep step) const {
    CoroutineMgr::Instance()->StartRoutine(
        LoadInBatches(loader, std::move(assets), batchSize, std::move(step)));
}

void LoadPipelineMgr::OnPreLoaded(const std::string& path, const Ref<Object>& asset) {
    ++preLoadCompleteCount;
    ResMgr::Instance()->AddCache(path, asset);
    onPreLoadCB(preLoadCompleteCount, totalPreLoadCount);
    if (preLoadCompleteCount == totalPreLoadCount) CompletePreLoad();
}

void LoadPipelineMgr::CompletePreLoad() {
    LogUtil::Log("[LoadPipelineMgr]AllPreLoadComplete: " + ToText(currPreLoadId));
    preLoadCompleteCount = 0;
    isPreLoading = false;
    std::exchange(onPreLoadComplete, nullptr)();
}

void LoadPipelineMgr::OnPermanentLoaded(const std::string& path, const Ref<Object>& asset) {
    ++loadPermanentCompleteCount;
    ResMgr::Instance()->AddCache(path, asset);
    if (loadPermanentCompleteCount == totalLoadPermanentCount) CompletePermanentLoad();
}

void LoadPipelineMgr::CompletePermanentLoad() {
    LogUtil::Log("[LoadPipelineMgr]AllLoadPermanentComplete");
    loadPermanentCompleteCount = 0;
    std::exchange(onAllLoadPermanentComplete, nullptr)();
}

}  // namespace Astrolith
