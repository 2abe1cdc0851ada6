#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/engine/asset.h"

namespace platform {

class ZipReader;

/// Assets shipped apart from the built-in ones: a zip file whose entries are asset files, each named by
/// the asset's name and its extension.
class Bundle {
public:
    /// Empty, with an error logged, when the file is missing or is no archive.
    static Ref<Bundle> Open(const std::string& file);

    explicit Bundle(const std::string& file);
    ~Bundle();

    /// As `Resources::Load`: shared, empty when absent or faulty, and `Load<Asset>` takes any kind.
    template <class T>
    Ref<T> Load(std::string_view name) {
        if constexpr (std::is_same_v<T, Asset>) {
            return LoadAnyKind(name);
        } else {
            const Decoder decode = [](const Bytes& file) -> Ref<Asset> { return T::Decode(file); };
            return LoadKind(name, typeid(T), T::kExtensions, decode).template As<T>();
        }
    }

    /// Closes the file; nothing loads afterwards. With `endAssets` what was loaded is marked destroyed.
    void Unload(bool endAssets);

private:
    using Decoder = Ref<Asset> (*)(const Bytes&);

    Ref<Asset> LoadKind(std::string_view name, const std::type_info& kind, std::string_view extensions,
                        Decoder decode);
    Ref<Asset> LoadAnyKind(std::string_view name);

    std::unique_ptr<ZipReader> archive_;
    std::map<std::pair<std::type_index, std::string>, Ref<Asset>> loaded_;
};

/// The bundles of a folder and what each needs. It is the entry "manifest.json" of a bundle of its own,
/// naming every bundle with its direct dependencies: {"shop.bytes": ["icons.bytes"], "icons.bytes": []}.
class BundleManifest {
public:
    /// Lists nothing, with an error logged, when it is unreadable, a name would lead out of the folder, or a
    /// dependency is unlisted, circular or one of hundreds.
    static BundleManifest Read(const std::string& bundleFile);

    bool Contains(const std::string& name) const { return dependencies_.contains(name); }
    /// Direct and indirect, each after those that it needs itself.
    std::vector<std::string> AllDependencies(const std::string& name) const;

private:
    std::map<std::string, std::vector<std::string>> dependencies_;
};

}  // namespace platform
