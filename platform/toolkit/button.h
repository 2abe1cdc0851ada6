#pragma once

#include <optional>
#include <string>

#include "platform/toolkit/panel.h"

namespace platform {

/// A panel that is pressed as a whole.
class Button : public Panel {
public:
    /// The controller that every button of a package has, with the pages "no" and "yes".
    static constexpr std::string_view kSelectedController = "selected";

    Button() { opaque = true; }

    /// Its scale while it is held down.
    float pressScale = 0.95f;
    /// Each click flips the selected state, before the handlers run.
    bool isToggle = false;

    /// The text of its child "title"; without one it is only remembered.
    std::string Title() const;
    void SetTitle(std::string_view title);

    bool IsSelected() const { return selected_; }
    void SetSelected(bool selected);
    /// Makes it a tab: a click selects that page, and it is selected while the page is.
    void TieTo(const Ref<Controller>& controller, int page);

    /// A resource path in place of the toolkit's default click sound; an empty one is silence.
    void SetSound(std::string path) { sound_ = std::move(path); }
    void ClearSound() { sound_ = ""; }

protected:
    Widget* HitContent(Vec2 point, bool /*insideButton*/) override;
    float DrawnScale() const override { return pressed_ ? pressScale : 1; }

private:
    friend class TouchTracker;

    void PlaySound() const;
    void Activate();
    void FollowController();

    std::string title_;
    std::optional<std::string> sound_;
    Weak<Controller> tiedController_;
    int tiedPage_ = 0;
    bool selected_ = false;
    bool pressed_ = false;
};

}  // namespace platform
