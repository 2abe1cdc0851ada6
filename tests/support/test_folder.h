#pragma once

#include <string>

/// A folder of the running test's own, named after it: a run that its time-out killed leaves the folder
/// behind, and the next run of that test removes it before it starts. ctest points `testing::TempDir()` into
/// the build tree, so that two checkouts never share one.
class TestFolder {
public:
    TestFolder();
    ~TestFolder();
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    /// Without a slash at the end.
    const std::string& Path() const { return path_; }
    /// Of a file or folder inside it.
    std::string operator/(const std::string& name) const { return path_ + '/' + name; }

private:
    std::string path_;
};
