#pragma once

#include <string>
#include <string_view>

#include "platform/base/files.h"
#include "platform/base/ref.h"

namespace platform {

/// Base of everything that is loaded by path. A kind of asset `T` declares
///
///     static constexpr std::string_view kExtensions = ".png .jpg";  // tried in this order
///     static Ref<T> Decode(const Bytes& file);                      // throws when the file is faulty
///
/// and, when it does better reading its file by itself, `static Ref<T> FromFile(const std::string& file)`.
class Asset : public Object {
public:
    /// The last segment of its path.
    std::string name;
};

/// Base of the kinds that keep their file's contents as they are.
template <class T>
class FileAsset : public Asset {
public:
    static Ref<T> Decode(const Bytes& file) {
        Ref<T> asset = Make<T>();
        asset->bytes = file;
        return asset;
    }

    std::string Text() const { return TextOf(bytes); }

    Bytes bytes;
};

struct TextAsset : FileAsset<TextAsset> {
    static constexpr std::string_view kExtensions = ".json .txt .bytes .xml .csv";
};

/// The renderer has one built-in way to draw, so a shader is known by its name alone.
struct Shader : FileAsset<Shader> {
    static constexpr std::string_view kExtensions = ".shader";
};

struct Material : FileAsset<Material> {
    static constexpr std::string_view kExtensions = ".material";
};

struct VideoClip : FileAsset<VideoClip> {
    static constexpr std::string_view kExtensions = ".mp4 .webm";
};

struct AnimController : FileAsset<AnimController> {
    static constexpr std::string_view kExtensions = ".states";
};

struct DataAsset : FileAsset<DataAsset> {
    static constexpr std::string_view kExtensions = ".data";
};

}  // namespace platform
