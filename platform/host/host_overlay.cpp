/*
 * Draws toasts and a full-screen ad page over the game, and keeps input from the game while an ad
 * is up. Three hooks drive it: the frame hook counts the time down, the interceptor watches for
 * the close button and the back key, and the draw hook paints what is left to show. An ad ends by
 * running out, by being closed or by being replaced, and each way goes through `EndAd`, which
 * tells the owner whether it was watched. Layouts and textures are kept between frames and made
 * again only when their content changes.
 */
#include "platform/host/host_overlay.h"

#include <algorithm>
#include <cmath>

#include "platform/base/format.h"
#include "platform/engine/display.h"
#include "platform/engine/engine.h"
#include "platform/engine/font.h"
#include "platform/engine/input.h"
#include "platform/engine/screen.h"
#include "platform/engine/texture.h"
#include "platform/engine/time.h"

namespace platform {
namespace {

// The overlay is laid out on a page of this size, centred on the screen.
constexpr Vec2 kPage{720, 1280};
constexpr Rect kCard{60, 300, 600, 660};
constexpr Rect kRibbon{140, 256, 440, 92};
constexpr Rect kCloseButton{604, 268, 76, 76};
constexpr Rect kDial = Rect::Around({360, 540}, {240, 240});
constexpr Rect kBar{120, 780, 480, 36};
constexpr float kCardRadius = 44;

constexpr float kToastSeconds = 2.5f;
constexpr float kToastFadeSeconds = 0.2f;

constexpr Color kInk = Color::FromRgb(0x25104f);
constexpr Color kGold = Color::FromRgb(0xffe066);
constexpr Color kLilac = Color::FromRgb(0xd9c8ff);

// Scales the page to fit and centres it. On a screen of 1080 by 2400 the scale is min(1.5, 1.875)
// = 1.5, which leaves 240 free above and below.
Matrix PageToScreen() {
    const Vec2 screen = Screen::Size();
    const float scale = std::min(screen.x / kPage.x, screen.y / kPage.y);
    return Matrix::Placement((screen - kPage * scale) / 2, 0, {scale, scale});
}

/// A vertical gradient with a darker lower lip.
class Slab {
public:
    Slab(Rect rect, float radius, int top, int bottom, int lip, bool hasRays = false)
        : rect_(rect), corners_{.radius = radius}, lip_(Color::FromRgb(lip)) {
        // Without rays every pixel of a row is the same, so a texture one pixel wide is enough and
        // is stretched to the rectangle when drawn.
        const int width = hasRays ? static_cast<int>(rect.width) : 1;
        const int height = static_cast<int>(rect.height);
        face_ = Texture::Create(width, height);
        for (int y = 0; y < height; ++y) {
            const Color row =
                Lerp(Color::FromRgb(top), Color::FromRgb(bottom), static_cast<float>(y) / rect.height);
            for (int x = 0; x < width; ++x) {
                // In page coordinates, like the centre of the dial from which the rays spread.
                const Vec2 point = rect.Position() + Vec2{static_cast<float>(x), static_cast<float>(y)};
                face_->SetPixel(x, y,
                                hasRays ? Lerp(row, Color::White(), RayLight(point - kDial.Center())) : row);
            }
        }
        face_->Apply();
    }

    void Draw(DrawList& list, const Paint& paint) const {
        // The lip is the same shape made taller by a twelfth, at most 14, and drawn first, so only
        // its lower edge shows below the face. The ribbon's is 92 / 12, about 7.7; the card's
        // stops at 14.
        const Rect lip{rect_.x, rect_.y, rect_.width, rect_.height + std::min(rect_.height / 12, 14.f)};
        list.AddShape(paint, lip, {.fill = lip_, .corners = corners_});
        list.AddPicture(paint, face_, rect_, {.corners = corners_});
        list.AddShape(paint, rect_,
                      {.fill = Color::Clear(),
                       .corners = corners_,
                       .lineWidth = 3,
                       .line = Color::White().WithAlpha(0.3f)});
    }

private:
    static float RayLight(Vec2 offset) {
        constexpr float kRays = 16;
        constexpr float kReach = 520;
        const float distance = offset.Length();
        // The sine gives sixteen rays around the circle. Multiplying by distance / kRays turns it
        // into roughly the distance from the ray's edge, so the clamp below softens that edge over
        // about one pixel both near the centre and far out.
        const float insideRay = std::sin(std::atan2(offset.y, offset.x) * kRays) * distance / kRays;
        return 0.16f * std::clamp(insideRay + 0.5f, 0.f, 1.f) * std::max(1 - distance / kReach, 0.f);
    }

