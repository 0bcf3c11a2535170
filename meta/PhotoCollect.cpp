/*
 * Keeps the state of the jigsaw and answers the album's questions from it. Placing goes through
 * of_right_done: a newly placed piece is stored, saved and checked against the gift steps. The
 * lists are saved as comma-separated text and rid of blank entries when loaded, and the album
 * queries work from the current photo and the number of placed pieces.
 */
#include "meta/PhotoCollect.h"

#include "common/PF.h"

#include <algorithm>
#include <iterator>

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

// listText ends in a comma, so "3,7," can split into a blank last entry; blanks are dropped here
// so that they do not count as pieces.
std::vector<std::string> readList(const std::string& text, const char* key) {
    std::vector<std::string> list = PF::spilt(PF::key_saved_text(text, key), ",");
    PhotoCollect::of_remove_space_string(list);
    return list;
}

// The gift of each placed count that reaches a gift step.
const char* giftOf(std::size_t placed) {
    // These counts repeat kGiftSteps, which drives the labels and boxes, so a changed step must be
    // changed in both. The match is exact: a fourth placed piece does not answer the gift of the
    // third again.
    switch (placed) {
    case 3: return "beforelineline,1;beforesame,1";
    case 9: return "beforebombbomb,1;beforesame,1;coin_little,100";
    case 16: return "hammer,1;beforelineline,1;beforesame,1;coin_big,100;life_unlimited,1;beforebombbomb,1";
    default: return "";
    }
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
    // Going backwards, an erase moves only entries already looked at. The cleaning works on a
    // copy, so entries that stay keep their white space.
    for (std::size_t i = list.size(); i-- > 0;) {
        std::string cleaned = list[i];
        PF::format_string(cleaned);
        if (cleaned.empty()) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

std::string PhotoCollect::of_right_done(const std::string& piece) {
    if (piece.empty() || of_is_placed(piece)) {
        return "";
    }
    placed.push_back(piece);
    of_save();
    return giftOf(placed.size());
}

bool PhotoCollect::of_is_done() const {
    if (current.empty()) {
        return true;
    }
    // Compares counts, not piece numbers: 16 placed with 15 collected is not done.
    return placed.size() >= static_cast<std::size_t>(kPieceCount) && collected.size() == placed.size();
}

int PhotoCollect::of_get_award_piece() const {
    return -1;
}

std::vector<std::string> PhotoCollect::of_get_album_photos() const {
    std::vector<std::string> photos;
    // Should the current photo also be in finished, leaving it out here lists it once, at the end.
    std::copy_if(finished.begin(), finished.end(), std::back_inserter(photos),
                 [this](const std::string& photo) { return photo != current; });
    if (!current.empty()) {
        photos.push_back(current);
    }
    return photos;
}

bool PhotoCollect::of_is_complete(const std::string& photo) const {
    return photo != current || of_is_done();
}

bool PhotoCollect::of_is_placed(const std::string& piece) const {
    return std::find(placed.begin(), placed.end(), piece) != placed.end();
}

std::string PhotoCollect::of_get_gift_progress(int gift) const {
    // gift runs from 1 to 3 and the array from 0, so gift 2 reads the step 9.
    return std::to_string(placed.size()) + "/" + std::to_string(kGiftSteps[static_cast<std::size_t>(gift - 1)]);
}

bool PhotoCollect::of_is_gift_waiting(int gift) const {
    return placed.size() < static_cast<std::size_t>(kGiftSteps[static_cast<std::size_t>(gift - 1)]);
}
