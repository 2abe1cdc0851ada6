/*
 * Places singleton objects below "[EngineSingleton]", directly or under a named root that is built
 * when first needed and then shared.
 */
#include "framework/core/managers/singleton_mono.h"

#include "framework/core/managers/app_obj_const.h"

namespace Astrolith {
namespace {

Ref<SceneObject> CreateRoot(const Ref<SceneObject>& parent, const std::string& name) {
    Ref<SceneObject> root = SceneObject::Create(name);
    root->SetParent(parent);

    AppObjConst& objects = AppObjConst::Get();
    // Only these three roots are recorded. Another name still gets its root, but it can be found
    // again only by searching.
    if (name == AppObjConst::ManagerGoName) objects.ManagerGo = root;
    if (name == AppObjConst::DispatcherGoName) objects.DispatcherGo = root;
    if (name == AppObjConst::LoaderGoName) objects.LoaderGo = root;
    return root;
}

}  // namespace

void SingletonComponent::SetSelfParentRoot(const Ref<SceneObject>& go, const std::string& parentRootName) {
    const Ref<SceneObject> singletons = AppObjConst::Get().EngineSingletonGo.Lock();
    if (!singletons) return;

    // An empty name means directly below "[EngineSingleton]". For "[Manager]", the first manager
    // finds nothing and has the root created; later ones find it.
    const Ref<SceneObject> root = parentRootName.empty() ? singletons : singletons->Find(parentRootName);
    go->SetParent(root ? root : CreateRoot(singletons, parentRootName));
}

}  // namespace Astrolith
