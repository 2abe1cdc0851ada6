#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/delegate.h"
#include "platform/base/ref.h"

namespace platform {

/// Selects one of a component's named pages; the package says what each page shows.
class Controller : public Object {
public:
    Controller(std::string name, std::vector<std::string> pages, int selectedIndex = 0);

    const std::string name;
    /// After another page was selected.
    Event<> onChanged;

    int PageCount() const { return static_cast<int>(pages_.size()); }
    int SelectedIndex() const { return selected_; }
    /// Throws for an index outside the pages.
    void SetSelectedIndex(int index);
    const std::string& SelectedPage() const;
    /// A name that no page has selects the first page.
    void SetSelectedPage(std::string_view page);

private:
    std::vector<std::string> pages_;
    int selected_;
};

}  // namespace platform
