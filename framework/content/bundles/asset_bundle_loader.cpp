/*
 * Fetches assets out of bundles, at once or over several frames, with a bundle's dependencies
 * opened before the bundle itself. A synchronous request is answered before LoadAsset returns.
 * Others queue in the manager's loadReqDic under their bundle's name, where one routine per name
 * loads the bundle and then answers the queue in order, one request a frame. The manager holds
 * what the loads share: the loaded items, the queues and the list of dependencies under way. Other
 * loads run during each wait, so the routines look these up again afterwards.
 */
#include "framework/content/bundles/asset_bundle_loader.h"

#include <algorithm>

#include "framework/core/log/log_util.h"
#include "framework/core/managers/app_obj_const.h"
#include "platform/base/frame.h"

namespace Astrolith {
namespace {

/// One failing callback must not keep the other requests of its bundle waiting.
void Deliver(const ABLoadRequest& request, const Ref<Object>& asset) {
    Guarded("AssetBundleLoader", [&] { request.OnLoaded(asset); });
}

}  // namespace

std::string AssetBundleLoader::ParentRootName() const {
    return AppObjConst::LoaderGoName;
}

void AssetBundleLoader::LoadAsset(const std::string& abName, const std::string& assetName,
                                  const LoadRequest& request) {
    if (request.isSyncMode) return request.OnLoaded(SyncLoadAsset(abName, assetName, request.inLoadType));
    const auto mgr = AssetBundleMgr::Instance();
    const auto name = mgr->GetCheckABName(abName);
    // A name that the manager does not accept is answered with null right here, even for an
    // asynchronous request.
    if (!name) return request.OnLoaded(nullptr);

    // Has to be asked before the next line, whose operator[] creates the entry. Of three
    // overlapping requests for one bundle, the first starts the routine and the other two only
    // join its queue.
    const bool isUnderWay = mgr->loadReqDic.Contains(*name);
    mgr->loadReqDic[*name].push_back({request, *name, assetName});
    if (!isUnderWay) StartRoutine(OnGetAssetBundle(mgr, *name));
}

Ref<Object> AssetBundleLoader::SyncLoadAsset(const std::string& abName, const std::string& assetName,
                                             const AssetType& type) {
    const auto name = AssetBundleMgr::Instance()->GetCheckABName(abName);
    return name ? SyncGetAssetBundle(*name, assetName, type) : nullptr;
}

Ref<Bundle> AssetBundleLoader::SyncLoadSingleAB(const std::string& abName) {
    if (!IsContainedPath(abName)) return nullptr;
    return Bundle::Open(AssetBundleMgr::Instance()->GetFullLoadPath(abName));
}

Ref<Object> AssetBundleLoader::SyncGetAssetBundle(const std::string& abName, const std::string& assetName,
                                                  const AssetType& type) {
    // This returns nothing, so success shows only in whether the manager has the item afterwards.
    SyncLoadAssetBundle(abName);
    if (const auto item = AssetBundleMgr::Instance()->GetLoadedAssetBundle(abName)) {
        return TakeAsset(*item, assetName, type);
    }
    LogUtil::LogError("[AssetBundleLoader]SyncGetAssetBundle Error: " + abName);
    return nullptr;
}

// Every bundle comes in through here, the routines' too, so none is opened or counted twice however loads
// overlap.
void AssetBundleLoader::SyncLoadAssetBundle(const std::string& abName) {
    const auto mgr = AssetBundleMgr::Instance();
    // Dependencies come first: if one cannot be loaded, the bundle itself is not opened. A bundle
    // that is already loaded is left as it is.
    if (!SyncLoadAssetBundleDependencies(abName) || mgr->loadedABItemDic.Contains(abName)) return;
    if (const Ref<Bundle> bundle = SyncLoadSingleAB(abName)) mgr->AddLoadedAB(abName, bundle);
}

bool AssetBundleLoader::SyncLoadAssetBundleDependencies(const std::string& abName) {
    const auto mgr = AssetBundleMgr::Instance();
    for (const std::string& dependency : mgr->GetABAllDependencies(abName)) {
        if (mgr->loadedABItemDic.Contains(dependency)) continue;
        SyncLoadAssetBundle(dependency);
        // The dictionary is asked again because the recursive load does not report failure. The
        // first missing dependency ends the loop, and those after it are not tried.
        if (!mgr->loadedABItemDic.Contains(dependency)) return false;
    }
    return true;
}

// The parameters are taken by value because the routine lives on after LoadAsset has returned,
// when references to its locals would dangle.
Routine AssetBundleLoader::OnGetAssetBundle(Ref<AssetBundleMgr> mgr, std::string abName) {
    if (!mgr->GetLoadedAssetBundle(abName)) co_await OnLoadAssetBundle(mgr, abName);
    const Ref<AssetBundleItem> item = mgr->GetLoadedAssetBundle(abName);
    if (!item) co_return FailRequests(*mgr, abName);

    // Callbacks may append requests, so the list is looked up anew for each.
    for (size_t served = 0;; ++served) {
        const std::vector<ABLoadRequest>* requests = mgr->loadReqDic.Find(abName);
        if (!requests)
            co_return LogUtil::LogError("[AssetBundleLoader]OnGetAssetBundle Error: LoadReqs Is Null " +
                                        abName);
        // The size is read afresh each time, so requests added during a wait or a callback are
        // served too. Nothing waits between this test and the removal below, so no request can
        // slip in and be lost.
        if (served == requests->size()) break;
        // A copy, since the vector may grow and move its elements during the wait.
        const ABLoadRequest request = (*requests)[served];
        co_await Wait::NextFrame();
        Deliver(request, TakeAsset(*item, request.assetName, request.inLoadType));
    }
    // With the entry gone, the next LoadAsset for this bundle starts a new routine.
    mgr->loadReqDic.Remove(abName);
}

void AssetBundleLoader::FailRequests(AssetBundleMgr& mgr, const std::string& abName) {
    // Copied and removed before any callback runs, so a callback that asks for the same bundle
    // again starts a new routine instead of joining a finished queue.
    const std::vector<ABLoadRequest> requests = mgr.loadReqDic.GetOr(abName);
    mgr.loadReqDic.Remove(abName);
    LogUtil::LogError("[AssetBundleLoader]OnGetAssetBundle Error: Dependency Incomplete " + abName);

    // An unreadable bundle has no assets to give. One that only lacks a dependency drops its requests.
    const auto isLoaded = [&](const std::string& name) { return mgr.loadedABItemDic.Contains(name); };
    if (!std::ranges::all_of(mgr.GetABAllDependencies(abName), isLoaded)) return;
    for (const ABLoadRequest& request : requests) Deliver(request, nullptr);
}

Routine AssetBundleLoader::OnLoadAssetBundle(Ref<AssetBundleMgr> mgr, std::string abName) {
    co_await OnLoadAssetBundleDependencies(mgr, abName);
    co_await Wait::NextFrame();
    // A name that the manifest lacks is not opened; OnGetAssetBundle then finds no item and fails
    // the requests.
    if (mgr->m_abManifest.Contains(abName)) SyncLoadAssetBundle(abName);
}

Routine AssetBundleLoader::OnLoadDepAssetBundle(Ref<AssetBundleMgr> mgr, std::string abName) {
    // The entry tells other routines that this dependency is on its way, so that they wait in
    // OnLoadAssetBundleDependencies.
    mgr->loadDepABReqList.push_back(abName);
    co_await OnLoadAssetBundle(mgr, abName);
    std::erase(mgr->loadDepABReqList, abName);
}

Routine AssetBundleLoader::OnLoadAssetBundleDependencies(Ref<AssetBundleMgr> mgr, std::string abName) {
    const std::vector<std::string> dependencies = mgr->GetABAllDependencies(abName);
    for (const std::string& dependency : dependencies) {
        // Waits while another routine is fetching the dependency, either for requests of its own
        // or on behalf of another bundle. If A and B both need C, B waits here until A's load of C
        // is over. The wait also ends when that load fails, and then this routine tries for
        // itself.
        while (!mgr->GetLoadedAssetBundle(dependency) &&
               (mgr->loadReqDic.Contains(dependency) ||
                std::ranges::count(mgr->loadDepABReqList, dependency) > 0)) {
            co_await Wait::EndOfFrame();
        }
        if (!mgr->GetLoadedAssetBundle(dependency)) co_await OnLoadDepAssetBundle(mgr, dependency);
    }
}

Ref<Object> AssetBundleLoader::TakeAsset(AssetBundleItem& item, const std::string& assetName,
                                         const AssetType& type) {
    const Ref<Bundle> bundle = item.GetAssetBundle();
    // A missing bundle and a missing asset both end as null, and CheckAsset logs either one.
    const Ref<Object> asset = bundle ? type.fromBundle(*bundle, assetName) : nullptr;
    CheckAsset(asset, item.abName, assetName);
    // Runs once for each call, whether or not the asset was found.
    item.AddReferenced();
    return asset;
}

void AssetBundleLoader::CheckAsset(const Ref<Object>& asset, const std::string& abName,
                                   const std::string& assetName) {
    if (!asset)
        LogUtil::LogErrorFormat("[AssetBundleLoader]Loaded Asset Is Null:{0}->{1}", abName, assetName);
}

}  // namespace Astrolith
