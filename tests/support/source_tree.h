#pragma once

#include <string>
#include <vector>

/// The checkout that this build came from.
std::string SourceFolder();

/// The first group of every match of `pattern` (ECMAScript, across lines) in the files of that extension
/// below `folder`, a folder of the sources: what the sources declare, for the checks that everything declared
/// is also registered. Sorted.
std::vector<std::string> DeclaredNames(const std::string& folder, const std::string& pattern,
                                       const std::string& extension = ".h");
