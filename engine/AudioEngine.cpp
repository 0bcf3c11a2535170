/*
 * Stamps each audio request with the clock's time and appends it to a log, while a small state
 * machine follows the music between stopped, playing and paused. Effects have no state beyond the
 * last id given out.
 */
#include "engine/AudioEngine.h"

#include "engine/Clock.h"

#include <utility>

namespace engine {

AudioEngine& AudioEngine::instance() {
    static AudioEngine audio;
    return audio;
}

void AudioEngine::preloadEffect(const std::string& path) {
    log_.push(event(AudioCall::PreloadEffect, path));
}

unsigned AudioEngine::playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) {
    AudioEvent play = event(AudioCall::PlayEffect, path, loop);
    // Incrementing before use makes the first id 1.
    play.effectId = ++last_effect_id_;
    play.pitch = pitch;
    play.pan = pan;
    play.gain = gain;
    log_.push(std::move(play));
    // The event has been moved into the log, so the id is answered from the counter.
    return last_effect_id_;
}

void AudioEngine::playMusic(const std::string& path, bool loop) {
    music_state_ = MusicState::Playing;
    music_path_ = path;
    music_loop_ = loop;
    log_.push(event(AudioCall::PlayMusic, path, loop));
}

void AudioEngine::pauseMusic() {
    // Pausing stopped music leaves it stopped, so a later resume cannot start music that was never
    // playing.
    if (music_state_ == MusicState::Playing) {
        music_state_ = MusicState::Paused;
    }
    log_.push(event(AudioCall::PauseMusic));
}

void AudioEngine::resumeMusic() {
    if (music_state_ == MusicState::Paused) {
        music_state_ = MusicState::Playing;
    }
    log_.push(event(AudioCall::ResumeMusic));
}

void AudioEngine::stopMusic() {
    music_state_ = MusicState::Stopped;
    music_path_.clear();
    music_loop_ = false;
    log_.push(event(AudioCall::StopMusic));
}

// last_effect_id_ is left alone, so ids from before and after a clear do not collide.
void AudioEngine::clear() {
    log_.clear();
    music_state_ = MusicState::Stopped;
    music_path_.clear();
    music_loop_ = false;
}

AudioEvent AudioEngine::event(AudioCall call, const std::string& path, bool loop) {
    AudioEvent made;
    made.call = call;
    made.time = Clock::now();
    made.path = path;
    made.loop = loop;
    return made;
}

}  // namespace engine
