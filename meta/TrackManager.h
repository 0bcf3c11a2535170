#pragma once
// Analytics: turns what the player does into event texts for the Java side, each with the common block
// of the player's state, and keeps the saved install and attribution record.

#include <cstdint>
#include <string>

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

    // Reads the record; a missing install date or version sets both anew from the Java side and saves.
    void of_load();
    void of_save() const;
    // At each level start, after the level is loaded: records the level and pack, clears the level's
    // tools and seconds.
    void of_level_begin(const std::string& pack, std::int64_t level);
    // The text after "ON_ADJUST_USER_INFO_GET:": five parts joined by "+:::::+"; fewer change nothing.
    void of_set_adjust_user_info(const std::string& text);

    // The "u_event" line and the common block.
    std::string of_get_pub_string(const std::string& event);
    // Adds the name to the level's tools and sends "tool_use".
    void of_add_magic_used(const std::string& name);
    // Sends "tool_use", then has the manager count "n_use_magic".
    void of_track_magic_use(const std::string& name);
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
    TrackEventText event_text(const std::string& event);
    static void send(const TrackEventText& text);

    TrackSource* source_ = nullptr;
};
