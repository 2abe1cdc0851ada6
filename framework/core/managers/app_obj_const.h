/*
 * Keeps the names of the persistent root objects and weak references to them in one process-wide
 * struct, so that a root can be reached without searching the scene. CreateRoot in
 * singleton_mono.cpp fills ManagerGo, DispatcherGo and LoaderGo when a singleton first asks for
 * that parent. EngineSingletonGo has to be set before then, because SetSelfParentRoot does nothing
 * without it.
 */
#pragma once

#include "framework/prelude.h"
#include "platform/engine/scene_object.h"

namespace Astrolith {

/// The persistent root objects: their names, and each object from the moment its owner creates it.
struct AppObjConst : ProcessWide<AppObjConst> {
    // This name and the next two have no matching reference below.
    static constexpr const char* LauncherGoName = "[Launcher]";
    static constexpr const char* EngineEventSystemGoName = "[EngineEventSystem]";
    static constexpr const char* TweenRootGoName = "[Tweens]";
    static constexpr const char* ApplicationGoName = "[Application]";
    static constexpr const char* PlatformOS = "[PlatformOS]";
    static constexpr const char* Channel = "[Channel]";
    static constexpr const char* EngineSingletonGoName = "[EngineSingleton]";
    // CreateRoot compares against this name and the next two to choose the field to fill.
    static constexpr const char* ManagerGoName = "[Manager]";
    static constexpr const char* DispatcherGoName = "[Dispatcher]";
    static constexpr const char* LoaderGoName = "[Loader]";
    static constexpr const char* WorldSpaceGoName = "[WorldSpace]";
    static constexpr const char* CameraGoName = "[Camera]";
    static constexpr const char* UIGoName = "[UI]";
    static constexpr const char* GamePlayGoName = "[GamePlay]";

    // Weak references do not keep a root alive, so a reader calls Lock and allows for an empty
    // result.
    Weak<SceneObject> ApplicationGo;
    Weak<SceneObject> PlatformOSGo;
    Weak<SceneObject> ChannelGo;
    Weak<SceneObject> EngineSingletonGo;
    Weak<SceneObject> ManagerGo;
    Weak<SceneObject> DispatcherGo;
    Weak<SceneObject> LoaderGo;
    Weak<SceneObject> WorldSpaceGo;
    Weak<SceneObject> CameraGo;
    Weak<SceneObject> UIGo;
    Weak<SceneObject> GamePlayGo;
};

}  // namespace Astrolith
