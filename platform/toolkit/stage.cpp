/*
 * Joins the widget tree to the engine. The constructor subscribes to input, frames and drawing;
 * from then on pointer events go to the touch tracker, keys and text to the focused input, and
 * running animations are stepped each frame. Screen points are divided by the content scale before
 * they meet the widgets, and drawing multiplies by the same scale, so what is touched is what is
 * seen. The scale is worked out at each use, so a new screen size needs no event.
 */
#include "platform/toolkit/stage.h"

#include <algorithm>

#include "platform/base/frame.h"
#include "platform/engine/display.h"
#include "platform/engine/engine.h"
#include "platform/engine/input.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/screen.h"
#include "platform/engine/time.h"
#include "platform/toolkit/inspection.h"
#include "platform/toolkit/text_input.h"
#include "platform/toolkit/touch_tracker.h"

namespace platform {

Stage::Stage() : root_(Make<Panel>()), touch_(Make<TouchTracker>()) {
    root_->name = "root";
    // The handlers capture nothing and look the stage up on each call.
    Engine::Get().onInput.Add([] { Get().ReadInput(); });
    Engine::Get().onFrame.Add([] { Get().RunAnimations(); });
    Display::Get().onCollect.Add([](DrawList& list) { Get().Draw(list); });
}

Stage::~Stage() {
    root_->Dispose();
}

const Ref<Panel>& Stage::Root() {
    // Sized on each access, so the root keeps up with the screen and the design size.
    root_->SetSize(ScreenToRoot(Screen::Size()));
    return root_;
}

void Stage::SetDesignSize(Vec2 size) {
    designSize_ = size;
    Root();
}

float Stage::ContentScale() const {
    if (designSize_.x <= 0 || designSize_.y <= 0) return 1;
    // The smaller ratio lets the whole design fit: 1000 by 500 on a screen of 3000 by 1000 gives
    // min(3, 2) = 2, and the root becomes 1500 by 500.
    return std::min(Screen::Size().x / designSize_.x, Screen::Size().y / designSize_.y);
}

Ref<SceneObject> Stage::StageObject() {
    Ref<SceneObject> object = object_.Lock();
    if (!object) object_ = object = SceneObject::Create("Stage");
    return object;
}

Ref<Widget> Stage::HitTest(Vec2 screenPoint) {
    return RefOf(Root()->Hit(ScreenToRoot(screenPoint), false));
}

bool Stage::IsPointerOnUI() {
    return HitTest(Input::Get().PointerPosition()) != nullptr;
}

Ref<TextInput> Stage::Focus() const {
    const Ref<TextInput> input = focus_.Lock();
    // A disabled or hidden input stays stored, so it has the keyboard again when it returns,
    // unless the focus was set anew.
    return input && input->IsEnabled() && IsOnShow(input) ? input : nullptr;
}

void Stage::SetFocus(const Ref<TextInput>& input) {
    focus_ = input;
}

void Stage::ReadInput() {
    for (const InputEvent& event : Input::Get().Events()) Guarded("Input", [&] { Handle(event); });
}

void Stage::Handle(const InputEvent& event) {
    const Vec2 point = ScreenToRoot(event.position);
    switch (event.kind) {
        case InputEvent::Kind::PointerDown: {
            const Ref<Widget> hit = HitTest(event.position);
            // A hit that is no text input gives null, so a tap elsewhere takes the keyboard away.
            SetFocus(hit.As<TextInput>());
            if (const Ref<TextInput> input = Focus()) input->PlaceCaret(input->RootToLocal(point));
            touch_->Down(point, hit);
            break;
        }
        case InputEvent::Kind::PointerMove:
            touch_->Move(point);
            break;
        case InputEvent::Kind::PointerUp:
            touch_->Up(point, HitTest(event.position));
            break;
        case InputEvent::Kind::Wheel:
            touch_->Wheel(event.wheel, HitTest(event.position));
            break;
        case InputEvent::Kind::KeyDown:
            if (const Ref<TextInput> input = Focus()) input->Press(event.key);
            break;
        case InputEvent::Kind::Text:
            if (const Ref<TextInput> input = Focus()) input->Type(event.text);
            break;
    }
}

void Stage::Animate(Delegate<bool(float)> step) {
    // A finished entry stays listed until the end of the frame's run, so a step that is started
    // again before then needs a new entry.
    const bool isRunning = std::any_of(
        animations_.begin(), animations_.end(),
        [&](const Animation& animation) { return animation.isRunning && animation.step == step; });
    if (!isRunning) animations_.push_back({std::move(step)});
}

void Stage::RunAnimations() {
    // Steps may add animations, which begin with the next frame.
    for (std::size_t i = 0, count = animations_.size(); i < count; ++i) {
        // Stays false if the step does not get to its answer, and the animation is then dropped.
        bool goesOn = false;
        Guarded("Widget animation", [&] { goesOn = animations_[i].step(Time::Delta()); });
        animations_[i].isRunning = goesOn;
    }
    std::erase_if(animations_, [](const Animation& animation) { return !animation.isRunning; });
}

void Stage::DrawAlone(Widget& widget, DrawList& list) const {
    const float scale = ContentScale();
    widget.Draw(list, {.transform = Matrix::Scaling({scale, scale})});
}

void Stage::Draw(DrawList& list) {
    const float scale = ContentScale();
    const Paint paint{.transform = Matrix::Scaling({scale, scale})};
    list.SetOrder({DrawOrder::kStage, 0});
    for (const Ref<Widget>& child : Root()->Stack()) {
        // A child that is no window keeps the order of the window before it, or 0 if there was
        // none.
        if (const auto* window = dynamic_cast<const Window*>(child.Get())) {
            list.SetOrder({DrawOrder::kStage, static_cast<float>(window->sortingOrder)});
        }
        child->Draw(list, paint);
    }
}

}  // namespace platform
