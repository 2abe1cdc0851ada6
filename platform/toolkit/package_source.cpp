/*
 * Reads a package's XML files into elements whose fields remember their file and line, and sorts
 * them by name into components, styles and picture slices. The constructor only reads and
 * declares; `Compile` may refer to other packages, so the used ones must be handed over before it.
 * Readers take fields out of an element, so whatever is left at the end is an unknown attribute.
 * Names are looked up from the package in which the field was written, then in the packages it
 * uses. Problems are thrown with their place by `FailAt`.
 */
#include "platform/toolkit/package_source.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <pugixml.hpp>

#include "platform/base/files.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/engine/device.h"
#include "platform/engine/resources.h"
#include "platform/toolkit/package.h"

namespace platform {
namespace {

constexpr std::size_t kIdLength = 8;
// Bounds the recursion of both `Convert` and `ExpandStyles`, so a style that includes itself ends
// in an error instead of exhausting the stack.
constexpr int kDeepestNesting = 32;
// Whole numbers up to this are exact in a float and fit an int, which `WholeNumber` relies on.
constexpr double kLargestNumber = 1e6;

/// Reads one XML file into elements.
class FileReader {
public:
    FileReader(std::string shownName, std::string text, PackageSource& package)
        : shownName_(std::move(shownName)), text_(std::move(text)), package_(package) {
        // The line ends are collected before parsing, which overwrites parts of the text in place.
        for (std::size_t i = 0; i < text_.size(); ++i) {
            if (text_[i] == '\n') lineEnds_.push_back(static_cast<std::ptrdiff_t>(i));
        }
    }

    Element Read() {
        // Parsed in place, the names point into the text, which tells their lines.
        pugi::xml_document document;
        const pugi::xml_parse_result result = document.load_buffer_inplace(
            text_.data(), text_.size(), pugi::parse_default, pugi::encoding_utf8);
        if (!result) FailAt(Where(result.offset), result.description());
        return Convert(document.document_element(), 0);
    }

private:
    std::string Where(std::ptrdiff_t offset) const {
        const auto line =
            std::lower_bound(lineEnds_.begin(), lineEnds_.end(), offset) - lineEnds_.begin() + 1;
        return shownName_ + ":" + std::to_string(line);
    }

    Element Convert(const pugi::xml_node& node, int depth) const {
        Element element{.tag = node.name(), .where = Where(node.offset_debug())};
        // Default parsing drops comments and blank text, so what remains besides elements is text.
        if (node.type() != pugi::node_element) FailAt(element.where, "text belongs in an attribute");
        if (depth > kDeepestNesting) FailAt(element.where, "elements are nested too deeply");
        for (const pugi::xml_attribute& attribute : node.attributes()) {
            // The name points into `text_`, so the difference of the two pointers is the
            // attribute's offset.
            Field field{attribute.name(), attribute.value(), Where(attribute.name() - text_.data()),
                        &package_};
            // Searches the attributes read so far. That `Take` also removes the match does not
            // matter, as `Fail` throws.
            if (element.Take(field.name)) field.Fail("given twice");
            element.fields.push_back(std::move(field));
        }
        for (const pugi::xml_node& child : node.children())
            element.children.push_back(Convert(child, depth + 1));
        return element;
    }

