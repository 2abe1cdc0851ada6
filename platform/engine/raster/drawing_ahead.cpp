#include "platform/engine/raster/drawing_ahead.h"

#include <algorithm>
#include <chrono>

#include "platform/base/thread.h"
#include "platform/engine/raster/layer.h"
#include "platform/engine/texture.h"

namespace platform {

DrawingAhead::DrawingAhead(DrawList& list, int width, int height, bool keepsSizes)
    : view_(Matrix::Scaling({static_cast<float>(width) / list.ScreenSize().x,
                             static_cast<float>(height) / list.ScreenSize().y})),
      keepsSizes_(keepsSizes),
      commands_(list.Sorted()) {
    const LayerMaker layers;
    std::vector<std::function<std::optional<Bitmap>()>> work;
    for (const DrawCommand& command : commands_) {
        const std::optional<int> halvings = layers.SourceHalvings(command, view_ * command.paint.transform);
        if (!halvings) continue;
        const auto isListed = [&](const Decoding& listed) {
            return listed.texture->Id() == command.texture->Id() && listed.halvings == *halvings;
        };
        if (std::ranges::any_of(decodings_, isListed)) continue;
        if (auto decoding = command.texture->DecodingAhead(*halvings)) {
            decodings_.push_back({command.texture, *halvings});
            work.push_back(std::move(decoding));
        }
    }
    decoded_ = RunAside([work = std::move(work)] {
        std::vector<std::optional<Bitmap>> decoded;
        decoded.reserve(work.size());
        for (const auto& decoding : work) decoded.push_back(decoding());
        return decoded;
    });
}

DrawingAhead::~DrawingAhead() {
    if (decoded_.valid()) decoded_.wait();
}

bool DrawingAhead::IsDecoded() const {
    return !decoded_.valid() || decoded_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void DrawingAhead::Finish() {
    if (!decoded_.valid()) return;
    std::vector<std::optional<Bitmap>> decoded = decoded_.get();
    for (std::size_t i = 0; i < decodings_.size(); ++i) {
        if (decoded[i]) decodings_[i].texture->KeepDecoded(decodings_[i].halvings, std::move(*decoded[i]));
    }
    decodings_.clear();

    LayerMaker layers(true);
    layers.BeginFrame();
    for (const DrawCommand& command : commands_) {
        if (!keepsSizes_ && command.kind != DrawCommand::Kind::Text) continue;
        const Matrix transform = view_ * command.paint.transform;
        // What found no room stays undecoded: making it here would only slow this thread down.
        const std::optional<int> halvings = layers.SourceHalvings(command, transform);
        if (halvings && command.texture->DecodingAhead(*halvings)) continue;
        layers.Make(command, transform);
    }
    commands_.clear();
}

}  // namespace platform
