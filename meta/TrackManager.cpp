/*
 * Builds analytics events and hands them to the Java side, and keeps the player's install,
 * campaign and level records between starts. Each event starts from event_text, which asks the
 * source for the state of that moment and writes the common block and, with a level target, the
 * level counts; the track methods then append their own fields and pass the result to send.
 * of_load belongs before the first event, so that the common block carries the stored values, and
 * of_level_begin before a level's start event, so that the per-level counters begin afresh.
 */
#include "meta/TrackManager.h"

#include "common/PF.h"
#include "common/PFJava.h"
#include "meta/TrackEventText.h"
#include "meta/TrackSource.h"

#include <cstdlib>
#include <vector>

namespace {

const char* const kSaveKey = "_ttt_kkk_qqq_aaa_bbb_0680";
const char* const kMaxLevel = "_qqq_ttt_item_rrr_0749";
const char* const kLastLevel = "_qqq_ttt_item_rrr_0750";
const char* const kLastPack = "_qqq_ttt_item_rrr_0717";
const char* const kSpareText = "_qqq_ttt_item_rrr_0751";
const char* const kTrackToken = "_qqq_ttt_item_rrr_0752";
const char* const kNetwork = "_qqq_ttt_item_rrr_0753";
const char* const kCampaign = "_qqq_ttt_item_rrr_0754";
const char* const kAdgroup = "_qqq_ttt_item_rrr_0755";
const char* const kCreative = "_qqq_ttt_item_rrr_0756";
const char* const kInstallDate = "_qqq_ttt_item_rrr_0757";
const char* const kInstallVersion = "_qqq_ttt_item_rrr_0758";

// The version recorded when the Java side gives none.
const char* const kFallbackVersion = "1.001.5066";
const char* const kMainPack = "001";
const char* const kPartSeparator = "+:::::+";

// The level figures have two sources: level_second_used and level_tools_used come from the
// manager's own counters, which of_level_begin resets, the others from the state passed in.
void addCommonBlock(TrackEventText& text, const TrackManager& track, const TrackContext& state) {
    text.add("__store", "Google Play")
        .add("install_date", track.install_date)
        .add("install_version_name", track.install_version)
        .add("u_model", state.pack)
        .add("u_level", state.level)
        .add("u_page", track.page)
        .add("max_level", track.max_level)
        .add("life_count", state.lives)
        .add("user_tracktoken", track.user_tracktoken)
        .add("user_network", track.user_network)
        .add("user_campaign", track.user_campaign)
        .add("user_adgroup", track.user_adgroup)
        .add("user_creative", track.user_creative)
        .add("money1_count", state.coins)
        .add("money2_count", state.money2);
    // Sends money3_count to money6_count as 0, so these four keys are present in every event.
    for (int money = 3; money <= 6; ++money) {
        text.add("money" + std::to_string(money) + "_count", 0);
    }
    text.add("tool_hammer_left", state.tool_hammer)
        .add("tool_bomb_left", state.tool_bomb)
        .add("tool_same_left", state.tool_same)
        .add("tool_beforelineline_left", state.tool_beforelineline)
        .add("tool_beforebombbomb_left", state.tool_beforebombbomb)
        .add("tool_beforesame_left", state.tool_beforesame)
        .add("activity_treasure", state.treasure_open)
        .add("activity_littlebuilding", state.little_building_open)
        .add("activity_ranking", state.ranking_open)
        .add("level_timestamp", state.level_timestamp)
        .add("level_move_used", state.moves_used)
        .add("level_move_left", state.moves_left)
        .add("level_move_total", state.moves_total)
        .add("level_second_used", track.level_seconds)
        .add("level_time_used", state.time_used)
        .add("level_time_total", state.time_total)
        .add("level_tools_used", track.level_tools)
        .add("level_goon_count", state.continues);
}

// Sent only once the manager holds a level target.
void addLevelCounts(TrackEventText& text, const TrackContext& state) {
    for (std::size_t color = 0; color < state.cleared_colors.size(); ++color) {
        text.add("level_count_color_" + std::to_string(color), state.cleared_colors[color]);
    }
    text.add("level_count_same", state.fired_same)
        .add("level_count_fish", state.fired_fish)
        .add("level_count_bomb", state.fired_bomb)
        .add("level_count_line", state.fired_line)
        .add("level_count_same_same", state.swaps_same_same)
        .add("level_count_same_line", state.swaps_same_line)
        .add("level_count_same_bomb", state.swaps_same_bomb)
        .add("level_count_same_fish", state.swaps_same_fish);
}

// The whole prefix must match; any other gives "none", and of_track_ad still sends an event under
// that name.
const char* adEventName(const std::string& prefix) {
    if (prefix == "ON_AD_CLICK") {
        return "ad_click";
    }
    if (prefix == "ON_AD_SHOW") {
        return "ad_show";
    }
    return "none";
}

}  // namespace

