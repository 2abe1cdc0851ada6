#include "app/shell/download_util.h"

#include <stdexcept>

#include "framework/net/http_mgr.h"
#include "platform/base/log.h"
#include "platform/engine/texture.h"
#include "platform/net/http.h"

namespace ProjectApp {

void DownloadUtil::DownloadImage(const std::string& url, Action<const Ref<Sprite>&> callback, bool isCache) {
    if (const auto cached = cacheDic.find(url); cached != cacheDic.end()) return callback(cached->second);
    try {
        const auto onDone = [this, url, isCache](const HttpResponse& response) {
            OnDownloaded(url, response, isCache);
        };
        // The address may come from another player, whose peer may never answer.
        if (!downLoadingDic.contains(url))
            SendHttpRequest({.url = url, .timeout = HttpMgr::DefaultTimeout}, {this, onDone});
        downLoadingDic[url].Add(std::move(callback));
    } catch (const std::exception& error) {
        Log::Error(Format("[HttpMgr] DownloadSprite() error : {0}", error.what()));
    }
}

void DownloadUtil::OnDownloaded(const std::string& url, const HttpResponse& response, bool isCache) {
    // The books are settled before anyone is called, since a callback may throw or ask again.
    const auto waiting = downLoadingDic.extract(url);
    Ref<Sprite> sprite;
    try {
        if (!response.error.empty()) throw std::runtime_error(response.error);
        sprite = Sprite::Decode(response.data);
    } catch (const std::exception& error) {
        return Log::Error(Format("[HttpMgr] DownloadSprite() {0}: {1}", url, error.what()));
    }
    if (isCache) cacheDic.emplace(url, sprite);
    waiting.mapped()(sprite);
}

}  // namespace ProjectApp
