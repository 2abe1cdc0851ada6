#pragma once

#include "framework/content/resources/asset_loader.h"
#include "framework/core/managers/mgr.h"

namespace Astrolith {

/// Loads lists of assets into the shared cache: a scene's preload, one at a time and a few each frame, and
/// the permanent assets, all in one frame.
class LoadPipelineMgr : public BaseMgr<LoadPipelineMgr> {
public:
    /// Takes the count delivered so far and the total.
    using VoidPreLoadDelegate = Action<int, int>;

    void Init() override;
    void Dispose() override;

    /// Refused, without any callback, while another preload runs or `preLoadId` has not been unloaded. An
    /// empty list completes within the call and leaves the id free.
    void PreLoad(int preLoadId, const Ref<AssetLoader>& loader, AssetList preLoadAssetDict,
                 VoidPreLoadDelegate onProgress, Action<> onComplete);
    /// Takes what the preload's loader has loaded out of the shared cache, and frees the id.
    void UnloadPreLoad(int preLoadId);
    int GetCurrPreLoadId() const { return currPreLoadId; }

    void LoadPermanentAssets(AssetList permanentAssets, Action<> onComplete);

private:
    using AssetStep = Action<const std::string&, const Ref<Object>&>;

    void StartLoading(const Ref<AssetLoader>& loader, AssetList assets, int batchSize, AssetStep step) const;
    void OnPreLoaded(const std::string& path, const Ref<Object>& asset);
    void CompletePreLoad();
    void OnPermanentLoaded(const std::string& path, const Ref<Object>& asset);
    void CompletePermanentLoad();

    OrderedMap<int, Ref<AssetLoader>> preLoaderDic;
    bool isPreLoading = false;
    int totalPreLoadCount = 0;
    int preLoadCompleteCount = 0;
    int frameMaxLoadCount = 1;
    VoidPreLoadDelegate onPreLoadCB;
    Action<> onPreLoadComplete;
    int currPreLoadId = 0;

    int loadPermanentCompleteCount = 0;
    int totalLoadPermanentCount = 0;
    Action<> onAllLoadPermanentComplete;
};

}  // namespace Astrolith
