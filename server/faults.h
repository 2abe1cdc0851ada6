#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/delegate.h"
#include "platform/base/json.h"

namespace server {

/// What goes wrong with the next requests of one name.
struct ReplyFault {
    /// Such as "C2S_info".
    std::string request;
    int times = 1;
    /// The request is refused with this text.
    std::string error;
    /// The request takes effect, but its reply is lost.
    bool isDropped = false;
    /// The request takes effect, but this text is sent for its reply.
    std::string replacement;
    /// The reply, and what the request pushes, leave that many seconds late.
    double delay = 0;
};

/// The ways in which a test can make the server misbehave. They may be changed at any time.
struct Faults {
    /// The first that fits a request applies, and is removed when used up.
    std::vector<ReplyFault> replies;

    /// Requests are neither handled nor answered, though connections stay open.
    bool isSilent = false;
    /// Nothing is read or sent for now, as on a congested line; nothing is lost or overtaken either.
    bool isStalled = false;
    /// Gets the text of every message that leaves, and answers what to send instead, or nothing to lose it.
    platform::Delegate<std::string(std::string_view)> tamper;
    /// New connections are closed at once.
    bool refusesConnections = false;
    /// Every change to the accounts fails, as on a full disk.
    bool refusesWrites = false;

    /// The next login is told to wait that many seconds.
    std::optional<double> mustDelay;
    /// Logins are offered this version. A compulsory one is refused with "MUST UPDATE".
    struct Update {
        bool must = false;
        std::string ver = "2.0.0";
        std::string log = "New cards and bigger prizes.";
        std::string url = "https://pelmora.example/download";
    };
    std::optional<Update> update;

    /// Logins name this version of the tables, so that the client downloads them.
    std::optional<std::string> tableVersion;
    /// Served in place of the table file.
    std::optional<std::string> tableFile;
    /// That many downloads fail with status 500.
    int failingDownloads = 0;
};

/// What the server was asked, oldest first.
struct Journal {
    /// Whole messages, with "type" and "data".
    std::vector<platform::Json> requests;
    /// The paths of HTTP requests.
    std::vector<std::string> downloads;

    /// The "data" of each request of that name.
    std::vector<platform::Json> DataOf(std::string_view name) const;
};

}  // namespace server