void TrackManager::of_load() {
    const std::string text = PF::read_string(kSaveKey);
    // An absent record keeps the initial values (pack "001"); a present one gives every tag.
    if (!text.empty()) {
        read_record(text);
    }
    // Only an empty field is filled: a present install date stays the first start's.
    bool filled = false;
    if (install_date.empty()) {
        install_date = std::to_string(PFJava::of_get_today_number());
        filled = true;
    }
    if (install_version.empty()) {
        install_version = PFJava::of_static_app_version_name();
        // An empty answer counts as none, so that the record is not filled anew at every start.
        if (install_version.empty()) {
            install_version = kFallbackVersion;
        }
        filled = true;
    }
    // Writes only when something was filled in, so an ordinary start leaves the record untouched.
    if (filled) {
        of_save();
    }
}

// Overwrites the fields with what the record holds, which is why of_load calls it only for a
// non-empty text. The tags must match those of of_save; a new saved field needs a line in both, or
// it is lost at the next start.
void TrackManager::read_record(const std::string& text) {
    max_level = PF::key_decimal(text, kMaxLevel);
    last_level = PF::key_decimal(text, kLastLevel);
    last_pack = PF::key_saved_text(text, kLastPack);
    spare_text = PF::key_saved_text(text, kSpareText);
    user_tracktoken = PF::key_saved_text(text, kTrackToken);
    user_network = PF::key_saved_text(text, kNetwork);
    user_campaign = PF::key_saved_text(text, kCampaign);
    user_adgroup = PF::key_saved_text(text, kAdgroup);
    user_creative = PF::key_saved_text(text, kCreative);
    install_date = PF::key_saved_text(text, kInstallDate);
    install_version = PF::key_saved_text(text, kInstallVersion);
}

void TrackManager::of_save() const {
    PF::write_string(kSaveKey, PF::create_key(kMaxLevel, max_level) + PF::create_key(kLastLevel, last_level) +
                                   PF::create_key(kLastPack, last_pack) + PF::create_key(kSpareText, spare_text) +
                                   PF::create_key(kTrackToken, user_tracktoken) +
                                   PF::create_key(kNetwork, user_network) +
                                   PF::create_key(kCampaign, user_campaign) +
                                   PF::create_key(kAdgroup, user_adgroup) +
                                   PF::create_key(kCreative, user_creative) +
                                   PF::create_key(kInstallDate, install_date) +
                                   PF::create_key(kInstallVersion, install_version));
}

void TrackManager::of_level_begin() {
    const TrackContext state = context();
    // max_level only rises, and only in pack "001": at 40, playing level 12 leaves it at 40 and
    // sets last_level to 12, while level 41 of another pack changes just last_level and last_pack.
    if (state.pack == kMainPack && state.level > max_level) {
        max_level = state.level;
    }
    last_level = state.level;
    last_pack = state.pack;
    spare_text = "";
    of_save();
    // These two are not part of the record, so resetting them after the save needs no further
    // write.
    level_seconds = 0;
    level_tools = "";
}

void TrackManager::of_set_adjust_user_info(const std::string& text) {
    const std::vector<std::string> parts = PF::spilt(text, kPartSeparator);
    // With fewer than five parts nothing changes, so an incomplete text cannot replace some stored
    // values and leave others. Parts after the fifth are ignored.
    if (parts.size() < 5) {
        return;
    }
    user_tracktoken = parts[0];
    user_network = parts[1];
    user_campaign = parts[2];
    user_adgroup = parts[3];
    user_creative = parts[4];
    of_save();
}

