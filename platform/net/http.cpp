/*
 * Runs HTTP requests through libcurl inside the frame loop. SendHttpRequest builds a Transfer,
 * which sets up an easy handle, puts it in a multi handle of its own and joins the network's task
 * list. From then on Pump moves the transfer along until libcurl posts a result or the time-out
 * strikes; both lead to Complete, which ends the task and hands the response to the caller. Calls
 * to libcurl go through the Curl table, which is filled at run time and must exist before a handle
 * does.
 */
#include "platform/net/http.h"

#include <curl/curl.h>

#include <cstdlib>
#include <future>
#include <limits>
#include <memory>
#include <stdexcept>

#include "platform/base/library.h"
#include "platform/base/process.h"
#include "platform/base/thread.h"
#include "platform/net/network.h"

namespace platform {

namespace {

/// libcurl, which brings some forty libraries of its own: loaded when the first transfer needs it, or before,
/// beside the frames (`LoadHttpAside`).
struct Curl {
    decltype(&curl_easy_init) easy_init = nullptr;
    decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&curl_easy_setopt) easy_setopt = nullptr;
    decltype(&curl_easy_getinfo) easy_getinfo = nullptr;
    decltype(&curl_easy_strerror) easy_strerror = nullptr;
    decltype(&curl_easy_escape) easy_escape = nullptr;
    decltype(&curl_free) free = nullptr;
    decltype(&curl_multi_init) multi_init = nullptr;
    decltype(&curl_multi_cleanup) multi_cleanup = nullptr;
    decltype(&curl_multi_add_handle) multi_add_handle = nullptr;
    decltype(&curl_multi_remove_handle) multi_remove_handle = nullptr;
    decltype(&curl_multi_perform) multi_perform = nullptr;
    decltype(&curl_multi_info_read) multi_info_read = nullptr;
    decltype(&curl_multi_wait) multi_wait = nullptr;
    decltype(&curl_multi_timeout) multi_timeout = nullptr;

    /// On any thread; a second caller waits for the first.
    static const Curl& Get() {
        static LoadedLibrary library("libcurl.so.4");
        static const Curl curl = [] {
            Curl found;
            library.Find(found.easy_init, "curl_easy_init");
            library.Find(found.easy_cleanup, "curl_easy_cleanup");
            library.Find(found.easy_setopt, "curl_easy_setopt");
            library.Find(found.easy_getinfo, "curl_easy_getinfo");
            library.Find(found.easy_strerror, "curl_easy_strerror");
            library.Find(found.easy_escape, "curl_easy_escape");
            library.Find(found.free, "curl_free");
            library.Find(found.multi_init, "curl_multi_init");
            library.Find(found.multi_cleanup, "curl_multi_cleanup");
            library.Find(found.multi_add_handle, "curl_multi_add_handle");
            library.Find(found.multi_remove_handle, "curl_multi_remove_handle");
            library.Find(found.multi_perform, "curl_multi_perform");
            library.Find(found.multi_info_read, "curl_multi_info_read");
            library.Find(found.multi_wait, "curl_multi_wait");
            library.Find(found.multi_timeout, "curl_multi_timeout");
            return found;
        }();
        // Outside the initialisers, so a failed load throws for later callers too instead of
        // handing them a table with null entries.
        if (!library.IsWhole()) throw std::runtime_error("cannot load libcurl: " + library.Error());
        return curl;
    }
};

/// The loading that `LoadHttpAside` began, which the end of the process waits for.
struct HttpLibrary : ProcessWide<HttpLibrary> {
    std::future<void> loading;
};

constexpr const char* kAllowedProtocols = "http,https";
constexpr long kMaxRedirects = 10;
/// Keeps a fast download from holding up a frame.
constexpr int kMaxStepsPerPump = 64;

/// The user's exceptions from a proxy, plus this machine, which no proxy could reach for us.
std::string HostsWithoutProxy() {
    // The lower-case name wins when both are set, even if its value is empty.
    const char* own = std::getenv("no_proxy");
    if (!own) own = std::getenv("NO_PROXY");
    const std::string hosts = own ? own : "";
    // libcurl takes "*" as "no proxy at all" only when it is the whole list, so nothing may be put
    // in front of it.
    return hosts == "*" ? hosts : "localhost,127.0.0.1,::1," + hosts;
}

/// One request on a connection of its own.
class Transfer : public NetworkTask {
public:
    // The handles are created by the member initialisers, before this body runs. If it throws, the
    // destructor does not run, so no null handle reaches multi_remove_handle, while the
    // unique_ptrs still release whatever was created.
    Transfer(HttpRequest request, Action<const HttpResponse&> onDone)
        : request_(std::move(request)), onDone_(std::move(onDone)) {
        if (!multi_ || !easy_) throw std::runtime_error("cannot create an HTTP request");
    }

    // The easy handle must leave the multi handle before either is cleaned up. The members go
    // after this body, multi_ first.
    ~Transfer() override { curl_.multi_remove_handle(multi_.get(), easy_.get()); }

