/*
 * Plays music from one looping source, single-shot effects from a second, and overlapping effects
 * from a pool that grows on demand. `SetClip` serves all three and looks among the permanent clips
 * first, then in the current scene's loader. `Init` makes the two fixed sources and the pool's
 * object and reads the switches, so it has to run before anything is played or a volume is
 * touched.
 */
#include "framework/content/media/audio_mgr.h"

#include "framework/content/resources/res_mgr.h"
#include "framework/content/scenes/scene_mgr.h"
#include "framework/net/prefs_util.h"
#include "platform/engine/sound.h"
#include "platform/toolkit/stage.h"

namespace Astrolith {
namespace {

Ref<AudioSource> AddSource(SceneObject& object, bool loop) {
    const auto source = object.AddComponent<AudioSource>();
    source->playOnCreation = false;
    source->loop = loop;
    return source;
}

bool HoldsClip(const AudioSource& source, const std::string& audioName) {
    return source.clip && source.clip->name == audioName;
}

// With the clip gone, `HoldsClip` no longer matches, so `PlayBGM` can start the same music again
// after a stop.
void StopAndClear(AudioSource& source) {
    source.Stop();
    source.clip = nullptr;
}

}  // namespace

void AudioMgr::Init() {
    BaseMonoMgr::Init();
    Owner()->AddComponent<AudioListener>();
    m_bgmSource = AddSource(*Owner(), true);
    m_effectSource = AddSource(*Owner(), false);
    dynamicEffectSourcesGo = SceneObject::Create("DynamicAudioSource");
    dynamicEffectSourcesGo->SetParent(Owner());
    InitAudioMode();
}

void AudioMgr::InitAudioMode() {
    isOpenBGM = PrefsUtil::ReadBool(PrefsKeyConst::AudioMgr_isOpenBGM, true);
    isOpenEffect = PrefsUtil::ReadBool(PrefsKeyConst::AudioMgr_isOpenEffect, true);
    ToolkitSettings::Get().soundVolume = isOpenEffect ? 1.0f : 0.0f;
}

void AudioMgr::InitPermanentAudioClip() {
    for (const auto& [path, kind] : ResMgr::Instance()->GetPermanentAssets()) {
        // The key is the full path, such as "Audio/ui_ButtonDefault", because `SetClip` puts
        // `ResourceDir` before the name when it looks here.
        if (kind == UAssetType::AudioClip)
            audioClipCacheDict.Set(path, ResMgr::Loader()->GetInCache<AudioClip>(path));
    }
}

void AudioMgr::InitDefaultButtonSound(const std::string& btnSound) {
    const std::string name = btnSound.empty() ? AudioConst::UIButtonDefault : btnSound;
    // When the clip cannot be loaded, the button sound set before stays.
    if (const auto clip = ResMgr::Loader()->SyncLoadAudioClip(ResourceDir + name))
        ToolkitSettings::Get().buttonSound = clip;
}

void AudioMgr::SetIsOpenBGM(bool isOpen) {
    isOpenBGM = isOpen;
    PrefsUtil::WriteBool(PrefsKeyConst::AudioMgr_isOpenBGM, isOpen);
    // The choice is stored even when `Init` has not made the source yet.
    if (!m_bgmSource) return;
    m_bgmSource->SetEnabled(isOpen);
    if (isOpen) {
        m_bgmSource->Play();
    } else {
        m_bgmSource->Pause();
    }
}

void AudioMgr::SetIsOpenEffect(bool isOpen) {
    isOpenEffect = isOpen;
    PrefsUtil::WriteBool(PrefsKeyConst::AudioMgr_isOpenEffect, isOpen);
}

float AudioMgr::BgmVolume() const {
    return m_bgmSource->Volume();
}

void AudioMgr::SetBgmVolume(float volume) {
    m_bgmSource->SetVolume(volume);
}

float AudioMgr::EffectVolume() const {
    return m_effectSource->Volume();
}

void AudioMgr::SetEffectVolume(float volume) {
    m_effectSource->SetVolume(volume);
}

void AudioMgr::PlayBGM(const std::string& audioName) {
    if (audioName.empty() || HoldsClip(*m_bgmSource, audioName)) return;
    // The clip is set even with music off, which leaves `SetIsOpenBGM` something to start.
    if (SetClip(*m_bgmSource, audioName) && isOpenBGM) m_bgmSource->Play();
}

void AudioMgr::StopBGM() {
    StopAndClear(*m_bgmSource);
}

void AudioMgr::PlayOnceEffect(const std::string& audioName, bool isLoop) {
    // `SetClip` comes last because it changes the source: with effects off or an empty name, what
    // plays there goes on undisturbed.
    if (!isOpenEffect || audioName.empty() || !SetClip(*m_effectSource, audioName)) return;
    // Set on every play, so that a looping effect does not pass its loop on to the next one.
    m_effectSource->loop = isLoop;
    m_effectSource->Play();
}

void AudioMgr::PlayFullOnceEffect(const std::string& audioName) {
    if (!m_effectSource->IsPlaying()) PlayOnceEffect(audioName);
}

void AudioMgr::StopOnceEffect() {
    StopAndClear(*m_effectSource);
}

void AudioMgr::PlayDynamicEffect(const std::string& audioName, float delay) {
    if (!isOpenEffect || audioName.empty()) return;
    const Ref<AudioSource> source = FreeDynamicSource();
    // When there is no such clip, the source stays in the pool, silent, for a later call.
    if (!SetClip(*source, audioName)) return;
    if (delay == 0) {
        source->Play();
    } else {
        source->PlayDelayed(delay);
    }
}

bool AudioMgr::SetClip(AudioSource& source, const std::string& audioName) const {
    // Saves the lookup, and works even if the scene's loader no longer has the clip.
    if (HoldsClip(source, audioName)) return true;
    const std::string path = ResourceDir + audioName;
    Ref<AudioClip> clip;
    if (const Ref<AudioClip>* permanent = audioClipCacheDict.Find(path)) {
        clip = *permanent;
    } else if (const Ref<AssetLoader> loader = SceneMgr::Instance()->GetCurrLoader()) {
        clip = loader->GetCache<AudioClip>(path, UAssetType::AudioClip);
    }
    // The old clip is replaced only when a new one was found. With no current loader and no
    // permanent clip, the answer is false.
    if (clip) source.clip = clip;
    return static_cast<bool>(clip);
}

// Three effects at once need three sources; a fourth that starts after one of them has ended
// reuses that one. The pool does not shrink, so its size is the largest overlap reached.
Ref<AudioSource> AudioMgr::FreeDynamicSource() {
    for (const Ref<AudioSource>& source : dynamicEffectSources) {
        if (!source->IsPlaying()) return source;
    }
    return dynamicEffectSources.emplace_back(AddSource(*dynamicEffectSourcesGo.Lock(), false));
}

}  // namespace Astrolith
