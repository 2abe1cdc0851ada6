#pragma once

#include <string>

#include "app/prelude.h"
#include "platform/toolkit/widget_fwd.h"

namespace ProjectApp {

namespace Protocol {
struct HistoryInfo;
}

/// The head and the flag of a winner, in loaders that show one winner after another.
class WinnerPortrait : public Object {
public:
    WinnerPortrait(Ref<Loader> head, Ref<Loader> flag) : head_(std::move(head)), flag_(std::move(flag)) {}

    /// The default head stands in until the picture is there; one that comes after the next winner is
    /// dropped.
    void Show(const HistoryInfo& winner);

private:
    const Ref<Loader> head_;
    const Ref<Loader> flag_;
    std::string address_;
};

}  // namespace ProjectApp
