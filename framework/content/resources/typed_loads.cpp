/*
 * Turns the typed loads of an asset source into the source's own two operations. A load with a
 * callback puts it in a `LoadRequest`; `Submit` adds the mode, the kind and the engine type, and
 * `LoadAsset` takes it from there. `OnLoaded` is the way back: it picks the callback by kind and
 * casts the asset to what that callback expects. The loads that return a value go through
 * `SyncLoadAsset` and cast at once. Scene objects are the special case, loaded as a template and
 * then instantiated.
 */
#include "framework/content/resources/typed_loads.h"

#include "platform/engine/font.h"
#include "platform/engine/object_template.h"
#include "platform/engine/sound.h"
#include "platform/engine/texture.h"

namespace Astrolith {
namespace {

// An asset that does not cast to a template gives an empty result. Each successful call makes a
// new instance, so two loads of one template give two objects.
Ref<SceneObject> InstanceOf(const Ref<Object>& asset) {
    const auto objectTemplate = asset.As<ObjectTemplate>();
    return objectTemplate ? objectTemplate->Instantiate() : nullptr;
}

}  // namespace

// The same engine type as `UObjectType`. The kinds differ in `Of`, where `Generic` has no type.
const AssetType AssetTypeConst::GenericType = AssetType::Of<Asset>();
const AssetType AssetTypeConst::UObjectType = AssetType::Of<Asset>();
const AssetType AssetTypeConst::TemplateType = AssetType::Of<ObjectTemplate>();
// The type to load is the template's, as for `TemplateType`; the instance is made from it
// afterwards.
const AssetType AssetTypeConst::SceneObjectType = AssetType::Of<ObjectTemplate>();
const AssetType AssetTypeConst::SpriteType = AssetType::Of<Sprite>();
const AssetType AssetTypeConst::TextureType = AssetType::Of<Texture>();
const AssetType AssetTypeConst::AudioClipType = AssetType::Of<AudioClip>();
const AssetType AssetTypeConst::TextAssetType = AssetType::Of<TextAsset>();
const AssetType AssetTypeConst::MaterialType = AssetType::Of<Material>();
const AssetType AssetTypeConst::ShaderType = AssetType::Of<Shader>();
const AssetType AssetTypeConst::FontType = AssetType::Of<Font>();
const AssetType AssetTypeConst::VideoClipType = AssetType::Of<VideoClip>();
const AssetType AssetTypeConst::AnimControllerType = AssetType::Of<AnimController>();
const AssetType AssetTypeConst::DataObjectType = AssetType::Of<DataAsset>();

// The enumerator's number is the index, so the table must keep the order of `UAssetType`: a kind
// inserted in the middle needs its entry at the same place. Number 4 gives `SpriteType`, number 0
// gives null.
const AssetType* AssetTypeConst::Of(UAssetType kind) {
    // Only addresses are stored, which are constant expressions even though the types they point
    // to are set up at run time.
    static constexpr const AssetType* kByKind[] = {
        nullptr,      &UObjectType,   &TemplateType,       &SceneObjectType, &SpriteType,
        &TextureType, &AudioClipType, &TextAssetType,      &MaterialType,    &ShaderType,
        &FontType,    &VideoClipType, &AnimControllerType, &DataObjectType};
    // A negative number becomes a huge index here, so the one comparison below turns away values
    // on both sides of the table.
    const auto index = static_cast<size_t>(kind);
    return index < std::size(kByKind) ? kByKind[index] : nullptr;
}

// Reads only the callback that belongs to `assetType`. A failed cast still calls it, with an empty
// reference, so the caller also learns of a failure.
void LoadRequest::OnLoaded(const Ref<Object>& asset) const {
    switch (assetType) {
        // Both kinds deliver the asset as a plain `Object`. `Load<T>` uses `Generic`, where `T`
        // narrows the type asked for but not the callback's argument.
        case UAssetType::Generic:
        case UAssetType::Object:
            return loadedObjectFunc(asset);
        case UAssetType::Template:
            return loadedTemplateFunc(asset.As<ObjectTemplate>());
        case UAssetType::SceneObject:
            // An instance that nobody receives would stay in the scene.
            if (loadedSceneObjectFunc) loadedSceneObjectFunc(InstanceOf(asset));
            return;
        case UAssetType::Sprite:
            return loadedSpriteFunc(asset.As<Sprite>());
        case UAssetType::Texture:
            return loadedTextureFunc(asset.As<Texture>());
        case UAssetType::AudioClip:
            return loadedAudioClipFunc(asset.As<AudioClip>());
        case UAssetType::TextAsset:
            return loadedTextAssetFunc(asset.As<TextAsset>());
        case UAssetType::Material:
            return loadedMaterialFunc(asset.As<Material>());
        case UAssetType::Shader:
            return loadedShaderFunc(asset.As<Shader>());
        case UAssetType::Font:
            return loadedFontFunc(asset.As<Font>());
        case UAssetType::VideoClip:
            return LoadedVideoClipFunc(asset.As<VideoClip>());
        case UAssetType::AnimController:
            return loadedAnimControllerFunc(asset.As<AnimController>());
        case UAssetType::DataObject:
            return loadedDataObjectFunc(asset.As<DataAsset>());
    }
}

// Completes a request in which only the callback is set; mode, kind and type are overwritten. The
// kind must have an entry in `AssetTypeConst::Of`, whose result is dereferenced unchecked, so
// `Generic` must not come here. `LoadSprite`, for example, sends `Sprite` with `SpriteType` and
// `loadedSpriteFunc`.
template <class... Name>
void TypedLoads<Name...>::Submit(const Name&... name, UAssetType kind, bool isSync, LoadRequest request) {
    request.isSyncMode = isSync;
    request.assetType = kind;
    request.inLoadType = *AssetTypeConst::Of(kind);
    LoadAsset(name..., request);
}

// A kind without a type takes neither branch, and `func` is dropped without a call.
template <class... Name>
void TypedLoads<Name...>::LoadTypeAsset(const Name&... name, UAssetType uAssetType, LoadedObjectFunc func,
                                        bool isSync) {
    if (uAssetType == UAssetType::SceneObject) {
        // The callback is wrapped in one that takes a scene object. The wrapper gets the owner of
        // `func`, or `ProcessOwner()` when there is none.
        const Ref<Object> owner = func.GetOwner();
        LoadSceneObject(name..., {owner ? owner : ProcessOwner(), func}, isSync);
    } else if (const AssetType* type = AssetTypeConst::Of(uAssetType)) {
        // The kind sent is `Object` whatever was asked for, since `func` takes an `Object` and
        // `OnLoaded` must choose `loadedObjectFunc`. The real kind survives in the type: a texture
        // travels as `Object` with `TextureType`.
        LoadAsset(name..., {isSync, UAssetType::Object, *type, std::move(func)});
    }
}

template <class... Name>
Ref<Object> TypedLoads<Name...>::SyncLoadTypeAsset(const Name&... name, UAssetType uAssetType) {
    // Must come before the lookup, which would map this kind to `ObjectTemplate` and return the
    // template itself instead of an instance.
    if (uAssetType == UAssetType::SceneObject) return SyncLoadSceneObject(name...);
    const AssetType* type = AssetTypeConst::Of(uAssetType);
    return type ? SyncLoadAsset(name..., *type) : nullptr;
}

// The pattern of the loads below: one callback is named in the initializer and the others keep
// their defaults. The kind must be the one whose case in `OnLoaded` reads that callback; with
// another kind, an unset one would be chosen.
template <class... Name>
void TypedLoads<Name...>::LoadObject(const Name&... name, LoadedObjectFunc func, bool isSync) {
    Submit(name..., UAssetType::Object, isSync, {.loadedObjectFunc = std::move(func)});
}

template <class... Name>
Ref<Object> TypedLoads<Name...>::SyncLoadObject(const Name&... name) {
    return SyncLoad<Asset>(name...);
}

template <class... Name>
void TypedLoads<Name...>::LoadTemplate(const Name&... name, LoadedTemplateFunc func, bool isSync) {
    Submit(name..., UAssetType::Template, isSync, {.loadedTemplateFunc = std::move(func)});
}

template <class... Name>
Ref<ObjectTemplate> TypedLoads<Name...>::SyncLoadTemplate(const Name&... name) {
    return SyncLoad<ObjectTemplate>(name...);
}

// The callback gets an instance, not the loaded asset: `OnLoaded` makes one for each request, just
// before the call.
template <class... Name>
void TypedLoads<Name...>::LoadSceneObject(const Name&... name, LoadedSceneObjectFunc func, bool isSync) {
    Submit(name..., UAssetType::SceneObject, isSync, {.loadedSceneObjectFunc = std::move(func)});
}

template <class... Name>
Ref<SceneObject> TypedLoads<Name...>::SyncLoadSceneObject(const Name&... name) {
    return InstanceOf(SyncLoadTemplate(name...));
}

template <class... Name>
void TypedLoads<Name...>::LoadSprite(const Name&... name, LoadedSpriteFunc func, bool isSync) {
    Submit(name..., UAssetType::Sprite, isSync, {.loadedSpriteFunc = std::move(func)});
}

template <class... Name>
Ref<Sprite> TypedLoads<Name...>::SyncLoadSprite(const Name&... name) {
    return SyncLoad<Sprite>(name...);
}

template <class... Name>
void TypedLoads<Name...>::LoadTexture(const Name&... name, LoadedTextureFunc func, bool isSync) {
    Submit(name..., UAssetType::Texture, isSync, {.loadedTextureFunc = std::move(func)});
}

template <class... Name>
Ref<Texture> TypedLoads<Name...>::SyncLoadTexture(const Name&... name) {
    return SyncLoad<Texture>(name...);
}

template <class... Name>
void TypedLoads<Name...>::LoadAudioClip(const Name&... name, LoadedAudioClipFunc func, bool isSync) {
    Submit(name..., UAssetType::AudioClip, isSync, {.loadedAudioClipFunc = std::move(func)});
}

template <class... Name>
Ref<AudioClip> TypedLoads<Name...>::SyncLoadAudioClip(const Name&... name) {
    return SyncLoad<AudioClip>(name...);
}

template <class... Name>
void TypedLoads<Name...>::LoadTextAsset(const Name&... name, LoadedTextAssetFunc func, bool isSync) {
    Submit(name..., UAssetType::TextAsset, isSync, {.loadedTextAssetFunc = std::move(func)});
}

template <class... Name>
Ref<TextAsset> TypedLoads<Name...>::SyncLoadTextAsset(const Name&... name) {
    return SyncLoad<TextAsset>(name...);
}

template <class... Name>
void TypedLoads<Name...>::LoadMaterial(const Name&... name, LoadedMaterialFunc func, bool isSync) {
    Submit(name..., UAssetType::Material, isSync, {.loadedMaterialFunc = std::move(func)});
}

template <class... Name>
Ref<Material> TypedLoads<Name...>::SyncLoadMaterial(const Name&... name) {
    return SyncLoad<Material>(name...);
}

template <class... Name>
void TypedLoads<Name...>::LoadShader(const Name&... name, LoadedShaderFunc func, bool isSync) {
    Submit(name..., UAssetType::Shader, isSync, {.loadedShaderFunc = std::move(func)});
}

template <class... Name>
Ref<Shader> TypedLoads<Name...>::SyncLoadShader(const Name&... name) {
    return SyncLoad<Shader>(name...);
}

template <class... Name>
void TypedLoads<Name...>::LoadFont(const Name&... name, LoadedFontFunc func, bool isSync) {
    Submit(name..., UAssetType::Font, isSync, {.loadedFontFunc = std::move(func)});
}

template <class... Name>
Ref<Font> TypedLoads<Name...>::SyncLoadFont(const Name&... name) {
    return SyncLoad<Font>(name...);
}

template <class... Name>
void TypedLoads<Name...>::LoadVideoClip(const Name&... name, LoadedVideoClipFunc func, bool isSync) {
    Submit(name..., UAssetType::VideoClip, isSync, {.LoadedVideoClipFunc = std::move(func)});
}

template <class... Name>
Ref<VideoClip> TypedLoads<Name...>::SyncLoadVideoClip(const Name&... name) {
    return SyncLoad<VideoClip>(name...);
}

template <class... Name>
void TypedLoads<Name...>::LoadAnimController(const Name&... name, LoadedAnimControllerFunc func,
                                             bool isSync) {
    Submit(name..., UAssetType::AnimController, isSync, {.loadedAnimControllerFunc = std::move(func)});
}

template <class... Name>
Ref<AnimController> TypedLoads<Name...>::SyncLoadAnimController(const Name&... name) {
    return SyncLoad<AnimController>(name...);
}

// A data object is a `DataAsset` to the engine, both here and in the table of types.
template <class... Name>
void TypedLoads<Name...>::LoadDataObject(const Name&... name, LoadedDataObjectFunc func, bool isSync) {
    Submit(name..., UAssetType::DataObject, isSync, {.loadedDataObjectFunc = std::move(func)});
}

template <class... Name>
Ref<DataAsset> TypedLoads<Name...>::SyncLoadDataObject(const Name&... name) {
    return SyncLoad<DataAsset>(name...);
}

// The members are defined in this file and the header declares both forms `extern`, so these lines
// provide the code that other files link to. They must stay below the definitions, and a further
// form of name needs a line here and in the header.
template class TypedLoads<std::string>;
template class TypedLoads<std::string, std::string>;

}  // namespace Astrolith
