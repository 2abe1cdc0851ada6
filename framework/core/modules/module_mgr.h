#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/core/managers/mgr.h"
#include "platform/base/ordered_map.h"
#include "platform/base/type_name.h"

namespace Astrolith {

class BaseCtrl;
class BaseModel;
class BaseUICtrl;

/// Keeps the models, controllers and view controllers under their class names. Every walk follows the order
/// of registration and catches nothing.
class ModuleMgr : public BaseMgr<ModuleMgr> {
public:
    /// A module whose name is taken replaces the earlier one, which is not disposed.
    void AddModel(const std::string& modelName, const Ref<BaseModel>& model);
    void AddCtrl(const std::string& ctrlName, const Ref<BaseCtrl>& ctrl);
    void AddUICtrl(const std::string& ctrlName, const Ref<BaseUICtrl>& uiCtrl);
    std::size_t ModelCount() const { return modelDict.size(); }
    std::size_t CtrlCount() const { return ctrlDict.size(); }
    std::vector<std::string> ModelNames() const { return modelDict.Keys(); }
    std::vector<std::string> CtrlNames() const { return ctrlDict.Keys(); }
    std::vector<std::string> UICtrlNames() const { return uiCtrlDict.Keys(); }

    /// Empty, with an error in the log, when nothing has that name.
    Ref<BaseModel> GetModel(std::string_view modelName) const;
    Ref<BaseCtrl> GetCtrl(std::string_view ctrlName) const;

    /// `GetModel<LoginModel>()`: the name defaults to the class's own.
    template <class T>
    Ref<T> GetModel(std::string_view modelName = TypeName(typeid(T))) const {
        return GetModel(modelName).template As<T>();
    }
    template <class T>
    Ref<T> GetCtrl(std::string_view ctrlName = TypeName(typeid(T))) const {
        return GetCtrl(ctrlName).template As<T>();
    }

    void ResetModel(std::string_view modelName);
    void ResetAllModel();
    /// Tells every model that the configuration tables are parsed.
    void ModuleReadData();

    void DisposeAllModel();
    /// The controllers, then the view controllers. Open views stay open.
    void DisposeAllCtrl();
    void DisposeAllModule();
    /// Forgets the modules without disposing them.
    void Dispose() override;

private:
    OrderedMap<std::string, Ref<BaseModel>> modelDict;
    OrderedMap<std::string, Ref<BaseCtrl>> ctrlDict;
    OrderedMap<std::string, Ref<BaseUICtrl>> uiCtrlDict;
};

}  // namespace Astrolith
