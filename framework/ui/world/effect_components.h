#pragma once

#include "framework/prelude.h"
#include "platform/animation/curve.h"
#include "platform/engine/material_renderer.h"

namespace AstrolithPlugin {

using namespace platform;

/// Calls back once, a while after its first frame. Disabling it cancels the call for good.
class EffectTask : public Component {
public:
    /// Seconds of game time.
    float duration = 2;
    Action<const Ref<SceneObject>&> taskFunc;

    void Reset();
    void ReadTemplate(const TemplateFields& fields) override;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisabled() override { Reset(); }

private:
    bool isTime = false;
    float currTime = 0;
};

/// The course of a shake. Its file is `{"shakeCurve": keys}`, with keys as `Curve::Read` takes them.
struct ShakePositionData : DataAsset {
    static Ref<ShakePositionData> Decode(const Bytes& file);

    /// From time 0 to 1.
    Curve shakeCurve{{{0, 0}, {1, 1}}};
};

/// Blends its object's renderer towards a flat colour, as for the flash of a hit.
class MPBFillColor : public Component {
public:
    static constexpr int FillColor = MaterialRenderer::kFillColor;
    static constexpr int FillPhase = MaterialRenderer::kFillPhase;

    Color color = Color::Clear();
    float phase = 0;

    /// These show once the block is applied.
    void SetProperty(Color fillColor) { mpb.colors[FillColor] = fillColor; }
    void SetProperty(float fillPhase) { mpb.numbers[FillPhase] = fillPhase; }
    void SetProperty(Color fillColor, float fillPhase);

    /// Takes the arguments of any `SetProperty`, or none.
    template <class... Values>
    void ApplyPropertyBlock(Values... values) {
        if constexpr (sizeof...(values) > 0) SetProperty(values...);
        mr->properties = mpb;
    }
    void ApplyComponentPropertyBlock() { ApplyPropertyBlock(color, phase); }

    void ReadTemplate(const TemplateFields& fields) override;

protected:
    void OnAttached() override { mr = Owner()->GetComponent<MaterialRenderer>(); }
    void OnDestroyed() override { mpb = {}; }

private:
    Weak<MaterialRenderer> mr;
    PropertyBlock mpb;
};

}  // namespace AstrolithPlugin

namespace Astrolith {

/// Moves its object along a curve and puts it back.
class ShakePosition : public Component {
public:
    Ref<AstrolithPlugin::ShakePositionData> shakeData;
    /// In the object's own axes.
    Vec3 direction{1, 0, 0};
    float duration = 0.5f;
    /// World units.
    float magnitude = 0.5f;

    /// Ignored without data, and during a shake.
    void Shake();
    void ReadTemplate(const TemplateFields& fields) override;

private:
    Routine RunShake(Ref<AstrolithPlugin::ShakePositionData> data);

    bool isInShake = false;
};

}  // namespace Astrolith

/// Spins its object about the vertical axis.
class Rotate : public platform::Component {
protected:
    void OnFirstFrame() override { angle = Owner()->transform.EulerAngles(); }
    void OnFrame() override;

private:
    platform::Vec3 angle;
};
