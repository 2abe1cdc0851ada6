/*
 * Checks that a database file with one damaged page is refused as soon as it is opened, with a
 * message that names the file and says what to do. Each case fills a fresh file, overwrites a page
 * while the file is closed, and opens it again.
 */
#include "server/database.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "platform/base/format.h"
#include "tests/support/engine_test.h"

namespace server {
namespace {

using testing::AllOf;
using testing::HasSubstr;

class DatabaseTest : public EngineTest {
protected:
    /// A database of many pages, closed, so that all of it is in the main file.
    std::string Filled() {
        const std::string path = TempFolder() + "/accounts.sqlite";
        // Each call uses the same path, so accounts from the call before, or its damage, would
        // otherwise remain.
        std::filesystem::remove(path);
        Database database(path);
        database.Begin();
        for (int player = 0; player < 400; ++player) {
            const std::string uid = platform::Format("uid-{0}", player);
            database.AddAccount(uid, platform::Format("CODE{0}", player));
            // The records alone take 400 * 300 = 120,000 bytes, or about 30 pages, so that a half
            // and a third of the way in are different pages.
            database.WriteRecord(uid, "account", std::string(300, 'a' + player % 26));
        }
        database.Commit();
        return path;
    }

    /// Overwrites one whole page with noise, as a failing disk or a stray write would.
    static void Garble(const std::string& path, std::uintmax_t page) {
        constexpr std::uintmax_t kPageSize = 4096;
        // A write past the end would lengthen the file instead of damaging it.
        ASSERT_GT(std::filesystem::file_size(path), (page + 1) * kPageSize);
        std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(static_cast<std::streamoff>(page * kPageSize));
        // The pattern is the same in each run, so a failure can be repeated.
        for (std::uintmax_t byte = 0; byte < kPageSize; ++byte) file.put(static_cast<char>(byte * 37 + 11));
    }
};

TEST_F(DatabaseTest, ADamagedDatabaseIsRefusedWhenItIsOpenedWithWhatToDo) {
    // The undamaged file opens and answers, so the refusals below are due to the damage.
    EXPECT_EQ(Database(Filled()).UidOfInviteCode("CODE7"), "uid-7");
    const std::uintmax_t pages = std::filesystem::file_size(Filled()) / 4096;
    // Page 0 holds the header of an SQLite file; the other two lie among its contents.
    for (const std::uintmax_t page : {pages / 2, pages / 3, std::uintmax_t{0}}) {
        const std::string path = Filled();
        Garble(path, page);
        EXPECT_THAT([&] { Database{path}; },
                    testing::ThrowsMessage<std::runtime_error>(
                        AllOf(HasSubstr(path), HasSubstr("is damaged"),
                              HasSubstr("move it aside to start afresh, or put back a copy"))))
            << "page " << page;
    }
}

}  // namespace
}  // namespace server
