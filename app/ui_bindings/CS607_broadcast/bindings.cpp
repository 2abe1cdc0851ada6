// Generated from assets/ui/CS607_broadcast by tools/generate_bindings.py. Do not edit.
// clang-format off
#include "app/ui_bindings/CS607_broadcast/bindings.h"

#include "platform/toolkit/package.h"

namespace UI::CS607_broadcast {

void CS607_broadcastBinder::BindAll() {
    platform::WidgetFactory::Register<com_broadcast>(com_broadcast::URL);
    platform::WidgetFactory::Register<com_broad>(com_broad::URL);
}

platform::Ref<com_broadcast> com_broadcast::CreateInstance() {
    return platform::Package::Create("CS607_broadcast", "com_broadcast").Cast<com_broadcast>();
}

void com_broadcast::OnConstructed() {
    platform::Panel::OnConstructed();
    com_broad = ChildAt(1).Cast<CS607_broadcast::com_broad>();
}

platform::Ref<com_broad> com_broad::CreateInstance() {
    return platform::Package::Create("CS607_broadcast", "com_broad").Cast<com_broad>();
}

void com_broad::OnConstructed() {
    platform::Panel::OnConstructed();
    text_broadcast1 = ChildAt(0).Cast<platform::TextField>();
    text_broadcast2 = ChildAt(1).Cast<platform::TextField>();
    tra_broadcastOpen = TransitionAt(0);
    tra_broadcastClose = TransitionAt(1);
}

}  // namespace UI::CS607_broadcast
