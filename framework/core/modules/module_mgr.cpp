/*
 * Registers modules under their names and runs operations over all of them. There are two ways to
 * let go: DisposeAllModule disposes each module and then forgets it, while Dispose only drops the
 * manager and its references. The first must therefore run before the second if the modules are to
 * remove their listeners.
 */
#include "framework/core/modules/module_mgr.h"

#include "framework/core/log/log_util.h"
#include "framework/core/modules/base_ctrl.h"
#include "framework/core/modules/base_model.h"

namespace Astrolith {
namespace {

// The dictionary is cleared after the walk, so a module can still look up others of its kind while
// it is being disposed. If one throws, all entries stay, including those already disposed.
template <class Module>
void DisposeAll(OrderedMap<std::string, Ref<Module>>& modules) {
    for (const Ref<Module>& module : modules.Values()) module->Dispose();
    modules.Clear();
}

}  // namespace

void ModuleMgr::AddModel(const std::string& modelName, const Ref<BaseModel>& model) {
    model->modelName = modelName;
    modelDict.Set(modelName, model);
}

void ModuleMgr::AddCtrl(const std::string& ctrlName, const Ref<BaseCtrl>& ctrl) {
    ctrl->ctrlName = ctrlName;
    ctrlDict.Set(ctrlName, ctrl);
}

void ModuleMgr::AddUICtrl(const std::string& ctrlName, const Ref<BaseUICtrl>& uiCtrl) {
    uiCtrl->ctrlName = ctrlName;
    uiCtrlDict.Set(ctrlName, uiCtrl);
}

Ref<BaseModel> ModuleMgr::GetModel(std::string_view modelName) const {
    Ref<BaseModel> model = modelDict.GetOr(modelName);
    if (!model) LogUtil::LogErrorFormat("[ModuleManager]No Have This Model {0}", modelName);
    return model;
}

Ref<BaseCtrl> ModuleMgr::GetCtrl(std::string_view ctrlName) const {
    Ref<BaseCtrl> ctrl = ctrlDict.GetOr(ctrlName);
    if (!ctrl) LogUtil::LogErrorFormat("[ModuleManager]No Have This Ctrl {0}", ctrlName);
    return ctrl;
}

void ModuleMgr::ResetModel(std::string_view modelName) {
    // GetModel has already logged an unknown name, so it is simply skipped here.
    if (const Ref<BaseModel> model = GetModel(modelName)) model->Reset();
}

void ModuleMgr::ResetAllModel() {
    for (const Ref<BaseModel>& model : modelDict.Values()) model->Reset();
}

void ModuleMgr::ModuleReadData() {
    for (const Ref<BaseModel>& model : modelDict.Values()) model->ReadData();
}

void ModuleMgr::DisposeAllModel() {
    DisposeAll(modelDict);
}

void ModuleMgr::DisposeAllCtrl() {
    DisposeAll(ctrlDict);
    DisposeAll(uiCtrlDict);
}

void ModuleMgr::DisposeAllModule() {
    // The models are gone before the controllers are disposed: a GetModel call in a controller's
    // OnDispose gets an empty reference and logs an error.
    DisposeAllModel();
    DisposeAllCtrl();
}

void ModuleMgr::Dispose() {
    // Gives up the instance but keeps the object until the end of the frame, so the dictionaries
    // can still be cleared.
    BaseMgr::Dispose();
    modelDict.Clear();
    ctrlDict.Clear();
    uiCtrlDict.Clear();
}

}  // namespace Astrolith
