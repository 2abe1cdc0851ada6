#pragma once

#include <string>

#include "app/prelude.h"

namespace platform {
struct HttpResponse;
}

namespace ProjectApp {

/// The last step of a login: fetches the table file that the server names, unless the built-in or an already
/// downloaded one is current. When two tries fail, the game goes on with the built-in tables.
class TableDownload : public Object {
public:
    /// A login that waits for its tables. It may end meanwhile, with its connection.
    struct Login {
        std::string configCurrUrl;
        Delegate<bool()> isAlive;
        Action<> complete;
    };

    /// Sets `AppConst::ConfigServerVersion` and completes the login, at once or after the download.
    void SetConfig(const Login& login);

private:
    static constexpr int maxSendConfigUrlTimes = 2;

    void SendDownConfig(const Login& login);
    void OnDownUpdateConfig(const Login& login, bool isError, const HttpResponse& response);
    /// The silent last try, for the sake of the next start.
    void SendDownSaveConfig(const std::string& url);

    /// Counts the tries of the whole run.
    int sendConfigUrlTimes = 0;
};

}  // namespace ProjectApp
