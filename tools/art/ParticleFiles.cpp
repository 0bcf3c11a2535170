#include "tools/art/ParticleFiles.h"

#include <sstream>
#include <utility>

namespace art {

namespace {

constexpr int kSourceAlpha = 0x302;
constexpr int kOneMinusSourceAlpha = 0x303;
constexpr int kOne = 1;

struct Rgba {
    float r, g, b, a;
};

// One emitter; what a file leaves out keeps the engine's default.
struct Emitter {
    const char* path;
    const char* texture;
    int max_particles = 20;
    float duration = -1;  // for ever: the effect removes the system itself
    float life = 0.6f;
    float life_variance = 0.2f;
    float angle = 90;
    float angle_variance = 180;
    float speed = 60;
    float speed_variance = 20;
    float gravity_y = 0;
    float start_size = 24;
    float start_size_variance = 8;
    float finish_size = 4;
    float spin_end = 0;
    float spread_x = 0;
    float spread_y = 0;
    int emitter_type = 0;  // 1: particles circle in from maxRadius to minRadius
    float max_radius = 0;
    float rotate_per_second = 0;
    int position_type = 0;  // 0: free, 2: moving with the node
    Rgba start{1, 1, 1, 1};
    Rgba start_variance{0, 0, 0, 0};
    Rgba finish{1, 1, 1, 0};
    bool additive = false;
};

void number(std::ostringstream& out, const char* key, float value) {
    out << "<key>" << key << "</key><real>" << value << "</real>\n";
}

void colour(std::ostringstream& out, const std::string& prefix, const Rgba& value) {
    number(out, (prefix + "Red").c_str(), value.r);
    number(out, (prefix + "Green").c_str(), value.g);
    number(out, (prefix + "Blue").c_str(), value.b);
    number(out, (prefix + "Alpha").c_str(), value.a);
}

std::string plistOf(const Emitter& e) {
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        << "<plist version=\"1.0\">\n<dict>\n";
    number(out, "maxParticles", static_cast<float>(e.max_particles));
    number(out, "duration", e.duration);
    number(out, "particleLifespan", e.life);
    number(out, "particleLifespanVariance", e.life_variance);
    number(out, "angle", e.angle);
    number(out, "angleVariance", e.angle_variance);
    number(out, "speed", e.speed);
    number(out, "speedVariance", e.speed_variance);
    number(out, "gravityx", 0);
    number(out, "gravityy", e.gravity_y);
    number(out, "startParticleSize", e.start_size);
    number(out, "startParticleSizeVariance", e.start_size_variance);
    number(out, "finishParticleSize", e.finish_size);
    number(out, "rotationEnd", e.spin_end);
    number(out, "sourcePositionVariancex", e.spread_x);
    number(out, "sourcePositionVariancey", e.spread_y);
    number(out, "emitterType", static_cast<float>(e.emitter_type));
    number(out, "maxRadius", e.max_radius);
    number(out, "minRadius", 0);
    number(out, "rotatePerSecond", e.rotate_per_second);
    number(out, "positionType", static_cast<float>(e.position_type));
    colour(out, "startColor", e.start);
    colour(out, "startColorVariance", e.start_variance);
    colour(out, "finishColor", e.finish);
    number(out, "blendFuncSource", static_cast<float>(kSourceAlpha));
    number(out, "blendFuncDestination", static_cast<float>(e.additive ? kOne : kOneMinusSourceAlpha));
    out << "<key>textureFileName</key><string>" << e.texture << "</string>\n</dict>\n</plist>\n";
    return out.str();
}

std::vector<Emitter> emitters() {
    std::vector<Emitter> all;
    // Gold sparks left behind along a coin's flight.
    Emitter coin{"particle/particle_coin_collect_fly.plist", "particle_coin_collect_fly.png"};
    coin.max_particles = 30;
    coin.life = 0.45f;
    coin.speed = 30;
    coin.start_size = 30;
    coin.finish_size = 6;
    coin.start = {1, 0.9f, 0.5f, 1};
    coin.finish = {1, 0.6f, 0.1f, 0};
    coin.additive = true;
    all.push_back(coin);
    // The charge's trail from a cleared cell to the charge meter.
    Emitter charge = coin;
    charge.path = "particle/particle_juneng_adding.plist";
    charge.texture = "particle_star.png";
    charge.max_particles = 40;
    charge.start_size = 34;
    charge.start = {1, 0.85f, 0.4f, 1};
    charge.finish = {1, 0.45f, 0.1f, 0};
    all.push_back(charge);
    // A few stars twinkling round a rainbow ball, moving with it.
    Emitter stars{"particle/play_effect_particle_daoju_star.plist", "particle_star.png"};
    stars.max_particles = 8;
    stars.life = 1.0f;
    stars.life_variance = 0.4f;
    stars.speed = 12;
    stars.speed_variance = 6;
    stars.start_size = 26;
    stars.finish_size = 6;
    stars.spin_end = 180;
    stars.spread_x = 44;
    stars.spread_y = 44;
    stars.position_type = 2;
    stars.start_variance = {0.3f, 0.3f, 0.3f, 0};
    stars.additive = true;
    all.push_back(stars);
    // The clear bursts: the board tints them with the cleared thing's particle frame and scales them up
    // about three times.
    Emitter big_burst{"particle_clear/particle_zhangaiwu_01.plist", "particle_spark.png"};
    big_burst.max_particles = 14;
    big_burst.duration = 0.1f;
    big_burst.speed = 90;
    big_burst.speed_variance = 30;
    big_burst.gravity_y = -260;
    big_burst.start_size = 14;
    big_burst.start_size_variance = 4;
    big_burst.spin_end = 360;
    all.push_back(big_burst);
    Emitter small_burst = big_burst;
    small_burst.path = "particle_clear/particle_zhangaiwu_02.plist";
    small_burst.max_particles = 8;
    small_burst.speed = 60;
    small_burst.start_size = 10;
    all.push_back(small_burst);
    // The trail a line sweep draws as it runs along its row or column.
    Emitter sweep{"particle_clear/particle_hengshuxiao_pub.plist", "particle_spark.png"};
    sweep.max_particles = 60;
    sweep.life = 0.35f;
    sweep.life_variance = 0.1f;
    sweep.speed = 20;
    sweep.start_size = 48;
    sweep.start_size_variance = 12;
    sweep.finish_size = 8;
    sweep.spread_x = 16;
    sweep.spread_y = 16;
    sweep.start = {1, 0.95f, 0.75f, 1};
    sweep.finish = {1, 0.7f, 0.3f, 0};
    sweep.additive = true;
    all.push_back(sweep);
    // A new tool's making: stars drawn in to its cell, and a short flash of sparks out of it.
    Emitter gather{"particle/particle_power_collect1.plist", "particle_star.png"};
    gather.max_particles = 24;
    gather.duration = 0.4f;
    gather.life = 0.5f;
    gather.life_variance = 0.1f;
    gather.emitter_type = 1;
    gather.max_radius = 150;
    gather.rotate_per_second = 120;
    gather.start_size = 30;
    gather.finish_size = 10;
    gather.start = {1, 0.9f, 0.4f, 1};
    gather.finish = {1, 1, 1, 0.4f};
    gather.additive = true;
    all.push_back(gather);
    Emitter flash{"particle/particle_power_collect2.plist", "particle_star.png"};
    flash.max_particles = 16;
    flash.duration = 0.15f;
    flash.speed = 220;
    flash.speed_variance = 60;
    flash.start_size = 28;
    flash.finish_size = 4;
    flash.start = {1, 0.95f, 0.6f, 1};
    flash.additive = true;
    all.push_back(flash);
    // A gold star with a short tail, sent from the moves label to a cell; the flight moves the node.
    Emitter star_fly{"particle/particle_award_star_fly.plist", "particle_star.png"};
    star_fly.max_particles = 30;
    star_fly.life = 0.4f;
    star_fly.life_variance = 0.1f;
    star_fly.speed = 10;
    star_fly.speed_variance = 5;
    star_fly.start_size = 40;
    star_fly.finish_size = 8;
    star_fly.start = {1, 0.88f, 0.35f, 1};
    star_fly.finish = {1, 0.6f, 0.1f, 0};
    star_fly.additive = true;
    all.push_back(star_fly);
    // The fireworks over a won level: a short burst of sparks that fall as they fade; the two files differ
    // by their colours, so that neighbouring bursts alternate.
    Emitter firework{"particle/particle_yanhua_new0.plist", "particle_star.png"};
    firework.max_particles = 80;
    firework.duration = 0.15f;
    firework.life = 1.2f;
    firework.life_variance = 0.3f;
    firework.speed = 260;
    firework.speed_variance = 60;
    firework.gravity_y = -160;
    firework.start_size = 36;
    firework.finish_size = 6;
    firework.start = {1, 0.85f, 0.3f, 1};
    firework.finish = {1, 0.3f, 0.2f, 0};
    firework.additive = true;
    all.push_back(firework);
    firework.path = "particle/particle_yanhua_new1.plist";
    firework.start = {0.4f, 0.8f, 1, 1};
    firework.finish = {0.8f, 0.4f, 1, 0};
    all.push_back(firework);
    return all;
}

}  // namespace

std::vector<ParticleFiles::Text> ParticleFiles::files() {
    std::vector<Text> texts;
    for (const Emitter& emitter : emitters()) {
        texts.push_back({emitter.path, plistOf(emitter)});
    }
    return texts;
}

}  // namespace art
