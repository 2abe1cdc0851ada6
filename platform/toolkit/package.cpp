/*
 * Keeps one process-wide table of loaded packages and one of widget classes, and answers lookups
 * in them. Loading a package first loads the ones it uses, then compiles it and only then enters
 * it in the table, so lookups find compiled packages only. Removing the packages leaves the widget
 * classes registered for those loaded later.
 */
#include "platform/toolkit/package.h"

#include <algorithm>
#include <map>

#include "platform/base/format.h"
#include "platform/base/process.h"
#include "platform/base/text.h"
#include "platform/engine/resources.h"
#include "platform/toolkit/package_source.h"

namespace platform {
namespace {

struct Registry : ProcessWide<Registry> {
    // The transparent comparison lets a `string_view` be looked up without building a string.
    std::map<std::string, Ref<PackageSource>, std::less<>> packages;
    std::map<std::string, WidgetFactory::Creator, std::less<>> creators;
};

Ref<PackageSource> FindPackage(std::string_view name) {
    const auto& packages = Registry::Get().packages;
    const auto found = packages.find(name);
    return found == packages.end() ? nullptr : found->second;
}

/// `users` are the paths of the packages that wait for this one.
Ref<PackageSource> Load(const std::string& path, std::vector<std::string> users) {
    // Packages are known by the last segment of their path alone, so that segment decides whether
    // one is loaded.
    if (Ref<PackageSource> loaded = FindPackage(Split(path, '/').back())) return loaded;

    const Ref<PackageSource> package = Make<PackageSource>(path);
    // The list is passed by value, so each branch has its own chain: when A uses B and C and both
    // use D, D is no cycle. The package's own path is in it, so using itself fails too.
    users.push_back(path);
    for (const Field& used : package->UsedPaths()) {
        if (std::count(users.begin(), users.end(), used.text) > 0) used.Fail("the packages use each other");
        package->Use(Load(used.text, users));
    }
    package->Compile();
    // Reached only when nothing has thrown. After a failure this package is not entered, but used
    // packages that finished loading stay.
    return Registry::Get().packages[package->Name()] = package;
}

/// The package and the item's name in "ui://package/item"; no package for any other text.
std::pair<Ref<PackageSource>, std::string> ReadNamedAddress(std::string_view url) {
    if (!url.starts_with(kAddressPrefix)) return {};
    const std::vector<std::string> parts = Split(url.substr(kAddressPrefix.size()), '/');
    if (parts.size() != 2) return {};
    return {FindPackage(parts[0]), parts[1]};
}

}  // namespace

void Package::Add(std::string_view path) {
    Load(std::string(path), {});
}

bool Package::IsLoaded(std::string_view packageName) {
    return FindPackage(packageName) != nullptr;
}

void Package::RemoveAll() {
    Registry::Get().packages.clear();
}

Ref<Widget> Package::Create(std::string_view packageName, std::string_view itemName) {
    const Ref<PackageSource> package = FindPackage(packageName);
    // Looks only at the package's own components, not at those of the packages it uses.
    const Ref<const Blueprint> blueprint = package ? package->OwnComponent(std::string(itemName)) : nullptr;
    return blueprint ? Assemble(blueprint) : nullptr;
}

std::optional<std::string> Package::ItemURL(std::string_view packageName, std::string_view itemName) {
    const Ref<PackageSource> package = FindPackage(packageName);
    const std::string item(itemName);
    // Asking for a picture loads its texture, so that comes only after no component has the name.
    if (!package || (!package->OwnComponent(item) && !package->OwnPicture(item).texture)) return std::nullopt;
    return Format("{0}{1}/{2}", kAddressPrefix, packageName, itemName);
}

Picture Package::FindPicture(std::string_view url) {
    // Text without the prefix is a resource path, and a picture found that way has no slices.
    if (!url.starts_with(kAddressPrefix)) return {Resources::Load<Texture>(url)};
    const auto [package, item] = ReadNamedAddress(url);
    return package ? package->OwnPicture(item) : Picture{};
}

void WidgetFactory::Register(std::string_view url, Creator creator) {
    if (url.empty()) throw std::invalid_argument("A widget class needs an item address");
    Registry::Get().creators.insert_or_assign(std::string(url), creator);
}

WidgetFactory::Creator WidgetFactory::Find(std::string_view url) {
    const auto& creators = Registry::Get().creators;
    const auto found = creators.find(url);
    return found == creators.end() ? nullptr : found->second;
}

}  // namespace platform
