#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

using Bytes = std::vector<uint8_t>;
using ByteView = std::span<const uint8_t>;

inline Bytes BytesOf(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

inline std::string TextOf(ByteView bytes) {
    return std::string(bytes.begin(), bytes.end());
}

/// Whether a regular file is there.
bool FileExists(const std::string& path);

/// Empty when the file cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

/// Who may read a file that is written: anyone the user's file mask lets, or its owner alone (for a file that
/// holds what opens an account).
enum class Readers { Anyone, Owner };

/// Writes through a temporary file and a rename, so that a killed process leaves the old content or the new.
/// Makes the missing folders. Throws an error that names the path.
void WriteFileAtomically(const std::string& path, std::string_view content,
                         Readers readers = Readers::Anyone);

/// Narrows an existing file to its owner, as `Readers::Owner` creates one, for a file that an earlier build
/// left readable by others. A missing file is left missing.
void MakeOwnerOnly(const std::string& path);

/// Whether a file was removed.
bool RemoveFile(const std::string& path);

/// Makes the folder and its missing parents. Throws an error that names the path.
void MakeFolders(const std::string& path);

/// Whether a name from outside stays inside the folder it is joined to: not empty, not absolute, and without
/// "..", backslashes or NUL.
bool IsContainedPath(std::string_view relativePath);

/// The folder above the running program's, ending in "/". The built assets and the settings lie there.
std::string InstallFolder();

/// Where this user's programs keep the data of that name. Empty when there is no home folder.
std::optional<std::string> UserDataFolder(const std::string& name);
/// What the programs say of an empty `--data-dir`, in the same words; empty for any other folder.
std::string RefuseEmptyDataFolder(const std::string& folder);

}  // namespace platform
