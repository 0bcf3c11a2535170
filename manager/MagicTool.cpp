#include "manager/MagicTool.h"

#include "common/PF.h"

#include <cstdlib>
#include <utility>

MagicTool::MagicTool(std::string name_value, std::int64_t price_value, std::int64_t buy_count_value,
                     std::string text_value)
    : name(std::move(name_value)), text(std::move(text_value)), price(price_value), buy_count(buy_count_value) {}

std::string MagicTool::of_save_line() const {
    const std::string tag = "[" + save_tag() + "]";
    return "\n" + tag + std::to_string(count) + tag + "\n";
}

void MagicTool::of_load(const std::string& items_text) {
    const std::string value = PF::key(items_text, save_tag());
    if (!value.empty()) {
        count = PF::decimal(value);
    }
}
