#include "meta/AchieveItem.h"

#include "common/PF.h"

#include <cstdlib>
#include <vector>

namespace {

std::int64_t decimal(const std::string& text) {
    return std::strtoll(text.c_str(), nullptr, 10);
}

}  // namespace

void AchieveItem::of_init(const std::string& line) {
    if (line.find("::") != std::string::npos) {
        const std::vector<std::string> pieces = PF::spilt(line, "::");
        if (pieces.size() >= 2) {
            need = decimal(pieces[0]);
            kind = "";
            count = 0;
            award = pieces[1];
        }
        return;
    }
    const std::vector<std::string> pieces = PF::spilt(line, ",");
    if (pieces.size() >= 3) {
        need = decimal(pieces[0]);
        kind = pieces[1];
        count = decimal(pieces[2]);
        award = pieces[1] + "," + pieces[2];
    }
}
