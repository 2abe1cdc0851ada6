/*
 * Shapes text and renders glyph coverage from one font held in memory. HarfBuzz picks and places
 * the glyphs and FreeType rasterises their outlines; both read the bytes in `file_` in place, so
 * these have to outlive the handles. `Shape` gives measures in fractions of the font size, and the
 * glyph indices it yields are what `Mask` takes, along with a size in pixels. `Mask` keeps its
 * results in `masks_`, and builds a fattened glyph from the plain one by rolling a disc along its
 * edge.
 */
#include "platform/engine/raster/font_face.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "platform/engine/raster/pixel_cache.h"

namespace platform {
namespace {

constexpr std::size_t kMaskBudget = std::size_t{2} << 20;
// Bounds the disc and keeps its sums within 16 bits: the highest reach is 64 * 255 = 16320, or
// 16575 with full coverage added.
constexpr float kWidestSpread = 64;

GlyphMask EmptyMask(const PixelRect& box) {
    return {box, std::vector<std::uint8_t>(static_cast<std::size_t>(box.width) *
                                           static_cast<std::size_t>(box.height))};
}

// Partly covered pixels are edge, and so are full ones that touch an empty pixel or the border of
// the mask. The border tests come first because they keep the four neighbour reads inside the
// mask.
bool IsOnEdge(const GlyphMask& mask, int x, int y) {
    const std::uint8_t* at = mask.Row(y) + x;
    if (*at != 255) return *at != 0;
    const int width = mask.box.width;
    return x == 0 || y == 0 || x == width - 1 || y == mask.box.height - 1 || at[-1] == 0 || at[1] == 0 ||
           at[-width] == 0 || at[width] == 0;
}

// Compiler vector types, as in the inner loops of drawing: eight coverages at a time, in 16 bits each.
using Coverages = std::uint8_t __attribute__((vector_size(8)));
using Wide = std::int16_t __attribute__((vector_size(16)));
constexpr int kLanes = 8;

/// Raises each of `count` coverages to the disc's reach beyond `coverage`, but no further than full.
void Raise(std::uint8_t* to, const std::int16_t* reach, int coverage, int count) {
    int column = 0;
    for (; column + kLanes <= count; column += kLanes) {
        Coverages bytes;
        std::memcpy(&bytes, to + column, sizeof bytes);
        Wide wide;
        std::memcpy(&wide, reach + column, sizeof wide);
        wide += static_cast<std::int16_t>(coverage);
        const Wide full = Wide{} + 255;
        const Wide isBelowFull = wide < full;
        wide = (wide & isBelowFull) | (full & ~isBelowFull);
        const Wide old = __builtin_convertvector(bytes, Wide);
        // The old coverage is never negative, so taking the higher value also removes negative
        // reaches before the result is narrowed to bytes.
        const Wide isHigher = old > wide;
        bytes = __builtin_convertvector((old & isHigher) | (wide & ~isHigher), Coverages);
        std::memcpy(to + column, &bytes, sizeof bytes);
    }
    for (; column < count; ++column)
        to[column] = static_cast<std::uint8_t>(std::clamp<int>(reach[column] + coverage, to[column], 255));
}

/// Rolls a disc along the glyph's edge. A pixel's coverage tells how far the edge runs beyond its centre,
/// which keeps the result smooth; unlike a stroked path it cannot tear where letters have small holes.
GlyphMask Fattened(const GlyphMask& glyph, float spread) {
    if (glyph.box.IsEmpty()) return {};
    const int margin = static_cast<int>(std::ceil(spread));
    const int side = 2 * margin + 1;
    std::vector<std::int16_t> disc;
    // Of each row of the disc, the columns that can raise a pixel: elsewhere even full coverage stays at 0.
    std::vector<std::pair<int, int>> reaching;
    // With a spread of 1.5 the margin is 2 and the disc 5 wide. The reach is 382 at the centre,
    // 127 one pixel away and -127 two pixels away, where a full edge pixel still leaves a coverage
    // of 128.
    for (int y = -margin; y <= margin; ++y) {
        int begin = side;
        int end = 0;
        for (int x = -margin; x <= margin; ++x) {
            const auto reach =
                static_cast<int>((spread - std::sqrt(static_cast<float>(x * x + y * y))) * 255);
            disc.push_back(static_cast<std::int16_t>(std::max(reach, -255)));
            if (reach + 255 > 0) {
                begin = std::min(begin, x + margin);
                end = x + margin + 1;
            }
        }
        reaching.emplace_back(begin, std::max(begin, end));
    }

    const PixelRect& box = glyph.box;
    GlyphMask fat =
        EmptyMask({box.x - margin, box.y - margin, box.width + 2 * margin, box.height + 2 * margin});
    for (int y = 0; y < box.height; ++y) std::copy_n(glyph.Row(y), box.width, fat.Row(y + margin) + margin);
    for (int y = 0; y < box.height; ++y) {
        for (int x = 0; x < box.width; ++x) {
            if (!IsOnEdge(glyph, x, y)) continue;
            const int coverage = glyph.Row(y)[x];
            // The disc's top left corner falls on (x, y) of the fat mask, because its centre is at
            // (x + margin, y + margin). The margin on every side thus keeps the whole disc inside.
            for (int row = 0; row < side; ++row) {
                const auto [begin, end] = reaching[static_cast<std::size_t>(row)];
                Raise(fat.Row(y + row) + x + begin,
                      disc.data() + static_cast<std::ptrdiff_t>(row) * side + begin, coverage, end - begin);
            }
        }
    }
    return fat;
}

}  // namespace

struct FontFace::Handles {
    ~Handles() {
        hb_font_destroy(shaper);
        FT_Done_FreeType(library);
    }

