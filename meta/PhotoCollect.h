#pragma once
// The photo collection: the current jigsaw photo of 16 pieces, the pieces owned and placed, and the
// photos finished before.

#include <array>
#include <string>
#include <vector>

class PhotoCollect {
public:
    // Placed pieces at which the album's three gift boxes pay out, and the pieces of a photo.
    static constexpr std::array<int, 3> kGiftSteps{3, 9, 16};
    static constexpr int kPieceCount = 16;

    std::string save_key = "pub_photocollect_save_file";
    std::vector<std::string> finished;   // ids of photos finished before the current one
    std::vector<std::string> collected;  // piece numbers "0".."15" the player owns
    std::vector<std::string> placed;     // piece numbers already dropped into place
    std::string current;                 // id of the photo in progress; "" for none

    // Reads the file; a short or absent one keeps the current state.
    void of_load();
    // Replaces the file with the four records.
    void of_save() const;
    // Records a piece dropped into its place and writes the file. The answer is the gift of the placed
    // count it reaches (3, 9 or 16), else ""; an empty or already placed piece changes nothing.
    std::string of_right_done(const std::string& piece);
    // No photo in progress, or every piece of it collected and placed.
    bool of_is_done() const;
    // The piece a level just won awards: none (-1), whatever the level.
    int of_get_award_piece() const;

    // What the album shows. Its cards: the finished photos other than the current one, then the current.
    std::vector<std::string> of_get_album_photos() const;
    // A photo shows finished unless it is the current one and that is not done.
    bool of_is_complete(const std::string& photo) const;
    bool of_is_placed(const std::string& piece) const;
    // Gift 1, 2 or 3: its progress label, such as "4/9" (the placed count is not capped), and whether
    // its box still waits (fewer pieces placed than its step).
    std::string of_get_gift_progress(int gift) const;
    bool of_is_gift_waiting(int gift) const;

    // Removes, from the last entry to the first, every entry that is empty once cleaned of white space.
    static void of_remove_space_string(std::vector<std::string>& list);
};
