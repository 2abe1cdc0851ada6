#pragma once

#include "platform/toolkit/container.h"

namespace platform {

/// Moves, fades, hides and lines up some children of a panel together. They remain the panel's children.
class Group : public Container {
public:
    enum class Layout : std::uint8_t { Free, Row, Column };

    void SetLayout(Layout layout);
    void SetGap(float gap);
    void SetAlignment(Alignment alignment);

protected:
    void OnArrange() override;

private:
    Layout layout_ = Layout::Free;
    float gap_ = 0;
    Alignment alignment_ = Alignment::Center;
};

}  // namespace platform
