#pragma once

#include <string>
#include <vector>

#include "framework/core/managers/mono_mgr.h"
#include "platform/base/ordered_map.h"

namespace platform {
class AudioClip;
class AudioSource;
}  // namespace platform

namespace Astrolith {

struct AudioConst {
    static constexpr const char* UIButtonDefault = "ui_ButtonDefault";
    static constexpr const char* BGMMainScene = "bgm_MainScene";
    static constexpr const char* BGMLobbyScene = "bgm_LobbyScene";
    static constexpr const char* BGMGamePlayScene = "bgm_GamePlayScene";
};

/// Music and sound effects, named by their file below "Audio/". An empty name or a missing file plays
/// nothing. The two switches are kept in the device's preferences and start out on.
class AudioMgr : public BaseMonoMgr<AudioMgr> {
public:
    static constexpr const char* ResourceDir = "Audio/";

    void Init() override;
    void InitAudioMode();
    void InitPermanentAudioClip();
    /// Makes it the click of every button.
    void InitDefaultButtonSound(const std::string& btnSound = {});

    bool IsOpenBGM() const { return isOpenBGM; }
    void SetIsOpenBGM(bool isOpen);
    bool IsOpenEffect() const { return isOpenEffect; }
    /// Effects that are already playing go on.
    void SetIsOpenEffect(bool isOpen);

    /// From 0 to 1. `EffectVolume` is that of the single-shot source alone.
    float BgmVolume() const;
    void SetBgmVolume(float volume);
    float EffectVolume() const;
    void SetEffectVolume(float volume);

    /// With music off, it starts when the switch is turned on. The music already set is left alone.
    void PlayBGM(const std::string& audioName);
    void StopBGM();

    /// Plays on the single-shot source, cutting off what plays there.
    void PlayOnceEffect(const std::string& audioName, bool isLoop = false);
    /// The same, but only while that source is silent.
    void PlayFullOnceEffect(const std::string& audioName);
    void StopOnceEffect();
    void PlayUIAudio() { PlayOnceEffect(AudioConst::UIButtonDefault); }

    /// Plays beside every other effect, after `delay` seconds.
    void PlayDynamicEffect(const std::string& audioName, float delay = 0);
    void PlayPlayGameAudio(const std::string& audioName, float delay = 0) {
        PlayDynamicEffect(audioName, delay);
    }

private:
    /// Puts the named clip on the source; answers false, changing nothing, when there is no such clip.
    bool SetClip(AudioSource& source, const std::string& audioName) const;
    Ref<AudioSource> FreeDynamicSource();

    OrderedMap<std::string, Ref<AudioClip>> audioClipCacheDict;
    Weak<SceneObject> dynamicEffectSourcesGo;
    Ref<AudioSource> m_bgmSource;
    Ref<AudioSource> m_effectSource;
    std::vector<Ref<AudioSource>> dynamicEffectSources;
    bool isOpenBGM = false;
    bool isOpenEffect = false;
};

}  // namespace Astrolith
