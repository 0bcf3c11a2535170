/*
 * Rewrites the main pack's levels as encoded, numbered files. of_pack_level_files selects the pack
 * and reads each level with its ".hide" companion, of_pack_text wraps and encodes the two, and
 * of_packed_key names the result.
 */
#include "manager/devtools/LevelPacker.h"

#include "common/PF.h"
#include "engine/FileUtils.h"
#include "manager/LevelList.h"
#include "manager/TovelManager.h"
#include "manager/devtools/LevelTextEncoder.h"

#include <cstdio>

namespace {

const char* const kGap = "\n\n\n";

std::string tag(const std::string& name) {
    return "[" + name + "]";
}

std::string assetText(const std::string& name) {
    const engine::FileUtils& files = engine::FileUtils::instance();
    return files.getStringFromFile(files.fullPathForFilename(name));
}

}  // namespace

int LevelPacker::of_pack_level_files() {
    g->of_set_model(TovelManager::kMainPack);
    if (g->level_list == nullptr || g->level_list->entries.empty()) {
        return 0;
    }
    // Writing into a missing folder would only log a failure per level.
    engine::FileUtils& files = engine::FileUtils::instance();
    files.createDirectory(files.writablePath() + kFolder);
    int written = 0;
    const std::vector<LevelEntry>& entries = g->level_list->entries;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const std::string& path = entries[index].path;
        PF::write_string(of_packed_key(static_cast<int>(index)),
                         of_pack_text(path, assetText(path), assetText(path + ".hide")));
        ++written;
    }
    return written;
}

// A section has the same tag before and after it, and of_start looks the level sections up by
// these names.
std::string LevelPacker::of_pack_text(const std::string& path, const std::string& main, const std::string& hide) {
    std::string text = tag("ori_file_name") + path + tag("ori_file_name") + kGap + main + kGap;
    // Must agree with kMinHiddenText in of_start: a hidden text of 10 characters is dropped, one
    // of 11 is packed. Without one, the main text stays outside any level section and of_start
    // reads the whole file as the level.
    if (hide.size() > kMaxIgnoredHidden) {
        text = tag("main_level_data") + kGap + text + kGap + tag("main_level_data") + kGap + tag("hide_level_data") +
               kGap + hide + kGap + tag("hide_level_data") + kGap;
    }
    PF::format_string(text);
    LevelTextEncoder::of_create_new_screen_data_encode_level(text);
    PF::format_string(text);
    return text;
}

std::string LevelPacker::of_packed_key(int index) {
    char number[16];
    // Four digits are a minimum width: index 9999 gives "10000".
    std::snprintf(number, sizeof(number), "%04d", index + 1);
    return std::string(kFolder) + "/guanqia_" + TovelManager::kMainPack + "_" + number + ".level";
}
