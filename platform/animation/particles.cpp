/*
 * Emits, moves and draws particles. Play marks an emitter as emitting and gives out the burst at
 * once; each frame then moves and ages the particles, removes the expired ones and, while
 * emitting, adds new ones at the set rate. Stopping only ends the supply, so existing particles
 * live out their time. Each particle keeps the emitter's matrix from its birth, which drawing uses
 * in place of the present one when the settings ask for world space.
 */
#include "platform/animation/particles.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/object_template.h"
#include "platform/engine/random.h"
#include "platform/engine/time.h"

namespace platform {
namespace {

float AnyOf(Vec2 range) {
    return Lerp(range.x, range.y, Random::Value());
}

/// With y down.
Vec2 Heading(float degrees) {
    return Matrix::Rotation(-degrees).Apply({1, 0});
}

}  // namespace

void ParticleEmitter::Play(bool withChildren) {
    for (const Ref<ParticleEmitter>& emitter : Emitters(withChildren)) {
        // An emitter that is already emitting is left alone, without a second burst.
        if (std::exchange(emitter->emitting_, true)) continue;
        emitter->elapsed_ = 0;
        emitter->Emit(emitter->settings.burst);
    }
}

void ParticleEmitter::Stop(bool withChildren) {
    for (const Ref<ParticleEmitter>& emitter : Emitters(withChildren)) emitter->emitting_ = false;
}

void ParticleEmitter::Draw(DrawList& list, const Paint& world) {
    const Matrix here = LocalPaint({}, Color::White(), kPixelsPerUnit).transform;
    const Vec2 shape = settings.picture ? settings.picture->Size() : Vec2{1, 1};
    for (const Particle& particle : particles_) {
        const float progress = particle.age / particle.lifetime;
        const float scale = Lerp(1.0f, settings.endScale, progress);
        // The particle fades over the last third of its life: at progress 0.9 its alpha is
        // multiplied by 0.3.
        Paint paint =
            world.Inside((settings.worldSpace ? particle.birthplace : here) *
                             Matrix::Placement(particle.position, particle.angle, {scale, scale}),
                         particle.color.WithAlpha(particle.color.a * std::min(1.0f, 3 * (1 - progress))));
        paint.additive = settings.additive;
        // The size is the width, and the height follows the picture: one of 200 by 100 at size 50
        // becomes 50 by 25.
        const Rect rect = Rect::Around({}, shape * (particle.size / shape.x));
        if (settings.picture)
            list.AddPicture(paint, settings.picture, rect);
        else
            list.AddShape(paint, rect, {.corners = {.ellipse = true}});
    }
}

void ParticleEmitter::ReadTemplate(const TemplateFields& fields) {
    Drawable::ReadTemplate(fields);
    fields.ReadAsset("picture", settings.picture);
    fields.Read("burst", settings.burst);
    fields.Read("rate", settings.rate);
    fields.Read("duration", settings.duration);
    fields.Read("playOnStart", settings.playOnStart);
    fields.Read("worldSpace", settings.worldSpace);
    fields.Read("maxParticles", settings.maxParticles);
    fields.Read("radius", settings.radius);
    fields.Read("direction", settings.direction);
    fields.Read("speed", settings.speed);
    fields.Read("lifetime", settings.lifetime);
    fields.Read("size", settings.size);
    fields.Read("spin", settings.spin);
    fields.Read("gravity", settings.gravity);
    fields.Read("endScale", settings.endScale);
    fields.Read("color", settings.color);
    // Must stand between the two reads, so that the first color is the default for the other.
    settings.otherColor = settings.color;
    fields.Read("otherColor", settings.otherColor);
    fields.Read("additive", settings.additive);
}

void ParticleEmitter::OnAttached() {
    if (settings.playOnStart) Play(false);
}

void ParticleEmitter::OnFrame() {
    const float step = Time::Delta();
    for (Particle& particle : particles_) {
        particle.age += step;
        particle.velocity.y += settings.gravity * step;
        particle.position += particle.velocity * step;
        particle.angle -= particle.spin * step;
    }
    // Comes before the check for emitting, so that particles expire after a stop too.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (!emitting_) return;

    float whole = 0;
    // Carries the fraction over to the next frame: a rate of 10 with steps of 0.016 adds 0.16 a
    // frame, so from 0 the seventh frame emits one and keeps 0.12.
    due_ = std::modf(due_ + settings.rate * step, &whole);
    Emit(static_cast<int>(std::clamp(whole, 0.0f, 1e6f)));
    elapsed_ += step;
    // With a duration of 0 or less it emits until stopped.
    emitting_ = settings.duration <= 0 || elapsed_ < settings.duration;
}

std::vector<Ref<ParticleEmitter>> ParticleEmitter::Emitters(bool withChildren) {
    return withChildren ? Owner()->ComponentsInTree<ParticleEmitter>(true) : std::vector{RefOf(this)};
}

void ParticleEmitter::Emit(int count) {
    const Matrix here = LocalPaint({}, Color::White(), kPixelsPerUnit).transform;
    // What exceeds the limit is dropped, not put off to a later frame.
    for (; count > 0 && ParticleCount() < settings.maxParticles; --count) {
        const Vec2 outwards = Heading(AnyOf({0, 360}));
        const Vec2 heading = Heading(AnyOf(settings.direction));
        // The square root spreads births evenly over the disc; without it they would crowd at the
        // centre. Without spin, a particle starts at angle 0 instead of a random one.
        particles_.push_back({.birthplace = here,
                              .position = outwards * settings.radius * std::sqrt(Random::Value()),
                              .velocity = heading * AnyOf(settings.speed),
                              .size = AnyOf(settings.size),
                              .angle = settings.spin == Vec2{} ? 0 : AnyOf({0, 360}),
                              .spin = AnyOf(settings.spin),
                              .lifetime = AnyOf(settings.lifetime),
                              .color = Lerp(settings.color, settings.otherColor, Random::Value())});
    }
}

}  // namespace platform
