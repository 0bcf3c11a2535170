#include "meta/LittleBuilding.h"

#include "common/PF.h"

#include <cstdlib>

namespace {

const char* const kSaveKey = "_ttt_kkk_qqq_aaa_bbb_0682";
const char* const kName = "_qqq_ttt_item_rrr_0735";
const char* const kStart = "_qqq_ttt_item_rrr_0713";
const char* const kEnd = "_qqq_ttt_item_rrr_0737";
const char* const kNextOpen = "_qqq_ttt_item_rrr_0705";
const char* const kOpenLevel = "_qqq_ttt_item_rrr_0738";
const char* const kProgress = "_qqq_ttt_item_rrr_0739";
const char* const kShown = "_qqq_ttt_item_rrr_0740";

}  // namespace

LittleBuilding::LittleBuilding()
    : thresholds{2, 6, 12},
      rewards{"life_unlimited,1", "life_unlimited,1;beforesame,1",
              "life_unlimited,2;beforelineline,1;beforesame,1;hammer,1"} {}

void LittleBuilding::of_read() {
    const std::string text = PF::read_string(kSaveKey);
    if (text.size() <= 9) {
        return;
    }
    name = PF::key_saved_text(text, kName);
    start_time = PF::key_decimal(text, kStart);
    end_time = PF::key_decimal(text, kEnd);
    next_open_time = PF::key_decimal(text, kNextOpen);
    open_level = PF::key_decimal(text, kOpenLevel);
    progress = PF::key_decimal(text, kProgress);
    shown = PF::key_decimal(text, kShown);
}

void LittleBuilding::of_write() const {
    PF::write_string(kSaveKey, PF::create_key(kName, name) + PF::create_key(kStart, start_time) +
                                   PF::create_key(kEnd, end_time) + PF::create_key(kNextOpen, next_open_time) +
                                   PF::create_key(kOpenLevel, open_level) + PF::create_key(kProgress, progress) +
                                   PF::create_key(kShown, shown));
}
