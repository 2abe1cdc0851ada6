/*
 * Packs a folder tree into a zip archive, unpacks one, and converts bytes and texts to and from
 * zlib data. Packing walks the tree depth first and finishes the archive even when the walk fails.
 * Unpacking goes entry by entry and stops at the first failure.
 */
#include "framework/content/update/compression.h"

#include <algorithm>
#include <filesystem>
#include <istream>
#include <ostream>

#include "framework/core/log/log_util.h"
#include "platform/archive/deflate.h"
#include "platform/archive/zip_file.h"
#include "platform/base/cipher.h"
#include "platform/base/text.h"

namespace Astrolith {
namespace {

namespace fs = std::filesystem;

/// Walks a tree into an archive: each folder's entry, then its files, then its subfolders.
class ZipRecursiver {
public:
    // Appending an empty part and taking the parent drops a trailing slash, so "b/www" and
    // "b/www/" both end in "www". `startFolderName` reads `folderToZip`, which must therefore stay
    // declared before it.
    ZipRecursiver(const std::string& folder, ZipWriter& writer)
        : folderToZip(fs::absolute(fs::path(folder) / "").lexically_normal().parent_path()),
          zipStream(writer),
          startFolderName(folderToZip.filename()) {}

    bool Zip() { return Recursive(folderToZip, startFolderName + "/"); }

private:
    bool Recursive(const fs::path& currentFolderToZip, const std::string& entryName) {
        std::vector<fs::path> files;
        std::vector<fs::path> folders;
        for (const fs::directory_entry& entry : fs::directory_iterator(currentFolderToZip)) {
            (entry.is_directory() ? folders : files).push_back(entry.path());
        }
        // A directory iterator promises no order; sorting makes the order of the entries depend on
        // the names alone.
        std::ranges::sort(files);
        std::ranges::sort(folders);

        zipStream.AddFolder(entryName);
        // Stops at the first unreadable file and leaves out the rest of this folder's files. The
        // subfolders are still walked, and the failure is returned after them.
        const bool areFilesPacked =
            std::ranges::all_of(files, [&](const fs::path& file) { return AddFile(file, entryName); });
        for (const fs::path& folder : folders) {
            if (!Recursive(folder, entryName + folder.filename().string() + "/")) return false;
        }
        return areFilesPacked;
    }

    bool AddFile(const fs::path& file, const std::string& folderEntryName) {
        // A skipped file counts as packed, or it would end the folder's files as a failure.
        if (file.string().ends_with(".meta")) return true;
        const auto content = ReadFile(file);
        if (content) zipStream.AddFile(folderEntryName + file.filename().string(), BytesOf(*content));
        return content.has_value();
    }

    fs::path folderToZip;
    ZipWriter& zipStream;
    std::string startFolderName;
};

// Turns `std::runtime_error` into false, and with it `std::filesystem::filesystem_error`, which
// derives from it. Others, such as `std::bad_alloc`, pass through.
template <class Step>
bool Succeeds(Step step) {
    try {
        return step();
    } catch (const std::runtime_error&) {
        return false;
    }
}

void ExtractEntry(const ZipReader& archive, size_t index, const std::string& folder) {
    // Comes first so that the checks below see the name that is really used: "docs\a.txt" is
    // tested and extracted as "docs/a.txt".
    const std::string name = ReplaceAll(archive.NameOf(index), "\\", "/");
    if (name.empty()) return;
    if (!IsContainedPath(name)) throw ArchiveError("the entry " + name + " leaves its folder");
    const std::string target = folder + "/" + name;
    if (name.ends_with('/')) {
        MakeFolders(target);
    } else {
        archive.Extract(index, target);
    }
}

}  // namespace

bool GZipHelper::ZipAll(const std::string& folderToZip, const std::string& zipedFile) {
    return Succeeds([&] {
        if (!fs::is_directory(folderToZip)) return false;
        ZipWriter writer(zipedFile, Level);
        // The inner `Succeeds` keeps an exception in the walk from skipping `Finish`; the outer
        // one covers opening and finishing the archive.
        const bool isComplete = Succeeds([&] { return ZipRecursiver(folderToZip, writer).Zip(); });
        writer.Finish();
        return isComplete;
    });
}

bool GZipHelper::UnZip(const std::string& fileToUnZip, const std::string& zipedFolder,
                       const std::string& password) {
    if (!FileExists(fileToUnZip)) return false;
    try {
        MakeFolders(zipedFolder);
        const ZipReader archive(fileToUnZip, password);
        for (size_t index = 0; index < archive.Count(); ++index) ExtractEntry(archive, index, zipedFolder);
        return true;
    } catch (const std::exception& error) {
        LogUtil::LogErrorFormat("[GZipHelper]UnZip {0} Error: {1}", fileToUnZip, error.what());
        return false;
    }
}

std::optional<Bytes> ZlibHelper::CompressBytes(const std::optional<Bytes>& bytes, int level) {
    if (!bytes) return std::nullopt;
    return Deflate(*bytes, level);
}

std::optional<Bytes> ZlibHelper::DeCompressBytes(const std::optional<Bytes>& bytes) {
    if (!bytes) return std::nullopt;
    return Inflate(*bytes);
}

NullableString ZlibHelper::CompressString(const NullableString& text, int level) {
    if (text.IsNull()) return nullptr;
    return EncodeBase64(Deflate(BytesOf(text), level));
}

// Undoes `CompressString` in reverse order: Base64 first, then the zlib data.
NullableString ZlibHelper::DecompressString(const NullableString& text) {
    if (text.IsNull()) return nullptr;
    return TextOf(Inflate(DecodeBase64(text)));
}

void ZlibHelper::CopyStream(std::istream& input, std::ostream& output) {
    char chunk[Zlib_Buffer_Size];
    // The last read may fail and still deliver bytes, so the count decides, not the stream's
    // state. 25000 bytes arrive as 10000, 10000 and 5000; the next read gives 0 and ends the loop.
    while (const std::streamsize count = input.read(chunk, Zlib_Buffer_Size).gcount())
        output.write(chunk, count);
    output.flush();
}

}  // namespace Astrolith
