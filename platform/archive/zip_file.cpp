/*
 * Reads and writes zip archives through libzip and raises ArchiveError with the library's message
 * when one of its calls fails. A reader keeps one archive open for its lifetime: a name is turned
 * into an index, and the entry at that index is read in chunks, into memory or into a file. A
 * writer only queues folders and files until Finish makes libzip compress and write them;
 * destroyed without it, the writer drops what was queued.
 */
#include "platform/archive/zip_file.h"

#include <zip.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>

namespace platform {
namespace {

constexpr std::size_t kChunkSize = 2048;

zip_t* Open(const std::string& path, int flags) {
    int code = 0;
    if (zip_t* archive = zip_open(path.c_str(), flags, &code)) return archive;
    // Without a handle the message has to come from the code. It is copied into a string before
    // zip_error_fini may free it.
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const std::string message = path + ": " + zip_error_strerror(&error);
    zip_error_fini(&error);
    throw ArchiveError(message);
}

[[noreturn]] void Fail(zip_t* archive) {
    throw ArchiveError(zip_strerror(archive));
}

/// Reads to the entry's very end, which is where its checksum is verified.
template <class Sink>
void ReadChunks(zip_t* archive, std::size_t index, Sink sink) {
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> entry(zip_fopen_index(archive, index, 0),
                                                                  zip_fclose);
    if (!entry) Fail(archive);
    char chunk[kChunkSize];
    // A negative count also enters the loop, where it throws; only 0, the end, stops it. An entry
    // of 5000 bytes can arrive as 2048, 2048 and 904.
    while (const zip_int64_t count = zip_fread(entry.get(), chunk, sizeof chunk)) {
        if (count < 0) throw ArchiveError(zip_file_strerror(entry.get()));
        sink(chunk, count);
    }
}

}  // namespace

ZipReader::ZipReader(const std::string& path, const std::string& password)
    : archive_(Open(path, ZIP_RDONLY)) {
    if (!password.empty()) zip_set_default_password(archive_, password.c_str());
}

ZipReader::~ZipReader() {
    zip_discard(archive_);
}

std::size_t ZipReader::Count() const {
    return static_cast<std::size_t>(zip_get_num_entries(archive_, 0));
}

std::string ZipReader::NameOf(std::size_t index) const {
    // Raw means the stored bytes without any conversion. Find compares in the same way, so a name
    // from here leads back to an entry of that name.
    const char* name = zip_get_name(archive_, index, ZIP_FL_ENC_RAW);
    if (!name) Fail(archive_);
    return name;
}

std::optional<std::size_t> ZipReader::Find(const std::string& name) const {
    const zip_int64_t index = zip_name_locate(archive_, name.c_str(), ZIP_FL_ENC_RAW);
    if (index < 0) return std::nullopt;
    return static_cast<std::size_t>(index);
}

Bytes ZipReader::Read(std::size_t index) const {
    Bytes content;
    ReadChunks(archive_, index, [&](const char* chunk, zip_int64_t count) {
        content.insert(content.end(), chunk, chunk + count);
    });
    return content;
}

void ZipReader::Extract(std::size_t index, const std::string& path) const {
    const std::string partial = path + ".partial";
    try {
        std::ofstream file(partial, std::ios::binary);
        if (!file) throw ArchiveError("cannot create " + path);
        ReadChunks(archive_, index, [&](const char* chunk, zip_int64_t count) { file.write(chunk, count); });
        // Closing flushes what is still buffered, so a full disk may show only now. Earlier failed
        // writes have left their mark on the stream too, which is why one test afterwards is
        // enough.
        file.close();
        if (!file || std::rename(partial.c_str(), path.c_str()) != 0)
            throw ArchiveError("cannot write " + path);
    } catch (const ArchiveError&) {
        std::remove(partial.c_str());
        throw;
    }
}

ZipWriter::ZipWriter(const std::string& path, int level)
    : archive_(Open(path, ZIP_CREATE | ZIP_TRUNCATE)), level_(level) {}

ZipWriter::~ZipWriter() {
    // Null after a successful Finish, since zip_close has then freed the handle.
    if (archive_) zip_discard(archive_);
}

void ZipWriter::AddFolder(const std::string& name) {
    if (zip_dir_add(archive_, name.c_str(), ZIP_FL_ENC_UTF_8) < 0) Fail(archive_);
}

void ZipWriter::AddFile(const std::string& name, const Bytes& content) {
    // The library reads the data only in Finish, so it gets a copy that it frees itself, unless it is empty.
    auto* copy = static_cast<unsigned char*>(content.empty() ? nullptr : std::malloc(content.size()));
    if (!copy && !content.empty()) throw std::bad_alloc();
    std::copy(content.begin(), content.end(), copy);
    // The final 1 hands the copy over to the source. Only if no source was made is it still ours
    // to free.
    zip_source_t* source = zip_source_buffer(archive_, copy, content.size(), 1);
    if (!source) {
        std::free(copy);
        Fail(archive_);
    }
    const zip_int64_t index = zip_file_add(archive_, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        // The archive owns the source only once it is added. Until then, freeing the source also
        // frees the copy.
        zip_source_free(source);
        Fail(archive_);
    }
    if (zip_set_file_compression(archive_, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE,
                                 static_cast<zip_uint32_t>(level_)) < 0) {
        Fail(archive_);
    }
}

void ZipWriter::Finish() {
    if (zip_close(archive_) < 0) Fail(archive_);
    // Reached only on success. A failed close leaves the handle valid, for the destructor to
    // discard.
    archive_ = nullptr;
}

}  // namespace platform
