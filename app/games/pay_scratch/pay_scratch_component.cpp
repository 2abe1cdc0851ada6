/*
 * Lets the template of a paid cell's foil link a text, and fills that text with a sample number on
 * attaching.
 */
#include "app/games/pay_scratch/pay_scratch_component.h"

#include "platform/engine/canvas.h"
#include "platform/engine/object_template.h"

namespace ProjectApp {

void PayScratchComponent::ReadTemplate(const TemplateFields& fields) {
    ScratchSurface::ReadTemplate(fields);
    fields.ReadLink("text", text);
}

void PayScratchComponent::OnAttached() {
    ScratchSurface::OnAttached();
    if (text) text->text = "66";
}

}  // namespace ProjectApp
