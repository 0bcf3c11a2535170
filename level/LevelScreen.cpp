#include "level/LevelScreen.h"

#include "engine/FileUtils.h"
#include "level/LevelLoader.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace {

const char* const BEAR_PICTURE_TYPES = "bear,apple,";
const char* const TAUGHT_TOOLS = "hammer,bomb";
const char* const HELP_PICTURE_FOLDER = "pic/help/";

// The decimal number at the start of a value, as atol reads it, brought into the int range.
long readNumber(const std::string& text, const std::string& key) {
    const long value = std::strtol(PF::key(text, key).c_str(), nullptr, 10);
    return std::clamp<long>(value, INT_MIN, INT_MAX);
}

}  // namespace

LevelScreen::LevelScreen(const std::string& text) {
    read_settings(text);
    top_row = row_count - 1;
    make_grids();
    same_same_need = std::make_unique<ToolNeed>(NEED_NONE);
    of_load(PF::key(text, "screen"));
    of_load_help(PF::key(text, "help"));
    match_rule = std::make_unique<MatchRule>(row_count, column_count, this, std::vector<CellPos>());
    find_goods_spawner();
}

LevelScreen::~LevelScreen() = default;

// The board size is clamped to what the cell record can address, so a text cannot make the model
// allocate without bound.
void LevelScreen::read_settings(const std::string& text) {
    const long rows = readNumber(text, "row_count");
    const long columns = readNumber(text, "column_count");
    const long colors = readNumber(text, "color_count");
    const long charge_need = readNumber(text, "charge_screen_tool_need");
    row_count = static_cast<int>(std::min<long>(rows <= 3 ? 4 : rows, MAX_ROWS));
    column_count = static_cast<int>(std::min<long>(columns < 3 ? 3 : columns, MAX_COLUMNS));
    color_count = static_cast<int>(std::clamp<long>(colors, 3, 6));
    charge_screen_tool_need = static_cast<int>(charge_need < 1 ? 100 : charge_need);
    const std::string picture_type = PF::key_format(text, "jelly_bear_png_type");
    const bool known = !picture_type.empty() && std::string(BEAR_PICTURE_TYPES).find(picture_type) != std::string::npos;
    jelly_bear_png_type = known ? picture_type : "bear";
}

void LevelScreen::make_grids() {
    cells.resize(row_count);
    covered_cells.resize(row_count);
    clear_records.resize(row_count);
    for (int row = 0; row < row_count; ++row) {
        for (int col = 0; col < column_count; ++col) {
            cells[row].push_back(std::make_unique<Cell>());
            clear_records[row].emplace_back();
            covered_cells[row].push_back(std::make_unique<Cell>());
        }
    }
    map_top_half.assign(column_count, 0);
    help_screen = PF::create_matrix(row_count, column_count, 1);
    combine_kinds = PF::create_matrix(row_count, column_count, 0);
    combine_group_sizes = PF::create_matrix(row_count, column_count, 0);
    combine_sources = PF::create_matrix(row_count, column_count, CellPos());
    for (SpawnQueues* queues : {&new_cell_data, &new_cell_data_step_5, &new_cell_data_step_10, &new_cell_data_step_15,
                                &new_cell_data_step_20, &new_cell_data_step_25, &new_cell_data_step_30}) {
        *queues = PF::create_matrix(row_count, column_count, std::vector<int>());
    }
}

// Later sections overwrite what earlier ones set, so the order below is part of the level format.
void LevelScreen::of_load(const std::string& screen_block) {
    auto section = [&screen_block](const char* name) { return PF::key_format(screen_block, name); };
    LevelLoader loader(*this);

    loader.load_s_map(section("map"));
    loader.load_s_map_top_half(section("map_top_half"));
    loader.load_s_jelly(section("jelly"));
    loader.load_s_new(section("new"));
    loader.load_s_from(section("from"));
    loader.load_s_exit(section("exit"));
    loader.load_s_bar(section("bar"));
    loader.load_s_road(section("road"));

    loader.load_d_symbol(section("symbol"));
    loader.load_d_tool(section("tool"));
    loader.load_d_bomb_timer(section("timer"));
    loader.load_d_color2(section("color2"));
    loader.load_d_lock(section("lock"));
    loader.load_d_oil(section("oil"));
    loader.load_d_coin(section("coin"));
    loader.load_d_wind(section("wind"));
    loader.load_d_moveoil(section("moveoil"));
    loader.load_d_havechocolate(section("havechocolate"));
    loader.load_d_havetool(section("havetool"));
    loader.load_d_haveobstacle(section("haveobstacle"));
    loader.load_d_collect(section("collect_type"));

    loader.load_d_jelly_bear(section("jelly_bear"), section("jelly_bear_auto_move") == "true" ? "true" : "false");
    loader.load_d_factory_symbol(section("factory_symbol"));
    loader.load_d_charge_need_color(section("charge_need_color"), section("charge_tool"));
    loader.load_d_stone_0_color(section("stone_0_color"));
    loader.load_d_firefly(section("firefly"));
    loader.load_d_mushroom(section("mushroom"));
    loader.load_d_hardstone(section("hardstone"));
    loader.load_d_move_static_stone(section("move_static_stone"));
    loader.load_d_hard_move_stone(section("hard_move_stone"));
    loader.load_d_footcloth(section("footcloth"));
    loader.load_s_lotus(section("lotus"));
    loader.load_d_bigstone(section("bigstone"));

    of_format_all();
    // Coverings save the finished contents, so they come after normalisation.
    loader.load_s_covering(section("covering"));

    loader.of_load_data_new(section("new_cell_data"), new_cell_data);
    loader.of_load_data_new(section("new_cell_data_step_5"), new_cell_data_step_5);
    loader.of_load_data_new(section("new_cell_data_step_10"), new_cell_data_step_10);
    loader.of_load_data_new(section("new_cell_data_step_15"), new_cell_data_step_15);
    loader.of_load_data_new(section("new_cell_data_step_20"), new_cell_data_step_20);
    loader.of_load_data_new(section("new_cell_data_step_25"), new_cell_data_step_25);
    loader.of_load_data_new(section("new_cell_data_step_30"), new_cell_data_step_30);
}

