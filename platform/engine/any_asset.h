#pragma once

#include "platform/engine/font.h"
#include "platform/engine/object_template.h"
#include "platform/engine/sound.h"
#include "platform/engine/texture.h"

namespace platform {

/// Finds an asset whose kind is not known, by trying `load<Kind>()` for one kind after another.
template <class Load>
Ref<Asset> LoadAnyAsset(Load load) {
    // Templates share their extension with plain JSON texts, so only their contents can tell.
    if (const Ref<TextAsset> text = load.template operator()<TextAsset>()) {
        if (ObjectTemplate::IsDescribedBy(text->Text())) return load.template operator()<ObjectTemplate>();
        return text;
    }
    Ref<Asset> asset;
    const auto tryEach = [&]<class... Kinds>() { ((asset = load.template operator()<Kinds>()) || ...); };
    tryEach.template
    operator()<Texture, Font, AudioClip, Shader, Material, VideoClip, AnimController, DataAsset>();
    return asset;
}

}  // namespace platform
