#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

#include "platform/engine/asset.h"

namespace platform {

/// The built-in assets, named by their path below the assets folder without the extension ("Audio/openegg").
class Resources {
public:
    /// The asset, shared with everyone else who loaded it. Empty when there is no file of that kind, or when
    /// the file is faulty, which is logged. `Load<Asset>` takes whichever kind is there. To load on a later
    /// frame, a routine awaits `Wait::NextFrame()` first.
    template <class T>
    static Ref<T> Load(std::string_view path) {
        if constexpr (std::is_same_v<T, Asset>) {
            return LoadAnyKind(path);
        } else {
            return LoadKind(path, typeid(T), T::kExtensions, &Read<T>).template As<T>();
        }
    }

    /// The file for `path` with the first of the space-separated extensions that exists; "" takes the path as
    /// it is. A path never leads out of the assets folder.
    static std::optional<std::string> FindFile(std::string_view path, std::string_view extensions = "");

    /// Makes the next load read the asset's file again.
    static void Unload(const Ref<Asset>& asset);
    /// Frees the assets that nobody holds.
    static void UnloadUnused();

private:
    using Reader = Ref<Asset> (*)(const std::string& file);

    template <class T>
    static Ref<Asset> Read(const std::string& file) {
        if constexpr (requires { T::FromFile(file); }) {
            return T::FromFile(file);
        } else {
            return T::Decode(ReadBytes(file));
        }
    }

    static Bytes ReadBytes(const std::string& file);
    static Ref<Asset> LoadKind(std::string_view path, const std::type_info& kind, std::string_view extensions,
                               Reader read);
    static Ref<Asset> LoadAnyKind(std::string_view path);
};

}  // namespace platform
