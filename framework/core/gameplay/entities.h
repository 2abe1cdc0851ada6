#pragma once

#include <cstdint>

#include "framework/core/containers/delay_list.h"
#include "framework/prelude.h"
#include "platform/engine/scene_object.h"

/// The bases of a game laid out as entities, components and systems. A world owns its systems and entities,
/// and an entity its components, so the ways back up own nothing.
namespace Astrolith {

/// Drives its systems from `OnFirstFrame`, `OnFrame`, `OnLateFrame` and `OnDestroyed`.
class BaseECSWorld : public Component {};

class BaseSystem : public Object {
public:
    explicit BaseSystem(Weak<BaseECSWorld> world = {}) : baseWorld(std::move(world)) {}

    virtual void Init() {}
    virtual void Dispose() {}
    virtual void Update() {}

    Weak<BaseECSWorld> baseWorld;
};

class BaseEntity : public Object {
public:
    virtual void Init() {}
    virtual void Dispose() {}

    std::uint32_t instId = 0;
};

class BaseComponent : public Object {
public:
    Weak<BaseEntity> baseEntity;
};

/// A part of an entity that lives on a scene object.
class BaseMonoComponent : public Component {
public:
    Weak<BaseEntity> baseEntity;
};

/// An entity and a component that can be kept in a DelayList.
class BaseEntityDelay : public DelayItem {
public:
    virtual void Init() {}
    virtual void Dispose() {}

    std::uint32_t instId = 0;
};

class BaseComponentDelay : public DelayItem {
public:
    std::weak_ptr<BaseEntityDelay> baseEntity;
};

}  // namespace Astrolith