    void Start() {
        CURL* easy = easy_.get();
        // The library would read an address only up to a NUL.
        curl_.easy_setopt(easy, CURLOPT_URL,
                          request_.url.find('\0') == std::string::npos ? request_.url.c_str() : "");
        curl_.easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kAllowedProtocols);
        // libcurl keeps separate lists for the first address and for redirects; this one stops a
        // redirect from leading to another scheme.
        curl_.easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kAllowedProtocols);
        curl_.easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_.easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
        // libcurl copies string options, so this temporary may die with the statement.
        curl_.easy_setopt(easy, CURLOPT_NOPROXY, HostsWithoutProxy().c_str());
        curl_.easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Abandons a name look-up that is still running instead of waiting for it.
        curl_.easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        // Refuses a body by its announced length. The cast matters: setopt is variadic and reads
        // exactly a long.
        curl_.easy_setopt(easy, CURLOPT_MAXFILESIZE, static_cast<long>(kMaxPayloadSize));
        curl_.easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Append);
        curl_.easy_setopt(easy, CURLOPT_WRITEDATA, &response_.data);
        // Unlike other strings, POSTFIELDS is not copied: request_ has to outlive the easy handle,
        // and does, being declared before it. An empty form still makes a POST.
        if (request_.form) curl_.easy_setopt(easy, CURLOPT_POSTFIELDS, request_.form->c_str());
        curl_.multi_add_handle(multi_.get(), easy);

        // Puts a Ref in the network's list, which keeps the transfer alive once SendHttpRequest
        // has dropped its own.
        Begin();
        // Infinity rather than no wait: it never runs down, yet the transfer still counts as owing
        // an answer, which a paced frame loop looks for.
        WaitForPeer(request_.timeout > 0 ? request_.timeout : std::numeric_limits<double>::infinity());
    }

private:
    /// Enforces the size limit on a body that announced no length.
    static std::size_t Append(char* chunk, std::size_t, std::size_t size, void* target) {
        Bytes& data = *static_cast<Bytes*>(target);
        // A body of exactly the limit passes. The error code makes libcurl stop with
        // CURLE_WRITE_ERROR, which Complete turns into the "file size exceeded" message.
        if (data.size() + size > kMaxPayloadSize) return CURL_WRITEFUNC_ERROR;
        data.insert(data.end(), chunk, chunk + size);
        return size;
    }

    void Pump() override {
        int running = 0;
        for (int step = 0; step < kMaxStepsPerPump; ++step) {
            curl_.multi_perform(multi_.get(), &running);
            // One perform may leave data waiting, so the loop goes on while more can be done at
            // once; what is left after the last step waits for the next frame.
            if (running == 0 || !HasReadyWork()) break;
        }
        int queued = 0;
        // With a single easy handle there is at most one message, posted when the transfer is
        // over.
        if (const CURLMsg* message = curl_.multi_info_read(multi_.get(), &queued))
            Complete(message->data.result);
    }

    // Asks without blocking, as the wait is given 0 ms. A timer of 0 means that libcurl wants
    // another call now even if no socket is ready; -1 means that no timer is set.
    bool HasReadyWork() {
        int readySockets = 0;
        long millisecondsToNextStep = -1;
        curl_.multi_wait(multi_.get(), nullptr, 0, 0, &readySockets);
        curl_.multi_timeout(multi_.get(), &millisecondsToNextStep);
        return readySockets > 0 || millisecondsToNextStep == 0;
    }

    void OnTimeout() override { Complete(CURLE_OPERATION_TIMEDOUT); }

    void Complete(CURLcode result) {
        // Before the callback: a finished task is neither pumped nor timed out again, so onDone_
        // is called once even if it throws.
        Finish();
        curl_.easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &response_.status);
        if (result != CURLE_OK) {
            response_.error =
                curl_.easy_strerror(result == CURLE_WRITE_ERROR ? CURLE_FILESIZE_EXCEEDED : result);
            // Drops the part of the body that arrived before the failure.
            response_.data = {};
        } else if (response_.status >= 400) {
            // The body is kept here, so the caller can read what the server said about the error.
            response_.error = "HTTP status " + std::to_string(response_.status);
        }
        onDone_(response_);
    }

    const HttpRequest request_;
    const Action<const HttpResponse&> onDone_;
    HttpResponse response_;
    const Curl& curl_ = Curl::Get();
    // The first easy handle also initialises the library.
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy_{curl_.easy_init(), curl_.easy_cleanup};
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_{curl_.multi_init(), curl_.multi_cleanup};
};

}  // namespace

void LoadHttpAside() {
    std::future<void>& loading = HttpLibrary::Get().loading;
    // The future stays valid until its result is taken, so a repeated call starts no second load.
    if (!loading.valid()) loading = RunAside([] { Curl::Get(); });
}

void SendHttpRequest(HttpRequest request, Action<const HttpResponse&> onDone) {
    Make<Transfer>(std::move(request), std::move(onDone))->Start();
}

std::string UrlEncode(std::string_view text) {
    // libcurl takes a length of 0 as "measure the string yourself", and an empty view need not
    // point at a terminated string.
    if (text.empty()) return {};
    const Curl& curl = Curl::Get();
    // The text is allocated by libcurl and has to be released by its own free function.
    const std::unique_ptr<char, decltype(&curl_free)> encoded(
        curl.easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl.free);
    if (!encoded) throw std::length_error("the text is too long for a URL");
    return encoded.get();
}

}  // namespace platform
