/*
 * Times two steps of the toolkit on one sample page: building and disposing of it, and listing its
 * draw commands when nothing has changed.
 */
#include "bench/harness.h"
#include "platform/base/frame.h"
#include "platform/engine/draw_list.h"
#include "platform/engine/screen.h"
#include "platform/toolkit/package.h"
#include "platform/toolkit/stage.h"

// What widgets cost before any pixel is painted, on the page that shows the whole kit.

namespace {

using namespace platform;

Ref<Widget> BuildSamplePage() {
    Package::Add("UI/A000_common");
    return Package::Create("A000_common", "sample_page");
}

void BuildPage(benchmark::State& state) {
    // Whatever only a first build has to do happens here, before the timed loop.
    BuildSamplePage();
    for ([[maybe_unused]] auto iteration : state) {
        BuildSamplePage()->Dispose();
        // Work that Dispose leaves to the end of the frame is thus paid for in the same iteration.
        RunEndOfFrame();
    }
}

void ListUnchangedPage(benchmark::State& state) {
    Stage::Get().Root()->AddChild(BuildSamplePage());
    DrawList list;
    for ([[maybe_unused]] auto iteration : state) {
        list.Reset(Screen::Size());
        Stage::Get().Draw(list);
    }
}

const bench::Registration building({"toolkit/build a page", BuildPage, bench::kFloor});
const bench::Registration listing({"toolkit/list an unchanged page", ListUnchangedPage, bench::kFloor});

}  // namespace
