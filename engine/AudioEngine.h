#pragma once
// The engine's audio engine: nothing is heard; every call is recorded with the engine clock's time so that
// tests (and a later desktop player) can read what the game asked for. Main thread only.

#include "engine/BoundedLog.h"

#include <cstddef>
#include <string>

namespace engine {

enum class AudioCall { PreloadEffect, PlayEffect, PlayMusic, PauseMusic, ResumeMusic, StopMusic };

enum class MusicState { Stopped, Playing, Paused };

// One recorded call. Fields a call does not take keep their defaults.
struct AudioEvent {
    AudioCall call = AudioCall::PlayEffect;
    double time = 0;        // Clock::now() when the call was made
    std::string path;       // the file played or preloaded; empty for the music's pause, resume and stop
    unsigned effectId = 0;  // the id a PlayEffect answered
    bool loop = false;
    float pitch = 1;
    float pan = 0;
    float gain = 1;
};

class AudioEngine {
public:
    static AudioEngine& instance();

    // Loads nothing; recorded so that a preload list's pacing can be checked.
    void preloadEffect(const std::string& path);
    // Answers a new effect id; ids count up from 1, so 0 never names an effect.
    unsigned playEffect(const std::string& path, bool loop = false, float pitch = 1, float pan = 0, float gain = 1);

    // A new play replaces the current music. A music that does not loop still counts as playing until it
    // is stopped: nothing here knows a file's length.
    void playMusic(const std::string& path, bool loop);
    // Pause and resume change the state only when there is music to pause or resume; every call is recorded.
    void pauseMusic();
    void resumeMusic();
    void stopMusic();

    MusicState musicState() const { return music_state_; }
    // The music last played; empty once it is stopped.
    const std::string& musicPath() const { return music_path_; }
    bool musicLoops() const { return music_loop_; }

    // The recorded calls, oldest first; the oldest are dropped beyond the log's capacity.
    const std::deque<AudioEvent>& events() const { return log_.entries(); }
    void setLogCapacity(std::size_t capacity) { log_.setCapacity(capacity); }
    // Empties the log and stops the music (for tests); effect ids keep counting up.
    void clear();

private:
    AudioEngine() = default;
    // A new event stamped with the clock's time.
    static AudioEvent event(AudioCall call, const std::string& path = "", bool loop = false);

    BoundedLog<AudioEvent> log_;
    unsigned last_effect_id_ = 0;
    MusicState music_state_ = MusicState::Stopped;
    std::string music_path_;
    bool music_loop_ = false;
};

}  // namespace engine
