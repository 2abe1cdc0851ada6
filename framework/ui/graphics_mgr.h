#pragma once

#include <string>

#include "framework/core/managers/mgr.h"
#include "platform/base/ordered_map.h"
#include "platform/engine/asset.h"

namespace platform {
class Font;
}

namespace Astrolith {

/// The permanent shaders, materials and fonts, by resource path.
class GraphicsMgr : public BaseMgr<GraphicsMgr> {
public:
    void Dispose() override;

    /// Takes them from the shared cache, once the permanent assets are loaded.
    void InitPermanentGraphics();

    /// Empty for a path that is no permanent asset of that kind.
    Ref<Shader> GetShader(const std::string& assetPath) const { return shaderCacheDict.GetOr(assetPath); }
    Ref<Material> GetMaterial(const std::string& assetPath) const {
        return materialCacheDict.GetOr(assetPath);
    }
    Ref<Font> GetFont(const std::string& assetPath) const { return fontCacheDict.GetOr(assetPath); }

private:
    OrderedMap<std::string, Ref<Shader>> shaderCacheDict;
    OrderedMap<std::string, Ref<Material>> materialCacheDict;
    OrderedMap<std::string, Ref<Font>> fontCacheDict;
};

}  // namespace Astrolith
