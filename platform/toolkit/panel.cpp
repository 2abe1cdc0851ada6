/*
 * Keeps a panel's widgets in two orders that can differ: the child list, which gives the indices,
 * and the drawing stacks, which belong to the panel or to a group inside it. Adding goes through
 * Claim, which detaches the widget from its former parent, and then Adopt, which enters it in both
 * orders. Installed children also remember their stack and rank, so that they can return to their
 * place later. Window::Show takes the same path to sort itself among the root's children.
 */
#include "platform/toolkit/panel.h"

#include <algorithm>
#include <stdexcept>

#include "platform/base/format.h"
#include "platform/toolkit/blueprint.h"
#include "platform/toolkit/controller.h"
#include "platform/toolkit/stage.h"
#include "platform/toolkit/transition.h"

namespace platform {
namespace {

template <class T>
const Ref<T>& At(const std::vector<Ref<T>>& items, int index, std::string_view what, const Panel& panel) {
    if (index < 0 || index >= std::ssize(items)) {
        throw std::out_of_range(Format("\"{0}\" has no {1} at index {2}", panel.name, what, index));
    }
    return items[index];
}

}  // namespace

// Handles elsewhere can keep a child alive longer than the panel, so its link back is cleared.
Panel::~Panel() {
    for (const Ref<Widget>& child : children_) {
        if (child) child->parent_ = nullptr;
    }
}

Ref<Widget> Panel::ChildAt(int index) const {
    return At(children_, index, "child", *this);
}

Ref<Widget> Panel::FindChild(std::string_view childName) const {
    for (const Ref<Widget>& child : children_) {
        if (child && child->name == childName) return child;
    }
    return nullptr;
}

void Panel::ThrowNoChild(std::string_view childName) const {
    throw std::runtime_error(Format("\"{0}\" has no child \"{1}\" of the expected kind", name, childName));
}

int Panel::IndexOf(const Ref<Widget>& child) const {
    // Decides membership by the parent link; the search below would give the child count, not -1,
    // for a widget that is not listed.
    if (!child || child->parent_ != this) return -1;
    return static_cast<int>(std::find(children_.begin(), children_.end(), child) - children_.begin());
}

void Panel::AddChild(const Ref<Widget>& child) {
    // The argument may be an element of the very list that claiming it changes.
    const Ref<Widget> added = child;
    if (Claim(added)) Adopt(added, ChildCount(), *this, Stack().size());
}

void Panel::AddChildAt(const Ref<Widget>& child, int index) {
    const Ref<Widget> added = child;
    if (!Claim(added)) return;
    // Clamped only after Claim, which shortens the list when the child was already here: moving A
    // to index 2 in A B C leaves B C, and then gives B C A.
    index = std::clamp(index, 0, ChildCount());

    const Ref<Container> home = added->home_.Lock();
    // Without a living home in this panel or directly under it, the index decides the drawing
    // place too.
    if (!home || (home.Get() != this && home->parent_ != this)) {
        Adopt(added, index, *this, index == 0 ? 0 : PlaceBehind(index));
        return;
    }
    // Goes behind the first sibling from the same home with a higher rank: rank 2 returning to
    // ranks 0, 1, 3 lands before 3. Widgets without that home are passed over, and with no higher
    // rank it goes to the front.
    const auto next = std::find_if(home->stack_.begin(), home->stack_.end(), [&](const Ref<Widget>& other) {
        return other->home_ == added->home_ && other->rank_ > added->rank_;
    });
    Adopt(added, index, *home, next - home->stack_.begin());
}

bool Panel::Claim(const Ref<Widget>& child) {
    // Walks up the holders before anything is detached, so a refused child keeps its old place.
    for (const Widget* above = this; above; above = above->holder_) {
        if (above == &*child) throw std::invalid_argument(Format("\"{0}\" cannot hold itself", child->name));
    }
    child->RemoveFromParent();
    return !child->IsDestroyed();
}

void Panel::Adopt(const Ref<Widget>& child, int index, Container& holder, std::size_t place) {
    children_.insert(children_.begin() + index, child);
    child->parent_ = this;
    holder.Hold(child, place);
}

std::size_t Panel::PlaceBehind(int index) const {
    // Skips empty slots, then climbs from the child found to the widget that lies directly in this
    // stack. With stack A, G and a child B inside group G, the place for B's index is 1, behind
    // the whole group. When no child follows, the result is the end of the stack.
    const auto next = std::find_if(children_.begin() + index, children_.end(),
                                   [](const Ref<Widget>& child) { return child != nullptr; });
    const Widget* outermost = next == children_.end() ? nullptr : next->Get();
    while (outermost && outermost->holder_ != this) outermost = outermost->holder_;
    const auto place = std::find_if(stack_.begin(), stack_.end(),
                                    [&](const Ref<Widget>& held) { return held.Get() == outermost; });
    return place - stack_.begin();
}

void Panel::Install(const Ref<Widget>& child, int index, Container& holder) {
    // Indices may arrive in any order; installing index 3 into an empty panel makes four slots,
    // three of them empty.
    if (index >= ChildCount()) children_.resize(index + 1);
    children_[index] = child;
    child->parent_ = this;
    child->home_ = &holder;
    // Read before Hold makes the stack longer, so the first child held gets rank 0.
    child->rank_ = static_cast<int>(holder.stack_.size());
    holder.Hold(child, holder.stack_.size());
}

void Panel::RemoveChild(const Ref<Widget>& child) {
    // This handle keeps the widget alive once its list entry is erased, even if the argument was
    // that entry.
    const Ref<Widget> removed = child;
    const int index = IndexOf(removed);
    if (index < 0) return;
    children_.erase(children_.begin() + index);
    removed->parent_ = nullptr;
    if (removed->holder_) removed->holder_->Release(*removed);
}

void Panel::ClearChildren() {
    // Goes over a copy because RemoveChild erases from the list; empty slots stay behind until the
    // final clear.
    for (const Ref<Widget>& child : std::vector(children_)) {
        RemoveChild(child);
        if (child) child->Dispose();
    }
    children_.clear();
}

Ref<Controller> Panel::ControllerAt(int index) const {
    return At(controllers_, index, "controller", *this);
}

Ref<Transition> Panel::TransitionAt(int index) const {
    return At(transitions_, index, "transition", *this);
}

Ref<Controller> Panel::FindController(std::string_view controllerName) const {
    for (const Ref<Controller>& controller : controllers_) {
        if (controller->name == controllerName) return controller;
    }
    return nullptr;
}

Ref<Transition> Panel::FindTransition(std::string_view transitionName) const {
    for (const Ref<Transition>& transition : transitions_) {
        if (transition->Name() == transitionName) return transition;
    }
    return nullptr;
}

std::optional<Vec2> Panel::NaturalSize() const {
    return blueprint_ ? std::optional(blueprint_->size) : std::nullopt;
}

void Panel::OnDisposed() {
    for (const Ref<Transition>& transition : transitions_) transition->Dispose();
    for (const Ref<Controller>& controller : controllers_) controller->onChanged.Clear();
    for (const Ref<Widget>& child : std::vector(children_)) {
        if (child && !child->IsDestroyed()) child->Retire();
    }
}

void Window::Show() {
    const Ref<Panel> root = Stage::Get().Root();
    const Ref<Widget> self = RefOf(this);
    // Leaving the root first keeps the window itself out of the index counted below.
    RemoveFromParent();
    anchorX = anchorY = Anchor::Stretch;
    SetSize(root->Size());

    const auto& others = root->Children();
    // Stops at the first window of a strictly higher order, so among equals the latest shown lies
    // in front: order 5 shown over 0, 5, 10 gets index 2.
    const auto inFront = std::find_if(others.begin(), others.end(), [this](const Ref<Widget>& other) {
        const Ref<Window> window = other.As<Window>();
        return window && window->sortingOrder > sortingOrder;
    });
    root->AddChildAt(self, static_cast<int>(inFront - others.begin()));
}

}  // namespace platform