    FT_Library library = nullptr;
    /// Belongs to `library`.
    FT_Face face = nullptr;
    hb_font_t* shaper = nullptr;
};

FontFace::FontFace(Bytes file) : file_(std::move(file)), handles_(std::make_unique<Handles>()) {
    // The chain stops at the first failure. By the time it throws, `handles_` is a constructed
    // member, so what was opened is closed again.
    if (FT_Init_FreeType(&handles_->library) != 0 ||
        FT_New_Memory_Face(handles_->library, file_.data(), static_cast<FT_Long>(file_.size()), 0,
                           &handles_->face) != 0 ||
        !FT_IS_SCALABLE(handles_->face))
        throw std::runtime_error("Not a scalable font");

    hb_blob_t* blob =
        hb_blob_create(reinterpret_cast<const char*>(file_.data()), static_cast<unsigned>(file_.size()),
                       HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    hb_face_t* face = hb_face_create(blob, 0);
    // A new HarfBuzz font is scaled to the units per em, which is why `Shape` divides its
    // positions by that number. It holds a reference to the face, and the face to the blob, so
    // both can be let go below.
    handles_->shaper = hb_font_create(face);
    unitsPerEm_ = static_cast<float>(hb_face_get_upem(face));
    hb_face_destroy(face);
    hb_blob_destroy(blob);

    id_ = PixelKey::OfFile(file_);
    if (Has(U'H')) {
        std::vector<Shaped> capital;
        Shape(U"H", capital);
        capitalHeight_ = -capital.front().ink.y;
    }
}

FontFace::~FontFace() = default;

bool FontFace::Has(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(handles_->shaper, character, &glyph) != 0;
}

void FontFace::Shape(std::u32string_view text, std::vector<Shaped>& out) const {
    const std::unique_ptr<hb_buffer_t, void (*)(hb_buffer_t*)> buffer(hb_buffer_create(), hb_buffer_destroy);
    hb_buffer_set_content_type(buffer.get(), HB_BUFFER_CONTENT_TYPE_UNICODE);
    // The index is given as the cluster, which is how a glyph finds its character again after
    // shaping.
    for (unsigned i = 0; i < text.size(); ++i) hb_buffer_add(buffer.get(), text[i], i);
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer.get(), HB_SCRIPT_LATIN);
    hb_buffer_set_cluster_level(buffer.get(), HB_BUFFER_CLUSTER_LEVEL_CHARACTERS);
    // Without ligatures every character keeps a glyph, and so a caret position and a colour, of its own.
    constexpr hb_feature_t noLigatures[] = {{HB_TAG('l', 'i', 'g', 'a'), 0, 0, ~0U},
                                            {HB_TAG('c', 'l', 'i', 'g'), 0, 0, ~0U},
                                            {HB_TAG('c', 'a', 'l', 't'), 0, 0, ~0U}};
    hb_shape(handles_->shaper, buffer.get(), noLigatures, std::size(noLigatures));

    const std::size_t first = out.size();
    out.resize(first + text.size());
    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    const auto inEms = [this](hb_position_t units) { return static_cast<float>(units) / unitsPerEm_; };
    // Backwards, so that a character that was taken apart keeps its base and not its accent.
    for (unsigned i = count; i-- > 0;) {
        hb_glyph_extents_t ink{};
        hb_font_get_glyph_extents(handles_->shaper, glyphs[i].codepoint, &ink);
        // HarfBuzz counts y upwards and gives the height as negative. A capital with a bearing of
        // 700 and a height of -700 in 1000 units gets y = -0.7 and height 0.7.
        out.at(first + glyphs[i].cluster) = {
            glyphs[i].codepoint,
            inEms(positions[i].x_advance),
            {inEms(ink.x_bearing), inEms(-ink.y_bearing), inEms(ink.width), inEms(-ink.height)}};
    }
}

const GlyphMask& FontFace::Mask(std::uint32_t index, float size, float spread, bool halfPixelRight) {
    const auto key = PixelKey::Of(PixelKey::Kind::Glyph, index, size, spread, halfPixelRight);
    if (const auto kept = masks_.find(key); kept != masks_.end()) return kept->second;

    // The inner call may clear the store, but the mask that it returns stays in place until
    // `Fattened` has read it. The plain glyph remains stored too, for other spreads.
    GlyphMask mask = spread > 0
                         ? Fattened(Mask(index, size, 0, halfPixelRight), std::min(spread, kWidestSpread))
                         : Render(index, size, halfPixelRight);
    // Checked before the new mask is added, so the total can pass the budget by one mask, and the
    // one returned is not among those dropped. Clearing ends the references handed out before.
    if (maskBytes_ > kMaskBudget) {
        masks_.clear();
        maskBytes_ = 0;
    }
    maskBytes_ += mask.coverage.size() + sizeof mask;
    return masks_[key] = std::move(mask);
}

GlyphMask FontFace::Render(std::uint32_t index, float size, bool halfPixelRight) const {
    if (FT_Load_Glyph(handles_->face, index, FT_LOAD_NO_SCALE) != 0) return {};
    FT_Outline& outline = handles_->face->glyph->outline;

    // The rasteriser counts in 64ths of a pixel, with y up.
    const auto factor = static_cast<FT_Fixed>(size * 64 / unitsPerEm_ * 65536);
    // A 16.16 fixed-point factor from font units to 64ths: size 20 with 1000 units gives 1.28 *
    // 65536 = 83886, which takes a height of 700 to 896, or 14 pixels.
    const FT_Matrix scaling{factor, 0, 0, factor};
    FT_Outline_Transform(&outline, &scaling);
    FT_Outline_Translate(&outline, halfPixelRight ? 32 : 0, 0);
    FT_BBox bounds;
    FT_Outline_Get_CBox(&outline, &bounds);
    // Shifting by 6 rounds down, for negative numbers too, and adding 63 first rounds up: 65
    // becomes 1 on the left and 2 on the right.
    const auto left = static_cast<int>(bounds.xMin >> 6);
    const auto right = static_cast<int>((bounds.xMax + 63) >> 6);
    const auto bottom = static_cast<int>(bounds.yMin >> 6);
    const auto top = static_cast<int>((bounds.yMax + 63) >> 6);
    if (left >= right || bottom >= top) return {};

    GlyphMask mask = EmptyMask({left, -top, right - left, top - bottom});
    const FT_Bitmap target{.rows = static_cast<unsigned>(mask.box.height),
                           .width = static_cast<unsigned>(mask.box.width),
                           .pitch = mask.box.width,
                           .buffer = mask.coverage.data(),
                           .num_grays = 256,
                           .pixel_mode = FT_PIXEL_MODE_GRAY};
    // Moves the box's lower left corner to the origin, where the bitmap begins; an outline left
    // outside it would be clipped.
    FT_Outline_Translate(&outline, FT_Pos{left} * -64, FT_Pos{bottom} * -64);
    FT_Outline_Get_Bitmap(handles_->library, &outline, &target);
    return mask;
}

}  // namespace platform
