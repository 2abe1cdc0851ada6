/*
 * Lays out short texts and compares what can be measured on the result: line counts, sizes, ink
 * bounds, carets, glyph faces and rendered pixels. Widths to wrap at come from WidthOf, so the
 * expectations follow the font in use instead of fixed numbers. The tests about faulty faces write
 * their own assets first and then lay out a text, because the log entry made while a face is read
 * is their evidence.
 */
#include "platform/engine/font.h"

#include "platform/base/files.h"
#include "platform/engine/device.h"
#include "platform/engine/raster/text_raster.h"
#include "tests/support/engine_test.h"

using namespace platform;

namespace {

using FontTest = EngineTest;

float WidthOf(std::string_view text) {
    return TextLayout(text, {}).Size().x;
}

TEST_F(FontTest, BreaksLines) {
    struct Case {
        std::string text;
        float width;
        int lines;
    };
    // An empty text still has one line, "\r\n" is one break, and a final "\n" opens a line of its
    // own. A width of 0 sets no limit, while a width of 1 still places one letter on each line.
    // The run of spaces makes no line of its own, and six letters at two to a line give three.
    const Case cases[] = {
        {"", 100, 1},
        {"one\r\ntwo\n", 0, 3},
        {"one two", WidthOf("one two"), 1},
        {"one two", WidthOf("one two") - 1, 2},
        {"one      one", WidthOf("one") + 1, 2},
        {"mmmmmm", WidthOf("mm") + 1, 3},
        {"abc", 1, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextLayout(c.text, {.wrap = true}, {c.width, 0}).LineCount(), c.lines) << c.text;
}

TEST_F(FontTest, CentresCapitalsInTheirBoxWhateverTheFont) {
    for (const char* font : {"CarterOne", "Impact", "no such font"}) {
        const TextStyle style{
            .font = font, .size = 40, .align = TextAlign::Center, .verticalAlign = TextVerticalAlign::Middle};
        const Vec2 center = TextLayout("HIH", style, {300, 100}).InkBounds().Center();
        EXPECT_NEAR(center.x, 150, 1) << font;
        EXPECT_NEAR(center.y, 50, 1) << font;
    }
}

TEST_F(FontTest, ShrinksOnlyAsFarAsNeededAndRatherThanSplitAWord) {
    EXPECT_EQ(TextLayout("Fits", {.size = 30, .shrink = true}, {200, 30}).Style().size, 30);
    const TextLayout shrunk("CONGRATULATIONS", {.size = 60, .wrap = true, .shrink = true}, {200, 300});
    // The word stays whole: the size falls from 60 until the line is 190 to 200 wide in a box of
    // 200.
    EXPECT_EQ(shrunk.LineCount(), 1);
    EXPECT_NEAR(shrunk.Size().x, 195, 5);
}

TEST_F(FontTest, CaretsAndPointsAgree) {
    const TextLayout layout("aé\nЖ fi", {});
    // Offsets count UTF-8 bytes. The second letter takes bytes 1 and 2 and the Cyrillic one 4 and
    // 5, so 2 and 5 are left out as they lie inside a character.
    for (const std::size_t offset : {0, 1, 3, 4, 6, 7, 8, 9})
        EXPECT_EQ(layout.OffsetAt(layout.CaretAt(offset).Center()), offset);
    // Far above and to the right means the end of the first line, just before the break at byte 3.
    EXPECT_EQ(layout.OffsetAt({900, -900}), 3);
    EXPECT_EQ(layout.CaretAt(500), layout.CaretAt(9));
    EXPECT_NE(layout.Glyphs().at(3).face, layout.Glyphs().at(0).face) << "Cyrillic comes from the fallback";
}

TEST_F(FontTest, TheEastAsianFaceIsReadOnlyForATextThatNeedsIt) {
    const TextLayout chinese("总：", {});
    EXPECT_NE(chinese.Glyphs().at(0).index, 0) << "a glyph of its own, not the empty box";
    EXPECT_NE(chinese.Glyphs().at(1).index, 0);

    RestartEngine();
    Font::Register(std::string(Font::kDefault), Font::Named(""));
    // A face that can't be read leaves its name in the log, which shows when the file was opened.
    WriteAsset("DynamicFont/EastAsian.ttc", "no font");
    WidthOf("aЖ");
    EXPECT_FALSE(Logged("EastAsian"));
    WidthOf("总");
    EXPECT_TRUE(Logged("EastAsian"));
}

TEST_F(FontTest, TheFallbackServesWhenTheDefaultIsDamaged) {
    const std::string fallback = ReadFile(Device::AssetsFolder() + "/DynamicFont/Fallback.ttf").value();
    WriteAsset("DynamicFont/Fallback.ttf", fallback);
    WriteAsset("DynamicFont/CarterOne.otf", "not a font");
    EXPECT_GT(WidthOf("still readable"), 0);
    EXPECT_TRUE(Logged("CarterOne.otf is faulty"));
}

TEST_F(FontTest, TakesInvalidAndEndlessText) {
    // In turn: a byte that UTF-8 never uses, a sequence cut short, a lead byte without its
    // follower, another cut short, an encoded surrogate, and followers without a lead.
    for (const char* text : {"a\xff", "a\xe2\x82", "\xc3(", "\xf0\x9f", "\xed\xa0\x80", "\x80\x80"})
        EXPECT_GT(RenderText(TextLayout(text, {}), 1).Width(), 4);
    const TextLayout endless(std::string(1'000'000, 'w'), {.wrap = true}, {300, 0});
    EXPECT_EQ(endless.Glyphs().size(), TextLayout::kMaxCharacters + 1);
}

TEST_F(FontTest, DrawsColouredLettersInsideAnOutlineOfTheAskedWidth) {
    constexpr Color red{1, 0, 0};
    constexpr Color blue{0, 0, 1};
    const Bitmap bitmap =
        RenderText(TextLayout("I I", {.size = 60, .outline = 3, .outlineColor = blue}, {}, {{2, 3, red}}), 2);
    const Pixel* row = bitmap.Row(bitmap.Height() / 2);
    const auto count = [&](Color color) { return std::count(row, row + bitmap.Width(), ToPixel(color)); };
    EXPECT_GT(count(red), 10);
    EXPECT_NEAR(count(red), count(Color::White()), 1);
    EXPECT_NEAR(count(blue), 4 * 5.5, 2) << "four sides of 6 pixels, less their soft edges";
    EXPECT_EQ(row[0] | row[bitmap.Width() - 1], 0);
}

}  // namespace
