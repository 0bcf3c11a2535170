/*
 * Checks the board art in three ways: the committed files against what the generator makes now,
 * the frame names the board uses against the loaded sheets, and the eight piece faces against each
 * other. The first test reads files directly and needs no sheets. The other two call loadSheets()
 * first, because they find their frames in the shared SpriteFrameCache. boardFrameNames() is a
 * list kept by hand, so a new frame is covered only once its name is added there.
 */
#include "tools/art/BoardArt.h"

#include "engine/Bitmap.h"
#include "engine/FileUtils.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"

#include "tests/support/EngineTest.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace engine;

class BoardArtTest : public EngineTest {
protected:
    static void loadSheets() {
        for (const art::BoardArt::SheetName& sheet : art::BoardArt::sheetNames()) {
            SpriteFrameCache::instance().addSpriteFramesWithFile(sheet.plist);
        }
    }
};

// Both ends are included: numbered("lock", 1, 3) gives lock1.png, lock2.png and lock3.png. If
// first is greater than last, the result is empty.
std::vector<std::string> numbered(const std::string& prefix, int first, int last, const std::string& suffix = ".png") {
    std::vector<std::string> names;
    for (int n = first; n <= last; ++n) {
        names.push_back(prefix + std::to_string(n) + suffix);
    }
    return names;
}

// Every frame name the board, its effects and its target panel show.
std::vector<std::string> boardFrameNames() {
    std::vector<std::string> names = {
        "batch_back_128.png", "jellybear_frame.png", "add5seconds.png", "add5moves.png", "coin1.png", "coin2.png",
        "change.png", "moveoil1_back.png", "moveoil1.png", "moveoil2.png", "wind_broken.png", "wind.png",
        "same.png", "wheel.png", "f12.png", "f13.png", "stone_oil.png", "bottle_empty.png",
        "effect_white_128.png", "effect_white_128_head.png", "effect_bomb_timer_exp.png",
        "effect_map_cell_light.png", "target_move_static_stone.png",
        "map_cell_1.png", "map_cell_2.png", "map_exit.png", "map_bar_left.png", "map_bar_right.png",
        "map_bar_top.png", "map_bar_below.png", "map_bar_d0.png", "map_bar_d1.png", "map_road_bar.png",
        "map_road_angle.png", "map_road_bar_c.png", "map_road_bar_h.png", "map_road_bar_v.png",
        "target_line.png", "target_bomb.png", "target_same.png", "target_score.png", "target_firefly.png",
        "target_bear.png", "footcloth.png", "target_stone1.png", "target_stone_10.png", "target_stone_20.png",
        "target_line_line.png", "target_bomb_bomb.png", "target_bomb_line.png", "target_same_same.png",
        "target_same_line.png", "target_same_bomb.png", "target_hard_move_stone.png", "target_bottle.png",
        "chocolate1.png", "chocolate2.png",
        "particleother_symbol_light.png", "particle_firefly.png", "particle_moveoil1.png", "particle_stone_oil.png",
    };
    // Each number is the last index, and counting starts at 0: {"f", 7} stands for the eight names
    // f0.png to f7.png, and {"num", 50} for 51 names.
    const std::vector<std::pair<std::string, int>> families = {
        {"f", 7}, {"row", 7}, {"col", 7}, {"bomb", 7}, {"fish", 7}, {"timer_bomb", 7}, {"egg", 7}, {"luck", 7},
        {"bottle", 7}, {"symbol_charge_frame", 7}, {"charge_tool_", 7}, {"particle_f", 7}, {"particle_egg", 7},
        {"particle_luck", 7}, {"num", 50},
    };
    for (const auto& [prefix, last] : families) {
        for (const std::string& name : numbered(prefix, 0, last)) {
            names.push_back(name);
        }
    }
    // These families count from 1, so here the number is also how many names there are: {"jelly",
    // 5} gives jelly1.png to jelly5.png. A family put in the wrong table would ask for a frame 0
    // that may not exist, or leave its frame 0 unchecked.
    const std::vector<std::pair<std::string, int>> from_one = {
        {"jelly", 5}, {"lock", 3}, {"oil", 2}, {"symbol_line", 3}, {"target_collect", 9}, {"stone", 5},
        {"hardstone", 5}, {"mushroom", 2}, {"lotus", 2}, {"move_stone", 5}, {"move_static_stone", 5},
        {"hard_move_stone", 5}, {"target_bigstone_type", 8}, {"particle_jelly", 2}, {"particle_lock", 3},
        {"particle_oil", 2}, {"particle_move_stone", 5}, {"particle_hard_move_stone", 5},
        {"particle_move_static_stone", 5}, {"particle_chocolate", 2}, {"particle_stone", 5},
        {"particle_hardstone", 5}, {"particle_mushroom", 2},
    };
    for (const auto& [prefix, last] : from_one) {
        for (const std::string& name : numbered(prefix, 1, last)) {
            names.push_back(name);
        }
    }
    names.push_back("map_bar_d0.png");
    for (int i = 0; i < 4; ++i) {
        names.push_back("map_bar_outer_" + std::to_string(i) + ".png");
        names.push_back("map_bar_inner_" + std::to_string(i) + ".png");
    }
    for (int i = 0; i < 10; ++i) {
        names.push_back("effect_coin_turn" + std::to_string(i) + ".png");
    }
    for (int c = 0; c < 8; ++c) {
        names.push_back("fish" + std::to_string(c) + "_1.png");
        for (int hp = 1; hp <= 5; ++hp) {
            names.push_back("stone_color" + std::to_string(c) + "_" + std::to_string(hp) + ".png");
        }
        for (int frame = 0; frame < 8; ++frame) {
            // The zeros are literal text, not padding worked out from the number, so the name
            // keeps its five digits only while frame is below 10: colour 3, frame 7 gives
            // movie_f3_00007.png.
            names.push_back("movie_f" + std::to_string(c) + "_0000" + std::to_string(frame) + ".png");
        }
    }
    // Stone particles are listed for colours 0 to 5 only, while the stones themselves are listed
    // above for 0 to 7.
    for (int c = 0; c < 6; ++c) {
        for (const std::string& name : numbered("particle_stone_color" + std::to_string(c) + "_", 1, 5)) {
            names.push_back(name);
        }
    }
    return names;
}

