#pragma once

#include <vector>

#include "platform/engine/drawable.h"

namespace platform {

/// How an emitter throws its particles. Lengths are pixels (100 to the world unit, y up), times seconds and
/// angles degrees; each particle draws its own value from a (least, most) pair.
struct ParticleSettings {
    /// Round dots while this is empty.
    Ref<Texture> picture;
    /// Thrown at once by `Play`, and then per second.
    int burst = 0;
    float rate = 0;
    /// How long it emits; 0 is until `Stop`.
    float duration = 1;
    bool playOnStart = false;
    /// Particles stay behind when the emitter moves.
    bool worldSpace = false;
    int maxParticles = 200;

    /// They start anywhere within this distance.
    float radius = 0;
    /// Anticlockwise from the x axis.
    Vec2 direction{0, 360};
    Vec2 speed{100, 200};
    Vec2 lifetime{1, 1};
    Vec2 size{24, 24};
    Vec2 spin;
    /// Downwards, per second squared.
    float gravity = 0;
    /// The size at the end of its life, as a factor.
    float endScale = 1;
    /// Each particle takes a colour between these two, and fades out in the last third of its life.
    Color color = Color::White();
    Color otherColor = Color::White();
    bool additive = false;
};

class ParticleEmitter : public Drawable {
public:
    ParticleSettings settings;

    /// Starts emitting, unless it is already.
    void Play(bool withChildren = true);
    /// Stops emitting; the particles in flight live on.
    void Stop(bool withChildren = true);
    /// Emitting, or with particles in flight.
    bool IsPlaying() const { return emitting_ || !particles_.empty(); }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }

    void Draw(DrawList& list, const Paint& world) override;
    void ReadTemplate(const TemplateFields& fields) override;

protected:
    void OnAttached() override;
    void OnFrame() override;

private:
    struct Particle {
        /// The emitter's plane when the particle was born.
        Matrix birthplace;
        /// In that plane, y down.
        Vec2 position;
        Vec2 velocity;
        float size;
        float angle;
        float spin;
        float lifetime;
        Color color;
        float age = 0;
    };

    std::vector<Ref<ParticleEmitter>> Emitters(bool withChildren);
    void Emit(int count);

    std::vector<Particle> particles_;
    bool emitting_ = false;
    float elapsed_ = 0;
    /// The fraction of a particle that the rate has earned.
    float due_ = 0;
};

}  // namespace platform
