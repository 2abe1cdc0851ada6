/*
 * Opens, closes, layers and records views, and prepares their drawing ahead while the engine is
 * idle. `OpenUI` builds the widgets and runs the opening hooks; `CloseUI` takes the view off the
 * lists and runs its closing hooks, and `FinishClosing` and `DestroyUI` then remove the widgets,
 * at once or after the animation. The phase kept in each view joins the two paths, because a hook
 * may close a view that is still opening. Apart from that, `PrepareNext` works through a queue in
 * small steps and leaves off while views are moving.
 */
#include "framework/ui/ui_mgr.h"

#include <algorithm>

#include "framework/content/resources/res_mgr.h"
#include "framework/core/app/engine_launcher.h"
#include "framework/core/log/log_util.h"
#include "framework/core/scene/engine_util.h"
#include "framework/ui/camera_mgr.h"
#include "framework/ui/screen_const.h"
#include "platform/animation/tween.h"
#include "platform/engine/display.h"
#include "platform/engine/engine.h"
#include "platform/engine/font.h"
#include "platform/engine/raster/pixel_cache.h"
#include "platform/engine/screen.h"
#include "platform/engine/texture.h"
#include "platform/engine/world_pointer.h"
#include "platform/toolkit/button.h"
#include "platform/toolkit/image.h"
#include "platform/toolkit/list.h"
#include "platform/toolkit/package.h"
#include "platform/toolkit/shape.h"
#include "platform/toolkit/stage.h"

