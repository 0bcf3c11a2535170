// The level scene's words and full-screen effects: the end words, the shuffling word, the praise rotation,
// the win logo, the win complete with its tap-to-continue button, and the fireworks.
#include "game/LayerGame.h"

#include "common/DisplayRandom.h"
#include "common/PUI.h"
#include "engine/CallFunc.h"
#include "engine/Clock.h"
#include "engine/DelayTime.h"
#include "engine/Director.h"
#include "engine/ParticleSystem.h"
#include "engine/RepeatForever.h"
#include "engine/ScaleTo.h"
#include "engine/Scene.h"
#include "engine/Sequence.h"
#include "engine/SkeletonAnimation.h"
#include "game/PraiseWords.h"
#include "manager/TovelManager.h"

namespace {

constexpr const char* kWordFolder = "csb/tovelbraskquorp_effect_2021/word/";
constexpr const char* kMessageSound = "tovelbraskquorp_sound/sound_msg_in.mp3";
constexpr const char* kWinLogoMovie = "csb/tovelbraskquorp_effect_2021/eff_win_logo.csb";
constexpr const char* kWinCompleteMovie = "csb/tovelbraskquorp_effect_2021/eff_win_complete.csb";
constexpr const char* kBonusSound = "tovelbraskquorp_sound/sound_bonus_time.mp3";
constexpr const char* kWinCompleteSound = "tovelbraskquorp_sound/sound_win_complete.mp3";
constexpr const char* kFireworkSound = "tovelbraskquorp_sound/sound_yanhua_exp.mp3";
// Words and the win banner share order 9, so the win logo at 999 covers them when both are on
// screen. The firework order counts among the scene's children, not this layer's, once the layer
// is in a scene.
constexpr int kWordZOrder = 9;
constexpr int kWinLogoZOrder = 999;
constexpr int kFireworkZOrder = 2001;

engine::Size visible_size() {
    return engine::Director::instance().getVisibleSize();
}

}  // namespace

// The common path of the words: a movie played once, centred at 60 percent of the visible height,
// so a height of 1000 puts it at 600. The sound starts in the same call as the movie.
void LayerGame::of_play_word(const std::string& movie, const std::string& sound) {
    const engine::Size visible = visible_size();
    engine::Node* word =
        PUI::of_create_movie_by_csb_once(this, movie, visible.width / 2, visible.height * 0.6f, kWordZOrder, g->ui_scale);
    // The country pass works on the nodes of the movie, so it has to follow their creation.
    g->of_set_ui_by_country(word);
    g->play_sound(sound);
}

void LayerGame::of_play_word_nomoremove() {
    of_play_word(std::string(kWordFolder) + "effect_word_nomoremove.csb", kMessageSound);
}

void LayerGame::of_play_word_outoftime() {
    of_play_word(std::string(kWordFolder) + "effect_word_outoftime.csb", kMessageSound);
}

void LayerGame::of_play_word_nomorematch() {
    of_play_word(std::string(kWordFolder) + "effect_word_nomorematch.csb", kMessageSound);
}

// A timer bomb that went off needs no word.
void LayerGame::of_play_word_none() {}

void LayerGame::of_play_word_shuffling() {
    of_play_word(std::string(kWordFolder) + "effect_word_shuffling.csb", "tovelbraskquorp_sound/word/word_shuffling.mp3");
}

// Shows the next word of the rotation when one is due. The time and the counter change just when a
// word is really shown, so a refused call neither skips a word nor delays the next one. Level pack
// "100" gets no praise.
void LayerGame::of_play_praise_word() {
    if (g->level_pack == "100") {
        return;
    }
    const std::int64_t now = engine::Clock::wholeSeconds();
    if (!PraiseWords::is_due(now, last_praise_time)) {
        return;
    }
    // Stored after the check: storing it on refused calls as well would keep pushing the next word
    // away while calls come in quickly.
    last_praise_time = now;
    const PraiseWords::Word& word = PraiseWords::of_word(praise_count);
    of_play_word(word.movie, word.sound);
    // The counter moves on after the pick, so praise_count is the index of the word that comes
    // next.
    ++praise_count;
}

