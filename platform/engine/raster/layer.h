#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/engine/draw_list.h"
#include "platform/engine/raster/bitmap.h"
#include "platform/engine/raster/spans.h"

namespace platform {

/// A draw command made ready for the frame's pixels.
struct Layer {
    enum class Method : std::uint8_t {
        /// `color` over `target`.
        Fill,
        /// `bitmap` has the size of `target`.
        Copy,
        /// `bitmap` is stretched over `target` as `across` and `down` say.
        Stretch,
        /// `toBitmap` leads from the frame into `bitmap`.
        Sample,
    };

    Method method = Method::Fill;
    PixelRect target;
    Shading shading;
    Pixel color = 0;
    std::shared_ptr<const Bitmap> bitmap;
    AxisStretch across;
    AxisStretch down;
    /// The pixels of the frame where a stretched `bitmap` mixes nothing but its opaque core.
    PixelRect stretchedCore;
    Matrix toBitmap;
    /// Text borrowed from another size: it is to be drawn again once it has come to rest.
    bool provisional = false;

    /// The pixels of the frame that it hides entirely.
    PixelRect OpaqueArea() const;
    void PaintOn(Bitmap& frame, const PixelRect& clip) const;
    /// Paints the parts of it within each of `clips`, which do not overlap.
    void PaintOn(Bitmap& frame, std::span<const PixelRect> clips) const;

private:
    void StretchOn(Bitmap& frame, std::span<const PixelRect> clips) const;
};

/// Picks the cheapest way to draw each command. What two frames in a row ask for at the same size is kept
/// at that size and from then on merely copied; what changes size every frame is scaled on the way. Text
/// that changes size borrows, until three frames agree, the nearest size that it was rendered at or rests at.
class LayerMaker {
public:
    LayerMaker() = default;
    /// One `isAhead` makes what a frame will need before it comes: it keeps all it makes at once, but only
    /// as far as the pixel cache has room without dropping anything.
    explicit LayerMaker(bool isAhead) : isAhead_(isAhead) {}

    void BeginFrame();
    /// `transform` leads from the command's coordinates to the frame's pixels.
    Layer Make(const DrawCommand& command, const Matrix& transform);
    /// How often the texture of a picture command is halved for `Make` (0 for not at all), unless `Make`
    /// needs none of it; nothing for other commands.
    std::optional<int> SourceHalvings(const DrawCommand& command, const Matrix& transform) const;
    /// Makes and keeps, a part at a time, the pictures that earlier frames stretched on the way, as far as
    /// `commands` under `view` still show them at that size. A screen that stays put after its first
    /// painting is then merely copied when it comes again.
    void KeepWhatStays(const std::vector<DrawCommand>& commands, const Matrix& view);
    /// For a text command that `Make` would render, the glyphs only, as `RenderGlyphs` says.
    static void MakeGlyphs(const DrawCommand& command, const Matrix& transform);

private:
    Layer MakePicture(const DrawCommand& command, const Matrix& transform);
    Layer MakeShape(const DrawCommand& command, const Matrix& transform);
    Layer MakeText(const TextLayout& text, const Matrix& transform);
    /// What text is rendered at under `transform`; 0 for nothing.
    static float TextScale(const TextLayout& text, const Matrix& transform);

    /// Of the scales that the text was rendered at in an earlier frame and last rested at, the nearest one
    /// that is near enough to borrow and still kept; 0 for none.
    float ScaleToBorrow(const TextLayout& text, float scale) const;

    /// Notes the wish, and tells whether the frame before had it too.
    bool IsSteady(std::uint64_t key);
    /// Whether the two frames before had it too: an animation that overshoots asks for the scale at its turn
    /// twice in a row. For text, which has another scale to borrow meanwhile.
    bool IsResting(std::uint64_t key);
    std::shared_ptr<const Bitmap> KeepIfSteady(std::uint64_t key, Bitmap bitmap);
    std::shared_ptr<const Bitmap> Keep(std::uint64_t key, Bitmap bitmap);

    bool isAhead_ = false;

    /// Stretched on the way, since no frame before had asked for them at that size.
    struct Unkept {
        std::uint64_t key;
        DrawCommand command;
        Matrix transform;
    };
    std::vector<Unkept> unkept_;
    /// Made at their size for this frame alone, as it showed them more than once, like the rows of a list.
    std::unordered_map<std::uint64_t, std::shared_ptr<const Bitmap>> madeForFrame_;

    std::unordered_set<std::uint64_t> wanted_;
    std::unordered_set<std::uint64_t> wantedBefore_;
    std::unordered_set<std::uint64_t> wantedTwoBefore_;
    /// By text layout, the scale that it was last rendered at in an earlier frame, and in this one.
    std::unordered_map<std::uint64_t, float> textScales_;
    std::unordered_map<std::uint64_t, float> newTextScales_;
};

}  // namespace platform
