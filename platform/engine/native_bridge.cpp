/*
 * Passes text messages to the components of a scene object found by name, either at once or queued
 * until Deliver runs.
 */
#include "platform/engine/native_bridge.h"

#include "platform/base/frame.h"
#include "platform/base/log.h"
#include "platform/engine/scene.h"

namespace platform {

void NativeBridge::Send(std::string objectName, std::string method, std::string text) {
    queued_.push_back({std::move(objectName), std::move(method), std::move(text)});
}

bool NativeBridge::SendNow(const std::string& objectName, const std::string& method,
                           const std::string& text) {
    const Ref<SceneObject> object = Scene::Get().Find(objectName);
    if (!object) return false;
    // Walks a copy of the list, so a handler that adds or removes components cannot upset the
    // loop. The first component to accept ends it.
    for (const Ref<Component>& component : std::vector(object->Components())) {
        if (component->OnHostMessage(method, text)) return true;
    }
    return false;
}

void NativeBridge::Deliver() {
    // Messages sent by a handler go into the emptied queue and wait for the next delivery. Names
    // are looked up only now, so the object may appear after Send.
    for (const Message& message : std::exchange(queued_, {})) {
        Guarded("Component::OnHostMessage", [&] {
            if (SendNow(message.objectName, message.method, message.text)) return;
            Log::Warning("[NativeBridge]Nobody on '" + message.objectName + "' takes " + message.method);
        });
    }
}

}  // namespace platform
