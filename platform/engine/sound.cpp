#include "platform/engine/sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <future>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/base/library.h"
#include "platform/base/log.h"
#include "platform/base/process.h"
#include "platform/base/thread.h"
#include "platform/engine/object_template.h"
#include "platform/engine/time.h"

namespace platform {
namespace {

constexpr int kChannels = 32;

/// SDL_mixer, which brings some fifty libraries of its own: loaded with the sound device.
struct Mixer {
    decltype(&Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&Mix_QuerySpec) QuerySpec = nullptr;
    decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
    decltype(&Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&Mix_GroupAvailable) GroupAvailable = nullptr;
    decltype(&Mix_PlayChannel) PlayChannel = nullptr;
    decltype(&Mix_Volume) Volume = nullptr;
    decltype(&Mix_Pause) Pause = nullptr;
    decltype(&Mix_Resume) Resume = nullptr;
    decltype(&Mix_HaltChannel) HaltChannel = nullptr;

    /// On any thread; a second caller waits for the first. Empty when the library or one of its functions is
    /// missing, and then `why` says which.
    static const Mixer* Load(std::string& why) {
        static LoadedLibrary library("libSDL2_mixer-2.0.so.0");
        static const Mixer mixer = [] {
            Mixer found;
            library.Find(found.OpenAudio, "Mix_OpenAudio");
            library.Find(found.CloseAudio, "Mix_CloseAudio");
            library.Find(found.QuerySpec, "Mix_QuerySpec");
            library.Find(found.AllocateChannels, "Mix_AllocateChannels");
            library.Find(found.LoadWAV_RW, "Mix_LoadWAV_RW");
            library.Find(found.FreeChunk, "Mix_FreeChunk");
            library.Find(found.GroupAvailable, "Mix_GroupAvailable");
            library.Find(found.PlayChannel, "Mix_PlayChannel");
            library.Find(found.Volume, "Mix_Volume");
            library.Find(found.Pause, "Mix_Pause");
            library.Find(found.Resume, "Mix_Resume");
            library.Find(found.HaltChannel, "Mix_HaltChannel");
            return found;
        }();
        why = library.Error();
        return library.IsWhole() ? &mixer : nullptr;
    }
};

/// The open sound device. Samples share it, because they must be freed before it closes.
struct SoundDevice {
    explicit SoundDevice(const Mixer& mixer) : mix(mixer) {}
    ~SoundDevice() {
        mix.CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    const Mixer& mix;

    /// Counts the sounds begun on each channel, so that a voice can tell whether its channel is still its
    /// own.
    std::array<unsigned, kChannels> turns{};
};

/// What opening the device came to: a device, or why there is none.
struct Opened {
    std::shared_ptr<SoundDevice> device;
    std::string failure;
};

/// Loads the mixer and opens the device. The device's end runs on the main thread.
Opened OpenDeviceOnThisThread() {
    constexpr int kSampleRate = 44100;
    constexpr int kBufferFrames = 1024;
    std::string why;
    const Mixer* mix = Mixer::Load(why);
    if (!mix) return {nullptr, "cannot load SDL_mixer: " + why};
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!hasDriver || mix->OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferFrames) != 0) {
        // SDL's errors belong to the thread that made them.
        Opened failed{nullptr, SDL_GetError()};
        // Some systems take a tenth of a second over this alone.
        if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return failed;
    }
    mix->AllocateChannels(kChannels);
    return {std::make_shared<SoundDevice>(*mix), ""};
}

struct Output : ProcessWide<Output> {
    /// The device once it is open; the first use waits for the opening.
    const std::shared_ptr<SoundDevice>& Device() {
        if (opening.valid()) {
            Opened opened = opening.get();
            if (!opened.device) Log::Info("[Sound]No sound device, playing silently: " + opened.failure);
            device = std::move(opened.device);
        }
        return device;
    }

