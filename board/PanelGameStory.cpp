// PanelGame: the end of a story level. The prop of the story's type plays in the story overlay; at its last
// frame the story finishes (the fire goes out, the ice breaks or the cages open, and the critters celebrate),
// and 2 s later the board's final finish step follows. A story level always reaches that step: a story with
// no prop, or a scene that lacks what the prop or the finish needs, goes to it at once.

#include "board/PanelGame.h"

#include "board/BoardScene.h"
#include "common/PUI.h"
#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/LayoutLoader.h"
#include "engine/MoveTo.h"
#include "engine/ParticleSystem.h"
#include "engine/Sequence.h"
#include "engine/SkeletonAnimation.h"
#include "engine/TextureCache.h"
#include "engine/Timeline.h"
#include "level/LevelTarget.h"
#include "manager/TovelManager.h"

#include <string>

namespace {

using engine::Vec2;
using Roles = TovelManager::RoleSkeletons;

constexpr int kStoryLevel = 2;
constexpr std::int64_t kStoryCoins = 200;
constexpr float kFinishWait = 2;
constexpr float kCritterWalk = 1.2f;
constexpr const char* kIceParticle = "particle_clear/particle_zhangaiwu_01.plist";
constexpr const char* kIceTexture = "minigame_particle/minigame_particle_ice_1.png";
constexpr float kIceShard = 60;
constexpr float kIceScale = 3;

// The prop animation of a story type; null for a type without one.
const char* prop_layout(int type) {
    switch (type) {
    case 1: return "csb/tovelbraskquorp_ui_2021/story/NodePropBuckets.csb";
    case 2: return "csb/tovelbraskquorp_ui_2021/story/NodePropHammer.csb";
    case 3: return "csb/tovelbraskquorp_ui_2021/story/NodePropHammerCage.csb";
    default: return nullptr;
    }
}

engine::Node* find(engine::Node* root, const std::string& name) {
    return PUI::of_find_by_name(root, name);
}

void hide(engine::Node* root, const std::string& name) {
    PUI::of_find_by_name_set_visible(root, name, false);
}

// In the holder, the still picture makes way for the critter's skeleton playing the animation for ever.
void add_critter(engine::Node* holder, const char* still, engine::SkeletonData* data, const char* animation,
                 const Vec2& position, float scale) {
    if (holder == nullptr) {
        return;
    }
    hide(holder, still);
    engine::SkeletonAnimation* critter = engine::SkeletonAnimation::createWithData(data);
    critter->setAnimation(animation, true);
    critter->setPosition(position);
    critter->setScale(scale);
    holder->addChild(critter);
}

void set_looping(engine::Node* holder, const char* skeleton_name, const char* animation) {
    if (auto* skeleton = dynamic_cast<engine::SkeletonAnimation*>(find(holder, skeleton_name))) {
        skeleton->setAnimation(animation, true);
    }
}

// A caged critter's cage opens and its holder walks to the place named, in its cage's node.
void free_critter(engine::Node* cage, const char* holder_name, const char* place_name, const char* skeleton_name,
                  const char* animation) {
    if (cage == nullptr) {
        return;
    }
    hide(cage, "cage_1");
    hide(cage, "cage_2");
    engine::Node* holder = find(cage, holder_name);
    engine::Node* place = find(cage, place_name);
    if (holder == nullptr) {
        return;
    }
    if (place != nullptr && holder->getParent() != nullptr && place->getParent() != nullptr) {
        const Vec2 to = holder->getParent()->convertToNodeSpace(place->getParent()->convertToWorldSpace(place->getPosition()));
        holder->runAction(engine::MoveTo::create(kCritterWalk, to));
    }
    set_looping(holder, skeleton_name, animation);
}

void finish_cages(engine::Node* story) {
    free_critter(find(story, "node_cage_duck"), "node_duck_container", "node_duck_final_pos", "spine_duck", "ani_start");
    free_critter(find(story, "node_cage_rabbit"), "node_blue_rabbit_container", "node_duck_rabbit_pos", "spine_rabbit",
                 "happy");
}

void finish_ice(engine::Node* story) {
    engine::Node* ice = find(story, "node_par_pos_container");
    if (ice == nullptr) {
        return;
    }
    hide(ice, "ice_big");
    hide(story, "node_car_container");
    engine::ParticleSystem* shards = engine::ParticleSystem::create(kIceParticle);
    shards->setTextureWithRect(engine::TextureCache::instance().addImage(kIceTexture),
                               engine::Rect(0, 0, kIceShard, kIceShard));
    shards->setPosition(0, 0);
    shards->setScale(kIceScale);
    shards->setAutoRemoveOnFinish(true);
    ice->addChild(shards);
    add_critter(find(story, "node_penguin_pos_container"), "penguin",
                Roles::of_load(g->role_skeletons.penguin, "spine/penguin.skel"), "happy", Vec2(0, -108), 1);
    add_critter(find(story, "node_rabbit_pos_container"), "rabbit",
                Roles::of_load(g->role_skeletons.rabbit, "spine/rabbit.skel"), "ani_start", Vec2(0, -18), 0.5f);
    add_critter(find(story, "node_duck_pos_container"), "duck",
                Roles::of_load(g->role_skeletons.yellow_duck, "spine/Yellow_duck.skel"), "ani_start", Vec2(0, -114), 0.5f);
}

void finish_fire(engine::Node* story) {
    for (int i = 0; i < 4; ++i) {
        hide(story, "node_fire_container_" + std::to_string(i));
    }
    engine::Node* holder = find(story, "node_rabbit_pos_container");
    hide(holder, "rabbit");
    if (auto* rabbit = dynamic_cast<engine::SkeletonAnimation*>(find(holder, "spine_node_rabbit"))) {
        rabbit->setVisible(true);
        rabbit->setAnimation("ani_start", false);
        rabbit->addAnimation("ani_happy", false);
        rabbit->addAnimation("ani_shu", true);
    }
}

}  // namespace

void PanelGame::of_play_story_prop() {
    if (target_.level_target_type != kStoryLevel) {
        return;
    }
    engine::Node* scene = scene_.of_scene_node();
    engine::Node* game = find(scene, "node_story_game");
    engine::Node* props = find(game, "node_minigame_prop_container");
    const char* layout = prop_layout(target_.minigame_type);
    if (layout == nullptr || props == nullptr || find(scene, "node_story_container") == nullptr) {
        do_finish_end();
        return;
    }
    for (const char* still : {"prop_hammer", "prop_buckets", "prop_fire"}) {
        hide(props, still);
    }
    engine::Node* prop = engine::LayoutLoader::createNode(layout);
    props->addChild(prop);
    engine::Timeline* timeline = engine::LayoutLoader::createTimeline(layout);
    timeline->runOn(prop);
    timeline->setLastFrameCallback([this] { of_play_story_finish(); });
    timeline->play(0, false);
}

void PanelGame::of_play_story_finish() {
    engine::Node* scene = scene_.of_scene_node();
    engine::Node* game = find(scene, "node_story_game");
    engine::Node* story = find(scene, "node_story_container");
    if (game == nullptr || story == nullptr) {
        do_finish_end();
        return;
    }
    // Paid out by the win flow; a story level replayed pays it again.
    scene_.of_set_coin_count(kStoryCoins);
    switch (target_.minigame_type) {
    case 3: finish_cages(story); break;
    case 2: finish_ice(story); break;
    case 1: finish_fire(story); break;
    default: break;
    }
    game->runAction(engine::Sequence::create(
        {engine::DelayTime::create(kFinishWait), engine::CallFunc::create([this] { do_finish_end(); })}));
}
