// A downloaded picture, PNG, JPEG or packed pixels: from its bytes and from a file, whole and halved.
#include <stdexcept>

#include "platform/base/files.h"
#include "platform/base/process.h"
#include "platform/engine/raster/bitmap.h"
#include "platform/engine/raster/picture_file.h"
#include "platform/engine/texture.h"
#include "tests/fuzz/target.h"

namespace {

using namespace platform;

class PictureTarget {
public:
    static constexpr int kMostPixels = 256 * 256;

    void Run(const std::string& input) {
        const Bytes bytes = BytesOf(input);
        // A large picture takes the ways of a small one, only a hundred times slower; a side that is too long
        // is refused before any pixel is read.
        if (const auto header = ReadPictureHeader(bytes); header && header->width <= Texture::kMaxSide &&
                                                          header->height <= Texture::kMaxSide &&
                                                          header->width * header->height > kMostPixels)
            return;
        const std::string file = fuzz::StartProcess() + "/picture";
        try {
            Check(Texture::Decode(bytes));
        } catch (const std::runtime_error&) {
        }
        // The file is read again for its pixels, so this takes the other way in.
        WriteFileAtomically(file, input);
        try {
            Check(Texture::FromFile(file));
        } catch (const std::runtime_error&) {
        }
        // So that no decoded picture stays in the cache, and whatever else stays shows as a leak.
        TearDownProcess();
    }

private:
    static void Check(const Ref<Texture>& texture) {
        const auto pixels = texture->Pixels();
        fuzz::Expect(pixels->Width() == texture->Width() && pixels->Height() == texture->Height(),
                     "a picture holds the pixels of its size");
        const auto halved = texture->Halved(2);
        fuzz::Expect(halved->Area() == Bitmap::HalvedArea(texture->Width(), texture->Height(), 2),
                     "a halved picture holds a quarter of its pixels");
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return fuzz::Feed<PictureTarget>(data, size);
}
