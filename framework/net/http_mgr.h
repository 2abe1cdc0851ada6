#pragma once

#include <map>
#include <optional>
#include <string>

#include "framework/core/managers/mono_mgr.h"
#include "platform/base/json.h"
#include "platform/net/http.h"

namespace platform {
class Texture;
}

namespace Astrolith {

struct WebRequestConst {
    static constexpr long Succeed = 200;
};

/// Single HTTP requests, answered on a later frame. Nothing is tried again, and callbacks that are pending
/// when the manager is destroyed are never called.
class HttpMgr : public BaseMonoMgr<HttpMgr> {
public:
    /// Seconds.
    static constexpr int DefaultTimeout = 5;

    /// Takes `isError` and the response, which is valid during the call.
    using Callback = Action<bool, const HttpResponse&>;

    /// Does nothing without a callback. Any status but 200 is an error, and so is the body "error". A POST is
    /// a form with one nameless field that holds `dic` as JSON.
    void Send(const std::string& webUrl, Callback callBack, int timeout = DefaultTimeout, bool isPost = false,
              const std::optional<Json::Members>& dic = {});

    /// Calls back with the picture, at once when it is cached, or with nothing after a failure.
    void DownTexture(const std::string& webUrl, Action<const Ref<Texture>&> callback, bool isCache);

private:
    std::map<std::string, Ref<Texture>> textureCaches;
};

}  // namespace Astrolith