    std::string shownName_;
    std::string text_;
    PackageSource& package_;
    std::vector<std::ptrdiff_t> lineEnds_;
};

std::vector<std::filesystem::path> XmlFilesIn(const std::string& folder) {
    std::vector<std::filesystem::path> files;
    // With an error code, a missing folder gives an empty list instead of an exception, and the
    // constructor reports it.
    std::error_code noFolder;
    for (const auto& entry : std::filesystem::directory_iterator(folder, noFolder)) {
        if (entry.path().extension() == ".xml") files.push_back(entry.path());
    }
    // The order in which a folder lists its files is unspecified; sorting makes the order of
    // declarations, and so the error that comes first, the same everywhere.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

void FailAt(std::string_view where, std::string_view problem) {
    throw PackageError(Format("{0}: {1}", where, problem));
}

void Field::Fail(std::string_view problem) const {
    FailAt(where, Format("{0}=\"{1}\": {2}", name, text, problem));
}

// Keeps the name and place of the whole attribute, so an error quotes just the faulty word and
// still points to its line.
Field Field::Part(std::string part) const {
    return {name, std::move(part), where, package};
}

std::vector<std::string> Field::Words() const {
    std::vector<std::string> words = Split(text, ' ');
    // Drops the empty words that extra spaces leave behind.
    std::erase(words, "");
    return words;
}

bool Field::Flag() const {
    return Choice<bool>({{"true", true}, {"false", false}});
}

float Field::Number() const {
    const std::optional<double> number = ParseDouble(text);
    if (!number || std::abs(*number) > kLargestNumber) Fail("expected a number");
    return static_cast<float>(*number);
}

int Field::WholeNumber() const {
    const float number = Number();
    if (number < 0 || number != std::floor(number)) Fail("expected a whole number, 0 or more");
    return static_cast<int>(number);
}

std::vector<float> Field::Numbers(std::size_t fewest, std::size_t most) const {
    std::vector<float> numbers;
    // Each word is read as a part of its own, so a faulty number is reported by itself, before the
    // count is checked.
    for (std::string& word : Words()) numbers.push_back(Part(std::move(word)).Number());
    if (numbers.size() < fewest || numbers.size() > most) {
        Fail(fewest == most ? Format("expected {0} numbers", most)
                            : Format("expected {0} to {1} numbers", fewest, most));
    }
    return numbers;
}

Vec2 Field::Pair() const {
    const std::vector<float> numbers = Numbers(1, 2);
    // A single number serves for both: "4" gives 4 and 4, "4 6" gives 4 and 6.
    return {numbers.front(), numbers.back()};
}

Insets Field::Edges() const {
    const std::vector<float> n = Numbers(1, 4);
    if (n.size() == 3) Fail("expected 1, 2 or 4 numbers");
    // The remainder repeats what is there: "5" gives 5 four times, and "5 8" gives 5, 8, 5, 8.
    // Three numbers would repeat only the first, so they are refused.
    return {n[0], n[1 % n.size()], n[2 % n.size()], n[3 % n.size()]};
}

Color Field::Colour() const {
    const std::optional<Color> color = Color::Parse(text);
    if (!color) Fail("expected a colour such as #ffe45c");
    return *color;
}

std::pair<Color, std::vector<float>> Field::ColourAndNumbers(std::size_t count) const {
    std::vector<std::string> words = Words();
    if (words.size() != count + 1) Fail(Format("expected a colour and {0} number(s)", count));
    const Color color = Part(words.front()).Colour();
    words.erase(words.begin());
    // The words after the colour are joined again, so that `Numbers` reads and reports them as one
    // part.
    return {color, Part(Join(words, " ")).Numbers(count, count)};
}

// Removes the field it returns, so a second call for that name gives none and `RejectOtherFields`
// sees only what nobody asked for.
std::optional<Field> Element::Take(std::string_view name) {
    const auto found =
        std::find_if(fields.begin(), fields.end(), [&](const Field& f) { return f.name == name; });
    if (found == fields.end()) return std::nullopt;
    Field field = std::move(*found);
    fields.erase(found);
    return field;
}

Field Element::TakeRequired(std::string_view name) {
    std::optional<Field> field = Take(name);
    // An attribute that is there but empty counts as missing.
    if (!field || field->text.empty()) FailAt(where, Format("<{0}> needs the attribute {1}", tag, name));
    return std::move(*field);
}

// Works only after all known attributes have been taken.
void Element::RejectOtherFields() const {
    if (!fields.empty()) fields.front().Fail(Format("<{0}> has no such attribute", tag));
}

void Element::RejectChildren() const {
    if (children.empty()) return;
    FailAt(children.front().where, Format("<{0}> does not belong in <{1}>", children.front().tag, tag));
}

PackageSource::PackageSource(std::string path) : path_(std::move(path)), name_(Split(path_, '/').back()) {
    // A path that `IsContainedPath` refuses gives no files, and so the same error as a folder
    // without any.
    const auto files = IsContainedPath(path_) ? XmlFilesIn(Device::AssetsFolder() + "/" + path_)
                                              : std::vector<std::filesystem::path>();
    if (files.empty()) FailAt(path_, "there is no such UI package");
    for (const std::filesystem::path& file : files) {
        const std::string shownName = path_ + "/" + file.filename().string();
        std::optional<std::string> text = ReadFile(file);
        if (!text) FailAt(shownName, "the file cannot be read");
        // The fields get a pointer to this package, which `Scope` later starts from.
        ReadRoot(FileReader(shownName, std::move(*text), *this).Read());
    }
    // Checked after the last file, because any one of them may state the id.
    if (id_.empty())
        FailAt(path_ + "/" + files.front().filename().string() + ":1", "no file states the package's id");
}

void PackageSource::ReadRoot(Element root) {
    if (root.tag != "package") FailAt(root.where, "the root must be <package>");
    if (const std::optional<Field> id = root.Take("id")) {
        if (id->text.size() != kIdLength) id->Fail("an id has 8 characters");
        // Several files may state the id as long as they agree.
        if (!id_.empty() && id_ != id->text) id->Fail("another file states another id");
        id_ = id->text;
    }
    if (const std::optional<Field> uses = root.Take("uses")) {
        // Used packages are named relative to this one's folder: for "UI/G001_main" the name is
        // cut off, which leaves "UI/", so "Common" becomes "UI/Common".
        const std::string folder = path_.substr(0, path_.size() - name_.size());
        for (const std::string& used : uses->Words()) usedPaths_.push_back(uses->Part(folder + used));
    }
    root.RejectOtherFields();
    for (Element& element : root.children) Declare(std::move(element));
}

void PackageSource::Declare(Element element) {
    if (element.tag != "component" && element.tag != "style" && element.tag != "picture") {
        FailAt(element.where, Format("<{0}> does not belong in <package>", element.tag));
    }
    // Taken out before the element is moved into its map, and needed afterwards for the error
    // about duplicates.
    const Field name = element.TakeRequired("name");
    if (element.tag != "component") element.RejectChildren();

    bool isNew = false;
    if (element.tag == "component") {
        // `try_emplace` leaves an existing entry alone and reports it. Each kind has its own map,
        // so a component and a style may share a name.
        isNew = components_.try_emplace(name.text, ComponentEntry{std::move(element)}).second;
    } else if (element.tag == "style") {
        // A style's attributes are not checked here; they are merged into the elements that use
        // it.
        isNew = styles_.try_emplace(name.text, std::move(element)).second;
    } else {
        const std::optional<Field> slice = element.Take("slice");
        element.RejectOtherFields();
        // Slices are recorded without loading a texture; `OwnPicture` joins the two later.
        isNew = slices_.try_emplace(name.text, slice ? slice->Edges() : Insets{}).second;
    }
    if (!isNew) name.Fail("the package has that name twice");
}

void PackageSource::Compile() {
    for (const auto& [name, entry] : components_) OwnComponent(name);
    // A second loop, because `ComponentAt` reads the blueprint of every entry and so needs them
    // all compiled.
    for (const auto& [name, entry] : components_) {
        const Blueprint& blueprint = *entry.blueprint;
        // `ComponentAt` returns the first component with that address, so of two with the same
        // one, the later finds a blueprint other than its own.
        if (!blueprint.url.empty() && ComponentAt(blueprint.url) != entry.blueprint) {
            FailAt(blueprint.where, "another component has the same id");
        }
    }
}

// Compiles a component when it is first asked for and keeps the result, so components can refer to
// each other whatever their order in the files.
Ref<const Blueprint> PackageSource::OwnComponent(const std::string& name) {
    const auto found = components_.find(name);
    if (found == components_.end()) return nullptr;
    ComponentEntry& entry = found->second;
    if (!entry.blueprint) {
        const std::string where = entry.element.where;
        // Started but without a blueprint means it was asked for again during its own compilation,
        // as when A contains B and B contains A.
        if (std::exchange(entry.isStarted, true)) FailAt(where, Format("\"{0}\" contains itself", name));
        // The element is moved out, but its place stays behind for the error above.
        entry.blueprint = CompileComponent(name, std::exchange(entry.element, {.where = where}), *this);
    }
    return entry.blueprint;
}

Ref<const Blueprint> PackageSource::ComponentAt(std::string_view url) const {
    for (const auto& [name, entry] : components_) {
        if (entry.blueprint->url == url) return entry.blueprint;
    }
    return nullptr;
}

Picture PackageSource::OwnPicture(const std::string& name) {
    if (const auto known = pictures_.find(name); known != pictures_.end()) return known->second;
    const auto slices = slices_.find(name);
    // A picture needs no declaration; without one it simply has no slices.
    const Picture picture{Resources::Load<Texture>(path_ + "/" + name),
                          slices == slices_.end() ? Insets{} : slices->second};
    // A picture without a texture is remembered too, so a failed load is not tried again.
    return pictures_[name] = picture;
}

// Lists this package and all it uses, directly or through others, nearest first, and may shorten
// `name`, so callers must use the name as it is after the call.
std::vector<PackageSource*> PackageSource::Scope(std::string& name) {
    std::vector<PackageSource*> scope{this};
    // The list grows during the loop, hence the index. If A uses B and C and both use D, the
    // result is A, B, C, D, each once.
    for (std::size_t i = 0; i < scope.size(); ++i) {
        for (const Ref<PackageSource>& used : scope[i]->used_) {
            if (std::count(scope.begin(), scope.end(), used.Get()) == 0) scope.push_back(used.Get());
        }
    }
    if (name.starts_with(kAddressPrefix)) {
        const std::vector<std::string> parts = Split(name.substr(kAddressPrefix.size()), '/');
        std::erase_if(scope, [&](const PackageSource* package) { return package->name_ != parts.front(); });
        name = parts.back();
    }
    return scope;
}

Ref<const Blueprint> PackageSource::Component(const Field& field) {
    std::string name = field.text;
    // Starts from the field's package rather than this one, so a name that came in with a style
    // means what it means where the style was written.
    for (PackageSource* package : field.package->Scope(name)) {
        if (Ref<const Blueprint> blueprint = package->OwnComponent(name)) return blueprint;
    }
    field.Fail("there is no such component");
}

Picture PackageSource::PictureOf(const Field& field) {
    // Empty text is a valid way to ask for no picture; a name that finds nothing is an error.
    if (field.text.empty()) return {};
    // A slash without the prefix marks a resource path, which is loaded directly and without
    // slices.
    if (Contains(field.text, "/") && !field.text.starts_with(kAddressPrefix)) {
        if (Ref<Texture> texture = Resources::Load<Texture>(field.text)) return {std::move(texture)};
    } else {
        std::string name = field.text;
        for (PackageSource* package : field.package->Scope(name)) {
            if (Picture picture = package->OwnPicture(name); picture.texture) return picture;
        }
    }
    field.Fail("there is no such picture");
}

void PackageSource::ExpandStyles(Element& element, int depth) {
    const std::optional<Field> field = element.Take("style");
    if (!field) return;
    // Each style within a style adds one to the depth, so a circle gets here after a fixed number
    // of steps.
    if (depth > kDeepestNesting) field->Fail("the style includes itself");

    // Last to first, so that whatever is there already wins.
    const std::vector<std::string> names = field->Words();
    // For "a b", b is merged first and a then adds only what is missing, so b wins over a, and the
    // element's own attributes win over both.
    for (auto word = names.rbegin(); word != names.rend(); ++word) {
        // `Scope` may change the name, so it gets a copy and the error can still quote the word as
        // written.
        std::string name = *word;
        const std::vector<PackageSource*> scope = field->package->Scope(name);
        const auto owner = std::find_if(scope.begin(), scope.end(), [&](const PackageSource* package) {
            return package->styles_.contains(name);
        });
        if (owner == scope.end()) field->Part(*word).Fail("there is no such style");

        // A copy, since the merging takes fields out and the declared style must stay whole for
        // other elements.
        Element style = (*owner)->styles_.at(name);
        // The styles it includes are merged before it is, so its own attributes win over theirs.
        ExpandStyles(style, depth + 1);
        // Dropping the fields that the element has already keeps each name unique, which `Take`
        // depends on, as it removes only the first match.
        for (const Field& own : element.fields) style.Take(own.name);
        element.fields.insert(element.fields.begin(), style.fields.begin(), style.fields.end());
    }
}

}  // namespace platform
