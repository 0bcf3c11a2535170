#pragma once
// A particle emitter (the game's quad particle system): its settings from a property-list particle file, a
// texture (or part of one), its course in time and its particles. It emits for its duration (for ever when
// infinite) and is finished once the longest life has passed since it stopped; one set to remove itself on
// finish then leaves its parent. A missing file gives a system that emits nothing for one second. The
// particles move while the node is active and a renderer exists (see `Renderer::anyExists`); without one the
// system keeps its timing, and its finish, but has no particles. The renderer draws them.

#include "engine/Node.h"
#include "engine/ParticleEmitter.h"
#include "engine/ParticleSettings.h"
#include "engine/RefPtr.h"
#include "engine/Texture2D.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class ParticleSystem : public Node {
public:
    static constexpr float kMissingFileDuration = 1;
    static constexpr std::uint32_t kFirstSeed = 1;

    // Each new system takes the next seed of one counter (so a run made the same way draws the same
    // particles); this restarts the counter (the test driver's reset does).
    static void restartSeeds(std::uint32_t first = kFirstSeed);

    // Never null: a missing or unreadable file is recorded as missing and gives the one-second system.
    static ParticleSystem* create(const std::string& plist_file);
    static ParticleSystem* createWithSettings(const ParticleSettings& settings);
    bool initWithFile(const std::string& plist_file);
    bool initWithSettings(const ParticleSettings& settings);

    // The file it was read from ("" when made from settings), and whether that file was missing.
    const std::string& getFileName() const { return file_name_; }
    bool isMissing() const { return missing_; }

    // Every emitter property, to read and to change (changes apply from the next frame).
    ParticleSettings& settings() { return settings_; }
    const ParticleSettings& settings() const { return settings_; }

    // The file's picture, looked up beside the file first; null when it has none or it is missing.
    Texture2D* getTexture() const { return texture_.get(); }
    // The part of the texture each particle shows (the whole texture unless set).
    const Rect& getTextureRect() const { return texture_rect_; }
    void setTexture(Texture2D* texture);
    void setTextureWithRect(Texture2D* texture, const Rect& rect);

    // Multiplying by a factor, for systems drawn at another scale:
    // the start and end sizes and their variances (an end size that keeps the start size stays so);
    void scaleSizes(float factor);
    // the speed, its variance and the gravity;
    void scaleSpeeds(float factor);
    // the node's position and the emitter's position variance.
    void scalePositions(float factor);

    // Emitting: started and not yet at its duration or stopped.
    bool isActive() const;
    // Stops emitting now; the system finishes once its longest life has passed.
    void stopSystem();
    // Starts again from the beginning, emitting.
    void resetSystem();
    // Stopped (or at its duration) and every particle gone.
    bool isFinished() const;
    // Seconds run since it started or was reset (it runs while its node is active).
    double getElapsed() const { return elapsed_; }

    // The particles alive now; see `ParticleEmitter::Particle` for the space they are in.
    const std::vector<ParticleEmitter::Particle>& getParticles() const { return emitter_.particles(); }
    // Restarts the system's own random sequence from the seed and drops its particles.
    void setSeed(std::uint32_t seed) { emitter_.setSeed(seed); }
    std::uint32_t getSeed() const { return emitter_.getSeed(); }

    bool isAutoRemoveOnFinish() const { return auto_remove_on_finish_; }
    void setAutoRemoveOnFinish(bool remove) { auto_remove_on_finish_ = remove; }

    void update(float dt) override;

private:
    // When emitting stops (or stopped), in seconds from the start; negative while it emits for ever.
    double stopTime() const;
    // Where new particles start, in the space of the position type.
    Vec2 emissionOrigin() const;

    std::string file_name_;
    bool missing_ = false;
    ParticleSettings settings_;
    RefPtr<Texture2D> texture_;
    Rect texture_rect_;
    double elapsed_ = 0;
    double stopped_at_ = -1;  // set by stopSystem
    bool auto_remove_on_finish_ = false;
    ParticleEmitter emitter_;
};

}  // namespace engine
