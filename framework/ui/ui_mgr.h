#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/core/managers/mono_mgr.h"
#include "framework/ui/base_ui.h"
#include "platform/base/ordered_map.h"
#include "platform/engine/raster/drawing_ahead.h"

namespace Astrolith {

/// Owns the screens: the eight layers, each view's life from its package to its last hook, and the back
/// stack. It announces every opening, closing, showing and hiding on `AppDispatcher`, with the view as
/// argument.
class UIMgr : public BaseMonoMgr<UIMgr> {
public:
    /// The scale of a pressed button.
    static constexpr float ButtonDownEffectValue = 0.95f;

    /// Only packages registered before `Init` are loaded.
    void RegisterCommonPackage(const std::string& packageName);
    /// Fonts come from "DynamicFont/"; one that is missing is skipped.
    void RegisterFont(const std::string& defaultFontName, const std::vector<std::string>& otherFontNames);

    void Init() override;
    void DisposeBefore() override;

    /// For `BaseUI`. A view that is open already is refused; one still closing finishes that first.
    void OpenUI(Ref<BaseUI> ui, const Arg& args = {});
    /// Without `isAnimated` the view leaves in this frame, even when it has a close animation.
    void CloseUI(Ref<BaseUI> ui, bool isAnimated = true);
    void DisplayUI(Ref<BaseUI> ui, const Arg& args = {});
    void HideUI(Ref<BaseUI> ui);

    /// Newest first.
    void CloseAllUI();
    /// Also unloads every package.
    void DisposeAllUI();
    void SwitchSceneCloseAllUI();

    /// The oldest open view of that name. A view counts as open until `Close`, not during its close
    /// animation.
    Ref<BaseUI> GetDynamicUI(std::string_view uiName) const;
    bool IsExistUI(std::string_view uiName) const { return static_cast<bool>(GetDynamicUI(uiName)); }
    int GetExistDynamicUICount() const { return static_cast<int>(existDynamicUIs.size()); }
    /// Oldest first.
    const std::vector<Ref<BaseUI>>& OpenViews() const { return existDynamicUIs; }

    /// Moves an open view in front of everything in that layer; its `layerType` stays.
    void SetUILayer(const Ref<BaseUI>& ui, UILayerType layer);
    /// Moves it to the top of the layer's list of children, which is drawn behind all the others.
    void SetUILayerToTop(const Ref<BaseUI>& ui, UILayerType layer);
    /// Lifts single widgets into a layer, and puts them back. They keep their place on the screen.
    void SetUIObjectLayer(UILayerType layer, const std::vector<Ref<Widget>>& objects);
    void ResetUIObjectLayer(const std::vector<Ref<Widget>>& objects);

    /// The back stack of Normal-layer pages. A page is not entered on top of itself, and leaves only from the
    /// top: one that closes beneath another stays as history.
    bool AddNormalBaseUI(const Ref<BaseUI>& ui);
    bool RemoveNormalBaseUI(const Ref<BaseUI>& ui);
    Ref<BaseUI> GetNowBaseUI() const;
    Ref<BaseUI> GetBeforeBaseUI() const;
    void CloseNowNormalUI();
    /// Goes back: sends the top page's `closeMsg`, then the `openMsg` of the page before it.
    void OpenBeforeNormalUI();

    /// Switches the pointer events of world objects.
    void EnableEventSystem(bool enable);

    /// A view that may open later. Between frames, while nothing opens or closes, such views are built from
    /// their packages and drawn ahead, one at a time, so that a first opening finds its pictures decoded and
    /// its text made: pages first in the order given, then the others, those with the most to decode first,
    /// as far as the pixel cache has room. One that has opened already is left out.
    void PrepareAhead(const UIInfo& info);
    /// Pictures that a view's own code will show, such as those of its rows, which its package does not
    /// name: decoded between frames as the pages are, after those given before.
    void PreparePicturesAhead(std::vector<std::string> urls);
    bool IsPreparingAhead() const { return preparing_ || !unpreparedUIs_.empty() || !surveyedUIs_.empty(); }

private:
    /// Where a lifted widget belongs.
    struct UIParentInfo {
        Weak<Panel> parent;
        int index = 0;
    };

    void OnFrame() override;
    void OnDestroyed() override;

    /// One step of the preparation, each one far shorter than a frame: a package read, a view built and
    /// measured or drawn, or what its thread decoded kept.
    void PrepareNext();
    /// The view built from its package, without its own code, as a list to draw; none without the component.
    static std::optional<DrawList> DrawnAlone(const UIInfo& info);

    void InitUIMgr();
    void InitUIToolkitSettings();
    void InitUIToolkitLayers();
    void InitUIToolkitCommonPackage();
    /// Empty, with an error logged, for a layer that has no window.
    Ref<Window> WindowOf(UILayerType layer) const;

    static Ref<Panel> LoadUI(const BaseUI& ui);
    bool CreateUI(const Ref<BaseUI>& ui);
    void OpenUIProcess(const Ref<BaseUI>& ui, const Arg& args);
    void FinishOpening(const Ref<BaseUI>& ui);
    void OpenUIAnim(const Ref<BaseUI>& ui);
    void CloseUIAnim(const Ref<BaseUI>& ui);
    void FinishClosing(Ref<BaseUI> ui);
    void DestroyUI(const Ref<BaseUI>& ui);

    void CreateUIMask(const Ref<BaseUI>& ui);
    Ref<Shape> GetUIMaskFormPool();
    void ReleaseUIMaskToPool(BaseUI& ui);
    void SetWorldRaycasterEnabled(bool enabled);
    bool IsTopPage(const BaseUI& ui) const;

    Weak<SceneObject> root_;
    std::vector<std::string> commonPackagePaths;
    OrderedMap<UILayerType, Ref<Window>> uiLayerWindowDict;
    std::deque<Ref<Shape>> uiMaskPool;
    OrderedMap<Ref<Widget>, UIParentInfo> tempUIObjectParentDict;
    std::vector<Ref<BaseUI>> existDynamicUIs;
    std::vector<Ref<BaseUI>> tickUpdateUIs;
    /// Keeps the views alive whose close animation is running.
    std::vector<Ref<BaseUI>> closingUIs_;
    int closeWorldRaycastRefCount = 0;
    std::vector<Ref<BaseUI>> normalUIRecord;
    /// Package and component of the views that have opened or are prepared.
    std::set<std::pair<std::string, std::string>> preparedUIs_;
    /// A view to build and draw ahead, or the pictures that a view's code will show.
    struct Unprepared {
        UIInfo info;
        std::vector<std::string> pictures;
    };
    std::deque<Unprepared>::iterator FirstAfterPages();
    std::deque<Unprepared> unpreparedUIs_;
    /// Built and waiting to be drawn ahead.
    using SurveyedUI = std::pair<UIInfo, DrawList>;
    std::vector<SurveyedUI> surveyedUIs_;
    std::unique_ptr<DrawingAhead> preparing_;
};

}  // namespace Astrolith
