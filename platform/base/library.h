#pragma once

#include <string>

namespace platform {

/// A shared library loaded while the program runs, for one that brings many libraries of its own, which the
/// start should not wait for. It stays loaded for good.
class LoadedLibrary {
public:
    explicit LoadedLibrary(const char* fileName);

    /// Sets `function` to the library's function of that name, or marks the library as lacking it.
    template <class Function>
    void Find(Function& function, const char* name) {
        function = reinterpret_cast<Function>(Symbol(name));
    }

    /// Loaded, with every function that was looked for.
    bool IsWhole() const { return error_.empty(); }
    /// Why it is not whole.
    const std::string& Error() const { return error_; }

private:
    void* Symbol(const char* name);

    void* handle_ = nullptr;
    std::string error_;
};

}  // namespace platform
