/*
 * Shows a value as the width of one child and the text of another, either of which may be missing.
 * Setters, resizing and tween steps all end in ShowValue, which stores the value as given and
 * limits only the share it draws.
 */
#include "platform/toolkit/progress_bar.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/tween.h"
#include "platform/base/format.h"
#include "platform/toolkit/text_field.h"

namespace platform {

void ProgressBar::SetValue(double value) {
    if (tween_) std::exchange(tween_, nullptr)->Kill();
    ShowValue(value);
}

void ProgressBar::SetMax(double max) {
    max_ = max;
    ShowValue(value_);
}

void ProgressBar::SetTitleFormat(TitleFormat format) {
    format_ = format;
    ShowValue(value_);
}

Ref<Tween> ProgressBar::TweenValue(double value, float seconds) {
    if (tween_) tween_->Kill();
    tween_ = Tween::To(value_, value, seconds, {this, &ProgressBar::ShowValue})->SetEase(Ease::Linear);
    return tween_;
}

void ProgressBar::OnAssembled() {
    bar_ = FindChild("bar");
    title_ = FindChild("title").As<TextField>();
    // Must be measured before ShowValue first narrows the bar: a 200 wide widget with a 180 wide
    // bar keeps a margin of 20, and half the value then gives 90.
    if (bar_) barMargin_ = Width() - bar_->Width();
    ShowValue(value_);
}

void ProgressBar::OnResized(Vec2 oldSize) {
    Panel::OnResized(oldSize);
    ShowValue(value_);
}

void ProgressBar::ShowValue(double value) {
    value_ = value;
    // Written so that a value that is not a number shows an empty bar.
    const double share = value > 0 && max_ > 0 ? std::min(value / max_, 1.0) : 0;
    if (bar_) {
        bar_->SetSize({(Width() - barMargin_) * static_cast<float>(share), bar_->Height()});
        bar_->SetVisible(share > 0);
    }
    if (!title_) return;
    constexpr double kRoundingSlack = 1e-6;
    // Rounds down, so 99.6 shows 99%. The slack rescues whole percents: 0.29 * 100 comes out just
    // below 29 and would show 28%.
    title_->SetText(format_ == TitleFormat::Percent ? Format("{0}%", std::floor(share * 100 + kRoundingSlack))
                                                    : Format("{0:f0}/{1:f0}", value, max_));
}

}  // namespace platform
