#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/delegate.h"
#include "platform/base/files.h"

namespace platform {

struct HttpRequest {
    /// Only "http" and "https" addresses are fetched, also after a redirect.
    std::string url;
    /// In seconds, for the whole transfer; 0 waits for ever.
    double timeout = 0;
    /// Makes the request a POST of this URL-encoded form.
    std::optional<std::string> form;
};

struct HttpResponse {
    /// 0 when no response arrived.
    long status = 0;
    /// Empty unless the transfer failed or the status is 400 or above.
    std::string error;
    Bytes data;

    std::string Text() const { return TextOf(data); }
};

/// Starts the transfer and calls back on a later frame, whatever the outcome. A body over
/// kMaxPayloadSize is a failure.
void SendHttpRequest(HttpRequest request, Action<const HttpResponse&> onDone);

/// Loads the HTTP library on a thread of its own, so that the first transfer need not wait for it. Without
/// this call, the first transfer or encoding loads it.
void LoadHttpAside();

/// Percent-encodes all but letters, digits and "-._~".
std::string UrlEncode(std::string_view text);

}  // namespace platform
