/*
 * Loads assets out of zip archives and works out which bundles need which others. A bundle decodes
 * an entry on first request and then shares the result until it is unloaded. The manifest is
 * itself read as a text asset from a bundle, and its direct dependencies are expanded once, up
 * front, into full ordered lists, so later queries are mere lookups.
 */
#include "platform/engine/bundle.h"

#include <algorithm>

#include "platform/archive/zip_file.h"
#include "platform/base/format.h"
#include "platform/base/json.h"
#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/engine/any_asset.h"

namespace platform {
namespace {

using Names = std::vector<std::string>;

/// Of one bundle, direct and indirect. A long chain in a small download would otherwise take minutes.
constexpr std::size_t kMostDependencies = 256;

void CheckDependencyCount(const Names& dependencies) {
    if (dependencies.size() > kMostDependencies) throw std::runtime_error("a bundle needs too many others");
}

/// Enters the bundle in `resolved` with all that it needs. `chain` holds the bundles that led here.
const Names& Resolve(const Json& listing, const std::string& name, Names chain,
                     std::map<std::string, Names>& resolved) {
    // A list is entered only once it is complete, so a bundle still being resolved is not found
    // here; a circle shows up in `chain` instead. The returned references stay valid because
    // std::map does not move its entries on insertion.
    if (const auto known = resolved.find(name); known != resolved.end()) return known->second;
    if (!IsContainedPath(name)) throw std::runtime_error(name + " leaves the folder");
    if (!listing.Find(name)) throw std::runtime_error(name + " is needed but not listed");
    if (std::ranges::count(chain, name) > 0) throw std::runtime_error(name + " depends on itself");
    // Bounds the depth of the recursion, as `add` bounds the length of each list.
    CheckDependencyCount(chain);
    chain.push_back(name);

    Names all;
    const auto add = [&](const std::string& dependency) {
        if (std::ranges::count(all, dependency) == 0) all.push_back(dependency);
        CheckDependencyCount(all);
    };
    for (const Json& direct : listing[name].AsArray()) {
        // What a dependency needs goes in before the dependency itself, which gives the load
        // order. If a needs b and b needs c, the list of a is c, b. `chain` is passed by value, so
        // two siblings may share a dependency without seeming circular.
        std::ranges::for_each(Resolve(listing, direct.AsString(), chain, resolved), add);
        add(direct.AsString());
    }
    return resolved[name] = std::move(all);
}

}  // namespace

Ref<Bundle> Bundle::Open(const std::string& file) {
    try {
        return Make<Bundle>(file);
    } catch (const ArchiveError& error) {
        Log::Error(Format("[Bundle]Cannot open {0}", error.what()));
        return nullptr;
    }
}

Bundle::Bundle(const std::string& file) : archive_(std::make_unique<ZipReader>(file)) {}

// Defined here because ZipReader is incomplete in the header, and the unique_ptr needs the whole
// type to delete it.
Bundle::~Bundle() = default;

void Bundle::Unload(bool endAssets) {
    archive_.reset();
    // The map is emptied before the loop starts. Without `endAssets` only the bundle's own
    // references are dropped.
    for (const auto& [key, asset] : std::exchange(loaded_, {})) {
        if (endAssets) asset->MarkDestroyed();
    }
}

Ref<Asset> Bundle::LoadKind(std::string_view name, const std::type_info& kind, std::string_view extensions,
                            Decoder decode) {
    if (!archive_) return nullptr;
    // The kind is part of the key, so one name can be loaded as several kinds, each with its own
    // shared asset.
    const std::pair<std::type_index, std::string> key(kind, name);
    if (const auto known = loaded_.find(key); known != loaded_.end()) return known->second;

    for (const std::string& extension : Split(extensions, ' ')) {
        const auto entry = archive_->Find(key.second + extension);
        if (!entry) continue;
        try {
            const Ref<Asset> asset = decode(archive_->Read(*entry));
            if (!asset) throw std::runtime_error("it is not of that kind");
            asset->name = name.substr(name.rfind('/') + 1);
            return loaded_[key] = asset;
        } catch (const std::exception& error) {
            // A faulty entry does not end the search: the next extension still gets its turn.
            // Failures are not remembered, so a later call tries, and logs, again.
            Log::Error(Format("[Bundle]The asset {0}{1} is faulty: {2}", name, extension, error.what()));
        }
    }
    return nullptr;
}

Ref<Asset> Bundle::LoadAnyKind(std::string_view name) {
    return LoadAnyAsset([&]<class Kind>() { return Load<Kind>(name); });
}

BundleManifest BundleManifest::Read(const std::string& bundleFile) {
    try {
        // The temporary bundle closes at the end of this statement; the text asset has its own
        // copy of the bytes.
        const Ref<TextAsset> file = Bundle(bundleFile).Load<TextAsset>("manifest");
        if (!file) throw std::runtime_error("there is none in it");
        const Json listing = Json::Parse(file->Text());
        BundleManifest manifest;
        // All names share one map, so a bundle already reached through another is not walked
        // again. One faulty entry throws and discards the whole manifest.
        for (const auto& [name, direct] : listing.AsObject())
            Resolve(listing, name, {}, manifest.dependencies_);
        return manifest;
    } catch (const std::exception& error) {
        Log::Error(Format("[Bundle]Cannot read the manifest {0}: {1}", bundleFile, error.what()));
        return {};
    }
}

std::vector<std::string> BundleManifest::AllDependencies(const std::string& name) const {
    const auto entry = dependencies_.find(name);
    // An unlisted name gives the same empty list as a bundle without dependencies; `Contains`
    // tells them apart.
    return entry == dependencies_.end() ? Names() : entry->second;
}

}  // namespace platform
