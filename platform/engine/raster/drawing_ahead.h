#pragma once

#include <functional>
#include <future>
#include <optional>
#include <vector>

#include "platform/engine/draw_list.h"
#include "platform/engine/raster/bitmap.h"

namespace platform {

/// Draws a list before it is needed and paints nothing, so that its first real drawing finds in the pixel
/// cache its pictures decoded and its stretched pictures, shapes and text made. The pictures are decoded on a
/// thread of their own, in memory that is then in use already; the rest is made by `Finish`, on the thread
/// that draws, which then lets go of what was decoded only to be made at its sizes. What the cache has no
/// room for without dropping something is left out.
///
///     DrawingAhead ahead(list, 720, 1280);
///     ...  // later frames
///     if (ahead.IsDecoded()) ahead.Finish();
class DrawingAhead {
public:
    /// For a frame of that size, as `Renderer::Draw` would draw the list. Without `keepsSizes` it makes only
    /// the text and leaves to the drawing what depends on the pictures' sizes, for a list that is drawn at
    /// other sizes first, such as a view that grows as it opens.
    DrawingAhead(DrawList& list, int width, int height, bool keepsSizes = true);
    /// Waits for the thread: it cannot be stopped.
    ~DrawingAhead();
    DrawingAhead(const DrawingAhead&) = delete;
    DrawingAhead& operator=(const DrawingAhead&) = delete;

    /// The bytes of the pictures that drawing the list would decode: what drawing it ahead saves the most of.
    static std::size_t BytesToDecode(DrawList& list, int width, int height);
    /// Renders at once the glyphs of the list's text, for when the pixel cache has no room for more: they
    /// take none of it.
    static void RenderGlyphs(DrawList& list, int width, int height);

    bool IsDecoded() const;
    /// Waits for the decoding if it has not ended. Once only.
    void Finish();

private:
    struct Decoding {
        Ref<Texture> texture;
        int halvings = 0;
        std::function<std::optional<Bitmap>()> work;
    };
    /// Each picture that is not decoded yet, once, at the halvings that drawing will ask for; with the work
    /// that decodes it when `withWork`.
    static std::vector<Decoding> Undecoded(const std::vector<DrawCommand>& commands, const Matrix& view,
                                           bool withWork);

    Matrix view_;
    bool keepsSizes_;
    std::vector<DrawCommand> commands_;
    std::vector<Decoding> decodings_;
    std::future<std::vector<std::optional<Bitmap>>> decoded_;
};

}  // namespace platform
