// TovelManager: sounds, the level music, the loading layer and the services of the screens.

#include "manager/TovelManager.h"

#include "common/PFJava.h"
#include "common/PUI.h"
#include "engine/AudioEngine.h"
#include "engine/Clock.h"
#include "engine/DelayTime.h"
#include "engine/LayoutLoader.h"
#include "engine/Node.h"
#include "engine/RemoveSelf.h"
#include "engine/Sequence.h"
#include "engine/TextureCache.h"
#include "engine/Timeline.h"
#include "level/LevelTarget.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// The gaps are in seconds, the unit of the clock that play_sound compares them with.
constexpr double kSoundGap = 0.05;
constexpr double kFireflySoundGap = 0.2;
constexpr double kWordGap = 3;
const char* const kFireflySound = "sound_collect_firefly_tovel";
// Every spoken word shares one entry under this key.
const char* const kWordKey = "/word/";

const char* const kStoryMusic = "tovelbraskquorp_sound/music_little_story_loop2.mp3";
const char* const kGamingMusic = "tovelbraskquorp_sound/music_gaming.mp3";
const char* const kLoadingSound = "music/sound_ui_leaf_open.mp3";
const char* const kLoadingPictures[] = {"sp_loading_help0", "sp_loading_help1", "sp_loading_help2"};
constexpr int kLoadingPictureCount = 3;
constexpr float kLoadingLifetime = 5;
// A screen that leaves plays the cover closing; the one that arrives, from frame 60, its opening.
constexpr int kLoadingCloseEnd = 50;
constexpr int kLoadingOpenStart = 60;

// Width over height of the screens that are neither wide nor long.
constexpr float kWideRatio = 0.6007509f;
constexpr float kLongRatio = 0.5619792f;

constexpr float kTinyWidth = 241;
constexpr float kTinyHeight = 321;

bool contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

bool endsWith(const std::string& text, const char* tail) {
    const std::string suffix = tail;
    // The length is checked first because the unsigned subtraction would wrap around for a text
    // shorter than the tail.
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// A festival: its first and last month-and-day (MMDD), both included.
struct Festival {
    int first;
    int last;
    std::int32_t index;
};
// The ranges do not overlap, so their order does not affect the result. A range must not run past
// the end of the year, since its first day has to be the smaller number; one that does needs two
// rows.
const Festival kFestivals[] = {
    {1201, 1231, 1}, {1111, 1130, 2}, {1020, 1110, 4}, {201, 228, 5}, {304, 310, 6},
    {312, 318, 7},   {327, 402, 8},   {501, 518, 9},   {406, 428, 10},
};

}  // namespace

void TovelManager::play_sound(const std::string& path) {
    if (!sound_on) {
        return;
    }
    const double gap = contains(path, kFireflySound) ? kFireflySoundGap : kSoundGap;
    const double now = engine::Clock::now();
    // A sound not played before gets a time of 0 from the map and so passes. The absolute
    // difference keeps a clock that was set back from muting sounds until it catches up.
    if (std::abs(sound_times[path] - now) <= gap) {
        return;
    }
    std::string key = path;
    // A word's own entry stays at 0: words are throttled together.
    if (contains(path, kWordKey)) {
        // A word played at second 10 silences every other word until second 13.
        if (std::abs(sound_times[kWordKey] - now) < kWordGap) {
            return;
        }
        key = kWordKey;
    }
    engine::AudioEngine::instance().playEffect(path, false, 1, 0, 1);
    // The time is stored only for a sound that was really started, so refused requests do not
    // lengthen the gap.
    sound_times[key] = now;
}

std::string TovelManager::of_get_music_gaming() const {
    // Without a target the ordinary gaming music is the answer.
    return target != nullptr && target->level_target_type == 2 ? kStoryMusic : kGamingMusic;
}

