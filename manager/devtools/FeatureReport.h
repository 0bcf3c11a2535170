#pragma once
// The feature report of the pack "001": for every level its limits, its targets and the obstacles and
// specials it uses, one line each, in the save file "_ttt_kkk_qqq_aaa_bbb_0674". The level starts it needs run
// against a scratch save folder, so the player's files stay as they were. Developer builds only.

#include <string>

class LevelRadio;
class LevelScreen;
class LevelTarget;

class FeatureReport {
public:
    static constexpr const char* kReportKey = "_ttt_kkk_qqq_aaa_bbb_0674";

    // Starts every level of the pack in turn and writes the report; answers its text. Afterwards the
    // manager holds the player's saved state again (the last level started, its fails, the tracking and
    // race records and the level list of the pack it had), and the last report level's models.
    static std::string of_report_level_features();

    // Adds ",item," to a list of such items unless the list already holds that whole item; an empty item
    // adds nothing.
    static void of_csv_add_unique(std::string& list, const std::string& item);

    // One line of the report for the level the manager has started, without its "\n".
    static std::string of_level_line(const std::string& path);
    // The targets field: ",picture," per target row, in order.
    static std::string of_targets_field(LevelTarget& target);
    // The features field: the cells' features row by row from row 0, then the refill ratios'.
    static std::string of_features_field(const LevelScreen& screen, const LevelRadio& radio);

private:
    static void add_cell_features(std::string& list, const LevelScreen& screen);
    static void add_radio_features(std::string& list, const LevelRadio& radio);
};
