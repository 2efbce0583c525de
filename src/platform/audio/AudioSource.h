#pragma once
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

namespace sawari {

class AudioSystem;

// Plays a clip at the object's position; the scene's AudioSystem advances and mixes it.
class AudioSource : public Behaviour {
public:
    std::shared_ptr<const AudioClip> clip;
    float volume = 1.0f;  // gain, 0 and up; the mixer clips the final sum
    float pitch = 1.0f;   // playback rate, 0..3 (1 plays at the clip's own speed)
    bool loop = false;
    bool playOnAwake = true;
    bool mute = false;
    float spatialBlend = 0.0f;   // 0 plain stereo, 1 fully positional
    float minDistance = 1.0f;    // m: full volume inside
    float maxDistance = 500.0f;  // m: attenuation stops growing beyond
    bool ambient = false;        // world ambience: the ambience volume, not the effects'
    bool engine = false;         // a vehicle's engine: the engine volume, not the effects'

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Starts the clip from its beginning (a playing clip restarts).
    void Play();
    // Stops the clip and every one-shot, and rewinds.
    void Stop();
    // Holds the clip where it is; UnPause or Play goes on.
    void Pause();
    void UnPause();
    // Plays `c` once on top of whatever plays, with this source's pitch and position.
    void PlayOneShot(std::shared_ptr<const AudioClip> c, float volumeScale = 1.0f);

    // The clip or a one-shot is sounding.
    bool isPlaying() const;
    // Seconds into the clip.
    float time() const;
    void SetTime(float seconds);

    // Mixer side. Advances every voice by `seconds` of output and, when `out` is set, adds
    // this source's sound into it (interleaved, `channels` per frame) with per-channel gains.
    void Render(float* out, int frames, int sampleRate, int channels, const float* gains);
    void Advance(float seconds);

private:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        double position = 0;  // source frames
        float volumeScale = 1;
        bool loops = false;
        bool active = false;
    };
    float Rate() const;
    // Returns false once a non-looping voice has run past its end.
    static bool Step(Voice& v, double frames);
    static float Read(const Voice& v, int channel);
    void RegisterWithMixer();

    Voice main_;
    bool paused_ = false;
    std::vector<Voice> oneShots_;
    bool registered_ = false;
};

// Hears for the mixer: distance and direction are measured from the first active listener.
class AudioListener : public Behaviour {};

}  // namespace sawari
