/*
 * Draws a texture fitted into a widget's bounds, and lets a loader swap that texture by address or
 * directly. Both classes work on the one inherited picture: the loader replaces it, while size,
 * touch and drawing read it afresh, so without a texture there is no natural size, touches pass
 * through and nothing is drawn.
 */
#include "platform/toolkit/image.h"

#include <algorithm>

#include "platform/base/format.h"
#include "platform/base/log.h"
#include "platform/engine/draw_list.h"
#include "platform/toolkit/package.h"

namespace platform {
namespace {

// A 100x50 picture in a 200x200 box has the ratios 2 and 4, so Contain gives 200x100 and Cover
// 400x200, both centred.
Rect Fitted(Image::Fit fit, Vec2 picture, const Rect& box) {
    const float byWidth = box.width / picture.x;
    const float byHeight = box.height / picture.y;
    switch (fit) {
        case Image::Fit::Contain:
            return Rect::Around(box.Center(), picture * std::min(byWidth, byHeight));
        case Image::Fit::Cover:
            return Rect::Around(box.Center(), picture * std::max(byWidth, byHeight));
        case Image::Fit::None:
            return Rect::Around(box.Center(), picture);
        case Image::Fit::Stretch:
            break;
    }
    return box;
}

}  // namespace

std::optional<Vec2> Image::NaturalSize() const {
    return picture.texture ? std::optional(picture.texture->Size()) : std::nullopt;
}

Widget::Touch Image::TouchRole() const {
    return picture.texture ? Touch::Solid : Touch::Through;
}

void Image::DrawContent(DrawList& list, const Paint& paint) {
    if (!picture.texture) return;
    const PictureStyle style{.slices = picture.slices, .corners = {radius}, .flipX = flipX, .flipY = flipY};
    // Cover can reach past the bounds, so it needs a clip, which has to be popped under the same
    // condition.
    if (fit == Fit::Cover) list.PushClip(paint.transform, Bounds());
    list.AddPicture(paint.Inside({}, tint), picture.texture, Fitted(fit, picture.texture->Size(), Bounds()),
                    style);
    if (fit == Fit::Cover) list.PopClip();
}

void Loader::SetURL(const std::string& url) {
    // An empty address always goes on, because after `SetTexture` the stored address is empty too
    // and the picture must still be cleared.
    if (url == url_ && !url.empty()) return;
    url_ = url;
    picture = url.empty() ? Picture{} : Package::FindPicture(url);
    if (!url.empty() && !picture.texture)
        Log::Warning(Format("The loader \"{0}\" found no picture {1}", name, url));
}

void Loader::SetTexture(Ref<Texture> texture) {
    // Without this, setting the former address again would return early and keep the texture.
    url_.clear();
    picture = {std::move(texture)};
}

}  // namespace platform
