#pragma once

#include <string>

/// A WAV file of half a second: 4000 samples of 8 bits at 8000 a second.
inline std::string HalfSecondWave() {
    using namespace std::string_literals;
    return "RIFF\xc4\x0f\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x40\x1f\0\0\1\0\x08\0data\xa0\x0f\0\0"s +
           std::string(4000, '\x80');
}
