#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

/// A program or shared library mapped into the process.
struct Module {
    /// The addresses that its segments cover.
    std::uintptr_t start = 0;
    std::uintptr_t end = 0;
    /// What its addresses are offset by: an address less this is the one that its file and addr2line know.
    std::uintptr_t bias = 0;
    std::string path;
};

/// Lists the modules again, as after loading a library. It takes the dynamic loader's lock, so a signal
/// handler reads `CurrentModules` instead.
void ListModules();

/// The latest list, or null before the first. Takes no lock and allocates nothing, and a list once returned
/// stays whole and valid for good, so a signal handler on any thread may read it.
const std::vector<Module>* CurrentModules();

/// The function that holds each offset of the module's file, demangled, from its symbol table; "" for an
/// offset that none holds, or for each when the file is no ELF file that can be read.
std::vector<std::string> FunctionsAt(const std::string& path, const std::vector<std::uintptr_t>& offsets);

}  // namespace platform
