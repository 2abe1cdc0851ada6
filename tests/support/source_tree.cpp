/*
 * Searches the source folder with regular expressions to collect declared names.
 */
#include "tests/support/source_tree.h"

#include <algorithm>
#include <filesystem>
#include <regex>

#include "platform/base/files.h"

std::string SourceFolder() {
    return PELMORA_SOURCE_FOLDER;
}

std::vector<std::string> DeclaredNames(const std::string& folder, const std::string& pattern,
                                       const std::string& extension) {
    const std::regex declaration(pattern);
    std::vector<std::string> names;
    for (const auto& file : std::filesystem::recursive_directory_iterator(SourceFolder() + "/" + folder)) {
        if (file.path().extension() != extension) continue;
        // The match iterators point into `text`, so it has to outlive the loop. A file that cannot
        // be read counts as empty.
        const std::string text = platform::ReadFile(file.path().string()).value_or("");
        for (auto match = std::sregex_iterator(text.begin(), text.end(), declaration);
             match != std::sregex_iterator(); ++match)
            names.push_back((*match)[1]);
    }
    // Directory iteration has no specified order; sorting makes results comparable. Duplicates
    // stay.
    std::ranges::sort(names);
    return names;
}
