#pragma once

#include "framework/content/resources/load_request.h"

namespace Astrolith {

/// The loads that every source of assets offers, one pair for each kind, on top of the source's own two
/// operations. `Name` is what names an asset there: a resource path, or a bundle and a name inside it.
///
/// A missing asset arrives empty. Without `isSync` the callback runs on a later frame, unless a cache
/// already holds the asset.
template <class... Name>
class TypedLoads {
public:
    static constexpr bool IsSyncMode = false;

    void LoadObject(const Name&... name, LoadedObjectFunc func, bool isSync = IsSyncMode);
    void LoadTemplate(const Name&... name, LoadedTemplateFunc func, bool isSync = IsSyncMode);
    void LoadSceneObject(const Name&... name, LoadedSceneObjectFunc func, bool isSync = IsSyncMode);
    void LoadSprite(const Name&... name, LoadedSpriteFunc func, bool isSync = IsSyncMode);
    void LoadTexture(const Name&... name, LoadedTextureFunc func, bool isSync = IsSyncMode);
    void LoadAudioClip(const Name&... name, LoadedAudioClipFunc func, bool isSync = IsSyncMode);
    void LoadTextAsset(const Name&... name, LoadedTextAssetFunc func, bool isSync = IsSyncMode);
    void LoadMaterial(const Name&... name, LoadedMaterialFunc func, bool isSync = IsSyncMode);
    void LoadShader(const Name&... name, LoadedShaderFunc func, bool isSync = IsSyncMode);
    void LoadFont(const Name&... name, LoadedFontFunc func, bool isSync = IsSyncMode);
    void LoadVideoClip(const Name&... name, LoadedVideoClipFunc func, bool isSync = IsSyncMode);
    void LoadAnimController(const Name&... name, LoadedAnimControllerFunc func, bool isSync = IsSyncMode);
    void LoadDataObject(const Name&... name, LoadedDataObjectFunc func, bool isSync = IsSyncMode);

    Ref<Object> SyncLoadObject(const Name&... name);
    Ref<ObjectTemplate> SyncLoadTemplate(const Name&... name);
    Ref<SceneObject> SyncLoadSceneObject(const Name&... name);
    Ref<Sprite> SyncLoadSprite(const Name&... name);
    Ref<Texture> SyncLoadTexture(const Name&... name);
    Ref<AudioClip> SyncLoadAudioClip(const Name&... name);
    Ref<TextAsset> SyncLoadTextAsset(const Name&... name);
    Ref<Material> SyncLoadMaterial(const Name&... name);
    Ref<Shader> SyncLoadShader(const Name&... name);
    Ref<Font> SyncLoadFont(const Name&... name);
    Ref<VideoClip> SyncLoadVideoClip(const Name&... name);
    Ref<AnimController> SyncLoadAnimController(const Name&... name);
    Ref<DataAsset> SyncLoadDataObject(const Name&... name);

    template <class T>
    void Load(const Name&... name, LoadedObjectFunc func, bool isSync = IsSyncMode) {
        LoadAsset(name..., {isSync, UAssetType::Generic, AssetType::Of<T>(), std::move(func)});
    }
    template <class T>
    Ref<T> SyncLoad(const Name&... name) {
        return SyncLoadAsset(name..., AssetType::Of<T>()).template As<T>();
    }

    /// For a kind known only at run time. `Generic` loads nothing and never calls back.
    void LoadTypeAsset(const Name&... name, UAssetType uAssetType, LoadedObjectFunc func,
                       bool isSync = IsSyncMode);
    Ref<Object> SyncLoadTypeAsset(const Name&... name, UAssetType uAssetType);

    virtual void LoadAsset(const Name&... name, const LoadRequest& request) = 0;
    virtual Ref<Object> SyncLoadAsset(const Name&... name, const AssetType& type) = 0;

protected:
    ~TypedLoads() = default;

private:
    void Submit(const Name&... name, UAssetType kind, bool isSync, LoadRequest request);
};

using LoadsByPath = TypedLoads<std::string>;
using LoadsFromBundles = TypedLoads<std::string, std::string>;

extern template class TypedLoads<std::string>;
extern template class TypedLoads<std::string, std::string>;

}  // namespace Astrolith
