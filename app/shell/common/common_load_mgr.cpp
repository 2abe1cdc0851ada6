#include "app/shell/common/common_load_mgr.h"

#include "app/shell/common/common_const.h"
#include "app/shell/download_util.h"
#include "framework/content/resources/res_mgr.h"
#include "platform/base/text.h"
#include "platform/engine/texture.h"
#include "platform/toolkit/package.h"

namespace ProjectApp {

std::string CommonLoadMgr::LoadGameVellumUrl(std::string_view name) const {
    for (const char* package : {"A001_commonModule", "A000_common"}) {
        if (const std::optional<std::string> url = Package::ItemURL(package, name)) return *url;
    }
    return {};
}

std::string CommonLoadMgr::GetFlag(std::string_view flag) const {
    const std::string url = LoadGameVellumUrl(CommonConst::defaultCountry_prefix + ToLower(flag));
    return url.empty() ? LoadGameVellumUrl(CommonConst::defaultCountry) : url;
}

Ref<Sprite> CommonLoadMgr::SyncLoadSprite(const std::string& path) const {
    return ResMgr::Instance()->SyncLoadSprite(path);
}

void CommonLoadMgr::GetHeadTextureOrUrl(const std::string& icon, Action<const Ref<Texture>&> textureCallback,
                                        const Action<const std::string&>& urlCallback) {
    const auto isDelivered = Make<bool>(false);
    DownloadUtil::Instance()->DownloadImage(
        icon, {this, [isDelivered, textureCallback](const Ref<Sprite>& picture) {
                   *isDelivered = true;
                   textureCallback(picture->texture);
               }});
    if (!*isDelivered) urlCallback(LoadGameVellumUrl(CommonConst::defaultHead));
}

}  // namespace ProjectApp
