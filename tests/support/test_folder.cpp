/*
 * Creates an empty folder named after the running test and removes it on destruction.
 */
#include "tests/support/test_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

/// "Suite.Name", with the slashes of a parameterised test's name turned into dashes.
std::string NameOfRunningTest() {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = test ? std::string(test->test_suite_name()) + '.' + test->name() : "outside-a-test";
    // A slash would nest folders: "Sizes/Load.Fits/2" becomes "Sizes-Load.Fits-2".
    std::ranges::replace(name, '/', '-');
    return name;
}

}  // namespace

TestFolder::TestFolder() : path_(testing::TempDir() + "pelmora-" + NameOfRunningTest()) {
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

TestFolder::~TestFolder() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}
