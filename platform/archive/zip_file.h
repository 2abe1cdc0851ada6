#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/base/files.h"

struct zip;

namespace platform {

/// An archive or a compressed stream that cannot be read or written.
class ArchiveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads the entries of a zip archive. Failures throw ArchiveError.
class ZipReader {
public:
    /// The password serves the encrypted entries only; empty means none.
    explicit ZipReader(const std::string& path, const std::string& password = {});
    ~ZipReader();
    ZipReader(const ZipReader&) = delete;
    ZipReader& operator=(const ZipReader&) = delete;

    std::size_t Count() const;
    /// The name as stored, taken as UTF-8. It comes from outside: check it before making a path of it.
    std::string NameOf(std::size_t index) const;
    std::optional<std::size_t> Find(const std::string& name) const;

    Bytes Read(std::size_t index) const;
    /// Streams the entry into a file whose folder exists. An older file is replaced only by a complete copy.
    void Extract(std::size_t index, const std::string& path) const;

private:
    zip* archive_;
};

/// Writes a zip archive with UTF-8 names. Failures throw ArchiveError.
class ZipWriter {
public:
    /// `level` is the deflate level, 1 to 9.
    ZipWriter(const std::string& path, int level);
    ~ZipWriter();
    ZipWriter(const ZipWriter&) = delete;
    ZipWriter& operator=(const ZipWriter&) = delete;

    /// `name` ends in "/".
    void AddFolder(const std::string& name);
    void AddFile(const std::string& name, const Bytes& content);
    /// Nothing reaches the disk before this.
    void Finish();

private:
    zip* archive_;
    int level_;
};

}  // namespace platform
