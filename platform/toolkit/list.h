#pragma once

#include <vector>

#include "platform/toolkit/panel.h"
#include "platform/toolkit/scroll_pane.h"

namespace platform {

/// Lines up its children as rows and scrolls them. Either give it a renderer and an item count, or add rows
/// of any kind and size with `AddChild`.
class List : public Panel {
public:
    enum class Flow : std::uint8_t { Down, Right, Wrap };
    enum class Scrolling : std::uint8_t { Off, Free, Pages };

    struct Options {
        Flow flow = Flow::Down;
        Scrolling scrolling = Scrolling::Free;
        Alignment alignment = Alignment::Center;
        Vec2 gap;
        Insets padding;
        /// The component of the rows that `SetItemCount` makes.
        Ref<const Blueprint> item;
        /// How many rows a preview shows.
        int previewCount = 3;
    };

    /// Fills the row that shows the item of that index. Rows are reused, so it sets all that it shows, and a
    /// click handler with `Set` rather than `Add`.
    Action<int, const Ref<Widget>&> itemRenderer;
    /// With the row that was clicked; see `ItemIndexOf`.
    Event<const Ref<Widget>&> onClickItem;

    const Options& GetOptions() const { return options_; }
    void SetOptions(Options options);

    int ItemCount() const;
    /// Renders every row again, also when the count is the same.
    void SetItemCount(int count);
    /// From now on only the rows in view exist, all of the item component's size; they are rendered as they
    /// scroll in. Call it before `SetItemCount`.
    void MakeVirtual();

    /// The index of the item that a row shows; -1 when it is no row of this list.
    int ItemIndexOf(const Ref<Widget>& row) const;
    /// Empty for an index outside the items, and for an item of a virtual list that is out of view.
    Ref<Widget> RowAt(int index) const;
    /// The first item of which at least half is past the start of the view; -1 without items.
    int FirstItemInView();
    /// Scrolls no further than it takes to show the whole item. Ignores an index outside the items.
    void ScrollToItem(int index);

    const Ref<ScrollPane>& Scroll() const { return scroll_; }
    bool IsHorizontal() const { return options_.flow == Flow::Right; }
    /// Whether there is more content than it shows.
    bool CanScroll() { return scroll_->Range() > 0; }

protected:
    void OnCreated() override;
    void OnArrange() override;
    void OnResized(Vec2 oldSize) override;
    void OnDisposed() override;
    Vec2 ContentShift() const override;

private:
    /// The part of `v` along the scrolling axis and across it, and the way back.
    float Along(Vec2 v) const { return IsHorizontal() ? v.x : v.y; }
    float Across(Vec2 v) const { return IsHorizontal() ? v.y : v.x; }
    Vec2 FromAxes(float along, float across) const;
    Rect Inner() const;

    /// These return the length of the content, without the padding.
    float ArrangeLine();
    float ArrangeWrapped();
    float VirtualLength() const;
    void PlaceRow(Widget& row, const Rect& cell);
    int VirtualColumns() const;
    /// From one virtual row to the next.
    Vec2 VirtualPitch() const;
    Rect VirtualCell(int index) const;
    Rect ItemRect(int index);
    void ShowVirtualRows(bool renderAll);
    void OnScrolled();
    void Render(int index, const Ref<Widget>& row);

    const Ref<const Blueprint>& ItemBlueprint() const;
    Ref<Widget> TakeRow();
    void ShelveRow(const Ref<Widget>& row);

    Options options_;
    Ref<ScrollPane> scroll_;
    std::vector<Ref<Widget>> spareRows_;
    bool isVirtual_ = false;
    int virtualCount_ = 0;
    /// The item that the first child shows.
    int firstItem_ = 0;
};

}  // namespace platform
