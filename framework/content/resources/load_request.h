#pragma once

#include <string>

#include "framework/prelude.h"
#include "platform/base/ordered_map.h"
#include "platform/engine/bundle.h"
#include "platform/engine/resources.h"

namespace platform {
class AudioClip;
class Font;
class ObjectTemplate;
class SceneObject;
class Sprite;
class Texture;
}  // namespace platform

namespace Astrolith {

/// The kind of a load. `SceneObject` reads a template and gives a new instance of it.
enum class UAssetType {
    Generic,
    Object,
    Template,
    SceneObject,
    Sprite,
    Texture,
    AudioClip,
    TextAsset,
    Material,
    Shader,
    Font,
    VideoClip,
    AnimController,
    DataObject,
};

/// Resource paths with their kinds, in loading order.
using AssetList = OrderedMap<std::string, UAssetType>;

using LoadedObjectFunc = Action<const Ref<Object>&>;
using LoadedTemplateFunc = Action<const Ref<ObjectTemplate>&>;
using LoadedSceneObjectFunc = Action<const Ref<SceneObject>&>;
using LoadedSpriteFunc = Action<const Ref<Sprite>&>;
using LoadedTextureFunc = Action<const Ref<Texture>&>;
using LoadedAudioClipFunc = Action<const Ref<AudioClip>&>;
using LoadedTextAssetFunc = Action<const Ref<TextAsset>&>;
using LoadedMaterialFunc = Action<const Ref<Material>&>;
using LoadedShaderFunc = Action<const Ref<Shader>&>;
using LoadedFontFunc = Action<const Ref<Font>&>;
using LoadedVideoClipFunc = Action<const Ref<VideoClip>&>;
using LoadedAnimControllerFunc = Action<const Ref<AnimController>&>;
using LoadedDataObjectFunc = Action<const Ref<DataAsset>&>;

/// A class of assets as a value: how to read one from either source, and how to recognise one in a cache.
struct AssetType {
    Ref<Asset> (*fromResources)(std::string_view path) = nullptr;
    Ref<Asset> (*fromBundle)(Bundle& bundle, std::string_view name) = nullptr;
    Ref<Object> (*cast)(const Ref<Object>& asset) = nullptr;

    template <class T>
    static constexpr AssetType Of() {
        return {[](std::string_view path) -> Ref<Asset> { return Resources::Load<T>(path); },
                [](Bundle& bundle, std::string_view name) -> Ref<Asset> { return bundle.Load<T>(name); },
                [](const Ref<Object>& asset) -> Ref<Object> { return asset.As<T>(); }};
    }
};

/// What each kind is read as.
struct AssetTypeConst {
    static const AssetType GenericType;
    static const AssetType UObjectType;
    static const AssetType TemplateType;
    static const AssetType SceneObjectType;
    static const AssetType SpriteType;
    static const AssetType TextureType;
    static const AssetType AudioClipType;
    static const AssetType TextAssetType;
    static const AssetType MaterialType;
    static const AssetType ShaderType;
    static const AssetType FontType;
    static const AssetType VideoClipType;
    static const AssetType AnimControllerType;
    static const AssetType DataObjectType;

    /// Null for `Generic`, whose type the caller names, and for a number that is no kind.
    static const AssetType* Of(UAssetType kind);
};

/// One load, wherever it reads from. Only the callback of its kind is set.
struct LoadRequest {
    bool isSyncMode = false;
    UAssetType assetType = UAssetType::Generic;
    AssetType inLoadType;

    LoadedObjectFunc loadedObjectFunc;
    LoadedTemplateFunc loadedTemplateFunc;
    LoadedSceneObjectFunc loadedSceneObjectFunc;
    LoadedSpriteFunc loadedSpriteFunc;
    LoadedTextureFunc loadedTextureFunc;
    LoadedAudioClipFunc loadedAudioClipFunc;
    LoadedTextAssetFunc loadedTextAssetFunc;
    LoadedMaterialFunc loadedMaterialFunc;
    LoadedShaderFunc loadedShaderFunc;
    LoadedFontFunc loadedFontFunc;
    Astrolith::LoadedVideoClipFunc LoadedVideoClipFunc;
    LoadedAnimControllerFunc loadedAnimControllerFunc;
    LoadedDataObjectFunc loadedDataObjectFunc;

    /// Hands the asset to the callback; one of another kind arrives empty.
    void OnLoaded(const Ref<Object>& asset) const;
};

/// A load from the built-in resources.
struct ResLoadRequest : LoadRequest {
    std::string assetPath;
};

}  // namespace Astrolith
