// TovelManager: advert gates.

#include "manager/TovelManager.h"

#include "common/PFJava.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "manager/PlayerItems.h"
#include "manager/VideoState.h"
#include "meta/Achieve.h"
#include "meta/TrackManager.h"

#include <cstdio>

namespace {

const char* const kLogTag = "main";
// The video offered after a level: never in the first levels.
const char* const kFinishVideoPlace = "n_video_finish_ad_play";
constexpr std::int64_t kLastLevelWithoutFinishVideo = 4;
constexpr std::int64_t kLastLevelWithoutInterstitial = 9;
// A player who has bought anything sees no interstitials.
constexpr float kPaidAmount = 0.1f;

}  // namespace

// Only the after-level place has a level gate here; other places go straight to the Java side,
// which gives the final answer. At level 4 "n_video_finish_ad_play" is refused without asking
// Java, and from level 5 on Java decides.
bool TovelManager::of_video_can_play(const std::string& place) {
    engine::Log::debug(kLogTag, "maxadlog call func TovelManager::of_video_can_play(" + place +
                                    "). game_level=" + std::to_string(level));
    if (level <= kLastLevelWithoutFinishVideo && place == kFinishVideoPlace) {
        return false;
    }
    return PFJava::cpp_func_of_can_play_ad_video(place, level);
}

// Unlike of_inter_play this does not ask its gate, so the caller must have had a yes from
// of_video_can_play. The events below count a video that was started, not one watched to its end.
void TovelManager::of_video_play(const std::string& place) {
    // Set first: the Java side may answer during the call.
    items->video_state = VIDEO_PLAYING;
    items->video_start = engine::Clock::wholeSeconds();
    PFJava::cpp_func_of_play_ad_video(place, level);
    track->of_track_function_event(place);
    track->of_track_function_event("n_video_all");
    of_adjust_event_time("n_video_time");
    Achieve::of_add_key(Achieve::kVideosKey);
}

bool TovelManager::of_inter_can_play(const std::string& place) {
    char bought[64];
    // Even the largest finite float needs 46 characters in this format, so the 64 bytes hold it
    // with its sign and terminator.
    std::snprintf(bought, sizeof bought, "%f", static_cast<double>(items->bought_amount));
    engine::Log::debug(kLogTag, "maxadlog call func TovelManager::of_inter_can_play(" + place + "). bought=" +
                                    bought + ", game_level=" + std::to_string(level));
    // Either condition alone refuses: a payer sees none at any level, and a player who bought
    // nothing is first put to the Java side at level 10.
    if (items->bought_amount > kPaidAmount || level <= kLastLevelWithoutInterstitial) {
        return false;
    }
    return PFJava::cpp_func_of_can_play_ad_inter(place, level);
}

void TovelManager::of_inter_play(const std::string& place) {
    // The gate is asked again here, so a caller may skip it; when it refuses, nothing is shown and
    // nothing is reported back.
    if (of_inter_can_play(place)) {
        PFJava::cpp_func_of_play_inter_pub(place, level);
    }
}

std::string TovelManager::of_track_function(const std::string& event) {
    return track->of_track_function_event(event);
}
