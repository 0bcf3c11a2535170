/*
 * Runs a particle system's clock and passes each frame to its ParticleEmitter. The init methods
 * copy the settings, take a seed and schedule update(), which emits and moves particles, advances
 * `elapsed_` and then checks for the finish. Activity and finish are not stored: both are worked
 * out from `elapsed_`, the duration and `stopped_at_`, so a changed setting takes effect at once.
 */
#include "engine/ParticleSystem.h"

#include "engine/Action.h"
#include "engine/MissingAssets.h"
#include "engine/ParticleFileCache.h"
#include "engine/Renderer.h"
#include "engine/TextureCache.h"

#include <algorithm>

namespace engine {

namespace {

Vec2 scaled(const Vec2& point, float factor) {
    return {point.x * factor, point.y * factor};
}

std::uint32_t next_seed = ParticleSystem::kFirstSeed;

}  // namespace

void ParticleSystem::restartSeeds(std::uint32_t first) {
    next_seed = first;
}

ParticleSystem* ParticleSystem::create(const std::string& plist_file) {
    auto* system = new ParticleSystem();
    return autoreleaseIfInit(system, system->initWithFile(plist_file));
}

ParticleSystem* ParticleSystem::createWithSettings(const ParticleSettings& settings) {
    auto* system = new ParticleSystem();
    return autoreleaseIfInit(system, system->initWithSettings(settings));
}

bool ParticleSystem::initWithSettings(const ParticleSettings& settings) {
    if (!init()) {
        return false;
    }
    settings_ = settings;
    // Taken after init() succeeds, so a failed system uses up no seed and later systems keep
    // theirs.
    emitter_.setSeed(next_seed++);
    scheduleUpdate();
    return true;
}

bool ParticleSystem::initWithFile(const std::string& plist_file) {
    const ParticleFileCache::Entry& file = ParticleFileCache::instance().get(plist_file);
    if (file.missing) {
        MissingAssets::instance().record(plist_file);
        // Default settings have no particles, rate or life, so this system finishes as soon as its
        // one second is over.
        ParticleSettings placeholder;
        placeholder.duration = kMissingFileDuration;
        if (!initWithSettings(placeholder)) {
            return false;
        }
        file_name_ = plist_file;
        missing_ = true;
        return true;
    }
    if (!initWithSettings(file.settings)) {
        return false;
    }
    file_name_ = plist_file;
    setPosition(file.position);
    if (!file.texture.empty()) {
        setTexture(TextureCache::instance().addImage(file.texture));
    }
    return true;
}

void ParticleSystem::setTexture(Texture2D* texture) {
    setTextureWithRect(texture, texture != nullptr ? Rect(Vec2(), texture->getContentSize()) : Rect());
}

void ParticleSystem::setTextureWithRect(Texture2D* texture, const Rect& rect) {
    texture_ = texture;
    texture_rect_ = rect;
}

void ParticleSystem::scaleSizes(float factor) {
    settings_.start_size *= factor;
    settings_.start_size_variance *= factor;
    // The "same as start" value is a marker, not a size: scaled by 2 it would become -2 and lose
    // its meaning.
    if (settings_.end_size != ParticleSettings::kSizeSameAsStart) {
        settings_.end_size *= factor;
    }
    settings_.end_size_variance *= factor;
}

void ParticleSystem::scaleSpeeds(float factor) {
    settings_.speed *= factor;
    settings_.speed_variance *= factor;
    settings_.gravity = scaled(settings_.gravity, factor);
}

void ParticleSystem::scalePositions(float factor) {
    setPosition(scaled(getPosition(), factor));
    settings_.position_variance = scaled(settings_.position_variance, factor);
}

double ParticleSystem::stopTime() const {
    double stop = stopped_at_;
    // The earlier of the two limits wins, and a negative one means no limit: duration 2 stopped at
    // 0.5 gives 0.5, while duration -1 never stopped gives -1.
    if (settings_.duration >= 0 && (stop < 0 || settings_.duration < stop)) {
        stop = settings_.duration;
    }
    return stop;
}

bool ParticleSystem::isActive() const {
    const double stop = stopTime();
    // The tolerance lets frame times that add up to just short of the stop count as having reached
    // it.
    return stop < 0 || elapsed_ < stop - Action::kTimeEpsilon;
}

void ParticleSystem::stopSystem() {
    // Without this check a second call would replace the first stop with a later time and put off
    // the finish.
    if (isActive()) {
        stopped_at_ = elapsed_;
    }
}

void ParticleSystem::resetSystem() {
    elapsed_ = 0;
    stopped_at_ = -1;
    // Setting the same seed again drops the particles and replays the same sequence.
    emitter_.setSeed(emitter_.getSeed());
}

bool ParticleSystem::isFinished() const {
    const double stop = stopTime();
    // A duration of 2 with a longest life of 1.5 finishes at 3.5 seconds.
    return stop >= 0 && elapsed_ >= stop + settings_.longestLife() - Action::kTimeEpsilon;
}

Vec2 ParticleSystem::emissionOrigin() const {
    switch (settings_.position_type) {
        case ParticleSettings::PositionType::Free: return convertToWorldSpace(Vec2());
        case ParticleSettings::PositionType::Relative: return getNodeToParentTransform().apply(Vec2());
        case ParticleSettings::PositionType::Grouped: break;
    }
    return {};
}

void ParticleSystem::update(float dt) {
    if (Renderer::anyExists()) {
        // Asked before `elapsed_` advances, so the frame that crosses the duration still emits.
        const bool emitting = isActive();
        emitter_.update(dt, settings_, emitting, emitting ? emissionOrigin() : Vec2());
    } else if (!emitter_.particles().empty()) {
        emitter_.clear();
    }
    elapsed_ += dt;
    if (auto_remove_on_finish_ && isFinished()) {
        // The parent may hold the last reference; this one keeps the system alive until the method
        // returns.
        RefPtr<Node> keep(this);
        removeFromParent();
    }
}

}  // namespace engine