engine::Node* TovelManager::of_play_loading_layer(engine::Node* parent, std::int32_t mode) {
    if (parent == nullptr) {
        // Leaving here keeps loading_picture unchanged, so a picture already chosen still waits
        // for the next layer.
        return nullptr;
    }
    // The screen that arrives shows the picture that the leaving screen chose.
    if (mode == 1 || loading_picture.empty()) {
        loading_picture = kLoadingPictures[std::rand() % kLoadingPictureCount];
    }
    engine::Node* layer = engine::LayoutLoader::createNode(kLoadingLayout);
    layer->setScale(ui_scale);
    layer->setPosition(visible_size.width / 2, visible_size.height / 2);
    of_set_ui_by_country(layer);
    parent->addChild(layer, kLoadingZOrder);
    for (const char* picture : kLoadingPictures) {
        // Each of the three is set explicitly, so just the chosen picture shows whatever the
        // layout's own defaults are.
        PUI::of_find_by_name_set_visible(layer, picture, loading_picture == picture);
    }
    engine::Timeline* timeline = engine::LayoutLoader::createTimeline(kLoadingLayout);
    timeline->runOn(layer);
    if (mode == 1) {
        timeline->play(0, kLoadingCloseEnd, false);
    } else {
        timeline->play(kLoadingOpenStart, -1, false);
    }
    // The layer takes itself off its parent after 5 seconds, so a caller must not keep the
    // returned pointer beyond that without retaining the node.
    layer->runAction(engine::Sequence::create({engine::DelayTime::create(kLoadingLifetime),
                                               engine::RemoveSelf::create()}));
    play_sound(kLoadingSound);
    return layer;
}

// Walks the whole tree, including children of nodes it has just hidden. Any language other than
// "zh" shows the "_en" variants, and nodes without either ending keep their visibility.
void TovelManager::of_set_ui_by_country(engine::Node* node) const {
    if (node == nullptr) {
        return;
    }
    const std::string& name = node->getName();
    // A name that is nothing but the ending has 3 characters and is not treated as a variant.
    if (name.size() > 3) {
        if (endsWith(name, "_zh")) {
            node->setVisible(language == "zh");
        } else if (endsWith(name, "_en")) {
            node->setVisible(language != "zh");
        }
    }
    for (engine::Node* child : node->getChildren()) {
        of_set_ui_by_country(child);
    }
}

void TovelManager::of_remove_all_unsed_texture2d(engine::Node* node) const {
    if (node != nullptr) {
        // The children go first because textures they still hold count as used and would survive
        // the purge. With a null node only the purge runs.
        node->removeAllChildren();
    }
    engine::TextureCache::instance().removeUnusedTextures();
}

std::int32_t TovelManager::of_get_festival() const {
    if (is_tiny_screen()) {
        return 0;
    }
    const std::int64_t today = PFJava::of_get_today_number();
    if (today <= 0) {
        return 0;
    }
    // The last four digits are month and day, so a number ending in 1225 falls in the first row
    // and gives index 1. Comparing them as one number also works across months, as from 327 to
    // 402.
    const int month_day = static_cast<int>(today % 10000);
    for (const Festival& festival : kFestivals) {
        if (month_day >= festival.first && month_day <= festival.last) {
            return festival.index;
        }
    }
    return 0;
}

bool TovelManager::is_wide_screen() const {
    // The height test avoids dividing by zero before the metrics are set; then the screen counts
    // as neither wide nor long. 480 x 800 gives 0.6 and stays just under the limit, while 768 x
    // 1024 gives 0.75 and is wide.
    return visible_size.height > 0 && visible_size.width / visible_size.height > kWideRatio;
}

bool TovelManager::is_long_screen() const {
    // 1080 x 1920 gives 0.5625 and is just not long; 1080 x 2160 gives 0.5 and is.
    return visible_size.height > 0 && visible_size.width / visible_size.height < kLongRatio;
}

float TovelManager::of_get_fit_scale() const {
    // On a wide screen the height is the tight side. At 768 x 1024 the scales are 1.6 across and
    // 1.28 down, and 1.28 keeps an 800-unit-high design within the screen.
    return is_wide_screen() ? scale_y : scale_x;
}

bool TovelManager::is_tiny_screen() const {
    // Both sides must be small: 240 x 320 is tiny, 240 x 400 is not.
    return visible_size.width < kTinyWidth && visible_size.height < kTinyHeight;
}

void TovelManager::of_count_dialog_opened() {
    // Closing does not stop at zero, so a negative count is brought back here: from -1, the next
    // opened dialog gives 1 and not 0.
    open_dialogs = std::max(open_dialogs, 0) + 1;
}

void TovelManager::of_count_dialog_closed() {
    --open_dialogs;
}

float TovelManager::of_ui_scale() const {
    return ui_scale;
}
