#pragma once

#include "app/prelude.h"
#include "platform/engine/scene_object.h"

/// Components that fit a canvas object to the screen, once, when it starts. They do nothing on an object
/// without a RectLayout.
namespace ProjectApp {

/// Scales the object from design pixels to screen pixels.
class UIAdapterByScale : public Component {
    void OnFirstFrame() override;
};

/// Does the same to its size.
class UIAdapterBySize : public Component {
    void OnFirstFrame() override;
};

/// Puts it at a fixed local position.
class UIAdapterByPos : public Component {
public:
    void ReadTemplate(const TemplateFields& fields) override;

    int x = 0;
    int y = 0;

private:
    void OnFirstFrame() override;
};

}  // namespace ProjectApp
