/*
 * Sorts the permanent assets into one table for each kind, from which the getters answer, and
 * drops these references on disposal.
 */
#include "framework/ui/graphics_mgr.h"

#include "framework/content/resources/res_mgr.h"
#include "platform/engine/font.h"

namespace Astrolith {

void GraphicsMgr::Dispose() {
    BaseMgr::Dispose();
    shaderCacheDict.Clear();
    materialCacheDict.Clear();
    fontCacheDict.Clear();
}

void GraphicsMgr::InitPermanentGraphics() {
    const Ref<AssetLoader> loader = ResMgr::Loader();
    // An asset of another kind matches none of the tests and is passed over.
    for (const auto& [path, kind] : ResMgr::Instance()->GetPermanentAssets()) {
        if (kind == UAssetType::Material) materialCacheDict.Set(path, loader->GetInCache<Material>(path));
        if (kind == UAssetType::Shader) shaderCacheDict.Set(path, loader->GetInCache<Shader>(path));
        if (kind == UAssetType::Font) fontCacheDict.Set(path, loader->GetInCache<Font>(path));
    }
}

}  // namespace Astrolith