std::string TrackManager::of_get_pub_string(const std::string& event) const {
    return event_text(event).text();
}

void TrackManager::of_add_magic_used(const std::string& name) {
    // Added before the event is built, so level_tools_used already names this tool: after a hammer
    // and a bomb it reads "hammer,bomb,".
    level_tools += name + ",";
    of_track_magic_use(name);
}

void TrackManager::of_track_level_start() {
    send(event_text("level_start"));
}

void TrackManager::of_track_level_succ() {
    send(event_text("level_succ"));
}

void TrackManager::of_track_level_fail() {
    send(event_text("level_fail"));
}

void TrackManager::of_track_level_retry() {
    send(event_text("level_retry"));
}

void TrackManager::of_track_level_exit() {
    send(event_text("level_exit"));
}

void TrackManager::of_track_magic_use(const std::string& name) {
    send(event_text("tool_use").add("tool_name", name).add("tool_use_count", 1));
    count_follow_up("n_use_magic");
}

void TrackManager::of_track_money1_use(const std::string& name, std::int64_t count, std::int64_t coins) {
    // coins goes out as money1_use and count as tool_add_count; both are plain integers, so the
    // compiler does not notice swapped arguments.
    send(event_text("money1_use")
             .add("money_use_reason", "buytool")
             .add("money1_use", coins)
             .add("tool_name", name)
             .add("tool_add_count", count));
    count_follow_up("n_use_coin");
}

void TrackManager::of_track_money2_use(std::int64_t amount, const std::string& reason) {
    send(event_text("money2_use").add("money_use_reason", reason).add("money2_use", amount));
}

std::string TrackManager::of_track_function_event(const std::string& name) {
    // Kept in a variable because the caller gets back exactly the text that was sent; building it
    // a second time could pick up a changed state.
    TrackEventText text = event_text("function_event");
    text.add("u_function", name);
    send(text);
    return text.text();
}

void TrackManager::of_track_error_event(const std::string& text) {
    TrackEventText event = event_text("error_event");
    event.add("error_info", text);
    send(event);
}

void TrackManager::of_track_ad(const std::string& message) {
    const std::vector<std::string> parts = PF::spilt(message, ":");
    // A message such as "ON_AD_SHOW:p1:video:n1:home" gives ad_show with ad_pid=p1,
    // ad_adtype=video, ad_adnet=n1 and ad_page=home. Fewer than five parts send nothing, and parts
    // after the fifth are ignored.
    if (parts.size() < 5) {
        return;
    }
    send(event_text(adEventName(parts[0]))
             .add("ad_pid", parts[1])
             .add("ad_adtype", parts[2])
             .add("ad_adnet", parts[3])
             .add("ad_page", parts[4]));
}

void TrackManager::of_track_purchase_verified(const std::string& text) {
    const std::vector<std::string> parts = PF::spilt(text, kPartSeparator);
    // The parts are read by position, good, order, price; a text with fewer than three sends
    // nothing.
    if (parts.size() < 3) {
        return;
    }
    send(event_text("purchase_succ")
             .add("purchase_good_id", parts[0])
             .add("purchase_order_id", parts[1])
             .add("purchase_price", parts[2]));
}

// Without a source the answer is a default state: empty pack, level 0 and no level target. Events
// still go out then, but without the level counts.
TrackContext TrackManager::context() const {
    return source_ != nullptr ? source_->of_track_context() : TrackContext{};
}

TrackEventText TrackManager::event_text(const std::string& event) const {
    // Asked for once per event, so that the common block and the level counts describe the same
    // moment.
    const TrackContext state = context();
    TrackEventText text(event);
    addCommonBlock(text, *this, state);
    if (state.has_level_target) {
        addLevelCounts(text, state);
    }
    return text;
}

// Goes to the source rather than through send. Without a source it does nothing, while the event
// sent just before it has still gone out.
void TrackManager::count_follow_up(const std::string& event) const {
    if (source_ != nullptr) {
        source_->of_adjust_event_time(event);
    }
}

// The one way out to the Java side for every event built here, so a change to how events are
// delivered belongs in this method.
void TrackManager::send(const TrackEventText& text) {
    PFJava::of_satcic_dakto_track(text.text());
}