void LevelScreen::of_load_help(const std::string& help_block) {
    LevelLoader loader(*this);
    help_png_begin = PF::key_format(help_block, "help_png_begin");
    const std::string screen_text = PF::key_format(help_block, "help_screen");
    const std::string points_text = PF::key_format(help_block, "help_points");

    helping_magic_gaming = PF::key_format(help_block, "helping_magic_gaming");
    if (!helping_magic_gaming.empty() && std::string(TAUGHT_TOOLS).find(helping_magic_gaming) == std::string::npos) {
        helping_magic_gaming.clear();
        help_png_begin.clear();
    } else {
        loader.load_help_magic_points(PF::key_format(help_block, "helping_magic_gaming_points"));
    }
    loader.load_help_screen(screen_text);
    loader.load_help_points(points_text);

    if (help_png_begin.empty() || !engine::FileUtils::instance().isFileExist(HELP_PICTURE_FOLDER + help_png_begin)) {
        help_png_begin.clear();
        helping_magic_gaming.clear();
    }
    // A tool step without cells to use the tool on would accept no touch at all and block the level.
    if (helping_magic_gaming_points.empty()) {
        helping_magic_gaming.clear();
    }
    has_help = help_png_begin.size() >= 5;
}

void LevelScreen::of_format_all() {
    for (auto& row : cells) {
        for (auto& cell : row) {
            cell->of_format(color_count);
        }
    }
}

bool LevelScreen::is_inside(int row, int col) const {
    return row >= 0 && row < row_count && col >= 0 && col < column_count;
}

int LevelScreen::of_get_rand_symbol(int row, int col) const {
    auto symbol = [this](int r, int c) { return is_inside(r, c) ? cells[r][c]->symbol : SYMBOL_SPACE; };
    const int left1 = symbol(row, col - 1);
    const int left2 = symbol(row, col - 2);
    const int right1 = symbol(row, col + 1);
    const int right2 = symbol(row, col + 2);
    const int up1 = symbol(row + 1, col);
    const int up2 = symbol(row + 2, col);
    const int down1 = symbol(row - 1, col);
    const int down2 = symbol(row - 2, col);
    const int down_left = symbol(row - 1, col - 1);
    const int down_right = symbol(row - 1, col + 1);
    const int up_left = symbol(row + 1, col - 1);
    const int up_right = symbol(row + 1, col + 1);

    std::vector<bool> struck(color_count, false);
    auto strike_when = [&struck, this](int color, bool condition) {
        if (condition && color >= 0 && color < color_count) {
            struck[color] = true;
        }
    };
    strike_when(left1, left1 == right1 || left1 == left2);
    strike_when(up1, up1 == down1 || up1 == up2);
    strike_when(right1, right1 == right2);
    strike_when(down1, down1 == down2);
    strike_when(left1, left1 == down_left && left1 == down1);
    strike_when(right1, right1 == down_right && right1 == down1);
    strike_when(left1, left1 == up_left && left1 == up1);
    strike_when(right1, right1 == up_right && right1 == up1);

    std::vector<int> candidates;
    for (int color = 0; color < color_count; ++color) {
        if (!struck[color]) {
            candidates.push_back(color);
        }
    }
    const int fallback = color_count > 0 ? std::rand() % color_count : 0;
    if (candidates.empty()) {
        return fallback;
    }
    return candidates[static_cast<std::size_t>(std::rand()) % candidates.size()];
}

void LevelScreen::find_goods_spawner() {
    has_goods_spawner = false;
    for (const auto& row : cells) {
        for (const auto& cell : row) {
            const bool drops_goods =
                cell->drop_type == DROP_GOODS || (!cell->drop_by_period && cell->drop_type2 == DROP_GOODS);
            if (cell->map == 1 && cell->spawner && cell->drop_type > 0 && drops_goods) {
                has_goods_spawner = true;
            }
        }
    }
}
