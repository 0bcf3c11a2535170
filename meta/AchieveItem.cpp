#include "meta/AchieveItem.h"

#include "common/PF.h"

#include <cstdlib>
#include <vector>

namespace {

}  // namespace

void AchieveItem::of_init(const std::string& line) {
    if (line.find("::") != std::string::npos) {
        const std::vector<std::string> pieces = PF::spilt(line, "::");
        if (pieces.size() >= 2) {
            need = PF::decimal(pieces[0]);
            kind = "";
            count = 0;
            award = pieces[1];
        }
        return;
    }
    const std::vector<std::string> pieces = PF::spilt(line, ",");
    if (pieces.size() >= 3) {
        need = PF::decimal(pieces[0]);
        kind = pieces[1];
        count = PF::decimal(pieces[2]);
        award = pieces[1] + "," + pieces[2];
    }
}
