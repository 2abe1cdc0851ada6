#pragma once

#include <string>

#include "platform/base/delegate.h"
#include "platform/base/ref.h"

namespace platform {

class DrawList;
class TextLayout;
class Texture;
struct InputEvent;
struct Paint;

/// What the desktop host shows on top of the game: a toast, and the panel that stands in for an ad.
class HostOverlay : public Object {
public:
    struct Ad {
        /// The line under the countdown.
        std::string caption;
        float seconds = 0;
        /// Learns whether the countdown ran out before the panel was closed.
        Action<bool> onEnd;
    };

    /// Replaces the toast on show.
    void ShowToast(std::string text);
    /// Keeps all input from the game until the ad ends. An ad on show is closed first.
    void ShowAd(Ad ad);
    bool IsShowingAd() const { return adSecondsLeft_ > 0; }

private:
    void OnCreated() override;
    void Advance();
    bool Intercept(const InputEvent& event);
    void EndAd(bool isWatched);
    void Draw(DrawList& list);
    void DrawAd(DrawList& list, const Paint& paint);
    void DrawToast(DrawList& list, const Paint& paint);

    struct AdLook;

    std::string toast_;
    float toastSecondsLeft_ = 0;
    Ad ad_;
    float adSecondsLeft_ = 0;
    bool isClosePressed_ = false;
    /// Built when first drawn, which a driven run may never do.
    Ref<TextLayout> toastLayout_;
    Ref<AdLook> adLook_;
};

}  // namespace platform
