#pragma once

#include <cstdlib>

/// How much a seeded test does: a little, or a lot when PELMORA_LONG is set.
inline int SizeOfRun(int ordinary, int longRun) {
    return std::getenv("PELMORA_LONG") ? longRun : ordinary;
}
