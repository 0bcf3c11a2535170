// Plays a level of the sample pack headless and prints how it went:
//   tovel_autoplay_cli [--level N] [--seed S] [--moves N] [--boards] [--golden]
// --level is 1-based; --moves stops after that many moves; --boards prints the board after each move;
// --golden prints only the golden record line.
#include "tools/autoplay/HeadlessPlayer.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

struct CliOptions {
    AutoplayDef def;
    bool golden = false;
};

bool parse(int argc, char** argv, CliOptions& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool has_value = i + 1 < argc;
        if (arg == "--level" && has_value) {
            options.def.level_index = std::atoi(argv[++i]) - 1;
        } else if (arg == "--seed" && has_value) {
            options.def.seed = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10));
        } else if (arg == "--moves" && has_value) {
            options.def.stop_after = std::atoi(argv[++i]);
        } else if (arg == "--boards") {
            options.def.record_boards = true;
        } else if (arg == "--golden") {
            options.golden = true;
        } else {
            std::fprintf(stderr, "usage: %s [--level N] [--seed S] [--moves N] [--boards] [--golden]\n", argv[0]);
            return false;
        }
    }
    return options.def.level_index >= 0;
}

}  // namespace

int main(int argc, char** argv) {
    CliOptions options;
    if (!parse(argc, argv, options)) {
        return 2;
    }
    AutoplayReport report;
    {
        HeadlessPlayer player;
        report = player.play(options.def);
    }
    if (options.golden) {
        std::printf("%s\n", report.golden(options.def.level_index, options.def.seed).c_str());
        return report.result == AutoplayResult::NotStarted ? 1 : 0;
    }
    for (std::size_t i = 0; i < report.played.size(); ++i) {
        const AutoplayMove& move = report.played[i];
        std::printf("move %zu: (%d,%d)-(%d,%d)\n", i + 1, move.first.row, move.first.col, move.second.row,
                    move.second.col);
        if (i < report.boards.size()) {
            std::printf("%s", report.boards[i].c_str());
        }
    }
    std::printf("result: %s\nmoves: %d\nscore: %lld\nstars: %lld\nengine seconds: %.1f\n",
                autoplay_result_name(report.result), report.moves, static_cast<long long>(report.score),
                static_cast<long long>(report.stars), report.engine_seconds);
    return report.result == AutoplayResult::NotStarted ? 1 : 0;
}
