// Feeds a target without libFuzzer: each file named, and each file in a folder named, then with -runs=N as
// many mutations of them, some with the words of -dict=FILE. The same arguments make the same inputs.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <random>
#include <vector>

#include "platform/base/files.h"
#include "platform/base/text.h"
#include "tests/fuzz/target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace fuzz {
namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage = "usage: pelmora-fuzz-TARGET [-runs=COUNT] [-dict=FILE] FILE_OR_FOLDER...";

/// The quoted words of a dictionary, one a line, with \\, \" and \xNN.
std::vector<std::string> ReadWords(const std::string& file) {
    std::vector<std::string> words;
    for (const std::string& line : platform::Split(platform::ReadFile(file).value(), '\n')) {
        const std::size_t open = line.find('"');
        const std::size_t close = line.rfind('"');
        if (line.starts_with('#') || open == close) continue;
        std::string& word = words.emplace_back();
        for (std::size_t at = open + 1; at < close; ++at) {
            if (line[at] == '\\' && line[at + 1] == 'x') {
                word += static_cast<char>(std::stoi(line.substr(at + 2, 2), nullptr, 16));
                at += 3;
            } else {
                if (line[at] == '\\') ++at;
                word += line[at];
            }
        }
    }
    return words;
}

/// A few random changes: a byte, a cut, a word of the language, a piece repeated.
std::string Mutate(std::string input, const std::vector<std::string>& words, std::mt19937_64& random) {
    const auto below = [&](std::size_t limit) { return static_cast<std::size_t>(random() % limit); };
    for (std::size_t changes = 1 + below(4); changes > 0; --changes) {
        const std::size_t at = below(input.size() + 1);
        switch (below(4)) {
            case 0:
                input.replace(at, 1, 1, static_cast<char>(random()));
                break;
            case 1:
                input.erase(at, 1 + below(16));
                break;
            case 2:
                input.insert(at, words.empty() ? std::string(1, '\0') : words[below(words.size())]);
                break;
            default:
                const std::string piece = input.substr(at, 1 + below(16));
                for (std::size_t times = 1 + below(64); times > 0; --times) input.insert(at, piece);
        }
    }
    return input;
}

void Run(const std::string& input, const std::string& inputFile) {
    platform::WriteFileAtomically(inputFile, input);
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
}

void Main(const std::vector<std::string>& arguments) {
    int runs = 0;
    std::vector<std::string> words;
    std::vector<std::string> corpus;
    for (const std::string& argument : arguments) {
        if (argument.starts_with("-runs=")) {
            runs = platform::ParseInt(argument.substr(6)).value();
        } else if (argument.starts_with("-dict=")) {
            words = ReadWords(argument.substr(6));
        } else if (argument.starts_with('-')) {
            throw std::invalid_argument(kUsage);
        } else if (fs::is_directory(argument)) {
            std::vector<fs::path> files{fs::directory_iterator(argument), {}};
            std::ranges::sort(files);
            for (const fs::path& file : files) corpus.push_back(platform::ReadFile(file).value());
        } else {
            corpus.push_back(platform::ReadFile(argument).value());
        }
    }
    if (corpus.empty()) throw std::invalid_argument(kUsage);

    const std::string inputFile = DataFolder() + "/input";
    std::printf("If this run fails, its input is %s\n", inputFile.c_str());
    for (const std::string& input : corpus) Run(input, inputFile);
    std::mt19937_64 random(1);
    for (int run = 0; run < runs; ++run) Run(Mutate(corpus[run % corpus.size()], words, random), inputFile);
    std::printf("%zu inputs and %d mutations of them\n", corpus.size(), runs);
}

}  // namespace
}  // namespace fuzz

/// A failed promise gets a stack, and a small input must not ask for much memory.
extern "C" const char* __asan_default_options() {
    return "handle_abort=1:max_allocation_size_mb=256:quarantine_size_mb=64";
}

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    try {
        fuzz::Main({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        std::printf("error: %s\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
