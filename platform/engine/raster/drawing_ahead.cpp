/*
 * Prepares the pictures and text of a draw list before it is drawn. The constructor gathers the
 * pictures that still need decoding and hands the work to `RunAside`; `IsDecoded` polls it.
 * `Finish` waits for the results if it must, gives them to their textures and makes the layers for
 * the commands. Its effect comes once, since it uses up the future and then clears its lists.
 */
#include "platform/engine/raster/drawing_ahead.h"

#include <algorithm>
#include <chrono>

#include "platform/base/thread.h"
#include "platform/engine/raster/layer.h"
#include "platform/engine/texture.h"

namespace platform {

namespace {

// Scales the list's screen units to target pixels: a screen 400 wide shown at 800 gets an x factor
// of 2.
Matrix ViewOf(const DrawList& list, int width, int height) {
    return Matrix::Scaling(
        {static_cast<float>(width) / list.ScreenSize().x, static_cast<float>(height) / list.ScreenSize().y});
}

}  // namespace

DrawingAhead::DrawingAhead(DrawList& list, int width, int height, bool keepsSizes)
    : view_(ViewOf(list, width, height)), keepsSizes_(keepsSizes), commands_(list.Sorted()) {
    decodings_ = Undecoded(commands_, view_, true);
    std::vector<std::function<std::optional<Bitmap>()>> work;
    // The results come back in this order, and `Finish` matches them to `decodings_` by index.
    for (Decoding& decoding : decodings_) work.push_back(std::move(decoding.work));
    decoded_ = RunAside([work = std::move(work)] {
        std::vector<std::optional<Bitmap>> decoded;
        decoded.reserve(work.size());
        for (const auto& decoding : work) decoded.push_back(decoding());
        return decoded;
    });
}

// Estimates the decoded size without creating any work. A picture of 1000 by 600 halved once
// counts 500 * 300 * 4 = 600000 bytes.
std::size_t DrawingAhead::BytesToDecode(DrawList& list, int width, int height) {
    std::size_t bytes = 0;
    for (const Decoding& decoding : Undecoded(list.Sorted(), ViewOf(list, width, height), false)) {
        const Texture& texture = *decoding.texture;
        const PixelRect area = Bitmap::HalvedArea(texture.Width(), texture.Height(), decoding.halvings);
        bytes += static_cast<std::size_t>(area.width) * static_cast<std::size_t>(area.height) * sizeof(Pixel);
    }
    return bytes;
}

void DrawingAhead::RenderGlyphs(DrawList& list, int width, int height) {
    const Matrix view = ViewOf(list, width, height);
    for (const DrawCommand& command : list.Sorted())
        LayerMaker::MakeGlyphs(command, view * command.paint.transform);
}

std::vector<DrawingAhead::Decoding> DrawingAhead::Undecoded(const std::vector<DrawCommand>& commands,
                                                            const Matrix& view, bool withWork) {
    const LayerMaker layers;
    std::vector<Decoding> undecoded;
    for (const DrawCommand& command : commands) {
        const std::optional<int> halvings = layers.SourceHalvings(command, view * command.paint.transform);
        if (!halvings) continue;
        // One texture at two halvings makes two decodings, but many commands sharing both need
        // only one.
        const auto isListed = [&](const Decoding& listed) {
            return listed.texture->Id() == command.texture->Id() && listed.halvings == *halvings;
        };
        if (std::ranges::any_of(undecoded, isListed) || command.texture->IsAtHand(*halvings)) continue;
        // A texture may offer no work, and is then left out. When only counting, no work is asked
        // for and the picture is listed regardless.
        auto work = withWork ? command.texture->DecodingAhead(*halvings) : nullptr;
        if (!withWork || work) undecoded.push_back({command.texture, *halvings, std::move(work)});
    }
    return undecoded;
}

DrawingAhead::~DrawingAhead() {
    // Work still running is waited for, so it does not outlast this object. After `Finish` the
    // future is no longer valid and there is nothing to wait for.
    if (decoded_.valid()) decoded_.wait();
}

// Waiting zero seconds only asks for the state. It is also true after `Finish`.
bool DrawingAhead::IsDecoded() const {
    return !decoded_.valid() || decoded_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void DrawingAhead::Finish() {
    if (!decoded_.valid()) return;
    // Blocks until the work is done, and rethrows an exception that ended it.
    std::vector<std::optional<Bitmap>> decoded = decoded_.get();
    std::vector<Decoding> kept;
    for (std::size_t i = 0; i < decodings_.size(); ++i) {
        Decoding& decoding = decodings_[i];
        if (decoded[i] && decoding.texture->KeepDecoded(decoding.halvings, std::move(*decoded[i])))
            kept.push_back(std::move(decoding));
    }

    LayerMaker layers(true);
    layers.BeginFrame();
    for (const DrawCommand& command : commands_) {
        // Without `keepsSizes_` only text is made here; pictures are just decoded.
        if (!keepsSizes_ && command.kind != DrawCommand::Kind::Text) continue;
        const Matrix transform = view_ * command.paint.transform;
        // What found no room stays undecoded: making it here would only slow this thread down.
        const std::optional<int> halvings = layers.SourceHalvings(command, transform);
        if (halvings && command.texture->DecodingAhead(*halvings)) continue;
        layers.Make(command, transform);
    }
    // A picture that was only decoded to be made at its sizes is not needed again until it is drawn at
    // another, and its room is better spent on the next view.
    if (keepsSizes_) {
        for (const Decoding& decoding : kept) {
            // Only decodings that this object handed over are considered, so pictures that were at
            // hand before are not forgotten. A command without halvings compares unequal to any
            // number and so keeps nothing.
            const auto needs = [&](const DrawCommand& command) {
                return command.texture && command.texture->Id() == decoding.texture->Id() &&
                       layers.SourceHalvings(command, view_ * command.paint.transform) == decoding.halvings;
            };
            if (std::ranges::none_of(commands_, needs)) decoding.texture->ForgetDecoded(decoding.halvings);
        }
    }
    decodings_.clear();
    commands_.clear();
}

}  // namespace platform
