/*
 * Works out which bundle file holds a resource path, by the packing rule of the path's top folder.
 * GetABPak cuts off that folder, finds its rule in PakTypeDic and has PakName choose the function
 * that builds the name. Both tables are process-wide and start empty, so ABPakConst::Init has to
 * run first; until then every path gets an empty name.
 */
#include "framework/content/bundles/ab_pak.h"

namespace Astrolith {
namespace {

std::string PakName(const std::string& topFolder, const std::string& assetPath) {
    switch (ABPakUtil::GetABBuildPakType(topFolder)) {
        case ABBuildPakType::OneShared:
            return ABPakUtil::GetABOneSharedPak(topFolder);
        case ABBuildPakType::Single_Group:
            return ABPakUtil::GetABSingleGroupPak(topFolder);
        case ABBuildPakType::Multi_Group:
            return ABPakUtil::GetABMultiGroupPak(assetPath);
        case ABBuildPakType::Alone_ObjPath:
            return ABPakUtil::GetABAloneObjPathPak(assetPath);
        case ABBuildPakType::Alone_SecFolderPath:
            return ABPakUtil::GetABAloneSecFolderPathPak(assetPath);
    }
    // Reached only by a value outside the enumeration, since each rule returns above.
    return {};
}

}  // namespace

void ABPakConst::Init() {
    Get().PakTypeDic = GetABAssetDic();
    Get().OneSharedPakDic = GetOneSharedPakDic();
}

OrderedMap<std::string, ABBuildPakType> ABPakConst::GetABAssetDic() {
    using enum ABBuildPakType;
    // The keys end in "/", just as GetAssetConstPath returns them; without it the lookup would
    // miss.
    return {
        {Anim, Multi_Group},           {Atlas, Multi_Group},
        {Audio, Alone_ObjPath},        {Data, Multi_Group},
        {Effect, Alone_SecFolderPath}, {Frames, Alone_SecFolderPath},
        {DynamicFont, Single_Group},   {Module, Multi_Group},
        {Templates, Multi_Group},      {Skeleton, Alone_SecFolderPath},
        {Sprite, Alone_ObjPath},       {Texture, Alone_ObjPath},
        {Video, Alone_ObjPath},        {Shader, OneShared},
        {Material, OneShared},         {StaticFont, OneShared},
        {EffectLib, OneShared},
    };
}

OrderedMap<std::string, std::string> ABPakConst::GetOneSharedPakDic() {
    // Each folder marked OneShared in GetABAssetDic needs an entry here, or GetABOneSharedPak
    // throws for it.
    return {
        {Shader, ABSharedPakCosnt::StaticShared},
        {Material, ABSharedPakCosnt::StaticShared},
        {StaticFont, ABSharedPakCosnt::StaticShared},
        {EffectLib, ABSharedPakCosnt::EffectLibShared},
    };
}

std::string ABPakUtil::GetABPak(const std::string& assetPath) {
    const std::string topFolder = GetAssetConstPath(assetPath);
    // Checked first because GetABBuildPakType throws for an unknown folder.
    if (!ABPakConst::Get().PakTypeDic.Contains(topFolder)) return {};
    const std::string name = PakName(topFolder, assetPath);
    // An empty name stays empty instead of turning into a bare ".bytes".
    return name.empty() ? name : name + ".bytes";
}

std::string ABPakUtil::GetAssetConstPath(const std::string& assetPath) {
    // Without a "/", npos + 1 wraps round to 0 and the result is empty, which matches no rule.
    return assetPath.substr(0, assetPath.find('/') + 1);
}

ABBuildPakType ABPakUtil::GetABBuildPakType(const std::string& topFolder) {
    return ABPakConst::Get().PakTypeDic.At(topFolder);
}

std::string ABPakUtil::GetABOneSharedPak(const std::string& topFolder) {
    return ABPakConst::Get().OneSharedPakDic.At(topFolder);
}

std::string ABPakUtil::GetABSingleGroupPak(const std::string& topFolder) {
    // "DynamicFont/" gives "DynamicFont/DynamicFont", one bundle for the whole folder.
    return topFolder + topFolder.substr(0, topFolder.find('/'));
}

std::string ABPakUtil::GetABMultiGroupPak(const std::string& assetPath) {
    // "Module/Shop/Main" is cut at its second slash to "Module/Shop". "Module/Main" has no second
    // slash, so it belongs to no group and gets an empty name.
    const size_t secondSlash = assetPath.find('/', assetPath.find('/') + 1);
    return secondSlash == std::string::npos ? std::string() : assetPath.substr(0, secondSlash);
}

}  // namespace Astrolith
