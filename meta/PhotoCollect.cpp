#include "meta/PhotoCollect.h"

#include "common/PF.h"

namespace {

const char* const kCurrent = "_qqq_ttt_item_rrr_0745";
const char* const kFinished = "_qqq_ttt_item_rrr_0746";
const char* const kCollected = "_qqq_ttt_item_rrr_0747";
const char* const kPlaced = "_qqq_ttt_item_rrr_0748";

// Each entry followed by ",".
std::string listText(const std::vector<std::string>& list) {
    std::string text;
    for (const std::string& entry : list) {
        text += entry + ",";
    }
    return text;
}

std::vector<std::string> readList(const std::string& text, const char* key) {
    std::vector<std::string> list = PF::spilt(PF::key_saved_text(text, key), ",");
    PhotoCollect::of_remove_space_string(list);
    return list;
}

// Every record of this file is followed by one more line break.
std::string record(const char* key, const std::string& value) {
    return PF::create_key(key, value) + "\r\n";
}

}  // namespace

void PhotoCollect::of_load() {
    const std::string text = PF::read_string(save_key);
    if (text.size() < 10) {
        return;
    }
    current = PF::key_saved_text(text, kCurrent);
    finished = readList(text, kFinished);
    collected = readList(text, kCollected);
    placed = readList(text, kPlaced);
}

void PhotoCollect::of_save() const {
    PF::write_string(save_key, record(kCurrent, current) + record(kFinished, listText(finished)) +
                                   record(kCollected, listText(collected)) + record(kPlaced, listText(placed)));
}

void PhotoCollect::of_remove_space_string(std::vector<std::string>& list) {
    for (std::size_t i = list.size(); i-- > 0;) {
        std::string cleaned = list[i];
        PF::format_string(cleaned);
        if (cleaned.empty()) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}
