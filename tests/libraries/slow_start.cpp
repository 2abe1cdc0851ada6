// A library that never finishes loading, so that the dynamic loader holds its lock for good: its constructor
// writes one byte to the pipe named by PELMORA_SLOW_LIBRARY_PIPE, then waits.
#include <unistd.h>

#include <cstdlib>

[[gnu::constructor]] static void WaitForGood() {
    if (const char* pipe = std::getenv("PELMORA_SLOW_LIBRARY_PIPE")) {
        const char byte = 1;
        if (write(std::atoi(pipe), &byte, 1) != 1) std::abort();
    }
    for (;;) pause();
}
