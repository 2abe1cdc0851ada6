#pragma once

#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace server {

/// The accounts in SQLite: who exists, and named JSON records of each player and of the whole server.
/// A failure of the database throws std::runtime_error.
class Database {
public:
    /// The owner of the records that belong to no player.
    static constexpr std::string_view kShared = "";

    /// An empty path keeps everything in memory.
    explicit Database(const std::string& path);

    /// A database that takes no changes fails each one, as on a full disk.
    void TakeChanges(bool isTaking);

    void Begin();
    void Commit();
    void Rollback() noexcept;

    void AddAccount(std::string_view uid, std::string_view inviteCode);
    std::optional<std::string> InviteCodeOf(std::string_view uid);
    std::optional<std::string> UidOfInviteCode(std::string_view inviteCode);
    /// Oldest first.
    std::vector<std::string> Uids();

    std::optional<std::string> ReadRecord(std::string_view owner, std::string_view name);
    void WriteRecord(std::string_view owner, std::string_view name, std::string_view json);

private:
    struct Closer {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    /// Runs one statement with bound parameters and returns the first column of its rows.
    std::vector<std::string> Run(const char* sql, std::initializer_list<std::string_view> parameters = {});
    [[noreturn]] void Fail() const;
    /// Says what to do with a damaged file.
    [[noreturn]] void FailDamaged(const std::string& problem) const;

    std::string path_;
    std::unique_ptr<sqlite3, Closer> connection_;
    std::map<std::string_view, std::unique_ptr<sqlite3_stmt, Closer>> statements_;
};

}  // namespace server
