/*
 * Reads, writes and checks files, and works out the program's folders. WriteFileAtomically fills a
 * temporary file beside the target and renames it into place, so a reader finds either the old
 * content or the new, never a mix. Checks, reads and removals report failure through their result,
 * while writing and making folders throw std::system_error.
 */
#include "platform/base/files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/base/text.h"

namespace platform {
namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

File Open(const std::string& path, const char* mode) {
    return {std::fopen(path.c_str(), mode), std::fclose};
}

/// Empties or makes the file for writing. An owner's file is never readable by others, not even for a moment.
File Create(const std::string& path, Readers readers) {
    const mode_t mode = readers == Readers::Owner ? S_IRUSR | S_IWUSR : 0666;
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    if (descriptor < 0) return {nullptr, std::fclose};
    // A file left over from an earlier attempt keeps its mode.
    if (readers == Readers::Owner && fchmod(descriptor, mode) != 0) {
        close(descriptor);
        return {nullptr, std::fclose};
    }
    File file(fdopen(descriptor, "wb"), std::fclose);
    // The stream owns the descriptor only once fdopen succeeds; until then it must be closed by
    // hand.
    if (!file) close(descriptor);
    return file;
}

}  // namespace

bool FileExists(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

std::optional<std::string> ReadFile(const std::string& path) {
    const File file = Open(path, "rb");
    if (!file) return std::nullopt;
    std::string content;
    std::error_code sizeIsUnknown;
    // The size only spares reallocations. Files in /proc report 0 and still have content, so the
    // loop below does not rely on it.
    if (const auto size = std::filesystem::file_size(path, sizeIsUnknown); !sizeIsUnknown)
        content.reserve(size);
    char block[16 * 1024];
    // A full block means there may be more, and a short one ends the loop: 40000 bytes come as
    // 16384, 16384 and 7232.
    for (size_t count = sizeof block; count == sizeof block;) {
        count = std::fread(block, 1, sizeof block, file.get());
        content.append(block, count);
    }
    // An error ends in a short block just as the end of the file does. What was read so far is
    // then dropped.
    if (std::ferror(file.get())) return std::nullopt;
    return content;
}

void WriteFileAtomically(const std::string& path, std::string_view content, Readers readers) {
    // Made absolute because a bare "a.txt" has an empty parent, which cannot be created.
    MakeFolders(std::filesystem::absolute(path).parent_path());
    const std::string temporary = path + ".tmp";
    File file = Create(temporary, readers);
    const bool isWritten =
        file && (content.empty() || std::fwrite(content.data(), content.size(), 1, file.get()) == 1);
    // Closing flushes the buffer and can fail, so it must succeed before the rename. The release
    // keeps the file from being closed a second time.
    if (isWritten && std::fclose(file.release()) == 0 && std::rename(temporary.c_str(), path.c_str()) == 0)
        return;

    // Saved first, because removing the temporary file may change errno.
    const int error = errno;
    RemoveFile(temporary);
    throw std::system_error(error, std::generic_category(), "Cannot write " + path);
}

void MakeOwnerOnly(const std::string& path) {
    if (FileExists(path)) chmod(path.c_str(), S_IRUSR | S_IWUSR);
}

bool RemoveFile(const std::string& path) {
    return FileExists(path) && std::remove(path.c_str()) == 0;
}

void MakeFolders(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) throw std::system_error(error, "Cannot create the folder " + path);
}

bool IsContainedPath(std::string_view relativePath) {
    if (relativePath.empty() || relativePath.front() == '/') return false;
    // The length is given because the view would otherwise end at the zero byte and miss it.
    if (relativePath.find_first_of(std::string_view("\\\0", 2)) != std::string_view::npos) return false;
    // Only a whole part counts: "a..b" passes, while "a/../b" is refused although it stays inside.
    return std::ranges::count(Split(relativePath, '/'), "..") == 0;
}

std::string InstallFolder() {
    // Drops the program's name and its folder: /opt/app/bin/tool gives /opt/app/.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path().string() + '/';
}

std::optional<std::string> UserDataFolder(const std::string& name) {
    // A relative path here is ignored, and HOME is tried instead.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return data + ("/" + name);
    if (const char* home = std::getenv("HOME"); home && *home) return home + ("/.local/share/" + name);
    return std::nullopt;
}

std::string RefuseEmptyDataFolder(const std::string& folder) {
    return folder.empty() ? "a folder is needed, or nothing would outlast the program" : "";
}

}  // namespace platform
