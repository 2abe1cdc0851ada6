#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/json.h"
#include "platform/base/process.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_object.h"

namespace platform {

/// A tree of scene objects described in JSON. Every member is optional:
///
///     {"name": "card", "active": true, "layer": "UI", "tag": "", "position": [0, 1], "rotation": [0, 0, 45],
///      "scale": [1, 1, 1], "components": [{"type": "ScratchComponent", "radius": 60, "bg": "frame/bg"}],
///      "children": [{"name": "frame", "children": [...]}]}
///
/// An object with `"extends": "prefab/other"` starts as that template, and adds its own members.
class ObjectTemplate : public Asset {
public:
    static constexpr std::string_view kExtensions = ".json";
    static Ref<ObjectTemplate> Decode(const Bytes& file);
    /// Whether the text is a JSON object with components or children.
    static bool IsDescribedBy(std::string_view text);

    explicit ObjectTemplate(Json description) : description_(std::move(description)) {}

    /// Builds a new copy. All its components have read their fields before the first is attached, children
    /// before their parents. Throws, leaving nothing behind, when the description is faulty.
    Ref<SceneObject> Instantiate(const Ref<SceneObject>& parent = {}, bool keepWorldPlacement = false) const;

private:
    struct Part;
    static void Build(SceneObject& object, const Json& description, std::vector<Part>& parts, int depth);

    Json description_;
};

/// One component's entry in a template. An absent member leaves the field as it is; one of the wrong shape
/// throws.
class TemplateFields {
public:
    TemplateFields(const Json& entry, SceneObject& object) : entry_(entry), object_(object) {}

    void Read(std::string_view key, bool& field) const;
    void Read(std::string_view key, int& field) const;
    void Read(std::string_view key, float& field) const;
    void Read(std::string_view key, std::string& field) const;
    /// Arrays of numbers; a missing z keeps its value.
    void Read(std::string_view key, Vec2& field) const;
    void Read(std::string_view key, Vec3& field) const;
    /// "#rrggbb" or "#rrggbbaa".
    void Read(std::string_view key, Color& field) const;

    /// The member is a resource path.
    template <class T>
    void ReadAsset(std::string_view key, Ref<T>& field) const {
        if (!Has(key)) return;
        field = Resources::Load<T>(StringAt(key));
        if (!field) Fail(key, "names a missing asset");
    }

    /// The member is the path of a descendant ("" for the component's own object) that carries a `T`.
    template <class T>
    void ReadLink(std::string_view key, Ref<T>& field) const {
        if (!Has(key)) return;
        const Ref<SceneObject> target = object_.Find(StringAt(key));
        field = target ? target->GetComponent<T>() : Ref<T>();
        if (!field) Fail(key, "names no object with such a component");
    }

    bool Has(std::string_view key) const;
    const Json& Entry() const { return entry_; }

private:
    std::string StringAt(std::string_view key) const;
    [[noreturn]] void Fail(std::string_view key, std::string_view problem) const;

    const Json& entry_;
    SceneObject& object_;
};

/// The component types that templates may name. The platform's own are there from the start.
class ComponentTypes : public ProcessWide<ComponentTypes> {
public:
    ComponentTypes();

    template <class T>
    void Register(std::string name) {
        factories_[std::move(name)] = []() -> Ref<Component> { return Make<T>(); };
    }

    /// Throws for an unknown name.
    Ref<Component> Create(const std::string& name) const;

private:
    std::map<std::string, Ref<Component> (*)()> factories_;
};

}  // namespace platform
