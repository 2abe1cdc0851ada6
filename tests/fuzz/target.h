#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

/// A reader of outside input, fed by libFuzzer in the fuzz build and by our own runner in the others. Random
/// bytes would never get past a cipher or a checksum, so a target packs an input that starts with "{" the way
/// its sender would, and hands any other over as it is.
namespace fuzz {

/// Aborts, naming the promise, when the reader breaks it.
void Expect(bool isKept, const char* promise);

bool IsPlain(std::string_view input);

/// A folder of the target's own, removed at exit.
const std::string& DataFolder();

/// Starts the client's process-wide state afresh, with its data in DataFolder(), and returns that folder. The
/// key is fixed, so that a finding can be replayed on any machine.
const std::string& StartProcess();

/// Runs one input on the target, which is made at the first and lives until the process ends.
template <class Target>
int Feed(const std::uint8_t* data, std::size_t size) {
    static Target& target = *new Target();
    target.Run({reinterpret_cast<const char*>(data), size});
    return 0;
}

}  // namespace fuzz
