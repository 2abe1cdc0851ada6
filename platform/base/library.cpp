#include "platform/base/library.h"

#include <dlfcn.h>

#include "platform/base/modules.h"

namespace platform {

LoadedLibrary::LoadedLibrary(const char* fileName) : handle_(dlopen(fileName, RTLD_NOW | RTLD_LOCAL)) {
    if (!handle_) error_ = dlerror();
    // So that a crash report can tell the frames of the library and of those that it brought.
    ListModules();
}

void* LoadedLibrary::Symbol(const char* name) {
    if (!handle_) return nullptr;
    void* found = dlsym(handle_, name);
    if (!found && error_.empty()) error_ = std::string(name) + " is missing";
    return found;
}

}  // namespace platform
