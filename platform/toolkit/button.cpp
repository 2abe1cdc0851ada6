/*
 * Keeps a button's title, selected state and click sound in step with the child, controller or tab
 * page that belongs to them. Activating a tied button goes to the controller first, whose change
 * event comes back through FollowController to SetSelected; an untied toggle flips itself.
 */
#include "platform/toolkit/button.h"

#include "platform/engine/resources.h"
#include "platform/engine/sound.h"
#include "platform/toolkit/controller.h"
#include "platform/toolkit/stage.h"
#include "platform/toolkit/text_field.h"

namespace platform {

std::string Button::Title() const {
    const Ref<TextField> label = FindChild("title").As<TextField>();
    return label ? label->Text() : title_;
}

void Button::SetTitle(std::string_view title) {
    title_ = title;
    if (const Ref<TextField> label = FindChild("title").As<TextField>()) label->SetText(title);
}

void Button::SetSelected(bool selected) {
    selected_ = selected;
    if (const Ref<Controller> state = FindController(kSelectedController))
        state->SetSelectedIndex(selected ? 1 : 0);
}

void Button::TieTo(const Ref<Controller>& controller, int page) {
    // Without this, the button would go on following the page of its former controller.
    if (tiedController_) tiedController_->onChanged.Remove(this, &Button::FollowController);
    tiedController_ = controller;
    tiedPage_ = page;
    controller->onChanged.Add(this, &Button::FollowController);
    FollowController();
}

void Button::FollowController() {
    SetSelected(tiedController_->SelectedIndex() == tiedPage_);
}

Widget* Button::HitContent(Vec2 point, bool) {
    Widget* hit = Panel::HitContent(point, true);
    // A hit on a child is passed on even when the button is not opaque.
    return hit == this && !opaque ? nullptr : hit;
}

void Button::PlaySound() const {
    const ToolkitSettings& settings = ToolkitSettings::Get();
    if (settings.soundVolume <= 0 || sound_ == "") return;
    const Ref<AudioClip> clip = sound_ ? Resources::Load<AudioClip>(*sound_) : settings.buttonSound;
    if (clip) Sound::PlayOnce(clip, settings.soundVolume);
}

void Button::Activate() {
    if (tiedController_) {
        // Selecting the page that is already current raises no event, so a second click leaves the
        // tab selected.
        tiedController_->SetSelectedIndex(tiedPage_);
    } else if (isToggle) {
        SetSelected(!selected_);
    }
}

}  // namespace platform
