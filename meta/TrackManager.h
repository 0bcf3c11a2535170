#pragma once
// Analytics: turns what the player does into event texts for the Java side, each with the common block
// of the player's state, and keeps the saved install and attribution record.

#include <cstdint>
#include <string>

struct TrackContext;
class TrackEventText;
class TrackSource;

class TrackManager {
public:
    // Saved in "_ttt_kkk_qqq_aaa_bbb_0680".
    std::int64_t max_level = 0;   // highest level started in the pack "001"
    std::int64_t last_level = 0;  // last level started, any pack
    std::string last_pack = "001";
    std::string spare_text;       // always empty
    std::string user_tracktoken;  // the five attribution texts of the Java side
    std::string user_network;
    std::string user_campaign;
    std::string user_adgroup;
    std::string user_creative;
    std::string install_date;     // day number of the first start, in decimal
    std::string install_version;  // version name at the first start
    // Not saved.
    std::string level_tools;         // each tool used in the level, followed by ","
    std::int64_t level_seconds = 0;  // the level scene's one-second ticks
    std::string page = "home";       // "home", "longmap" or "gaming"

    // The manager that fills the common block and counts follow-up events; not owned. Without one the
    // common block carries empty and zero values and no follow-up event is counted.
    void of_set_source(TrackSource* source) { source_ = source; }

    // Reads the record; an empty install date or version is filled from the Java side and saved. A
    // present one is kept.
    void of_load();
    void of_save() const;
    // Last step of each level start: records the source's level and pack, clears the level's tools and
    // seconds.
    void of_level_begin();
    // The text after "ON_ADJUST_USER_INFO_GET:": five parts joined by "+:::::+"; fewer change nothing.
    void of_set_adjust_user_info(const std::string& text);

    // The "u_event" line and the common block. Reads the player's state only; writes no file.
    std::string of_get_pub_string(const std::string& event) const;

    // Events of the level: the common block alone.
    void of_track_level_start();
    void of_track_level_succ();
    void of_track_level_fail();
    void of_track_level_retry();
    void of_track_level_exit();

    // Adds the name to the level's tools and sends "tool_use".
    void of_add_magic_used(const std::string& name);
    // Sends "tool_use", then has the manager count "n_use_magic".
    void of_track_magic_use(const std::string& name);
    // Coins spent on count items of the name: sends "money1_use", then has the manager count "n_use_coin".
    void of_track_money1_use(const std::string& name, std::int64_t count, std::int64_t coins);
    // Sends "money2_use".
    void of_track_money2_use(std::int64_t amount, const std::string& reason);
    // Sends "function_event"; answers the event text sent.
    std::string of_track_function_event(const std::string& name);
    // Sends "error_event" with the text as "error_info".
    void of_track_error_event(const std::string& text);
    // The whole "ON_AD_CLICK:..." or "ON_AD_SHOW:..." message: prefix and four values joined by ":".
    void of_track_ad(const std::string& message);
    // The text after "ON_PURCHASE_VERIFIED:": product id, order id and price joined by "+:::::+".
    void of_track_purchase_verified(const std::string& text);

private:
    void read_record(const std::string& text);
    // The source's state now; the defaults without a source.
    TrackContext context() const;
    TrackEventText event_text(const std::string& event) const;
    void count_follow_up(const std::string& event) const;
    static void send(const TrackEventText& text);

    TrackSource* source_ = nullptr;
};
