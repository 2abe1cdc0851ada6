#include "platform/base/process.h"

#include <vector>

namespace platform {
namespace {

std::vector<void (*)()>& Drops() {
    static std::vector<void (*)()> drops;
    return drops;
}

struct Owner {
    Ref<Object> object = Make<Object>();
};

}  // namespace

void detail::AtTearDown(void (*drop)()) {
    Drops().push_back(drop);
}

const Ref<Object>& ProcessOwner() {
    return ProcessState<Owner>().object;
}

void TearDownProcess() {
    // A destructor may touch state that is already gone and so build it again; that is dropped in turn.
    while (!Drops().empty()) {
        const auto drop = Drops().back();
        Drops().pop_back();
        drop();
    }
}

}  // namespace platform
