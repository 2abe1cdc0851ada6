/*
 * Finds asset files, reads them and keeps the results in one process-wide map, so that repeated
 * loads share an asset. `LoadKind` looks in the map first and only then goes to the file;
 * unloading removes entries from the map.
 */
#include "platform/engine/resources.h"

#include <map>
#include <stdexcept>
#include <typeindex>

#include "platform/base/format.h"
#include "platform/base/log.h"
#include "platform/base/process.h"
#include "platform/base/text.h"
#include "platform/engine/any_asset.h"
#include "platform/engine/device.h"

namespace platform {
namespace {

// The kind is part of the key, so one path can be loaded as several kinds. Each entry holds a
// reference, which keeps its asset alive.
struct LoadedAssets : ProcessWide<LoadedAssets> {
    std::map<std::pair<std::type_index, std::string>, Ref<Asset>> byKindAndPath;
};

}  // namespace

std::optional<std::string> Resources::FindFile(std::string_view path, std::string_view extensions) {
    if (!IsContainedPath(path)) return std::nullopt;
    const std::string stem = Device::AssetsFolder() + "/" + std::string(path);
    for (const std::string& extension : Split(extensions, ' ')) {
        if (FileExists(stem + extension)) return stem + extension;
    }
    return std::nullopt;
}

Bytes Resources::ReadBytes(const std::string& file) {
    const std::optional<std::string> content = ReadFile(file);
    // The message completes the sentence that `LoadKind` logs when it catches this.
    if (!content) throw std::runtime_error("it cannot be read");
    return BytesOf(*content);
}

// Only successes are stored. A missing or faulty file is tried again at the next call.
Ref<Asset> Resources::LoadKind(std::string_view path, const std::type_info& kind, std::string_view extensions,
                               Reader read) {
    auto& loaded = LoadedAssets::Get().byKindAndPath;
    const std::pair<std::type_index, std::string> key(kind, path);
    if (const auto known = loaded.find(key); known != loaded.end()) return known->second;

    const std::optional<std::string> file = FindFile(path, extensions);
    if (!file) return nullptr;
    try {
        const Ref<Asset> asset = read(*file);
        if (!asset) throw std::runtime_error("it is not of that kind");
        // Without a slash, `rfind` gives `npos`, and adding 1 wraps to 0, so the whole path
        // becomes the name.
        asset->name = path.substr(path.rfind('/') + 1);
        return loaded[key] = asset;
    } catch (const std::exception& error) {
        Log::Error(Format("[Resources]The asset {0} is faulty: {1}", *file, error.what()));
        return nullptr;
    }
}

Ref<Asset> Resources::LoadAnyKind(std::string_view path) {
    return LoadAnyAsset([&]<class Kind>() { return Load<Kind>(path); });
}

// Whoever still holds the asset keeps it; a later load makes a separate one.
void Resources::Unload(const Ref<Asset>& asset) {
    std::erase_if(LoadedAssets::Get().byKindAndPath,
                  [&](const auto& entry) { return entry.second == asset; });
}

void Resources::UnloadUnused() {
    // A count of 1 means that the map's own reference is the last.
    std::erase_if(LoadedAssets::Get().byKindAndPath,
                  [](const auto& entry) { return entry.second.Shared().use_count() == 1; });
}

}  // namespace platform