TEST_F(BoardArtTest, TheCommittedArtIsWhatTheGeneratorMakes) {
    for (const art::BoardArt::File& file : art::BoardArt::files()) {
        const std::vector<unsigned char> committed = FileUtils::instance().getDataFromFile(file.path);
        // An empty result stands for a missing file, and the test stops here because there would
        // be nothing to decode or compare.
        ASSERT_FALSE(committed.empty()) << file.path << " is missing: run make_board_art";
        // The length test must come first: size() is unsigned, so size() - 4 would wrap around for
        // a shorter path. Names of four characters or fewer fall through to the byte comparison.
        if (file.path.size() > 4 && file.path.compare(file.path.size() - 4, 4, ".png") == 0) {
            // Pictures compare by their pixels, whatever the encoder's choices.
            const Bitmap made = Bitmap::decode(file.bytes);
            const Bitmap kept = Bitmap::decode(committed);
            // Equal data alone would not settle the shape, since 2 x 8 and 4 x 4 pictures hold the
            // same number of pixels. Equal width together with equal data also fixes the height.
            EXPECT_EQ(kept.width(), made.width()) << file.path;
            EXPECT_TRUE(kept.data() == made.data()) << file.path << " differs: run make_board_art";
        } else {
            EXPECT_TRUE(committed == file.bytes) << file.path << " differs: run make_board_art";
        }
    }
}

TEST_F(BoardArtTest, EveryFrameTheBoardShowsIsInASheetWithItsPicture) {
    loadSheets();
    for (const std::string& name : boardFrameNames()) {
        const SpriteFrame* frame = SpriteFrameCache::instance().getSpriteFrameByName(name);
        // ASSERT rather than EXPECT, because the lines after it dereference the frame and then its
        // texture.
        ASSERT_NE(frame, nullptr) << name;
        ASSERT_NE(frame->getTexture(), nullptr) << name;
        EXPECT_NE(frame->getTexture()->getBitmap(), nullptr) << name;
    }
    // Board pictures are drawn for a 128-pixel cell.
    for (const char* name : {"f0.png", "jelly1.png", "map_cell_1.png", "lock2.png", "batch_back_128.png"}) {
        // These five names are also in boardFrameNames(), so a missing frame has already ended the
        // test before this dereference.
        EXPECT_EQ(SpriteFrameCache::instance().getSpriteFrameByName(name)->getOriginalSize(), Size(128, 128)) << name;
    }
}

