#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/base/ref.h"
#include "platform/toolkit/panel.h"

namespace platform {

struct Picture;

/// A package is missing or faulty. The message begins with the file and the line.
class PackageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The loaded UI packages; assets/ui/README.md describes their files. An item's address is "ui://", the
/// package's id and the item's id, or "ui://package/item" by their names.
class Package {
public:
    /// Reads the folder of that resource path ("UI/G001_main") and the packages it uses, unless it is loaded
    /// already. The last segment is the package's name. Throws `PackageError`.
    static void Add(std::string_view path);
    static bool IsLoaded(std::string_view packageName);
    /// Widgets that were built already go on working.
    static void RemoveAll();

    /// Builds a component, as its registered class if it has one. Empty when the package is not loaded or has
    /// no such component.
    static Ref<Widget> Create(std::string_view packageName, std::string_view itemName);

    /// The address of a component or picture, when the package is loaded and has one of that name.
    static std::optional<std::string> ItemURL(std::string_view packageName, std::string_view itemName);
    /// By its address or resource path; without a texture when there is none.
    static Picture FindPicture(std::string_view url);
};

/// Says which class is built for a component, whether its package is loaded before or after.
class WidgetFactory {
public:
    using Creator = Ref<Panel> (*)();

    /// `url` is the address by ids. Registering it again replaces the class; an empty one throws.
    template <class T>
    static void Register(std::string_view url) {
        Register(url, []() -> Ref<Panel> { return Make<T>(); });
    }
    static void Register(std::string_view url, Creator creator);

    /// Null when no class is registered.
    static Creator Find(std::string_view url);
};

}  // namespace platform