    std::future<Opened> opening;
    std::shared_ptr<SoundDevice> device;
};

/// The length of a plain PCM wave, from its header alone; empty for any other file, which SDL then reads
/// whole.
std::optional<double> SecondsOfPcmWave(SDL_RWops* stream) {
    constexpr Uint16 kPcm = 1;
    char id[4];
    const auto readId = [&](std::string_view expected = {}) {
        return SDL_RWread(stream, id, 1, 4) == 4 && (expected.empty() || expected == std::string_view(id, 4));
    };
    if (!readId("RIFF")) return std::nullopt;
    SDL_ReadLE32(stream);
    if (!readId("WAVE")) return std::nullopt;
    std::optional<Uint32> bytesPerSecond;
    while (readId()) {
        const std::string_view chunk(id, 4);
        const Uint32 size = SDL_ReadLE32(stream);
        const Sint64 next = SDL_RWtell(stream) + size + (size & 1);
        if (chunk == "fmt " && size >= 16) {
            const Uint16 kind = SDL_ReadLE16(stream);
            const Uint16 channels = SDL_ReadLE16(stream);
            const Uint32 rate = SDL_ReadLE32(stream);
            const Uint32 byteRate = SDL_ReadLE32(stream);
            SDL_ReadLE16(stream);
            const Uint16 bits = SDL_ReadLE16(stream);
            const bool isPlain = kind == kPcm && channels > 0 && rate > 0 && bits > 0 && bits <= 32 &&
                                 bits % 8 == 0 && byteRate == rate * channels * (bits / 8u);
            if (!isPlain) return std::nullopt;
            bytesPerSecond = byteRate;
        } else if (chunk == "data") {
            // A cut file plays what it has.
            const Sint64 left = SDL_RWsize(stream) - SDL_RWtell(stream);
            if (!bytesPerSecond || left < 0) return std::nullopt;
            return static_cast<double>(std::min<Sint64>(size, left)) / *bytesPerSecond;
        }
        if (SDL_RWseek(stream, next, RW_SEEK_SET) < 0) return std::nullopt;
    }
    return std::nullopt;
}

int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

}  // namespace

struct SoundSamples {
    SoundSamples(std::shared_ptr<SoundDevice> device, Mix_Chunk* chunk)
        : device(std::move(device)), chunk(chunk) {}
    ~SoundSamples() { device->mix.FreeChunk(chunk); }

    std::shared_ptr<SoundDevice> device;
    Mix_Chunk* chunk = nullptr;
};

/// One playing of a clip on the device.
class SoundVoice {
public:
    /// Empty without a device, or when every channel is busy.
    static std::shared_ptr<SoundVoice> Start(const AudioClip& clip, float volume, bool loop) {
        const int channel = clip.samples_ ? clip.samples_->device->mix.GroupAvailable(-1) : -1;
        if (channel < 0) return nullptr;
        const Mixer& mix = clip.samples_->device->mix;
        mix.Volume(channel, MixerVolume(volume));
        mix.PlayChannel(channel, clip.samples_->chunk, loop ? -1 : 0);
        return std::make_shared<SoundVoice>(clip.samples_, channel);
    }

    SoundVoice(std::shared_ptr<SoundSamples> samples, int channel)
        : samples_(std::move(samples)), channel_(channel), turn_(++samples_->device->turns.at(channel)) {}

    /// Runs a mixer call on the channel, unless a later sound has taken it.
    template <class Call, class... Args>
    void Control(Call Mixer::*call, Args... args) const {
        if (samples_->device->turns.at(channel_) == turn_) (samples_->device->mix.*call)(channel_, args...);
    }

private:
    std::shared_ptr<SoundSamples> samples_;
    int channel_;
    unsigned turn_;
};

Ref<AudioClip> AudioClip::Decode(const Bytes& file) {
    return Read(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())));
}

Ref<AudioClip> AudioClip::FromFile(const std::string& path) {
    return Read(SDL_RWFromFile(path.c_str(), "rb"));
}

