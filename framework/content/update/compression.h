#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "framework/prelude.h"
#include "platform/base/files.h"
#include "platform/base/nullable_string.h"

namespace Astrolith {

/// Packs and unpacks zip archives, whose names are always UTF-8. Safe on any thread.
struct GZipHelper {
    static constexpr int Level = 5;

    /// Packs the tree under its root's own name ("a/b/www" gives "www/..."), without ".meta" files. False
    /// when the folder is missing or something in it is unreadable; what was packed until then is written.
    static bool ZipAll(const std::string& folderToZip, const std::string& zipedFile);

    /// False when the archive is missing, or, with an error logged, at the first entry that cannot be
    /// extracted or would leave `zipedFolder`. What was extracted until then stays.
    static bool UnZip(const std::string& fileToUnZip, const std::string& zipedFolder,
                      const std::string& password = {});
};

/// The zlib format, with texts travelling as Base64. Null gives null; malformed input throws.
struct ZlibHelper {
    static constexpr int Zlib_Buffer_Size = 10000;

    static std::optional<Bytes> CompressBytes(const std::optional<Bytes>& bytes, int level);
    static std::optional<Bytes> DeCompressBytes(const std::optional<Bytes>& bytes);
    static NullableString CompressString(const NullableString& text, int level);
    static NullableString DecompressString(const NullableString& text);

    static void CopyStream(std::istream& input, std::ostream& output);
    /// The bytes as UTF-8 text; nothing is decompressed.
    static std::string GetStringByGZIPData(const Bytes& bytes) { return TextOf(bytes); }
};

}  // namespace Astrolith
