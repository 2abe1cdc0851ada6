/*
 * Checks that drawing a list ahead of time gives the same pixels as drawing it afresh, without
 * needing the files again or upsetting a full pixel cache. The fixture turns one pattern into a
 * packed picture and a PNG, held both in memory and as files. A test fills a list, hands it to
 * DrawingAhead and calls Finish; where pixels are compared, a Renderer then draws that list.
 * Deleting the files between Finish and the drawing is what shows that no file is read.
 */
#include "platform/engine/raster/drawing_ahead.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/engine/font.h"
#include "platform/engine/raster/picture_file.h"
#include "platform/engine/raster/pixel_cache.h"
#include "platform/engine/raster/renderer.h"
#include "platform/engine/texture.h"
#include "tests/support/engine_test.h"

using namespace platform;

namespace {

constexpr Vec2 kScreen{200, 200};

/// Pixels that differ from each neighbour, with translucent and clear ones, so that any slip shows.
Bitmap Pattern(int width, int height) {
    Bitmap picture(width, height);
    for (int y = 0; y < height; ++y) {
        // Row y starts at x = y % 5, so row 7 leaves its first two pixels as the new bitmap has
        // them.
        for (int x = y % 5; x < width; ++x)
            picture.Row(y)[x] = ToPixel({static_cast<float>(x) / static_cast<float>(width),
                                         static_cast<float>(y) / static_cast<float>(height),
                                         static_cast<float>(x * y % 11) / 10, x % 7 == 0 ? 0.4f : 1.0f});
    }
    picture.Survey();
    return picture;
}

class DrawingAheadTest : public EngineTest {
protected:
    /// A packed picture with its halvings and a PNG, in memory.
    DrawingAheadTest() {
        const Bitmap pattern = Pattern(90, 60);
        // The order counts: index 0 is the packed picture with its halvings and index 1 the PNG,
        // in the textures and paths too, and tests pick them by number.
        files = {PackPixels(pattern, kMostHalvings), EncodePng(pattern)};
        for (const Bytes& file : files) inMemory.push_back(Texture::Decode(file));
        inFiles = InFiles("first");
    }

    /// The same pictures as files, under names of their own.
    std::vector<Ref<Texture>> InFiles(const std::string& name) {
        std::vector<Ref<Texture>> textures;
        // The paths are those of the latest call only, so a caller that needs the files of two
        // calls copies them in between.
        paths.clear();
        for (const Bytes& file : files) {
            paths.push_back(TempFolder() + "/" + name + std::to_string(paths.size()) + ".picture");
            WriteFileAtomically(paths.back(), TextOf(file));
            textures.push_back(Texture::FromFile(paths.back()));
        }
        return textures;
    }

    /// Every way of drawing a picture, and text.
    void Fill(DrawList& list, const std::vector<Ref<Texture>>& textures) const {
        list.Reset(kScreen);
        for (const Ref<Texture>& texture : textures) {
            list.AddPicture({}, texture, {0, 0, 90, 60});
            list.AddPicture({}, texture, {10, 70, 180, 100}, {.slices = {12, 12, 12, 12}});
            list.AddPicture({}, texture, {100, 10, 90, 40}, {.corners = {.radius = 9}});
            list.AddPicture({}, texture, {5, 180, 18, 12});
            list.AddPicture({.transform = Matrix::Placement({150, 150}, 0.3f, {1, 1})}, texture,
                            {0, 0, 40, 30});
        }
        list.AddText({}, Make<TextLayout>("Ahead of time", TextStyle{.outline = 1}), {20, 20});
    }

