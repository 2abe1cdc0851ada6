#pragma once

#include <memory>

#include "platform/engine/asset.h"
#include "platform/engine/scene_object.h"

struct SDL_RWops;

namespace platform {

struct SoundSamples;
class SoundVoice;

class AudioClip : public Asset {
public:
    static constexpr std::string_view kExtensions = ".wav";
    static Ref<AudioClip> Decode(const Bytes& file);
    /// Spares the music several copies of its megabytes.
    static Ref<AudioClip> FromFile(const std::string& path);

    /// Seconds.
    float Length() const { return length_; }

private:
    friend class SoundVoice;

    /// Closes the stream.
    static Ref<AudioClip> Read(SDL_RWops* stream);

    /// Empty without a sound device.
    std::shared_ptr<SoundSamples> samples_;
    float length_ = 0;
};

/// Plays one clip at a time. Its state follows real time, so it behaves the same with and without a sound
/// device.
class AudioSource : public Component {
public:
    ~AudioSource() override;

    Ref<AudioClip> clip;
    /// Read when the playing starts.
    bool loop = false;
    /// Plays its clip whenever it starts running.
    bool playOnCreation = true;

    float Volume() const { return volume_; }
    void SetVolume(float volume);

    /// From the start, or from where it was paused. Does nothing without a clip or while disabled.
    void Play();
    void PlayDelayed(float seconds);
    void Pause();
    void Stop();
    /// Also while a delayed start is pending.
    bool IsPlaying() const { return state_ == State::Pending || state_ == State::Playing; }

    void ReadTemplate(const TemplateFields& fields) override;

protected:
    void OnEnabled() override;
    void OnFrame() override;
    void OnDisabled() override { Stop(); }

private:
    enum class State { Stopped, Pending, Playing, Paused };

    State state_ = State::Stopped;
    /// Until the start while pending, else until the end.
    float secondsLeft_ = 0;
    float volume_ = 1;
    Ref<AudioClip> playing_;
    std::shared_ptr<SoundVoice> voice_;
};

/// Marks where the scene is heard from. Sounds have no position, so it changes nothing.
class AudioListener : public Component {};

class Sound {
public:
    /// Before any clip is loaded. The device opens on a thread of its own, and the first clip that is loaded
    /// waits for it. Without this call, or without a device, everything plays silently.
    static void OpenDevice();
    /// Plays the clip to its end, beside whatever else plays.
    static void PlayOnce(const Ref<AudioClip>& clip, float volume = 1);
};

}  // namespace platform