void LayerGame::of_play_win_logo() {
    const engine::Size visible = visible_size();
    engine::Node* logo = PUI::of_create_movie_by_csb_once(this, kWinLogoMovie, visible.width / 2, visible.height / 2,
                                                          kWinLogoZOrder, g->ui_scale);
    // The spine logo is an extra on top of the movie. If the holder or the skeleton is missing,
    // the movie and the sound still play.
    if (engine::Node* holder = PUI::of_find_by_name(logo, "node_pos_spine_logo_succ")) {
        if (engine::SkeletonAnimation* spine =
                engine::SkeletonAnimation::createWithFile("spine/logo.skel", "spine/logo.atlas", 1)) {
            spine->setAnimation("act_succ", false);
            spine->setScale(0.6f);
            holder->addChild(spine);
        }
    }
    g->play_sound(kBonusSound);
}

// Plays the banner and its sound, then offers the tap-to-continue button. A negative move count
// ends the method before the button, while a count of 0 still gets it.
void LayerGame::of_play_win_complete() {
    const engine::Size visible = visible_size();
    engine::Node* banner = PUI::of_create_movie_by_csb_once(this, kWinCompleteMovie, visible.width / 2,
                                                            visible.height / 2, kWordZOrder, g->ui_scale);
    g->of_set_ui_by_country(banner);
    g->play_sound(kWinCompleteSound);
    if (g->moves_left < 0) {
        return;
    }
    if (engine::Node* tap = PUI::of_find_by_name_set_visible(this, "button_tap_continue", true)) {
        // A pulse of 0.6 s: 0.3 s up to 1.2 and 0.3 s back to 1. Ending at 1 lets each round start
        // from the same size.
        tap->runAction(engine::RepeatForever::create(
            engine::Sequence::create({engine::ScaleTo::create(0.3f, 1.2f), engine::ScaleTo::create(0.3f, 1)})));
    }
}

// Spreads the bursts over four columns and gives each a random height near the top of the screen.
void LayerGame::of_play_yuanhua(int bursts) {
    const engine::Size visible = visible_size();
    for (int i = 0; i < bursts; ++i) {
        // i % 4 + 1 runs 1, 2, 3, 4 and starts over, so on a width of 1000 the bursts stand at
        // 200, 400, 600, 800 and then 200 again. The outer edges stay free.
        const float x = visible.width / 5 * static_cast<float>(i % 4 + 1);
        const float y = visible.height * (0.86f + 0.12f * DisplayRandom::of_fraction());
        of_play_yuanhua_do1(x, y, i);
    }
}

void LayerGame::of_play_yuanhua_do1(float x, float y, int burst) {
    // The delay grows with the burst number: bursts 0 to 3 go off after 1, 1.3, 1.6 and 1.9 s. The
    // position and number are captured by value, as the arguments are gone by then.
    runAction(engine::Sequence::create({engine::DelayTime::create(1 + 0.3f * static_cast<float>(burst)),
                                        engine::CallFunc::create([this, x, y, burst] { of_play_yuanhua_do2(x, y, burst); })}));
}

void LayerGame::of_play_yuanhua_do2(float x, float y, int burst) {
    // Odd bursts use one particle file and even ones the other, so neighbours in the row differ.
    engine::ParticleSystem* firework = engine::ParticleSystem::create(
        burst % 2 != 0 ? "particle/particle_yanhua_new1.plist" : "particle/particle_yanhua_new0.plist");
    if (firework != nullptr) {
        firework->setPosition(x, y);
        firework->setScale(0.3f * g->scale_x);
        firework->setAutoRemoveOnFinish(true);
        // The firework hangs on the scene, where its high order puts it above this layer. Without
        // a scene it falls back to the layer itself.
        engine::Node* scene = getScene() != nullptr ? static_cast<engine::Node*>(getScene()) : this;
        scene->addChild(firework, kFireworkZOrder);
    }
    // Outside the check above, so the bang is heard even when the particle file gives no firework.
    g->play_sound(kFireworkSound);
}