    std::vector<Bytes> files;
    std::vector<Ref<Texture>> inMemory;
    std::vector<std::string> paths;
    std::vector<Ref<Texture>> inFiles;
};

TEST_F(DrawingAheadTest, ItsFirstDrawingsReadNoFileAndShowTheSamePixels) {
    for (const bool keepsSizes : {true, false}) {
        inFiles = InFiles(keepsSizes ? "kept" : "unkept");
        DrawList list;
        Fill(list, inFiles);
        DrawingAhead ahead(list, 400, 400, keepsSizes);
        while (!ahead.IsDecoded()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ahead.Finish();
        for (const std::string& path : paths) std::filesystem::remove(path);

        // Twice, since a drawing keeps only what the one before it had too.
        Renderer renderer;
        // Measured before the first drawing, so that whatever either drawing adds to the cache
        // shows in the comparison.
        const std::size_t cached = PixelCache::Get().ByteSize();
        renderer.Draw(list, 400, 400);
        // Taken before the second drawing, whose extra shape tints the whole screen.
        const Bitmap drawn = renderer.Frame();
        Fill(list, inFiles);
        list.AddShape({}, Rect::At({}, kScreen), {.fill = {0, 0, 0, 0.02f}});
        renderer.Draw(list, 400, 400);
        // Otherwise the stretched pictures are made at their sizes then.
        EXPECT_EQ(PixelCache::Get().ByteSize() == cached, keepsSizes);

        // The same pictures under other names, made while drawing.
        DrawList fresh;
        Fill(fresh, inMemory);
        Renderer other;
        other.Draw(fresh, 400, 400);
        // The rows are compared without an end for the second one, so the areas must match first.
        ASSERT_EQ(other.Frame().Area(), drawn.Area());
        for (int y = 0; y < drawn.Height(); ++y)
            ASSERT_TRUE(std::equal(drawn.Row(y), drawn.Row(y) + drawn.Width(), other.Frame().Row(y))) << y;
    }
}

TEST_F(DrawingAheadTest, LetsGoOfWhatItDecodedOnlyForPicturesThatItMadeAtTheirSizes) {
    const PictureStyle sliced{.slices = {12, 12, 12, 12}};
    for (const bool keepsSizes : {true, false}) {
        // Packed pictures, which come with their halvings.
        const Ref<Texture> stretched = InFiles(keepsSizes ? "stretched" : "grown")[0];
        std::vector<std::string> files = paths;
        const Ref<Texture> asItIs = InFiles(keepsSizes ? "asItIs" : "grownAsItIs")[0];
        files.insert(files.end(), paths.begin(), paths.end());
        DrawList list;
        const auto fill = [&](const Ref<Texture>& only, const Ref<Texture>& also) {
            list.Reset(kScreen);
            list.AddPicture({}, only, {10, 70, 180, 100}, sliced);
            // A fifth of its size, from a halving.
            list.AddPicture({}, only, {5, 180, 18, 12});
            // Shown at its full 90 by 60, this picture needs its own pixels besides the stretched
            // ones, whatever keepsSizes is.
            list.AddPicture({}, also, {0, 0, 90, 60});
            list.AddPicture({}, also, {100, 10, 60, 50}, sliced);
        };
        fill(stretched, asItIs);
        DrawingAhead ahead(list, 200, 200, keepsSizes);
        while (!ahead.IsDecoded()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ahead.Finish();
        // With sizes kept, the results at their drawn sizes stand in for the decoded pixels, which
        // are let go; otherwise those stay. The small drawing is 18 wide, and the second halving
        // of 90, about 22, is the smallest that still covers it.
        EXPECT_NE(stretched->IsAtHand(0), keepsSizes);
        EXPECT_NE(stretched->IsAtHand(2), keepsSizes);
        EXPECT_TRUE(asItIs->IsAtHand(0));

        // Nor does drawing the list read their files.
        for (const std::string& file : files) std::filesystem::remove(file);
        Renderer renderer;
        renderer.Draw(list, 200, 200);
        const Bitmap drawn = renderer.Frame();
        // The list can be refilled because its first frame is already copied. Both pictures now
        // come from memory, with the same pixels as the deleted files.
        fill(inMemory[0], inMemory[0]);
        Renderer fresh;
        fresh.Draw(list, 200, 200);
        for (int y = 0; y < drawn.Height(); ++y) {
            ASSERT_TRUE(std::equal(drawn.Row(y), drawn.Row(y) + drawn.Width(), fresh.Frame().Row(y)))
                << keepsSizes << " row " << y;
        }
    }
}

TEST_F(DrawingAheadTest, PushesNothingOutOfAFullCacheAndLeavesOutWhatFindsNoRoom) {
    // Each bitmap's height follows the room left, so the cache fills in few turns. Keys count from
    // 1, which makes key 1 the oldest entry, the one looked up at the end.
    for (std::uint64_t key = 1; PixelCache::Get().Room() > 512; ++key)
        PixelCache::Get().Store(key, Bitmap(16, std::max<int>(1, PixelCache::Get().Room() / 128)));
    const std::size_t cached = PixelCache::Get().ByteSize();

    DrawList list;
    Fill(list, inFiles);
    DrawingAhead(list, 400, 400).Finish();
    EXPECT_EQ(PixelCache::Get().ByteSize(), cached);
    EXPECT_TRUE(PixelCache::Get().Find(1));
}

TEST_F(DrawingAheadTest, AFileDamagedSinceItsTextureWasMadeIsLeftToTheDrawing) {
    // The fixture's constructor made the texture from the good file, so the damage is met only
    // when decoding ahead. That must leave no pixels under the texture's id and still let Finish
    // return.
    WriteFileAtomically(paths[1], "not a picture any more");
    DrawList list;
    list.Reset(kScreen);
    list.AddPicture({}, inFiles[1], {0, 0, 90, 60});
    DrawingAhead(list, 200, 200).Finish();
    EXPECT_FALSE(PixelCache::Get().Find(inFiles[1]->Id()));
}

}  // namespace
