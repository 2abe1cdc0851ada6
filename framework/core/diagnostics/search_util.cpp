#include "framework/core/diagnostics/search_util.h"

#include "framework/prelude.h"
#include "platform/base/settings.h"
#include "platform/engine/device.h"
#include "platform/net/http.h"

namespace Astrolith {

void SearchUtil::ExceptionSearch(const std::exception& exception) {
    constexpr std::pair<const char*, const char*> kSearches[] = {{"answers_host", "/search?q="},
                                                                 {"search_host", "/search?q="},
                                                                 {"engine_answers_host", "/search.html?q="},
                                                                 {"second_search_host", "/s?ie=utf-8&wd="}};
    for (const auto& [hostKey, query] : kSearches) {
        Device::OpenUrl(
            Format("https://{0}{1}{2}", Settings::Get().Text(hostKey), query, UrlEncode(exception.what())));
    }
}

}  // namespace Astrolith
