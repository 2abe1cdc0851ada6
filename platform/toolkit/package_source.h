#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/toolkit/blueprint.h"
#include "platform/toolkit/image.h"

/// A package as it is written: elements and attributes that know their file and line.
namespace platform {

class PackageSource;

/// Throws a `PackageError`.
[[noreturn]] void FailAt(std::string_view where, std::string_view problem);

/// One attribute. Its readers fail with its file and line.
struct Field {
    std::string name;
    std::string text;
    std::string where;
    /// Where the names in it are looked up; a style's fields keep the style's package.
    PackageSource* package = nullptr;

    [[noreturn]] void Fail(std::string_view problem) const;
    /// The same field with a part of its text.
    Field Part(std::string part) const;

    std::vector<std::string> Words() const;
    bool Flag() const;
    float Number() const;
    int WholeNumber() const;
    std::vector<float> Numbers(std::size_t fewest, std::size_t most) const;
    /// One number stands for both.
    Vec2 Pair() const;
    Insets Edges() const;
    Color Colour() const;
    /// "colour n n ...", with exactly that many numbers.
    std::pair<Color, std::vector<float>> ColourAndNumbers(std::size_t count) const;

    template <class T>
    T Choice(std::initializer_list<std::pair<std::string_view, T>> choices) const {
        std::string words;
        for (const auto& [word, value] : choices) {
            if (word == text) return value;
            words.append(words.empty() ? "" : ", ").append(word);
        }
        Fail("expected one of " + words);
    }
};

struct Element {
    std::string tag;
    std::string where;
    std::vector<Field> fields;
    std::vector<Element> children;

    /// Removes the field and returns it, so that what is left in the end is what nobody understood.
    std::optional<Field> Take(std::string_view name);
    /// Fails when it is missing.
    Field TakeRequired(std::string_view name);
    void RejectOtherFields() const;
    void RejectChildren() const;
};

/// The files of one package, and the items that have been made of them.
class PackageSource {
public:
    /// Reads the XML files of the folder at that resource path.
    explicit PackageSource(std::string path);

    const std::string& Name() const { return name_; }
    const std::string& Id() const { return id_; }
    /// One field for each package that it uses, holding that package's resource path.
    const std::vector<Field>& UsedPaths() const { return usedPaths_; }
    void Use(const Ref<PackageSource>& other) { used_.push_back(other); }

    /// Checks and prepares every component, once the used packages are there.
    void Compile();

    /// These look in this package only, and are empty when it has no such item.
    Ref<const Blueprint> OwnComponent(const std::string& name);
    Ref<const Blueprint> ComponentAt(std::string_view url) const;
    Picture OwnPicture(const std::string& name);

    /// These look up the name in a field, and fail when nothing has it.
    static Ref<const Blueprint> Component(const Field& field);
    static Picture PictureOf(const Field& field);
    /// Replaces the element's `style` with the fields that it stands for.
    static void ExpandStyles(Element& element, int depth = 0);

private:
    struct ComponentEntry {
        Element element;
        Ref<const Blueprint> blueprint;
        bool isStarted = false;
    };

    void ReadRoot(Element root);
    void Declare(Element element);
    /// The packages in which a name is looked for, in order; strips an address down to the name.
    std::vector<PackageSource*> Scope(std::string& name);

    std::string path_;
    std::string name_;
    std::string id_;
    std::vector<Field> usedPaths_;
    std::vector<Ref<PackageSource>> used_;
    std::map<std::string, Element> styles_;
    std::map<std::string, Insets> slices_;
    std::map<std::string, Picture> pictures_;
    std::map<std::string, ComponentEntry> components_;
};

inline constexpr std::string_view kAddressPrefix = "ui://";

/// Makes the blueprint of a `<component>` whose name has been taken from it.
Ref<const Blueprint> CompileComponent(const std::string& name, Element element, const PackageSource& package);

}  // namespace platform
