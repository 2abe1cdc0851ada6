#pragma once

#include "platform/toolkit/panel.h"

namespace platform {

/// Narrows its child "bar" with the value, and writes the value into its child "title".
class ProgressBar : public Panel {
public:
    enum class TitleFormat : std::uint8_t { Percent, Fraction };

    double Value() const { return value_; }
    /// Ends a running `TweenValue`. What lies outside 0 to the maximum shows as an empty or a full bar.
    void SetValue(double value);
    void SetMax(double max);
    void SetTitleFormat(TitleFormat format);

    /// Linear, from the present value. It replaces a running one, which does not complete.
    Ref<Tween> TweenValue(double value, float seconds);

protected:
    void OnAssembled() override;
    void OnResized(Vec2 oldSize) override;

private:
    void ShowValue(double value);

    double value_ = 0;
    double max_ = 100;
    TitleFormat format_ = TitleFormat::Percent;
    Ref<Widget> bar_;
    Ref<TextField> title_;
    /// How much narrower than the whole widget the full bar is.
    float barMargin_ = 0;
    Ref<Tween> tween_;
};

}  // namespace platform
