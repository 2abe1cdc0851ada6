#include "platform/base/library.h"

#include <dlfcn.h>

namespace platform {

LoadedLibrary::LoadedLibrary(const char* fileName) : handle_(dlopen(fileName, RTLD_NOW | RTLD_LOCAL)) {
    if (!handle_) error_ = dlerror();
}

void* LoadedLibrary::Symbol(const char* name) {
    if (!handle_) return nullptr;
    void* found = dlsym(handle_, name);
    if (!found && error_.empty()) error_ = std::string(name) + " is missing";
    return found;
}

}  // namespace platform
