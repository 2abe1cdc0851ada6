#pragma once

#include <string>

#include "framework/prelude.h"
#include "platform/base/ordered_map.h"

namespace Astrolith {

/// How the assets below one top folder are shared out among bundles.
enum class ABBuildPakType { OneShared, Single_Group, Multi_Group, Alone_ObjPath, Alone_SecFolderPath };

struct ABSharedPakCosnt {
    static constexpr const char* StaticShared = "shared/staticshared";
    static constexpr const char* EffectLibShared = "shared/effectlibshared";
};

/// The top folders of resource paths and their packing rules.
struct ABPakConst : ProcessWide<ABPakConst> {
    static constexpr const char* Anim = "Anim/";
    static constexpr const char* Atlas = "Atlas/";
    static constexpr const char* Audio = "Audio/";
    static constexpr const char* Data = "Data/";
    static constexpr const char* DynamicFont = "DynamicFont/";
    static constexpr const char* Effect = "Effect/";
    static constexpr const char* Frames = "Frames/";
    static constexpr const char* Module = "Module/";
    static constexpr const char* Templates = "Prefab/";
    static constexpr const char* Skeleton = "Skeleton/";
    static constexpr const char* Sprite = "Sprite/";
    static constexpr const char* Texture = "Texture/";
    static constexpr const char* Video = "Video/";
    static constexpr const char* Shader = "Shader/";
    static constexpr const char* Material = "Material/";
    static constexpr const char* StaticFont = "StaticFont/";
    static constexpr const char* EffectLib = "EffectLib/";

    /// Fills the two maps.
    static void Init();
    static OrderedMap<std::string, ABBuildPakType> GetABAssetDic();
    static OrderedMap<std::string, std::string> GetOneSharedPakDic();

    OrderedMap<std::string, ABBuildPakType> PakTypeDic;
    OrderedMap<std::string, std::string> OneSharedPakDic;
};

/// Names the bundle that holds a resource path.
struct ABPakUtil {
    /// With its extension: "Module/Shop/Main" gives "Module/Shop.bytes". Empty for a path that no rule
    /// covers.
    static std::string GetABPak(const std::string& assetPath);

    /// The top folder with its "/".
    static std::string GetAssetConstPath(const std::string& assetPath);
    /// These two throw for an unknown folder.
    static ABBuildPakType GetABBuildPakType(const std::string& topFolder);
    static std::string GetABOneSharedPak(const std::string& topFolder);
    static std::string GetABSingleGroupPak(const std::string& topFolder);
    static std::string GetABMultiGroupPak(const std::string& assetPath);
    static std::string GetABAloneObjPathPak(const std::string& assetPath) { return assetPath; }
    static std::string GetABAloneSecFolderPathPak(const std::string& assetPath) { return assetPath; }
};

}  // namespace Astrolith
