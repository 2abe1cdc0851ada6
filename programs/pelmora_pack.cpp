#include <cstdio>
#include <exception>
#include <iostream>
#include <iterator>
#include <stdexcept>

#include "platform/engine/raster/picture_file.h"

// Turns the PNG or JPEG picture on standard input into packed pixels, with all its halvings, on standard
// output. The asset build runs it on every picture, since the game decodes packed pixels many times faster.
int main() {
    try {
        const platform::Bytes picture{std::istreambuf_iterator<char>(std::cin), {}};
        const platform::Bytes packed =
            platform::PackPixels(platform::DecodePicture(picture), platform::kMostHalvings);
        if (std::fwrite(packed.data(), 1, packed.size(), stdout) != packed.size() || std::fflush(stdout) != 0)
            throw std::runtime_error("cannot write the packed pixels");
    } catch (const std::exception& error) {
        std::fprintf(stderr, "error: %s\n", error.what());
        return 1;
    }
}
