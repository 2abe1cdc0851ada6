#pragma once

#include <string>

#include "framework/core/dispatch/dispatchers.h"
#include "framework/core/dispatch/subscriber.h"
#include "platform/base/record.h"

namespace Astrolith {

/// State that controllers and views share. Created with Make, which runs Init, and kept by ModuleMgr.
class BaseModel : public Object, public Subscriber {
public:
    /// Set by ModuleMgr::AddModel, after Init has run.
    std::string modelName;

    /// AddListener, then OnInit.
    void Init();
    /// RemoveListener and whatever Listen has added, then OnDispose.
    void Dispose();
    /// Dispose, then Init.
    void Reset();
    void ReadData() { OnReadData(); }

    /// "M_<model>_<user id>", fixed at its first use. Empty, with an error in the log, before the first
    /// login.
    std::string GetLocalStorageKey();
    void SetCustomLocalStorageKey(const std::string& customSuffixKey);
    bool HasLocalStorage();
    void DeleteLocalStorage();

    /// Keeps a record in the device's preferences.
    template <class T>
    void WriteLocalStorage(const T& storageData) {
        WriteStoredJson(ToJson(storageData));
    }

    /// Empty when nothing is stored.
    template <class T>
    Ref<T> ReadLocalStorage() {
        return FromJson<Ref<T>>(ReadStoredJson());
    }

protected:
    void OnCreated() override { Init(); }

    virtual void OnInit() {}
    virtual void OnDispose() {}
    /// For a model's own use: Reset does not call it.
    virtual void OnReset() {}
    /// The configuration tables have been parsed.
    virtual void OnReadData() {}
    virtual void AddListener() {}
    /// Only for listeners that were not added with Listen.
    virtual void RemoveListener() {}
    virtual void WriteLocalStorage() {}

    const Ref<ModelDispatcher> modelDispatcher = ModelDispatcher::Instance();

private:
    void WriteStoredJson(const Json& json);
    Json ReadStoredJson();

    std::string localStorageKey;
};

}  // namespace Astrolith
