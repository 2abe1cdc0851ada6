#pragma once

#include <map>
#include <string>

#include "app/prelude.h"
#include "framework/core/managers/singleton.h"

namespace platform {
class Sprite;
struct HttpResponse;
}  // namespace platform

namespace ProjectApp {

/// Downloads pictures by address and keeps them for the run. Callers that ask for the same one share a
/// download.
class DownloadUtil : public Singleton<DownloadUtil> {
public:
    /// A cached picture arrives inside the call. After a failure nobody is called, and the next call tries
    /// again.
    void DownloadImage(const std::string& url, Action<const Ref<Sprite>&> callback, bool isCache = true);

private:
    void OnDownloaded(const std::string& url, const HttpResponse& response, bool isCache);

    std::map<std::string, Ref<Sprite>> cacheDic;
    std::map<std::string, Event<const Ref<Sprite>&>> downLoadingDic;
};

}  // namespace ProjectApp