namespace Astrolith {
namespace {

/// Rows as a preview of the package shows them, which come close to those that the view's code will show.
void FillListsAhead(const Ref<Widget>& widget) {
    if (const Ref<List> list = widget.As<List>(); list && list->GetOptions().item) {
        list->SetItemCount(list->GetOptions().previewCount);
    }
    // Comes after the filling, so that the new rows are walked too when the list is itself a
    // panel.
    if (const Ref<Panel> panel = widget.As<Panel>()) {
        for (const Ref<Widget>& child : panel->Children()) FillListsAhead(child);
    }
}

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr float kAnimationSeconds = 0.3f;
constexpr std::size_t kMostPagesRecorded = 8;
/// About a screenful of pixels: hardly a view's pictures fit into less.
constexpr std::size_t kLeastRoomToPrepare = std::size_t{4} << 20;

void NotificationEvent(AppMsg message, const Ref<BaseUI>& ui) {
    AppDispatcher::Instance()->Dispatch(message, ui);
}

void SendToController(std::uint32_t message) {
    if (message != 0) UICtrlDispatcher::Instance()->Dispatch(message);
}

void SetButtonDownEffect(const Panel& panel) {
    for (const Ref<Widget>& child : panel.Children()) {
        // A button is not searched further, so buttons nested inside it keep their own scale.
        if (const auto button = child.As<Button>()) {
            button->pressScale = UIMgr::ButtonDownEffectValue;
        } else if (const auto inner = child.As<Panel>()) {
            SetButtonDownEffect(*inner);
        }
    }
}

void ReparentInPlace(const Ref<Widget>& object, Panel& parent, int index) {
    const Vec2 before = object->LocalToRoot();
    // The parent may have fewer children now than when the index was read: 5 in a parent with 3
    // children becomes 3, the end.
    parent.AddChildAt(object, std::min(index, parent.ChildCount()));
    const Ref<Container> holder = object->Holder();
    // Adds the distance between the old and the new place, measured in the holder's coordinates so
    // that its scale counts. If x was 100 on the root and is 140 after the move, an unscaled
    // holder gives a shift of -40.
    object->SetPosition(object->Position() + holder->RootToLocal(before) -
                        holder->RootToLocal(object->LocalToRoot()));
}

/// A copy, since the hooks that a walk runs open and close views.
template <class T>
std::vector<T> Reversed(const std::vector<T>& items) {
    return {items.rbegin(), items.rend()};
}

}  // namespace

// Only notes the path. `Init` loads the noted packages, so register them before it, and again
// after `OnDestroyed`, which empties the list.
void UIMgr::RegisterCommonPackage(const std::string& packageName) {
    const std::string path = "UI/" + packageName;
    if (std::ranges::count(commonPackagePaths, path) == 0) commonPackagePaths.push_back(path);
}

// The default font comes from the built-in resources loader and the others from the resource
// manager's. A font that cannot be found is left unregistered.
void UIMgr::RegisterFont(const std::string& defaultFontName, const std::vector<std::string>& otherFontNames) {
    const auto registerFrom = [](LoadsByPath& source, const std::string& name) {
        if (const Ref<Font> font = source.SyncLoadFont("DynamicFont/" + name)) Font::Register(name, font);
    };
    ToolkitSettings::Get().defaultFont = defaultFontName;
    registerFrom(*ResourcesLoader::Instance(), defaultFontName);
    for (const std::string& name : otherFontNames) registerFrom(*ResMgr::Loader(), name);
}

void UIMgr::Init() {
    BaseMonoMgr::Init();
    InitUIMgr();
}

void UIMgr::InitUIMgr() {
    LogUtil::Log("[UIMgr]InitUIMgr");
    Engine::Get().onIdle.Add(this, &UIMgr::PrepareNext);
    root_ = EngineUtil::CreatePersistent(AppObjConst::UIGoName);
    AppObjConst::Get().UIGo = root_;
    root_->layer = LayerMaskConst::UI;
    // The same point as the mounts of the UI cameras, (10000, 10000), far from the main camera's
    // (100, 100).
    root_->transform.SetPosition(CameraConst::UICameraPos);
    InitUIToolkitSettings();
    InitUIToolkitLayers();
    InitUIToolkitCommonPackage();
}

void UIMgr::InitUIToolkitSettings() {
    Stage::Get().StageObject()->SetParent(root_.Lock());
    Stage::Get().SetDesignSize(ScreenConst::StandardResolution);
}

void UIMgr::InitUIToolkitLayers() {
    int index = 0;
    for (const char* name : UILayerConst::AllUILayer) {
        const auto window = Make<Window>();
        window->name = name;
        window->sortingOrder = index;
        window->Show();
        // One counter gives both the sorting order and the key, so `AllUILayer` must list its
        // names in the order of `UILayerType`: the third name, Top, gets 2.
        uiLayerWindowDict.Set(static_cast<UILayerType>(index++), window);
    }
}

void UIMgr::InitUIToolkitCommonPackage() {
    for (const std::string& path : commonPackagePaths) Package::Add(path);
}

void UIMgr::DisposeBefore() {
    BaseMonoMgr::DisposeBefore();
    DisposeAllUI();
}

void UIMgr::OnDestroyed() {
    BaseMonoMgr::OnDestroyed();
    EngineUtil::Destroy(root_.Lock());
    // The stage outlasts a restart. Views still closing go with the windows, without their last hooks.
    for (const Ref<Window>& window : uiLayerWindowDict.Values()) window->Dispose();
    uiLayerWindowDict.Clear();
    tempUIObjectParentDict.Clear();
    commonPackagePaths.clear();
    // Someone may still hold such a view. With this phase its `IsOpen` is false, so later calls do
    // not reach for widgets that are gone.
    for (const Ref<BaseUI>& ui : existDynamicUIs) ui->phase_ = BaseUI::Phase::Closed;
    for (auto* views : {&existDynamicUIs, &tickUpdateUIs, &closingUIs_, &normalUIRecord}) views->clear();
    preparedUIs_.clear();
    unpreparedUIs_.clear();
    preparing_ = nullptr;
}

void UIMgr::PrepareAhead(const UIInfo& info) {
    // A view may still be queued twice; `PrepareNext` drops an entry whose view has been prepared
    // in the meantime.
    if (preparedUIs_.contains({info.packageName, info.assetName})) return;
    // Pages first: each fills the screen, and the lobby is one of them.
    unpreparedUIs_.insert(info.layerType == UILayerType::Normal ? FirstAfterPages() : unpreparedUIs_.end(),
                          {.info = info});
}

void UIMgr::PreparePicturesAhead(std::vector<std::string> urls) {
    unpreparedUIs_.insert(FirstAfterPages(), {.pictures = std::move(urls)});
}

// The queue holds pages and picture batches in front and all other views behind. Inserting at the
// border keeps the order of arrival: with page A, pictures and popup C waiting, page B goes
// between the pictures and C.
std::deque<UIMgr::Unprepared>::iterator UIMgr::FirstAfterPages() {
    return std::ranges::find_if_not(unpreparedUIs_, [](const Unprepared& ahead) {
        return !ahead.pictures.empty() || ahead.info.layerType == UILayerType::Normal;
    });
}

void UIMgr::PrepareNext() {
    if (preparing_) {
        // Nothing new starts until the running decoding is done, so there is one preparation at a
        // time.
        if (!preparing_->IsDecoded()) return;
        std::exchange(preparing_, nullptr)->Finish();
    }
    // Views that open or close are drawn in every frame, so the rests are short and better left to them.
    const bool isResting =
        closingUIs_.empty() && std::ranges::all_of(existDynamicUIs, [](const Ref<BaseUI>& ui) {
            return ui->phase_ == BaseUI::Phase::Open;
        });
    // Finished work is collected above even while a view is moving; it is only new work that
    // waits.
    if (!isResting) return;
    // Once the pixel cache is full, more would only be decoded to be thrown away; but the glyphs of the views
    // built already take none of its room, and they are most of the work of their text.
    if (PixelCache::Get().Room() < kLeastRoomToPrepare) {
        unpreparedUIs_.clear();
        if (!surveyedUIs_.empty()) {
            Display::Get().RenderGlyphsAhead(surveyedUIs_.back().second);
            surveyedUIs_.pop_back();
        }
        return;
    }
    const auto isPrepared = [this](const UIInfo& info) {
        return preparedUIs_.contains({info.packageName, info.assetName});
    };
    const auto drawAhead = [this](const UIInfo& info, DrawList& list) {
        // Marked before the drawing starts, so that a second entry for the same view is skipped.
        preparedUIs_.insert({info.packageName, info.assetName});
        // One that grows as it opens is drawn at its own size only at the end.
        preparing_ = Display::Get().DrawAhead(list, !info.isNeedUIAnimation);
    };
    while (!unpreparedUIs_.empty()) {
        // An entry holds either pictures or a view's settings, and a list that is not empty tells
        // which.
        if (std::vector<std::string> urls = std::move(unpreparedUIs_.front().pictures); !urls.empty()) {
            unpreparedUIs_.pop_front();
            DrawList list(Screen::Size());
            for (const std::string& url : urls) {
                if (const Ref<Texture> texture = Package::FindPicture(url).texture)
                    list.AddPicture({}, texture, Rect::At({}, texture->Size()));
            }
            preparing_ = Display::Get().DrawAhead(list, false);
            return;
        }
        const UIInfo info = unpreparedUIs_.front().info;
        if (isPrepared(info)) {
            unpreparedUIs_.pop_front();
            continue;
        }
        // Reading a package is a step of its own.
        if (!Package::IsLoaded(info.packageName)) {
            Guarded("Preparing " + info.packageName, [&] { Package::Add("UI/" + info.packageName); });
            // A package that did not load takes its entry with it, or it would be tried again at
            // every rest. After a success the entry stays in front, and the next call finds the
            // package loaded and builds the view.
            if (!Package::IsLoaded(info.packageName)) unpreparedUIs_.pop_front();
            return;
        }
        unpreparedUIs_.pop_front();
        std::optional<DrawList> list = DrawnAlone(info);
        // Empty when the component is missing or is no panel; the next entry gets its turn in the
        // same call.
        if (!list) continue;
        // Pages come as they are given; the others wait until every one has been built.
        if (info.layerType == UILayerType::Normal) return drawAhead(info, *list);
        surveyedUIs_.emplace_back(info, std::move(*list));
        return;
    }
    // Some may have been opened since they were built, and `OpenUI` marks those as prepared.
    std::erase_if(surveyedUIs_, [&](const SurveyedUI& view) { return isPrepared(view.first); });
    if (surveyedUIs_.empty()) return;
    // What has the most left to decode first: it would hold its first opening up the longest.
    const Display& display = Display::Get();
    // Measured anew at each call, as pictures that several views share may have been decoded
    // since.
    const auto dearest = std::ranges::max_element(
        surveyedUIs_, {}, [&](SurveyedUI& view) { return display.BytesToDecode(view.second); });
    // Moved out first, because erasing the entry destroys what is left in it.
    SurveyedUI view = std::move(*dearest);
    surveyedUIs_.erase(dearest);
    drawAhead(view.first, view.second);
}

// Builds the view off the stage for its draw list only; the widgets are released on return.
std::optional<DrawList> UIMgr::DrawnAlone(const UIInfo& info) {
    const Ref<Panel> root = Package::Create(info.packageName, info.assetName).As<Panel>();
    if (!root) return std::nullopt;
    // The size that `CreateUI` gives the view, so that the layout drawn here is the one it opens
    // with.
    root->SetSize(Stage::Get().Root()->Size());
    FillListsAhead(root);
    DrawList list(Screen::Size());
    Stage::Get().DrawAlone(*root, list);
    return list;
}

void UIMgr::OnFrame() {
    // Goes through a copy, the latest view first. One that an earlier `Update` closed in this
    // frame is still in the copy, and `IsOpen` passes over it.
    for (const Ref<BaseUI>& ui : Reversed(tickUpdateUIs)) {
        if (ui->IsOpen() && ui->uiInfo.isTickUpdate) Guarded(ui->uiName, [&] { ui->Update(); });
    }
}

Ref<Window> UIMgr::WindowOf(UILayerType layer) const {
    const Ref<Window> window = uiLayerWindowDict.GetOr(layer);
    if (!window) LogUtil::LogErrorFormat("[UIMgr]No Window For Layer {0}", layer);
    return window;
}

void UIMgr::OpenUI(Ref<BaseUI> ui, const Arg& args) {
    // Opened again during its close animation, the view is first destroyed at once; otherwise its
    // phase would make the next check refuse it.
    if (std::ranges::count(closingUIs_, ui) > 0) FinishClosing(ui);
    if (ui->phase_ != BaseUI::Phase::Closed)
        return LogUtil::LogErrorFormat("[UIMgr]{0} Is Already Open", ui->uiName);
    ui->isClose = false;
    // Opening loads what preparing would have, so the idle steps can leave this view out from here
    // on.
    preparedUIs_.insert({ui->uiInfo.packageName, ui->uiInfo.assetName});
    if (!CreateUI(ui)) return;

    ui->phase_ = BaseUI::Phase::Opening;
    // Must come before the hooks: `CloseUI` ignores a view that is not on this list, so a hook
    // could not close its own view.
    existDynamicUIs.push_back(ui);
    try {
        OpenUIProcess(ui, args);
    } catch (...) {
        // Half open, it would stand on the screen unannounced, with no page behind it and no ticks.
        LogUtil::LogErrorFormat("[UIMgr]{0} Closed As It Failed To Open", ui->uiName);
        // During opening this runs the closing hooks but leaves the widgets, which `FinishOpening`
        // then removes. If a hook had closed the view before it failed, this call does nothing and
        // the next one still cleans up.
        CloseUI(ui);
        FinishOpening(ui);
        throw;
    }
    FinishOpening(ui);
}

// Gives null, after logging, for a package error, a missing component or one that is no panel.
Ref<Panel> UIMgr::LoadUI(const BaseUI& ui) {
    const UIInfo& info = ui.uiInfo;
    try {
        if (!Package::IsLoaded(info.packageName)) Package::Add(ui.GetPackagePath());
        if (const auto root = Package::Create(info.packageName, info.assetName).As<Panel>()) return root;
        LogUtil::LogErrorFormat("[UIMgr]No Component {0}/{1}", info.packageName, info.assetName);
    } catch (const PackageError& error) {
        LogUtil::LogErrorFormat("[UIMgr]Cannot Load {0}: {1}", ui.GetPackagePath(), error.what());
    }
    return nullptr;
}

bool UIMgr::CreateUI(const Ref<BaseUI>& ui) {
    const UIInfo& info = ui->uiInfo;
    if (ui->uiName.empty()) {
        const BaseUI& view = *ui;
        LogUtil::LogErrorFormat("[UIMgr]Create {0} {1}/{2} UI Name Is Null", TypeName(typeid(view)),
                                info.packageName, info.assetName);
        return false;
    }
    const Ref<Window> window = WindowOf(info.layerType);
    const Ref<Panel> root = window ? LoadUI(*ui) : nullptr;
    if (!root) {
        // Takes back what `OpenUI` set before it called this.
        ui->isClose = true;
        return false;
    }

    ui->baseUIObject = root;
    ui->baseUI = root;
    // The same object as `baseUI`, seen as a window; empty when the component is not one.
    if (info.gComType == UIGComType::Window) ui->baseWindow = root.As<Window>();
    if (info.isNeedUIMask) CreateUIMask(ui);
    root->SetSize(Stage::Get().Root()->Size());
    SetButtonDownEffect(*root);
    // Last, so that the view enters the layer with its mask, size and button effect in place.
    window->AddChild(root);
    return true;
}

// Any hook, and any listener of the event, may close the view.
void UIMgr::OpenUIProcess(const Ref<BaseUI>& ui, const Arg& args) {
    ui->Process_Bind();
    if (ui->IsOpen()) ui->Process_OpenBefore(args);
    if (ui->IsOpen()) ui->Process_Open(args);
    if (!ui->IsOpen()) return;
    // Recorded and announced only after `OnOpen`, so a view that closes itself earlier never
    // becomes a page to go back to.
    AddNormalBaseUI(ui);
    NotificationEvent(AppMsg::UIEvent_UIOpen, ui);
    // Closing has already taken the view off the tick list, and adding it below would put a closed
    // view back.
    if (!ui->IsOpen()) return;

    if (ui->uiInfo.isTickUpdate) tickUpdateUIs.push_back(ui);
    // Remembered apart from `uiInfo`, so that the block is given back even if the setting changes
    // while the view is open.
    ui->blocksWorld_ = ui->uiInfo.isClosetWorldRaycast;
    if (ui->blocksWorld_) SetWorldRaycasterEnabled(false);
    if (ui->uiInfo.isNeedUIAnimation) OpenUIAnim(ui);
}

// Settles what the hooks have left. A view that was closed while opening loses its widgets here,
// without a close animation even if it is set to have one.
void UIMgr::FinishOpening(const Ref<BaseUI>& ui) {
    if (ui->IsOpen()) {
        ui->phase_ = BaseUI::Phase::Open;
    } else {
        FinishClosing(ui);
    }
}

void UIMgr::OpenUIAnim(const Ref<BaseUI>& ui) {
    // Makes the view grow from its middle; the closing animation shrinks towards the same point.
    ui->baseUI->SetPivot(kCentre);
    ui->baseUI->SetScale({0.2f, 0.2f});
    ui->animation_ = ui->baseUI->TweenScale({1, 1}, kAnimationSeconds)
                         ->SetEase(Ease::BackOut)
                         ->OnComplete({ui, &BaseUI::Process_OpenUIAnimEnd});
}

void UIMgr::CloseUI(Ref<BaseUI> ui, bool isAnimated) {
    // The removal is also the test: a second close finds nothing to erase, so the closing hooks
    // run once for each opening. The parameter is a copy, since the caller's reference may be the
    // list's own.
    if (std::erase(existDynamicUIs, ui) == 0) return;
    // Set before the hooks run, so that showing or hiding the view from `OnClose` has no effect.
    const bool wasOpening = std::exchange(ui->phase_, BaseUI::Phase::Closing) == BaseUI::Phase::Opening;
    RemoveNormalBaseUI(ui);
    std::erase(tickUpdateUIs, ui);
    // Otherwise the opening and the closing animation could both drive the scale.
    if (ui->animation_) ui->animation_->Kill();

    // A failing hook must not leave the view, and its mask, on the screen for good.
    Guarded(ui->uiName, [&] { ui->Process_Close(); });

    // The opening hook that is still running keeps its widgets; `FinishOpening` does the rest.
    if (wasOpening) return;
    if (ui->uiInfo.isNeedUIAnimation && isAnimated) {
        CloseUIAnim(ui);
    } else {
        FinishClosing(ui);
    }
}

void UIMgr::CloseUIAnim(const Ref<BaseUI>& ui) {
    // This list keeps the view alive during the animation. The callback holds it weakly, because
    // the view owns the tween and a strong reference back would make a circle.
    closingUIs_.push_back(ui);
    ui->animation_ = ui->baseUI->TweenScale({0.3f, 0.3f}, kAnimationSeconds)
                         ->SetEase(Ease::BackIn)
                         ->OnComplete({this, [this, view = Weak(ui.Get())] { FinishClosing(view.Lock()); }});
}

void UIMgr::FinishClosing(Ref<BaseUI> ui) {
    std::erase(closingUIs_, ui);
    // The lists no longer hold the view and its controller may have dropped it, while one of its
    // methods may still be running further up the stack.
    KeepUntilEndOfFrame(ui);
    // Matters when the animation is cut short, as by opening the view again.
    if (const auto animation = std::exchange(ui->animation_, nullptr)) animation->Kill();
    if (ui->uiInfo.isNeedUIAnimation) {
        // Off the screen but not yet disposed, so the hook below still has its widgets. It depends
        // on the setting, not on an animation having played, and so runs after `CloseAtOnce` too.
        ui->baseUI->RemoveFromParent();
        Guarded(ui->uiName, [&] { ui->Process_CloseUIAnimEnd(); });
    }
    DestroyUI(ui);
}

void UIMgr::DestroyUI(const Ref<BaseUI>& ui) {
    // Must come before the root is disposed, which would take the mask along as its child.
    ReleaseUIMaskToPool(*ui);
    if (std::exchange(ui->blocksWorld_, false)) SetWorldRaycasterEnabled(true);
    ui->baseUI->Dispose();

    // All state is reset before the last hook and the event, so a listener that opens the view
    // again passes the phase check in `OpenUI`.
    ui->phase_ = BaseUI::Phase::Closed;
    ui->isClose = true;
    ui->baseUIObject = nullptr;
    ui->baseUI = nullptr;
    ui->baseWindow = nullptr;
    Guarded(ui->uiName, [&] { ui->Process_Destroy(); });
    NotificationEvent(AppMsg::UIEvent_UIClose, ui);
}

void UIMgr::DisplayUI(Ref<BaseUI> ui, const Arg& args) {
    if (!ui->IsOpen()) return;
    ui->baseUIObject->SetVisible(true);
    ui->Process_Display(args);
    NotificationEvent(AppMsg::UIEvent_UIDisplay, ui);
}

// A hidden view stays open: it keeps its ticks, its place among the pages and its block on world
// events.
void UIMgr::HideUI(Ref<BaseUI> ui) {
    if (!ui->IsOpen()) return;
    ui->baseUIObject->SetVisible(false);
    ui->Process_Hide();
    NotificationEvent(AppMsg::UIEvent_UIHide, ui);
}

void UIMgr::CloseAllUI() {
    // Newest first. A view that an earlier one's hooks have closed is still in the copy, and
    // `CloseUI` ignores it.
    for (const Ref<BaseUI>& ui : Reversed(existDynamicUIs)) CloseUI(ui);
}

void UIMgr::DisposeAllUI() {
    CloseAllUI();
    Package::RemoveAll();
}

void UIMgr::SwitchSceneCloseAllUI() {
    for (const Ref<BaseUI>& ui : Reversed(existDynamicUIs)) {
        if (ui->uiInfo.isSwitchSceneClose) CloseUI(ui);
    }
}

// Views in their close animation are not found, as `CloseUI` has taken them off the list. Among
// several of one name the oldest is returned.
Ref<BaseUI> UIMgr::GetDynamicUI(std::string_view uiName) const {
    for (const Ref<BaseUI>& ui : existDynamicUIs) {
        if (ui->uiName == uiName) return ui;
    }
    return nullptr;
}

void UIMgr::CreateUIMask(const Ref<BaseUI>& ui) {
    ui->uiMask = GetUIMaskFormPool();
    // As the first child it lies behind the view's own widgets but in front of the views below,
    // and it moves and scales with the view.
    ui->baseUI->AddChildAt(ui->uiMask, 0);
    if (ui->uiInfo.isNeedUIMaskCloseEvent) ui->uiMask->onClick.Add(ui, &BaseUI::CtrlCloseUI);
}

Ref<Shape> UIMgr::GetUIMaskFormPool() {
    if (!uiMaskPool.empty()) {
        const Ref<Shape> mask = uiMaskPool.front();
        uiMaskPool.pop_front();
        return mask;
    }
    // Centred on the view's origin, it is large enough to cover any screen.
    const auto mask = Make<Shape>();
    mask->name = "UIMask";
    mask->SetPivot(kCentre, true);
    // Reaches 2500 design pixels each way from the origin, against a design of 720x1280. An alpha
    // of 0.75 lets a quarter of the picture behind show through.
    mask->DrawRect({5000, 5000}, 0, Color::Black(), {0, 0, 0, 0.75f});
    return mask;
}

void UIMgr::ReleaseUIMaskToPool(BaseUI& ui) {
    const Ref<Shape> mask = std::exchange(ui.uiMask, nullptr);
    // A mask that was destroyed along with its view cannot be used again and stays out of the
    // pool.
    if (!mask || mask->IsDestroyed()) return;
    mask->RemoveFromParent();
    // Without this, a click on the reused mask would still ask the previous view's controller to
    // close.
    mask->onClick.Clear();
    uiMaskPool.push_back(mask);
}

void UIMgr::SetWorldRaycasterEnabled(bool enabled) {
    // Counts the views that block the world. With two of them open it is 2; closing one leaves 1
    // and the world stays blocked, and closing the other gives 0 and frees it. The count is kept
    // even while there are no cameras.
    closeWorldRaycastRefCount += enabled ? -1 : 1;
    if (const auto cameras = CameraMgr::Existing())
        cameras->SetWorldRaycasterEnabled(closeWorldRaycastRefCount <= 0);
}

void UIMgr::EnableEventSystem(bool enable) {
    if (const auto events = EngineEventSystem::Instance()) events->eventSystem->SetEnabled(enable);
}

// Changes only the window that the view hangs in. `uiInfo.layerType` stays, and the page record
// goes by that.
void UIMgr::SetUILayer(const Ref<BaseUI>& ui, UILayerType layer) {
    if (!ui || !ui->IsOpen()) return;
    if (const Ref<Window> window = WindowOf(layer)) window->AddChild(ui->baseUIObject);
}

void UIMgr::SetUILayerToTop(const Ref<BaseUI>& ui, UILayerType layer) {
    if (!ui || !ui->IsOpen()) return;
    if (const Ref<Window> window = WindowOf(layer)) window->AddChildAt(ui->baseUIObject, 0);
}

void UIMgr::SetUIObjectLayer(UILayerType layer, const std::vector<Ref<Widget>>& objects) {
    const Ref<Window> window = WindowOf(layer);
    if (!window) return;
    for (const Ref<Widget>& object : objects) {
        const Ref<Panel> parent = object ? object->Parent() : nullptr;
        // Without a parent there is no place to return to, so the object is not lifted.
        if (!parent) continue;
        // Lifted a second time, to another layer, it keeps its first home.
        if (!tempUIObjectParentDict.Contains(object))
            tempUIObjectParentDict.Set(object, {parent, parent->IndexOf(object)});
        ReparentInPlace(object, *window, window->ChildCount());
    }
}

void UIMgr::ResetUIObjectLayer(const std::vector<Ref<Widget>>& objects) {
    // Each index was read after the earlier objects had left, so the last one lifted goes back first.
    for (const Ref<Widget>& object : Reversed(tempUIObjectParentDict.Keys())) {
        if (std::ranges::count(objects, object) == 0) continue;
        const UIParentInfo home = tempUIObjectParentDict.At(object);
        tempUIObjectParentDict.Remove(object);
        if (const Ref<Panel> parent = home.parent.Lock(); parent && !object->IsDestroyed()) {
            ReparentInPlace(object, *parent, home.index);
        } else {
            // With its old parent gone, the object has no place to return to.
            object->Dispose();
        }
    }
}

// Compares package and component, not the object, so two instances of one page count as the same.
bool UIMgr::IsTopPage(const BaseUI& ui) const {
    const Ref<BaseUI> top = GetNowBaseUI();
    return top && top->uiInfo.packageName == ui.uiInfo.packageName &&
           top->uiInfo.assetName == ui.uiInfo.assetName;
}

bool UIMgr::AddNormalBaseUI(const Ref<BaseUI>& ui) {
    // Opening the page that is already on top adds no second entry, which would make going back
    // lead to the same page.
    if (ui->uiInfo.layerType != UILayerType::Normal || IsTopPage(*ui)) return false;
    normalUIRecord.push_back(ui);
    // Pages that replace each other would pile up for ever, with all their widgets. The first one stays, so
    // that going back ends there.
    if (normalUIRecord.size() > kMostPagesRecorded) normalUIRecord.erase(normalUIRecord.begin() + 1);
    return true;
}

bool UIMgr::RemoveNormalBaseUI(const Ref<BaseUI>& ui) {
    // A page that closes below the top keeps its entry, so going back can still open it again
    // through its `openMsg`.
    if (ui->uiInfo.layerType != UILayerType::Normal || !IsTopPage(*ui)) return false;
    const auto entry = std::ranges::find(normalUIRecord, ui);
    // The top may be another instance of the same page, and this one may have no entry of its own.
    if (entry == normalUIRecord.end()) return false;
    normalUIRecord.erase(entry);
    return true;
}

Ref<BaseUI> UIMgr::GetNowBaseUI() const {
    return normalUIRecord.empty() ? nullptr : normalUIRecord.back();
}

Ref<BaseUI> UIMgr::GetBeforeBaseUI() const {
    return normalUIRecord.size() < 2 ? nullptr : normalUIRecord[normalUIRecord.size() - 2];
}

void UIMgr::CloseNowNormalUI() {
    if (const Ref<BaseUI> page = GetNowBaseUI()) SendToController(page->uiInfo.closeMsg);
}

void UIMgr::OpenBeforeNormalUI() {
    // Read before the top page closes, because closing shortens the record. With A and B recorded
    // this is A; once B has gone, the same call would find nothing.
    const Ref<BaseUI> before = GetBeforeBaseUI();
    if (!before) return;
    CloseNowNormalUI();
    SendToController(before->uiInfo.openMsg);
}

}  // namespace Astrolith
