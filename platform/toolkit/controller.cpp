/*
 * Moves the selection between named pages; both setters end in the same range check and change
 * event.
 */
#include "platform/toolkit/controller.h"

#include <algorithm>
#include <stdexcept>

#include "platform/base/format.h"

namespace platform {

Controller::Controller(std::string name, std::vector<std::string> pages, int selectedIndex)
    : name(std::move(name)), pages_(std::move(pages)), selected_(selectedIndex) {}

void Controller::SetSelectedIndex(int index) {
    if (index < 0 || index >= PageCount()) {
        throw std::out_of_range(Format("The controller \"{0}\" has no page {1}", name, index));
    }
    // The new index is stored before the handlers run, so they already read the new page.
    if (std::exchange(selected_, index) != index) onChanged();
}

const std::string& Controller::SelectedPage() const {
    return pages_.at(selected_);
}

void Controller::SetSelectedPage(std::string_view page) {
    const auto found = std::find(pages_.begin(), pages_.end(), page);
    // With no pages at all, even the fallback 0 is out of range and throws.
    SetSelectedIndex(found == pages_.end() ? 0 : static_cast<int>(found - pages_.begin()));
}

}  // namespace platform
