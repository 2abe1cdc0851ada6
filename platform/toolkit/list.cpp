/*
 * Lays out children in a column, a row or wrapped lines and scrolls them by shifting the content.
 * An ordinary list has one child per item; a virtual one has children only for the items in view,
 * in item order, and `firstItem_` maps child positions to items. Arranging computes the content
 * length and hands the overflow to the scroll pane, whose scroll event leads back to choosing the
 * virtual rows. Rows that are no longer needed wait among the spares and are taken from there
 * before new ones are assembled.
 */
#include "platform/toolkit/list.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/base/format.h"
#include "platform/base/frame.h"
#include "platform/toolkit/blueprint.h"

namespace platform {
namespace {

/// Rounding must not push a row that fits exactly onto the next line, nor make a full list scroll.
constexpr float kSlack = 0.5f;

}  // namespace

void List::OnCreated() {
    opaque = clip = culls_ = true;
    scroll_ = Make<ScrollPane>();
    // Pane and list are tied both ways: the pane measures through `Arrange`, which ends in setting
    // the pane's extent.
    scroll_->measure_ = {this, &List::Arrange};
    scroll_->onScroll.Add(this, &List::OnScrolled);
}

void List::SetOptions(Options options) {
    // The clip follows only a change of the scrolling mode, so a clip set by hand survives other
    // option changes.
    if (options.scrolling != options_.scrolling) clip = options.scrolling != Scrolling::Off;
    options_ = std::move(options);
    InvalidateArrangement();
}

int List::ItemCount() const {
    return isVirtual_ ? virtualCount_ : ChildCount();
}

void List::SetItemCount(int count) {
    // After disposal the renderer is gone and the spares are emptied, so rows made now would come
    // too late to be cleaned up.
    if (IsDestroyed()) return;
    count = std::max(count, 0);
    if (isVirtual_) {
        virtualCount_ = count;
        InvalidateArrangement();
        // Renders the kept rows too, since the data may have changed while the count did not.
        ShowVirtualRows(true);
        return;
    }
    while (ChildCount() > count) ShelveRow(ChildAt(ChildCount() - 1));
    while (ChildCount() < count) AddChild(TakeRow());
    for (int index = 0; index < ChildCount(); ++index) Render(index, ChildAt(index));
}

void List::MakeVirtual() {
    if (std::exchange(isVirtual_, true)) return;
    // Children that are there already set the first item count and are reused as rows.
    SetItemCount(ChildCount());
}

// With `firstItem_` at 20 the child at position 2 shows item 22. In an ordinary list `firstItem_`
// stays 0, so both indices agree.
int List::ItemIndexOf(const Ref<Widget>& row) const {
    const int index = IndexOf(row);
    return index < 0 ? -1 : firstItem_ + index;
}

Ref<Widget> List::RowAt(int index) const {
    return index >= firstItem_ && index - firstItem_ < ChildCount() ? ChildAt(index - firstItem_) : nullptr;
}

int List::FirstItemInView() {
    for (int index = firstItem_; RowAt(index); ++index) {
        // With rows 100 long and no gap or padding, position 40 gives item 0, whose centre is at
        // 50, and position 60 gives item 1.
        if (RowAt(index)->IsShown() && Along(ItemRect(index).Center()) >= scroll_->Position()) return index;
    }
    return ItemCount() - 1;
}

void List::ScrollToItem(int index) {
    if (index < 0 || index >= ItemCount()) return;
    const Rect item = ItemRect(index);
    const float start = Along(item.Position());
    const float lowest = start + Along(item.Size()) - Along(Size());
    // For an item from 500 to 600 in a list 300 long, position 0 becomes 300 and position 700
    // becomes 500, while 400 stays. An item longer than the list shows its start, because `start`
    // is applied last.
    scroll_->SetPosition(std::min(std::max(scroll_->Position(), lowest), start));
}

Vec2 List::FromAxes(float along, float across) const {
    return IsHorizontal() ? Vec2{along, across} : Vec2{across, along};
}

Rect List::Inner() const {
    const Insets& padding = options_.padding;
    return {padding.left, padding.top, Width() - padding.left - padding.right,
            Height() - padding.top - padding.bottom};
}

Vec2 List::ContentShift() const {
    return FromAxes(-scroll_->Position(), 0);
}

void List::OnResized(Vec2) {
    InvalidateArrangement();
    // Another size can change the columns and the number of rows in view; rows that keep their
    // item need no new rendering.
    if (isVirtual_) ShowVirtualRows(false);
}

void List::OnDisposed() {
    scroll_->MarkDestroyed();
    scroll_->onScroll.Clear();
    scroll_->onScrollEnd.Clear();
    itemRenderer = {};
    onClickItem.Clear();
    // Spare rows have been removed from the children, so the panel's own disposal does not reach
    // them.
    for (const Ref<Widget>& row : std::exchange(spareRows_, {})) row->Dispose();
    Panel::OnDisposed();
}

void List::OnArrange() {
    const float length = isVirtual_                    ? VirtualLength()
                         : options_.flow == Flow::Wrap ? ArrangeWrapped()
                                                       : ArrangeLine();
    const float overflow = length - Along(Inner().Size());
    const bool scrolls = options_.scrolling != Scrolling::Off && overflow > kSlack;
    const bool pages = options_.scrolling == Scrolling::Pages && ChildCount() > 0;
    // The page step is taken from the first child, so paging goes by that row's length plus the
    // gap. Without overflow the extent is 0.
    scroll_->SetExtent(scrolls ? overflow : 0, pages ? Along(ChildAt(0)->Size() + options_.gap) : 0);
}

// Each shown row adds its length and a gap, and the last gap is taken off at the end: three rows
// of 40 with a gap of 10 give 150 - 10 = 140.
float List::ArrangeLine() {
    const Rect inner = Inner();
    float length = 0;
    for (const Ref<Widget>& row : Stack()) {
        if (!row->IsShown()) continue;
        const float rowLength = Along(row->Size());
        PlaceRow(*row,
                 Rect::At(inner.Position() + FromAxes(length, 0), FromAxes(rowLength, Across(inner.Size()))));
        length += rowLength + Along(options_.gap);
    }
    return length - Along(options_.gap);
}

float List::ArrangeWrapped() {
    const Rect inner = Inner();
    const std::vector<Ref<Widget>>& rows = Stack();
    float top = 0;
    for (std::size_t first = 0, end = 0; first < rows.size(); first = end) {
        // Starting at minus one gap cancels the gap before the first row. With an inner width of
        // 100, a gap of 10 and rows of 45, the widths run 45, 100, 155, so the third row starts a
        // new line.
        Vec2 line{-options_.gap.x, 0};
        for (; end < rows.size(); ++end) {
            if (!rows[end]->IsShown()) continue;
            const float width = line.x + options_.gap.x + rows[end]->Width();
            // A line that is still empty takes even a row wider than the list; otherwise the outer
            // loop would never get past that row.
            if (line.y > 0 && width > inner.width + kSlack) break;
            line = {width, std::max(line.y, rows[end]->Height())};
        }
        float left = AlignedStart(options_.alignment, inner.width, line.x);
        // A second pass is needed because the aligned start depends on the width of the finished
        // line.
        for (std::size_t i = first; i < end; ++i) {
            if (!rows[i]->IsShown()) continue;
            rows[i]->SetPosition(inner.Position() + Vec2{left, top});
            left += rows[i]->Width() + options_.gap.x;
        }
        top += line.y + options_.gap.y;
    }
    return top - options_.gap.y;
}

void List::PlaceRow(Widget& row, const Rect& cell) {
    // Has to come before the alignment, which works with the row's new size.
    if (options_.alignment == Alignment::Stretch) row.SetSize(cell.Size());
    const float across = AlignedStart(options_.alignment, Across(cell.Size()), Across(row.Size()));
    row.SetPosition(cell.Position() + FromAxes(0, across));
}

int List::VirtualColumns() const {
    if (options_.flow != Flow::Wrap) return 1;
    // The last column needs no gap after it, so one gap is added to the room: width 320 with items
    // of 100 and a gap of 10 gives 330.5 / 110, hence 3 columns.
    const float room = Inner().width + options_.gap.x + kSlack;
    return std::max(1, static_cast<int>(room / VirtualPitch().x));
}

Vec2 List::VirtualPitch() const {
    const Vec2 pitch = ItemBlueprint()->size + options_.gap;
    // At least 1, because the pitch is used as a divisor and an item without size, or a negative
    // gap, could make it 0 or less.
    return {std::max(pitch.x, 1.0f), std::max(pitch.y, 1.0f)};
}

float List::VirtualLength() const {
    if (virtualCount_ == 0) return 0;
    // Rounds up: 7 items in 3 columns give 6 / 3 + 1 = 3 lines. No items would come out as one
    // line, hence the early return.
    const int lines = (virtualCount_ - 1) / VirtualColumns() + 1;
    return static_cast<float>(lines) * Along(VirtualPitch()) - Along(options_.gap);
}

Rect List::VirtualCell(int index) const {
    const Rect inner = Inner();
    const Vec2 size = ItemBlueprint()->size;
    const int columns = VirtualColumns();
    const int line = index / columns;
    const float start = static_cast<float>(line) * Along(VirtualPitch());
    if (options_.flow != Flow::Wrap) {
        return Rect::At(inner.Position() + FromAxes(start, 0), FromAxes(Along(size), Across(inner.Size())));
    }
    const float pitch = VirtualPitch().x;
    const float left =
        AlignedStart(options_.alignment, inner.width, static_cast<float>(columns) * pitch - options_.gap.x);
    return Rect::At(inner.Position() + Vec2{left + static_cast<float>(index % columns) * pitch, start}, size);
}

// A virtual cell is computed and so exists for items out of view too; other rows are read from the
// children, which must be arranged first.
Rect List::ItemRect(int index) {
    if (isVirtual_) return VirtualCell(index);
    Arrange();
    return Rect::At(ChildAt(index)->Position(), ChildAt(index)->Size());
}

void List::OnScrolled() {
    if (isVirtual_) ShowVirtualRows(false);
}

// Matches the children to the items in view: shelves rows that fell out at either end, adds
// missing ones at both ends, then places them all and renders the new ones.
void List::ShowVirtualRows(bool renderAll) {
    // Brings the scroll extent up to date before the position is read.
    Arrange();
    const int columns = VirtualColumns();
    const double pitch = Along(VirtualPitch());
    const double viewStart = scroll_->Position() - Along(Inner().Position());
    // Clamps as a double before the cast, as a value too large for an int has no defined result.
    const auto itemAtLine = [&](double line) {
        return static_cast<int>(std::clamp<double>(line * columns, 0, virtualCount_));
    };
    // With one column, a pitch of 50, no padding, position 120 and a list 200 long, the lines run
    // from floor(2.4) = 2 up to ceil(6.4) = 7, so items 2 to 6 get rows.
    const int first = itemAtLine(std::floor(viewStart / pitch));
    const int end = std::max(first, itemAtLine(std::ceil((viewStart + Along(Size())) / pitch)));

    // Rows that stay in view keep their item, and are not rendered again.
    for (; ChildCount() > 0 && firstItem_ < first; ++firstItem_) ShelveRow(ChildAt(0));
    while (ChildCount() > 0 && firstItem_ + ChildCount() > end) ShelveRow(ChildAt(ChildCount() - 1));
    // With no row kept, the children may start anywhere, so they start at the first item in view.
    if (ChildCount() == 0) firstItem_ = first;
    const int keptFirst = firstItem_;
    // The kept range is fixed after shelving and before adding. `renderAll` makes it empty, so
    // that every row counts as new.
    const int keptEnd = renderAll ? keptFirst : keptFirst + ChildCount();
    // Works backwards from the kept rows, putting each new row at the front, so the children stay
    // in item order.
    for (; firstItem_ > first; --firstItem_) AddChildAt(TakeRow(), 0);
    while (firstItem_ + ChildCount() < end) AddChild(TakeRow());

    for (int index = first; index < end; ++index) PlaceRow(*RowAt(index), VirtualCell(index));
    // Rendering waits until all rows exist and are placed. A renderer may itself change the list,
    // so `RowAt` can come back empty here, which `Render` allows for.
    for (int index = first; index < end; ++index) {
        if (index < keptFirst || index >= keptEnd) Render(index, RowAt(index));
    }
}

void List::Render(int index, const Ref<Widget>& row) {
    // One faulty item must not leave the rows after it showing what they showed before.
    if (row) Guarded("List item", [&] { itemRenderer(index, row); });
}

const Ref<const Blueprint>& List::ItemBlueprint() const {
    if (!options_.item) throw std::logic_error(Format("The list \"{0}\" has no item component", name));
    return options_.item;
}

Ref<Widget> List::TakeRow() {
    // A row may have been destroyed while it lay in the spares and must not be handed out again.
    std::erase_if(spareRows_, [](const Ref<Widget>& row) { return row->IsDestroyed(); });
    if (spareRows_.empty()) return Assemble(ItemBlueprint());
    const Ref<Widget> row = spareRows_.back();
    spareRows_.pop_back();
    return row;
}

void List::ShelveRow(const Ref<Widget>& row) {
    RemoveChild(row);
    spareRows_.push_back(row);
}

}  // namespace platform
