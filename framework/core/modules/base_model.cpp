/*
 * Runs the life of a model and keeps its JSON record in the device's preferences. Every storage
 * operation asks GetLocalStorageKey first; with an empty key, writing and deleting do nothing and
 * reading gives an empty Json.
 */
#include "framework/core/modules/base_model.h"

#include "framework/core/app/app.h"
#include "framework/core/log/log_util.h"
#include "framework/net/prefs_util.h"

namespace Astrolith {

void BaseModel::Init() {
    AddListener();
    OnInit();
}

void BaseModel::Dispose() {
    RemoveListener();
    StopListening();
    OnDispose();
}

void BaseModel::Reset() {
    // Disposing first drops the old listeners, so that Init does not add them a second time.
    Dispose();
    Init();
}

std::string BaseModel::GetLocalStorageKey() {
    if (!localStorageKey.empty()) return localStorageKey;

    if (const Ref<UserInfo> user = App::Get().UserInfo) {
        // Model "LoginModel" and user "42" give "M_LoginModel_42". The key is kept from then on,
        // so it must not be asked for in the first OnInit, when modelName is still unset.
        localStorageKey = "M_" + modelName + "_" + user->userId;
    } else {
        LogUtil::LogErrorFormat("[BaseModel]{0} has no local storage before login", modelName);
    }
    return localStorageKey;
}

void BaseModel::SetCustomLocalStorageKey(const std::string& customSuffixKey) {
    // Replaces a key that is already fixed and needs no login. The suffix "guest" gives
    // "LoginModel_guest", without the "M_".
    localStorageKey = modelName + "_" + customSuffixKey;
}

bool BaseModel::HasLocalStorage() {
    const std::string key = GetLocalStorageKey();
    return !key.empty() && PrefsUtil::HasKey(key);
}

void BaseModel::DeleteLocalStorage() {
    if (const std::string key = GetLocalStorageKey(); !key.empty()) PrefsUtil::DeleteKey(key);
}

void BaseModel::WriteStoredJson(const Json& json) {
    if (const std::string key = GetLocalStorageKey(); !key.empty()) PrefsUtil::WriteObject(key, json);
}

Json BaseModel::ReadStoredJson() {
    const std::string key = GetLocalStorageKey();
    const Ref<Json> stored = key.empty() ? nullptr : PrefsUtil::ReadObject<Json>(key);
    return stored ? *stored : Json();
}

}  // namespace Astrolith
