/*
 * Each call becomes one platform request whose completion handler runs later and is bound to the
 * manager. Send judges the response with CheckForError and hands the verdict and the response to
 * the caller. DownTexture decodes the body instead, and shares textureCaches between calls, so a
 * picture that was kept is answered without a request.
 */
#include "framework/net/http_mgr.h"

#include "framework/core/log/log_util.h"
#include "framework/net/serialize_util.h"
#include "platform/engine/texture.h"

namespace Astrolith {

namespace {

/// Logs why a response counts as an error.
bool CheckForError(const std::string& webUrl, const HttpResponse& response) {
    const std::string text = response.Text();
    if (!response.error.empty() || response.status != WebRequestConst::Succeed) {
        LogUtil::LogErrorFormat("[HttpMgr]{0} Error: {1} Code: {2} Text: {3}", webUrl, response.error,
                                response.status, text);
        return true;
    }
    // A server can report a failure in the body of a 200 response. The whole text is compared, so
    // a body such as "error 5" still passes as a success.
    if (text != "error") return false;
    LogUtil::LogError("[HttpMgr]请求失败");
    return true;
}

/// Empty, with an error logged, for a failed download and for a body that is no picture.
Ref<Texture> TextureOf(const HttpResponse& response) {
    try {
        if (response.error.empty()) return Texture::Decode(response.data);
        LogUtil::LogError("[HttpMgr]" + response.error);
    } catch (const std::exception& error) {
        LogUtil::LogErrorFormat("[HttpMgr]{0}", error.what());
    }
    return nullptr;
}

}  // namespace

void HttpMgr::Send(const std::string& webUrl, Callback callBack, int timeout, bool isPost,
                   const std::optional<Json::Members>& dic) {
    if (!callBack) return;
    HttpRequest request{.url = webUrl, .timeout = static_cast<double>(timeout)};
    // The leading "=" gives the field its empty name. The JSON is escaped because an "&" or "="
    // inside it would otherwise split the form.
    if (isPost) request.form = "=" + UrlEncode(dic ? SerializeUtil::ToJson(*dic) : "");
    const auto onDone = [webUrl, callBack](const HttpResponse& response) {
        callBack(CheckForError(webUrl, response), response);
    };
    SendHttpRequest(std::move(request), {this, onDone});
}

void HttpMgr::DownTexture(const std::string& webUrl, Action<const Ref<Texture>&> callback, bool isCache) {
    if (const auto cached = textureCaches.find(webUrl); cached != textureCaches.end())
        return callback(cached->second);
    const auto onDone = [this, webUrl, callback, isCache](const HttpResponse& response) {
        const Ref<Texture> texture = TextureOf(response);
        callback(texture);
        // A failure is not kept, so the next call downloads again. When two downloads of one
        // address overlap, emplace keeps the picture that came first.
        if (texture && isCache) textureCaches.emplace(webUrl, texture);
    };
    SendHttpRequest({.url = webUrl, .timeout = DefaultTimeout}, {this, onDone});
}

}  // namespace Astrolith
