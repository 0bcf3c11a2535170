#pragma once
// The photo collection: the current jigsaw photo of 16 pieces, the pieces owned and placed, and the
// photos finished before.

#include <string>
#include <vector>

class PhotoCollect {
public:
    std::string save_key = "pub_photocollect_save_file";
    std::vector<std::string> finished;   // ids of photos finished before the current one
    std::vector<std::string> collected;  // piece numbers "0".."15" the player owns
    std::vector<std::string> placed;     // piece numbers already dropped into place
    std::string current;                 // id of the photo in progress; "" for none

    // Reads the file; a short or absent one keeps the current state.
    void of_load();
    // Replaces the file with the four records.
    void of_save() const;
    // Removes, from the last entry to the first, every entry that is empty once cleaned of white space.
    static void of_remove_space_string(std::vector<std::string>& list);
};