    Rect rect_;
    Corners corners_;
    Color lip_;
    Ref<Texture> face_;
};

/// Outlined text in the middle of its box.
struct Label {
    Label() = default;
    Label(std::string_view text, Rect box, float size, Color color = Color::White())
        : position(box.Position()) {
        const TextStyle style{.size = size,
                              .color = color,
                              .outline = 1 + size / 16,
                              .outlineColor = kInk,
                              .align = TextAlign::Center,
                              .verticalAlign = TextVerticalAlign::Middle,
                              .wrap = true,
                              .shrink = true};
        layout = Make<TextLayout>(text, style, box.Size());
    }

    void Draw(DrawList& list, const Paint& paint) const {
        // A label made without text has no layout and draws nothing, as the caption does for an ad
        // that has none.
        if (layout) list.AddText(paint, layout, position);
    }

    Vec2 position;
    Ref<TextLayout> layout;
};

}  // namespace

// What an ad page is painted with. It is built when the first ad is drawn and kept for later ones,
// so the gradients are computed only once.
struct HostOverlay::AdLook {
    Slab card{kCard, kCardRadius, 0x9a5cff, 0x5b21c9, 0x3a1391, true};
    Slab ribbon{kRibbon, 26, 0xff6fb1, 0xdb1a78, 0x960c50};
    Slab closeButton{kCloseButton, kCloseButton.width / 2, 0xffb03a, 0xf4581c, 0xb23408};
    Label title{"PLACEHOLDER AD", kRibbon.Grown(-16), 44, kGold};
    Label note{"No ad network is contacted.", {100, 850, 520, 60}, 26, kLilac};
    std::string captionText;
    Label caption;
    int shownSeconds = 0;
    Label countdown;
};

void HostOverlay::OnCreated() {
    Engine::Get().onFrame.Add(this, &HostOverlay::Advance);
    // Assigned, not added like the other two hooks: setting another interceptor would replace this
    // one.
    Input::Get().interceptor = {this, &HostOverlay::Intercept};
    Display::Get().onCollect.Add(this, &HostOverlay::Draw);
}

void HostOverlay::ShowToast(std::string text) {
    toast_ = std::move(text);
    // `DrawToast` lays the text out only when there is no layout, so without this the old text
    // would stay on show.
    toastLayout_ = nullptr;
    toastSecondsLeft_ = kToastSeconds;
}

void HostOverlay::ShowAd(Ad ad) {
    // The ad on show ends as unwatched first, so its owner still hears of it.
    if (IsShowingAd()) EndAd(false);
    ad_ = std::move(ad);
    adSecondsLeft_ = ad_.seconds;
}

void HostOverlay::EndAd(bool isWatched) {
    adSecondsLeft_ = 0;
    isClosePressed_ = false;
    // `ad_` is emptied before `onEnd` runs. A callback may therefore show the next ad without
    // having it wiped out afterwards.
    std::exchange(ad_, {}).onEnd(isWatched);
}

void HostOverlay::Advance() {
    toastSecondsLeft_ = std::max(toastSecondsLeft_ - Time::RealDelta(), 0.f);
    // The time is taken off only while an ad is on show. Running out is the one way an ad counts
    // as watched.
    if (IsShowingAd() && (adSecondsLeft_ -= Time::RealDelta()) <= 0) EndAd(true);
}

bool HostOverlay::Intercept(const InputEvent& event) {
    if (!IsShowingAd()) return false;
    constexpr float kFingerSlack = 14;
    const bool isOnClose = PageToScreen().Bounds(kCloseButton.Grown(kFingerSlack)).Contains(event.position);
    // Remembers where the press began. Only a press and a release that are both on the button
    // close the ad, so a finger that slides on or off it does nothing.
    if (event.kind == InputEvent::Kind::PointerDown) isClosePressed_ = isOnClose;
    const bool isCloseClicked = event.kind == InputEvent::Kind::PointerUp && isClosePressed_ && isOnClose;
    if (isCloseClicked || event.key == Key::Back) EndAd(false);
    // Every event is kept from the game while an ad is up, wherever it lands.
    return true;
}

void HostOverlay::Draw(DrawList& list) {
    list.SetOrder({.depth = DrawOrder::kHost});
    const Paint page{.transform = PageToScreen()};
    // The ad goes first, so a toast lies on top of it.
    if (IsShowingAd()) DrawAd(list, page);
    if (toastSecondsLeft_ > 0) DrawToast(list, page);
}

void HostOverlay::DrawAd(DrawList& list, const Paint& paint) {
    if (!adLook_) adLook_ = Make<AdLook>();
    AdLook& look = *adLook_;
    // `std::exchange` stores the new caption and returns the old one, so the text is laid out
    // again only when it differs.
    if (std::exchange(look.captionText, ad_.caption) != ad_.caption)
        look.caption = {ad_.caption, {90, 690, 540, 70}, 34};
    // Rounded up, so an ad of 5 seconds counts 5, 4, 3, 2, 1, and one of 0.4 seconds shows 1.
    const int seconds = static_cast<int>(std::ceil(adSecondsLeft_));
    if (std::exchange(look.shownSeconds, seconds) != seconds)
        look.countdown = {ToText(seconds), kDial, 150, kGold};

    // Painted without the page's transform, so it also covers the margins beside the page.
    list.AddShape({}, Rect::At({}, Screen::Size()), {.fill = Color::FromRgb(0x1d0b45)});
    look.card.Draw(list, paint);
    look.ribbon.Draw(list, paint);
    look.closeButton.Draw(list, paint);
    // Two bars turned 45 degrees either way make the cross on the close button.
    for (const float degrees : {45.f, -45.f}) {
        const Paint stroke = paint.Inside(Matrix::Placement(kCloseButton.Center(), degrees, {1, 1}));
        list.AddShape(stroke, Rect::Around({}, {42, 10}), {.corners = {.radius = 5}});
    }

    const Color hollow = kInk.WithAlpha(0.7f);
    const Corners pill{.radius = kBar.height / 2};
    Rect filled = kBar.Grown(-5);
    // At the start the fraction is 1 and the width equals the height, which leaves a round dot. It
    // grows to the full width as the time runs out.
    filled.width = Lerp(filled.width, filled.height, adSecondsLeft_ / ad_.seconds);
    list.AddShape(paint, kDial,
                  {.fill = hollow, .corners = {.ellipse = true}, .lineWidth = 10, .line = kGold});
    list.AddShape(paint, kBar, {.fill = hollow, .corners = pill});
    list.AddShape(paint, filled, {.fill = Color::FromRgb(0x5fd843), .corners = pill});
    for (const Label* label : {&look.title, &look.countdown, &look.caption, &look.note})
        label->Draw(list, paint);
}

void HostOverlay::DrawToast(DrawList& list, const Paint& paint) {
    constexpr Rect kRoom{80, 1010, 560, 130};
    if (!toastLayout_) toastLayout_ = Label(toast_, kRoom, 28).layout;
    const float shownFor = kToastSeconds - toastSecondsLeft_;
    // Fades in and out by whichever end is nearer: 0.1 seconds after the start or before the end
    // gives 0.5, and from 0.2 seconds on it stays at 1.
    const float opacity = std::min(std::min(shownFor, toastSecondsLeft_) / kToastFadeSeconds, 1.f);
    const Paint faded = paint.Inside({}, Color::White().WithAlpha(opacity));
    // The box fits the measured text plus a border. It shares its centre with `kRoom`, in which
    // the text is centred, so the two line up.
    list.AddShape(faded, Rect::Around(kRoom.Center(), toastLayout_->Size() + Vec2{64, 36}),
                  {.fill = kInk.WithAlpha(0.95f),
                   .corners = {.radius = 34},
                   .lineWidth = 3,
                   .line = Color::FromRgb(0x9a5cff)});
    list.AddText(faded, toastLayout_, kRoom.Position());
}

}  // namespace platform
