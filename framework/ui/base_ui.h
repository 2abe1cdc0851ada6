#pragma once

#include <string>

#include "framework/core/dispatch/dispatchers.h"
#include "framework/core/dispatch/subscriber.h"
#include "framework/ui/ui_info.h"
#include "platform/toolkit/widget_fwd.h"

namespace platform {
class Tween;
}

namespace Astrolith {

class BaseUICtrl;
class DynamicAssetLoader;

/// Base of every screen. Its controller creates it with `Make`, opens it and closes it. The hooks run in
/// this order, the bracketed ones only with `isNeedUIAnimation`:
///
///     creation   SetUIInfo, OnInit
///     Open       OnBind, OnOpenBefore, AddListener, OnOpen, [OnOpenUIAnimEnd]
///     Close      RemoveListener, OnClose, [OnCloseUIAnimEnd], OnDestroy
///
/// `UIMgr` keeps the view alive from `Open` to `OnDestroy`, so its controller may drop it right after
/// `Close`. A view may close itself from any hook; one that does so while it opens gets no further opening
/// hook.
class BaseUI : public Object, public Subscriber {
public:
    explicit BaseUI(Weak<BaseUICtrl> controller);
    ~BaseUI() override;

    /// What `UIMgr` finds it by: the class name, unless the constructor sets another.
    std::string uiName;
    UIInfo uiInfo;
    /// False from `Open` until the view is destroyed, so also during its close animation.
    bool isClose = true;
    Weak<BaseUICtrl> baseUICtrl;

    /// The root, from `OnBind` until just before `OnDestroy`; `baseWindow` only for `UIGComType::Window`.
    Ref<Widget> baseUIObject;
    Ref<Panel> baseUI;
    Ref<Window> baseWindow;
    Ref<Shape> uiMask;

    void Open(const Arg& args = {});
    /// These three do nothing unless the view is open.
    void Close();
    /// Skips the close animation, for a view that something else has already taken off the screen.
    void CloseAtOnce();
    void Display(const Arg& args = {});
    void Hide();

    /// Asks the controller to close the view.
    void CtrlCloseUI();
    std::string GetPackagePath() const { return "UI/" + uiInfo.packageName; }

protected:
    void OnCreated() override;

    virtual void SetUIInfo(UIInfo& info) = 0;
    virtual void OnInit() {}
    /// `baseUI` exists: the place to find its children.
    virtual void OnBind() {}
    virtual void OnOpenBefore(const Arg& /*args*/) {}
    /// What is added with `Listen`, here or anywhere, is removed when the view closes.
    virtual void AddListener() {}
    virtual void OnOpen(const Arg& /*args*/) {}
    virtual void OnOpenUIAnimEnd() {}
    /// Every frame while the view is open, with `isTickUpdate`.
    virtual void Update() {}
    virtual void OnHide() {}
    virtual void OnDisplay(const Arg& /*args*/) {}
    /// Only for listeners that were not added with `Listen`.
    virtual void RemoveListener() {}
    virtual void OnClose() {}
    virtual void OnCloseUIAnimEnd() {}
    /// The widgets are gone.
    virtual void OnDestroy() {}

    /// The view's own loader, released when the view is destroyed.
    const Ref<DynamicAssetLoader>& loader();

    Ref<ModelDispatcher> modelDispatcher;

private:
    friend class UIMgr;

    enum class Phase { Closed, Opening, Open, Closing };

    bool IsOpen() const { return phase_ == Phase::Opening || phase_ == Phase::Open; }

    /// The steps that `UIMgr` runs.
    void Process_Bind() { OnBind(); }
    void Process_OpenBefore(const Arg& args) { OnOpenBefore(args); }
    void Process_Open(const Arg& args);
    void Process_OpenUIAnimEnd() { OnOpenUIAnimEnd(); }
    void Process_Display(const Arg& args) { OnDisplay(args); }
    void Process_Hide() { OnHide(); }
    void Process_Close();
    void Process_CloseUIAnimEnd() { OnCloseUIAnimEnd(); }
    void Process_Destroy();

    Ref<DynamicAssetLoader> m_loader;
    Phase phase_ = Phase::Closed;
    /// The open or close animation.
    Ref<Tween> animation_;
    bool blocksWorld_ = false;
};

}  // namespace Astrolith
