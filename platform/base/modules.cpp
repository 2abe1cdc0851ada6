#include "platform/base/modules.h"

#include <cxxabi.h>
#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>

namespace platform {
namespace {

using ModuleList = std::vector<Module>;

struct Lists {
    std::mutex listing;
    /// Every list that was ever current, so that a handler that still reads an earlier one reads it whole.
    std::vector<std::unique_ptr<const ModuleList>> kept;
    std::atomic<const ModuleList*> current{nullptr};
};

/// Never destroyed: a crash on another thread may come while the process ends.
Lists& TheLists() {
    static Lists& lists = *new Lists;
    return lists;
}

int AddModule(dl_phdr_info* info, std::size_t /*size*/, void* data) {
    ModuleList& list = *static_cast<ModuleList*>(data);
    Module module{
        .start = UINTPTR_MAX, .bias = info->dlpi_addr, .path = info->dlpi_name ? info->dlpi_name : ""};
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& segment = info->dlpi_phdr[i];
        if (segment.p_type != PT_LOAD) continue;
        module.start = std::min<std::uintptr_t>(module.start, info->dlpi_addr + segment.p_vaddr);
        module.end =
            std::max<std::uintptr_t>(module.end, info->dlpi_addr + segment.p_vaddr + segment.p_memsz);
    }
    // The program itself comes first, without a name.
    if (module.path.empty() && list.empty()) {
        std::error_code error;
        module.path = std::filesystem::read_symlink("/proc/self/exe", error).string();
    }
    if (module.start < module.end) list.push_back(std::move(module));
    return 0;
}

/// A file mapped for reading, whose every part is copied out after a check of its bounds, since a report
/// may name any file.
class MappedFile {
public:
    explicit MappedFile(const std::string& path) {
        const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (file < 0) return;
        struct stat status = {};
        if (fstat(file, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0) {
            void* bytes =
                mmap(nullptr, static_cast<std::size_t>(status.st_size), PROT_READ, MAP_PRIVATE, file, 0);
            if (bytes != MAP_FAILED) {
                bytes_ = static_cast<const char*>(bytes);
                size_ = static_cast<std::size_t>(status.st_size);
            }
        }
        close(file);
    }
    ~MappedFile() {
        if (bytes_) munmap(const_cast<char*>(bytes_), size_);
    }
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    /// The `index`th record of type T from `offset` on.
    template <class T>
    std::optional<T> Read(std::uint64_t offset, std::uint64_t index = 0) const {
        if (offset > size_ || index >= (size_ - offset) / sizeof(T)) return std::nullopt;
        T value;
        std::memcpy(&value, bytes_ + offset + index * sizeof(T), sizeof(T));
        return value;
    }

    /// The text that starts at `offset` and ends before `end`, or "" when it has no end there.
    std::string_view Text(std::uint64_t offset, std::uint64_t end) const {
        end = std::min<std::uint64_t>(end, size_);
        if (offset >= end) return {};
        const char* start = bytes_ + offset;
        const void* zero = std::memchr(start, 0, end - offset);
        return zero ? std::string_view(start, static_cast<const char*>(zero)) : std::string_view();
    }

private:
    const char* bytes_ = nullptr;
    std::size_t size_ = 0;
};

std::string Demangled(std::string_view name) {
    const std::string mangled(name);
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status), &std::free);
    return status == 0 && readable ? std::string(readable.get()) : mangled;
}

/// The full symbol table, which an unstripped build has, or else the exported symbols.
std::optional<Elf64_Shdr> SymbolTable(const MappedFile& file, const Elf64_Ehdr& header) {
    std::optional<Elf64_Shdr> found;
    for (std::uint16_t i = 0; i < header.e_shnum; ++i) {
        const auto section = file.Read<Elf64_Shdr>(header.e_shoff, i);
        if (!section) return std::nullopt;
        if (section->sh_type == SHT_SYMTAB) return section;
        if (section->sh_type == SHT_DYNSYM) found = section;
    }
    return found;
}

}  // namespace

void ListModules() {
    Lists& lists = TheLists();
    auto list = std::make_unique<ModuleList>();
    dl_iterate_phdr(&AddModule, list.get());
    const std::lock_guard lock(lists.listing);
    lists.current = list.get();
    lists.kept.push_back(std::move(list));
}

const std::vector<Module>* CurrentModules() {
    return TheLists().current.load();
}

std::vector<std::string> FunctionsAt(const std::string& path, const std::vector<std::uintptr_t>& offsets) {
    std::vector<std::string> names(offsets.size());
    const MappedFile file(path);
    const auto header = file.Read<Elf64_Ehdr>(0);
    if (!header || std::memcmp(header->e_ident, ELFMAG, SELFMAG) != 0 ||
        header->e_ident[EI_CLASS] != ELFCLASS64 || header->e_shentsize != sizeof(Elf64_Shdr))
        return names;
    const auto symbols = SymbolTable(file, *header);
    if (!symbols || symbols->sh_entsize != sizeof(Elf64_Sym)) return names;
    const auto strings = file.Read<Elf64_Shdr>(header->e_shoff, symbols->sh_link);
    if (!strings || symbols->sh_link >= header->e_shnum) return names;

    for (std::uint64_t i = 0; i < symbols->sh_size / sizeof(Elf64_Sym); ++i) {
        const auto symbol = file.Read<Elf64_Sym>(symbols->sh_offset, i);
        if (!symbol) break;
        const int type = ELF64_ST_TYPE(symbol->st_info);
        if ((type != STT_FUNC && type != STT_GNU_IFUNC) || symbol->st_shndx == SHN_UNDEF) continue;
        for (std::size_t at = 0; at < offsets.size(); ++at) {
            if (offsets[at] < symbol->st_value || offsets[at] - symbol->st_value >= symbol->st_size) continue;
            if (symbol->st_name >= strings->sh_size) continue;
            names[at] = Demangled(
                file.Text(strings->sh_offset + symbol->st_name, strings->sh_offset + strings->sh_size));
        }
    }
    return names;
}

}  // namespace platform
