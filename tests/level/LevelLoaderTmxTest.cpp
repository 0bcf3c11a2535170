/*
 * Converts the layers of a tiled map file into the text of a level section and compares the
 * result. Each layer has its own translation of tile numbers, and a layer that is missing or too
 * short must leave the output string as it was.
 */
#include "level/LevelLoader.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(LevelLoaderTmx, LayersBecomeSections) {
    auto tmx = [](const std::string& layer, const std::string& rows) {
        return "<map>\n<layer name=\"" + layer + "\" width=\"4\">\n<data encoding=\"csv\">\n" + rows +
               "\n</data>\n</layer>\n</map>";
    };
    struct Case {
        const char* layer;
        const char* rows;
        const char* section;
    };
    // The same number can differ by layer: 1 stays 1 in bar and map, while symbol turns 4 into 0
    // and lock turns 23 into 1.
    const Case cases[] = {
        {"symbol", "4,5,11,0,\n12,16,17,18,\n19,20,21,22", "0,1,*,-1,\nH,M,X,J,\nA,B,C,N,"},
        {"color2", "9,13,10", "5,,-1,"},
        {"map", "1,1,0,1,\n1, 1,1,1", "1101\n1111"},
        {"jelly", "3,2,0", "120"},
        {"lock", "23,0", "10"},
        {"bar", "1,2", "1,2"},
    };
    for (const Case& c : cases) {
        // The preset text shows whether the parser wrote anything.
        std::string out = "untouched";
        LevelLoader::parse_tmx_standard1(out, c.layer, tmx(c.layer, c.rows));
        EXPECT_EQ(out, c.section) << c.layer;
    }
    const std::pair<const char*, std::string> untouched[] = {
        {"symbol", tmx("symbol", "4,")},  // a grid of 2 characters
        {"jelly", tmx("jelly", "")},
        {"lock", tmx("map", "1,1,1")},  // no such layer
        {"symbol", "<x>"},
    };
    for (const auto& c : untouched) {
        std::string out = "untouched";
        LevelLoader::parse_tmx_standard1(out, c.first, c.second);
        EXPECT_EQ(out, "untouched") << c.second;
    }
}

}  // namespace