// The visible shape of a frame at its untrimmed size, and its mean colour.
struct Look {
    std::vector<bool> shape;
    double r = 0, g = 0, b = 0;
};

// Needs the sheets loaded and a name that exists, as the frame is used without a check. It maps
// the trimmed rectangle in the sheet back to its place in the untrimmed picture, so that shapes of
// differently trimmed frames can be compared position by position.
Look lookOf(const std::string& name) {
    const SpriteFrame* frame = SpriteFrameCache::instance().getSpriteFrameByName(name);
    const Bitmap& sheet = *frame->getTexture()->getBitmap();
    const Size original = frame->getOriginalSize();
    const Rect rect = frame->getRect();
    // Trimming keeps a centre offset. For a 128-wide original, a 100-wide rectangle and an x
    // offset of 4, left is (128 - 100) / 2 + 4 = 18.
    const int left = static_cast<int>((original.width - rect.size.width) / 2 + frame->getOffset().x);
    // The y offset is subtracted because it points up while rows count down: with the same sizes
    // and a y offset of 4, top is 14 - 4 = 10.
    const int top = static_cast<int>((original.height - rect.size.height) / 2 - frame->getOffset().y);
    Look look;
    look.shape.assign(static_cast<std::size_t>(original.width * original.height), false);
    double weight = 0;
    for (int y = 0; y < static_cast<int>(rect.size.height); ++y) {
        for (int x = 0; x < static_cast<int>(rect.size.width); ++x) {
            const Color4B p = sheet.straightPixel(static_cast<int>(rect.origin.x) + x, static_cast<int>(rect.origin.y) + y);
            // Only pixels more than about half opaque count, which keeps soft edges and faint
            // glows out of both the shape and the mean colour.
            if (p.a > 128) {
                // The shape is stored row by row at the original width: with left 18, top 10 and
                // width 128, the rectangle's first pixel lands at 10 * 128 + 18 = 1298.
                look.shape[static_cast<std::size_t>((top + y) * static_cast<int>(original.width) + left + x)] = true;
                look.r += p.r;
                look.g += p.g;
                look.b += p.b;
                weight += 1;
            }
        }
    }
    // weight is the number of counted pixels. If there were none, 0 / 0 would give NaN, and the
    // colour check in the test below would fail because NaN is not greater than 40.
    look.r /= weight;
    look.g /= weight;
    look.b /= weight;
    return look;
}

TEST_F(BoardArtTest, TheEightPieceFacesDifferInHueAndInShape) {
    loadSheets();
    std::vector<Look> faces;
    for (int c = 0; c < 8; ++c) {
        faces.push_back(lookOf("f" + std::to_string(c) + ".png"));
    }
    for (int a = 0; a < 8; ++a) {
        // Starting at a + 1 visits each of the 28 pairs once and never compares a face with
        // itself.
        for (int b = a + 1; b < 8; ++b) {
            // The nested hypot gives the straight-line distance between the mean colours.
            // Differences of 30, 30 and 10 give about 43.6 and pass; 20, 20 and 20 give about 34.6
            // and fail.
            const double colour = std::hypot(faces[a].r - faces[b].r, std::hypot(faces[a].g - faces[b].g, faces[a].b - faces[b].b));
            EXPECT_GT(colour, 40) << a << " and " << b;
            std::size_t differ = 0;
            // One index serves both shapes, which relies on the two faces having the same
            // untrimmed size.
            for (std::size_t i = 0; i < faces[a].shape.size(); ++i) {
                differ += faces[a].shape[i] != faces[b].shape[i] ? 1 : 0;
            }
            // More than a twentieth of the picture has to differ. For a 128 x 128 face that is
            // 16384 / 20 = 819 after integer division, so at least 820 positions.
            EXPECT_GT(differ, faces[a].shape.size() / 20) << a << " and " << b;
        }
    }
}

}  // namespace