Ref<AudioClip> AudioClip::Read(SDL_RWops* stream) {
    if (!stream) throw std::runtime_error(SDL_GetError());
    const Ref<AudioClip> clip = Make<AudioClip>();
    SDL_AudioSpec format{};
    Uint32 size = 0;
    if (const std::shared_ptr<SoundDevice>& device = Output::Get().Device()) {
        clip->samples_ = std::make_shared<SoundSamples>(device, device->mix.LoadWAV_RW(stream, 1));
        if (!clip->samples_->chunk) throw std::runtime_error(SDL_GetError());
        int channels = 0;
        device->mix.QuerySpec(&format.freq, &format.format, &channels);
        format.channels = static_cast<Uint8>(channels);
        size = clip->samples_->chunk->alen;
    } else if (const std::optional<double> seconds = SecondsOfPcmWave(stream)) {
        // Without a device only the length counts, and music is long.
        SDL_RWclose(stream);
        clip->length_ = static_cast<float>(*seconds);
        return clip;
    } else {
        Uint8* data = nullptr;
        SDL_RWseek(stream, 0, RW_SEEK_SET);
        if (!SDL_LoadWAV_RW(stream, 1, &format, &data, &size)) throw std::runtime_error(SDL_GetError());
        SDL_FreeWAV(data);
    }
    const double bytesPerSecond = SDL_AUDIO_BITSIZE(format.format) / 8.0 * format.channels * format.freq;
    clip->length_ = static_cast<float>(size / bytesPerSecond);
    return clip;
}

AudioSource::~AudioSource() {
    Stop();
}

void AudioSource::ReadTemplate(const TemplateFields& fields) {
    fields.ReadAsset("clip", clip);
    fields.Read("loop", loop);
    fields.Read("playOnCreation", playOnCreation);
    fields.Read("volume", volume_);
}

void AudioSource::OnEnabled() {
    if (playOnCreation) Play();
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.f, 1.f);
    if (voice_) voice_->Control(&Mixer::Volume, MixerVolume(volume_));
}

void AudioSource::Play() {
    if (state_ == State::Paused && playing_ == clip) {
        state_ = State::Playing;
        if (voice_) voice_->Control(&Mixer::Resume);
        return;
    }
    Stop();
    if (!clip || !IsRunning()) return;
    state_ = State::Playing;
    playing_ = clip;
    secondsLeft_ = loop ? INFINITY : clip->Length();
    voice_ = SoundVoice::Start(*clip, volume_, loop);
}

void AudioSource::PlayDelayed(float seconds) {
    Stop();
    if (!clip || !IsRunning()) return;
    state_ = State::Pending;
    secondsLeft_ = seconds;
}

void AudioSource::Pause() {
    if (state_ == State::Pending) Stop();
    if (state_ != State::Playing) return;
    state_ = State::Paused;
    if (voice_) voice_->Control(&Mixer::Pause);
}

void AudioSource::Stop() {
    if (voice_) voice_->Control(&Mixer::HaltChannel);
    voice_ = nullptr;
    playing_ = nullptr;
    state_ = State::Stopped;
}

void AudioSource::OnFrame() {
    if (!IsPlaying() || (secondsLeft_ -= Time::RealDelta()) > 0) return;
    if (state_ == State::Pending) {
        Play();
    } else {
        // The device lags a little behind the frames; its voice is left to ring out.
        voice_ = nullptr;
        Stop();
    }
}

void Sound::OpenDevice() {
    Output& output = Output::Get();
    if (output.opening.valid() || output.device) return;
    output.opening = RunAside([] {
        Opened opened = OpenDeviceOnThisThread();
        // What SDL keeps for a thread that it did not start, such as its last error.
        SDL_TLSCleanup();
        return opened;
    });
}

void Sound::PlayOnce(const Ref<AudioClip>& clip, float volume) {
    if (clip && volume > 0) SoundVoice::Start(*clip, volume, false);
}

}  // namespace platform
