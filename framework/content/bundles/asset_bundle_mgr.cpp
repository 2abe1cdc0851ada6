/*
 * Keeps the table of loaded bundles and decides by use counts when each one goes. Entering a
 * bundle adds one use to each of its dependencies, direct and indirect, and records that list.
 * Unloading the bundle walks the same list and gives each use back, which can unload those bundles
 * in turn. The manifest has to be read before a name is known, and dependencies have to be entered
 * before the bundle that needs them.
 */
#include "framework/content/bundles/asset_bundle_mgr.h"

#include <algorithm>

#include "framework/content/path_util.h"
#include "framework/core/device/platform_util.h"
#include "framework/core/log/log_util.h"
#include "platform/base/text.h"

namespace Astrolith {

// `IsStatic` reads the member `abName`, declared before it and so already set. The flag is fixed
// here, so a name put on the static list later does not protect a bundle already loaded.
AssetBundleItem::AssetBundleItem(std::string name, Ref<Bundle> bundle)
    : abName(std::move(name)),
      IsStatic(AssetBundleMgr::Instance()->IsStaticAssetBundle(abName)),
      assetBundle(std::move(bundle)) {}

void AssetBundleItem::Unload(bool unloadAllLoadedObjects) {
    if (const auto bundle = std::exchange(assetBundle, nullptr)) bundle->Unload(unloadAllLoadedObjects);
}

void AssetBundleMgr::Dispose() {
    BaseMgr::Dispose();
    // Has to run while `dependencieDic` is still filled, since each unload walks it.
    UnloadAllLoadedAB();
    m_abManifest = {};
    dependencieDic.Clear();
    loadReqDic.Clear();
    loadDepABReqList.clear();
    staticAssetBundleList.clear();
}

void AssetBundleMgr::InitAssetBundle(const Action<>& onComplete) {
    LogUtil::Log("[AssetBundleMgr]Init AssetBundle");
    // The manifest lies in this folder under the platform's name, so the path must be set before
    // it is read.
    m_abLoadPath = PathUtil::PlatformDataPath();
    InitBundleManifest();
    onComplete();
}

void AssetBundleMgr::InitBundleManifest() {
    m_abManifest = BundleManifest::Read(GetFullLoadPath(AstrolithPlugin::PlatformUtil::PlatformName()));
}

bool AssetBundleMgr::IsStaticAssetBundle(const std::string& abName) const {
    return std::ranges::count(staticAssetBundleList, abName) > 0;
}

std::optional<std::string> AssetBundleMgr::GetCheckABName(const std::string& abName) const {
    const std::string name = ToLower(abName);
    if (m_abManifest.Contains(name)) return name;
    LogUtil::LogError("[AssetBundleMgr]GetCheckABPakName Error:" + name);
    return std::nullopt;
}

std::vector<std::string> AssetBundleMgr::GetABAllDependencies(const std::string& abName) const {
    return m_abManifest.AllDependencies(abName);
}

Ref<AssetBundleItem> AssetBundleMgr::GetLoadedAssetBundle(const std::string& abName) const {
    for (const std::string& dependency : dependencieDic.GetOr(abName)) {
        if (!loadedABItemDic.Contains(dependency)) return nullptr;
    }
    return loadedABItemDic.GetOr(abName);
}

void AssetBundleMgr::AddLoadedAB(const std::string& abName, Ref<Bundle> bundle) {
    std::vector<std::string> dependencies = GetABAllDependencies(abName);
    // Each dependency must already be in the table. If A needs B and C, both rise by 1 here, while
    // A itself enters with a count of 0.
    for (const std::string& dependency : dependencies) loadedABItemDic.At(dependency)->AddReferenced();
    if (!dependencies.empty()) dependencieDic.Set(abName, std::move(dependencies));
    loadedABItemDic.Set(abName, Make<AssetBundleItem>(abName, std::move(bundle)));
}

void AssetBundleMgr::UnloadAsset(const std::string& abName, bool isThorough) {
    if (const auto name = GetCheckABName(abName)) InternalUnloadAB(*name, isThorough);
}

void AssetBundleMgr::InternalUnloadAB(const std::string& abName, bool isThorough) {
    const Ref<AssetBundleItem> item = GetLoadedAssetBundle(abName);
    if (!item) return;
    item->RemoveReferenced();
    // A count going from 2 to 1 keeps the bundle, from 1 to 0 lets it go, unless requests still
    // wait to be served from it.
    if (item->CanUnload() && !loadReqDic.Contains(abName)) UnloadAB(item, isThorough);
}

void AssetBundleMgr::UnloadAB(const Ref<AssetBundleItem>& item, bool isThorough) {
    item->Unload(isThorough);
    loadedABItemDic.Remove(item->abName);
    UnloadABAllDependencies(item->abName, isThorough);
}

// Say A needs B and C, and B needs C, so C counts 2 and B 1. Unloading A takes B to 0, B's
// unloading takes C to 1, and A's own use of C then takes it to 0.
void AssetBundleMgr::UnloadABAllDependencies(const std::string& abName, bool isThorough) {
    for (const std::string& dependency : dependencieDic.GetOr(abName))
        InternalUnloadAB(dependency, isThorough);
    dependencieDic.Remove(abName);
}

void AssetBundleMgr::UnloadNullReferenceAB() {
    // Gathered first, because unloading removes entries from the map being walked.
    std::vector<Ref<AssetBundleItem>> unused;
    for (const auto& [name, item] : loadedABItemDic) {
        if (!item->CanUnload()) continue;
        if (loadReqDic.Contains(name)) return;
        unused.push_back(item);
    }
    UnloadEach(unused);
}

void AssetBundleMgr::UnloadAllLoadedAB() {
    UnloadEach(loadedABItemDic.Values());
    LogUtil::Log("[AssetBundleMgr]UnloadAllLoadedAB");
}

void AssetBundleMgr::UnloadEach(const std::vector<Ref<AssetBundleItem>>& unloadABItems) {
    for (const Ref<AssetBundleItem>& item : unloadABItems) {
        // It may have gone already, with a bundle that depended on it.
        if (loadedABItemDic.Contains(item->abName)) UnloadAB(item, true);
    }
}

}  // namespace Astrolith
