/*
 * Turns JSON descriptions into trees of scene objects in two passes. `Build` walks a description
 * recursively, creates the objects and components, and lists each component beside its JSON entry.
 * `Instantiate` lets the components read those entries only once the whole tree stands, and
 * attaches them last. Typed reading goes through `TemplateFields`, whose complaints travel as
 * exceptions up to `Instantiate`, which finishes the half-built root and rethrows them with the
 * template's name in front.
 */
#include "platform/engine/object_template.h"

#include <stdexcept>

#include "platform/animation/animator.h"
#include "platform/animation/particles.h"
#include "platform/animation/skeleton.h"
#include "platform/engine/canvas.h"
#include "platform/engine/sound.h"
#include "platform/engine/world_pointer.h"
#include "platform/gui/log_viewer.h"

namespace platform {
namespace {

// Children and `extends` steps both count towards the depth. The root is at 0, so depth 64 is
// still built and 65 throws, which ends the recursion of a template that extends itself.
constexpr int kDeepestNesting = 64;

const Json::Array& ListAt(const Json& object, std::string_view key) {
    static const Json::Array kNone;
    const Json* list = object.Find(key);
    return list ? list->AsArray() : kNone;
}

}  // namespace

// A component and the JSON it will read in the second pass. `entry` points into a description
// owned by a template, so it must not outlive that template.
struct ObjectTemplate::Part {
    Ref<Component> component;
    const Json* entry;
};

Ref<ObjectTemplate> ObjectTemplate::Decode(const Bytes& file) {
    Json description = Json::Parse(TextOf(file));
    if (!description.IsObject()) throw JsonError("a template is a JSON object");
    return Make<ObjectTemplate>(std::move(description));
}

// Text that does not parse gives false instead of an exception.
bool ObjectTemplate::IsDescribedBy(std::string_view text) {
    try {
        const Json description = Json::Parse(text);
        return description.Find("components") || description.Find("children");
    } catch (const JsonError&) {
        return false;
    }
}

void ObjectTemplate::Build(SceneObject& object, const Json& description, std::vector<Part>& parts,
                           int depth) {
    if (depth > kDeepestNesting) throw std::runtime_error("it is nested too deeply, or extends itself");
    const TemplateFields fields(description, object);
    // The resources keep the base, and so the entries that `parts` points to.
    Ref<ObjectTemplate> base;
    fields.ReadAsset("extends", base);
    // The base is built into the same object first. Members read below therefore override its
    // values, while children and components are added to its own: a base with two children and a
    // description with one give three.
    if (base) Build(object, base->description_, parts, depth + 1);

    std::string layerName;
    fields.Read("name", object.name);
    fields.Read("active", object.active_);
    fields.Read("tag", object.tag);
    fields.Read("layer", layerName);
    fields.Read("position", object.transform.localPosition);
    fields.Read("rotation", object.transform.localEulerAngles);
    fields.Read("scale", object.transform.localScale);
    // Looked up only when the member is present, so that an absent one keeps the base's layer. A
    // negative result means that the name is unknown.
    if (fields.Has("layer")) object.layer = Layers::Find(layerName);
    if (object.layer < 0) throw std::runtime_error("there is no layer '" + layerName + "'");

    for (const Json& childDescription : ListAt(description, "children")) {
        const Ref<SceneObject> child = SceneObject::Create("");
        child->SetParent(RefOf(&object));
        // Within one description the children come before the object's own components in `parts`,
        // and that is the order of reading and attaching: for a card holding a frame, first the
        // frame's components, then the card's.
        Build(*child, childDescription, parts, depth + 1);
    }
    for (const Json& entry : ListAt(description, "components")) {
        parts.push_back({ComponentTypes::Get().Create(entry["type"].AsString()), &entry});
        object.Adopt(parts.back().component);
    }
}

Ref<SceneObject> ObjectTemplate::Instantiate(const Ref<SceneObject>& parent, bool keepWorldPlacement) const {
    const Ref<SceneObject> root = SceneObject::Create(name);
    std::vector<Part> parts;
    try {
        Build(*root, description_, parts, 0);
        for (const auto& [component, entry] : parts) {
            const TemplateFields fields(*entry, *component->Owner());
            fields.Read("enabled", component->enabled_);
            component->ReadTemplate(fields);
        }
        // The parent comes after all reading, so a tree with a faulty field is never hung below
        // it.
        if (parent) root->SetParent(parent, keepWorldPlacement);
    } catch (const std::exception& error) {
        root->Finish();
        throw std::runtime_error(Format("the template '{0}' is faulty: {1}", name, error.what()));
    }
    for (const Part& part : parts) part.component->Attach();
    return root;
}

bool TemplateFields::Has(std::string_view key) const {
    return entry_.Find(key) != nullptr;
}

void TemplateFields::Read(std::string_view key, bool& field) const {
    if (!Has(key)) return;
    if (!entry_[key].IsBool()) Fail(key, "is neither true nor false");
    field = entry_[key].AsBool();
}

void TemplateFields::Read(std::string_view key, int& field) const {
    if (!Has(key)) return;
    if (!entry_[key].IsInteger()) Fail(key, "is no whole number");
    field = entry_[key].AsInt();
}

void TemplateFields::Read(std::string_view key, float& field) const {
    if (!Has(key)) return;
    if (!entry_[key].IsNumber()) Fail(key, "is no number");
    field = entry_[key].AsFloat();
}

void TemplateFields::Read(std::string_view key, std::string& field) const {
    if (Has(key)) field = StringAt(key);
}

// Goes through the three-number reader, so [3, 4, 5] is accepted and gives (3, 4). Without the
// member, `wide` hands the old values back.
void TemplateFields::Read(std::string_view key, Vec2& field) const {
    Vec3 wide = Vec3::From(field);
    Read(key, wide);
    field = wide.XY();
}

void TemplateFields::Read(std::string_view key, Vec3& field) const {
    if (!Has(key)) return;
    // Anything but an array counts as length 0 and fails the same check.
    const std::size_t count = entry_[key].IsArray() ? entry_[key].AsArray().size() : 0;
    if (count != 2 && count != 3) Fail(key, "is no list of two or three numbers");
    const Json::Array& numbers = entry_[key].AsArray();
    // [0, 1] read into a field whose z is 5 gives (0, 1, 5).
    field = {numbers[0].AsFloat(), numbers[1].AsFloat(), count == 3 ? numbers[2].AsFloat() : field.z};
}

void TemplateFields::Read(std::string_view key, Color& field) const {
    if (!Has(key)) return;
    const std::optional<Color> color = Color::Parse(StringAt(key));
    if (!color) Fail(key, "is no colour");
    field = *color;
}

// The member must be present: the callers check `Has` first.
std::string TemplateFields::StringAt(std::string_view key) const {
    if (!entry_[key].IsString()) Fail(key, "is no text");
    return entry_[key].AsString();
}

// A text in a number field gives, for instance: "radius": "wide" on 'card' is no number.
void TemplateFields::Fail(std::string_view key, std::string_view problem) const {
    throw std::runtime_error(
        Format("\"{0}\": {1} on '{2}' {3}", key, entry_[key].Dump(), object_.name, problem));
}

// The names are what a template writes as "type", so changing one breaks the templates that use
// it. Registering a name again replaces its factory.
ComponentTypes::ComponentTypes() {
    Register<Animator>("Animator");
    Register<AudioSource>("AudioSource");
    Register<Camera>("Camera");
    Register<Canvas>("Canvas");
    Register<CanvasPicture>("CanvasPicture");
    Register<CanvasRawPicture>("CanvasRawPicture");
    Register<CanvasScaler>("CanvasScaler");
    Register<CanvasSkeleton>("CanvasSkeleton");
    Register<CanvasText>("CanvasText");
    Register<LogViewer>("LogViewer");
    Register<ParticleEmitter>("ParticleEmitter");
    Register<WorldPointerRouter>("WorldPointerRouter");
    Register<PointerSource>("PointerSource");
    Register<RectLayout>("RectLayout");
    Register<Skeleton>("Skeleton");
    Register<SpriteRenderer>("SpriteRenderer");
}

Ref<Component> ComponentTypes::Create(const std::string& name) const {
    const auto factory = factories_.find(name);
    if (factory == factories_.end())
        throw std::runtime_error("no component type '" + name + "' is registered");
    return factory->second();
}

}  // namespace platform
