/*
 * Builds two reward ladders from a text asset, lays the saved claimed flags over them and picks
 * the rung to show. Loading is driven by a progress count per ladder: the star ladder reads its
 * own from a counter file, the other is given it by the caller. Flags are written back only by an
 * explicit save. The counters are separate small files, so raising one leaves ladders already in
 * memory unchanged until they are loaded again.
 */
#include "meta/Achieve.h"

#include "common/PF.h"
#include "engine/FileUtils.h"

#include <algorithm>

namespace {

const char* const kAsset = "screen/guanqia_config/achievement";
// The rung a ladder gets when its block gives none.
const char* const kDefaultRung = "100,same,1";

std::string flagsKey(const std::string& name) {
    return "achieve_" + name + ".saved";
}

std::string readAsset(const std::string& name) {
    const engine::FileUtils& files = engine::FileUtils::instance();
    return files.getStringFromFile(files.fullPathForFilename(name));
}

void appendRung(Achieve::Ladder& ladder, const std::string& line, std::int64_t progress) {
    AchieveItem rung(static_cast<std::int64_t>(ladder.size()));
    rung.of_init(line);
    // Rungs must be appended in ladder order, as each starts just after the last: needs of 10 and
    // 30 give the ranges 1 to 10 and 11 to 30.
    rung.from = ladder.empty() ? 1 : ladder.back().need + 1;
    rung.progress = progress;
    ladder.push_back(rung);
}

}  // namespace

void Achieve::of_load_all(std::int64_t succ_box_progress) {
    star.clear();
    succ_box.clear();
    of_load("star", of_load_key(kLevelsWonKey), star);
    of_load("succ_box", succ_box_progress, succ_box);
}

void Achieve::of_load(const std::string& name, std::int64_t progress, Ladder& ladder) {
    const std::string text = readAsset(kAsset);
    ladder.clear();
    for (const std::string& line : PF::spilt(PF::key_format(text, name), "\n")) {
        // Blank and very short lines are dropped and take no position, so the flags below count
        // only the rungs kept.
        if (line.size() > 4) {
            appendRung(ladder, line, progress);
        }
    }
    if (ladder.empty()) {
        appendRung(ladder, kDefaultRung, progress);
    }
    // Flags belong to rungs by position, so a ladder that changes keeps them rung by rung.
    const std::vector<std::string> flags = PF::spilt(PF::read_string(flagsKey(name)), ",");
    // Both bounds matter, as the ladder may have grown or shrunk since the save. Rungs without a
    // saved flag stay unclaimed.
    for (std::size_t i = 0; i < flags.size() && i < ladder.size(); ++i) {
        ladder[i].claimed = flags[i] == "true";
    }
}

void Achieve::of_save() const {
    of_save("star", star);
    of_save("succ_box", succ_box);
}

void Achieve::of_save(const std::string& name, const Ladder& ladder) {
    std::string text;
    for (const AchieveItem& rung : ladder) {
        // Two rungs, the first claimed, give "true,false,". Loading accepts only the exact word
        // "true" as claimed.
        text += rung.claimed ? "true," : "false,";
    }
    PF::write_string(flagsKey(name), text);
}

const AchieveItem* Achieve::of_get_current(const std::string& name) const {
    if (name == "star") {
        return of_get_current(star);
    }
    return name == "succ_box" ? of_get_current(succ_box) : nullptr;
}

const AchieveItem* Achieve::of_get_current(const Ladder& ladder) {
    if (ladder.empty()) {
        return nullptr;
    }
    // The search ignores progress, so the rung found may be incomplete. The pointer goes into the
    // ladder's vector and is invalid once that ladder is loaded again.
    const auto open = std::find_if(ladder.begin(), ladder.end(), [](const AchieveItem& rung) { return !rung.claimed; });
    return open != ladder.end() ? &*open : &ladder.back();
}

void Achieve::of_add_key(const std::string& key) {
    PF::write_string(key, std::to_string(of_load_key(key) + 1));
}

std::int64_t Achieve::of_load_key(const std::string& key) {
    return PF::decimal(PF::read_string(key));
}
