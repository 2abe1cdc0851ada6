#pragma once

#include <string_view>
#include <vector>

#include "platform/toolkit/container.h"

namespace platform {

class PageRules;
struct Blueprint;

/// The plain component: children, controllers and transitions.
///
/// A child's index is only its number. Children of a package are drawn in the order of their document, and an
/// index that the package leaves unused holds an empty handle.
class Panel : public Container {
public:
    ~Panel() override;

    int ChildCount() const { return static_cast<int>(children_.size()); }
    /// By index, so some may be empty.
    const std::vector<Ref<Widget>>& Children() const { return children_; }
    /// Throws for an index outside the children.
    Ref<Widget> ChildAt(int index) const;
    /// Empty when there is no such child.
    Ref<Widget> FindChild(std::string_view childName) const;
    /// `Child<Button>("btn_close")`; throws, naming the child, when there is none of that kind.
    template <class T = Widget>
    Ref<T> Child(std::string_view childName) const {
        Ref<T> child = FindChild(childName).template As<T>();
        if (!child) ThrowNoChild(childName);
        return child;
    }
    /// -1 when it is no child of this panel.
    int IndexOf(const Ref<Widget>& child) const;

    /// Takes it from its former parent and puts it last, in front of the others.
    void AddChild(const Ref<Widget>& child);
    /// Puts it just behind the child that has that index now; at index 0, behind all. A child from this
    /// panel's package returns to its own place and group instead. An index beyond the children counts as
    /// their end.
    void AddChildAt(const Ref<Widget>& child, int index);
    /// Does nothing when it is no child of this panel.
    void RemoveChild(const Ref<Widget>& child);
    /// Removes and disposes every child.
    void ClearChildren();

    /// These throw for an index outside their list.
    Ref<Controller> ControllerAt(int index) const;
    Ref<Transition> TransitionAt(int index) const;
    /// These are empty when there is none of that name.
    Ref<Controller> FindController(std::string_view controllerName) const;
    Ref<Transition> FindTransition(std::string_view transitionName) const;

    std::optional<Vec2> NaturalSize() const override;

protected:
    /// The last step of building an item of a package: its controllers, children and transitions are
    /// complete.
    virtual void OnConstructed() {}
    /// Before `OnConstructed`, for the toolkit's own kinds.
    virtual void OnAssembled() {}
    void OnDisposed() override;

private:
    friend class Assembler;

    [[noreturn]] void ThrowNoChild(std::string_view childName) const;
    /// Takes it from its former parent; false when it cannot be a child any more.
    bool Claim(const Ref<Widget>& child);
    void Adopt(const Ref<Widget>& child, int index, Container& holder, std::size_t place);
    /// The place in the stack just behind the child of that index, or behind its outermost group.
    std::size_t PlaceBehind(int index) const;
    /// For a child of the package: it gets exactly `index` and goes in front of `holder`'s stack.
    void Install(const Ref<Widget>& child, int index, Container& holder);

    std::vector<Ref<Widget>> children_;
    std::vector<Ref<Controller>> controllers_;
    std::vector<Ref<Transition>> transitions_;
    Ref<PageRules> pageRules_;
    Ref<const Blueprint> blueprint_;
};

/// A layer of the stage, as large as the root. Touches pass through wherever its children let them.
class Window : public Panel {
public:
    /// Windows of a higher order lie in front. Read when the window is shown.
    int sortingOrder = 0;

    /// Puts it on the stage's root.
    void Show();
};

}  // namespace platform
