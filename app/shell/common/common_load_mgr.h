#pragma once

#include <string>
#include <string_view>

#include "app/prelude.h"
#include "framework/core/managers/mgr.h"

namespace platform {
class Sprite;
class Texture;
}  // namespace platform

namespace ProjectApp {

/// Finds the pictures that many screens share.
class CommonLoadMgr : public BaseMgr<CommonLoadMgr> {
public:
    /// The address of an item of the common packages; empty when there is none.
    std::string LoadGameVellumUrl(std::string_view name) const;
    /// The flag of a country code, or the neutral one.
    std::string GetFlag(std::string_view flag) const;
    Ref<Sprite> SyncLoadSprite(const std::string& path) const;

    /// A cached head reaches `textureCallback` at once. For any other, `urlCallback` gets the default head
    /// now and `textureCallback` the real one when it has been downloaded.
    void GetHeadTextureOrUrl(const std::string& icon, Action<const Ref<Texture>&> textureCallback,
                             const Action<const std::string&>& urlCallback);
};

}  // namespace ProjectApp
