/*
 * Covers the grid helpers: filling a matrix, reading one from text, cutting a layer's cells out of
 * a TMX map and drawing random indices. Text grids are stored bottom-up, so row 0 of the matrix is
 * the last non-empty line of the text. The TMX case runs the full path, with the text from
 * key_tmx_matrix going straight into spilt_matrix_int.
 */
#include "common/PF.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

namespace {

using IntMatrix = PF::Matrix<int>;

TEST(PFMatrix, CreateMatrixFillsEveryCell) {
    EXPECT_EQ(PF::create_matrix(2, 3, 7), IntMatrix({{7, 7, 7}, {7, 7, 7}}));
    // With no rows there is nothing to hold the three columns, so the result is an empty matrix.
    EXPECT_TRUE(PF::create_matrix(0, 3, 1).empty());
    EXPECT_EQ(PF::create_matrix(1, 1, std::string("x")), PF::Matrix<std::string>({{"x"}}));
}

TEST(PFMatrix, GridsAreReadBottomUp) {
    struct Case {
        const char* name;
        std::string text;
        int rows;
        int columns;
        IntMatrix expected;
    };
    // Counting starts at the last line: with 2 rows, "1,2\n3,4\n5,6" gives {5, 6}, then {3, 4},
    // and the top line is left over. Asking for 4 rows adds one of defaults at the end. A row
    // count of zero or less gives no rows, while a column count of zero or less keeps the rows but
    // leaves them empty.
    const Case cases[] = {
        {"three lines", "1,2\n3,4\n5,6", 3, 2, {{5, 6}, {3, 4}, {1, 2}}},
        {"top line ignored", "1,2\n3,4\n5,6", 2, 2, {{5, 6}, {3, 4}}},
        {"missing row keeps default", "1,2\n3,4\n5,6", 4, 2, {{5, 6}, {3, 4}, {1, 2}, {9, 9}}},
        {"empty lines and final break", "\n1,2\n\n3,4\n\n", 2, 2, {{3, 4}, {1, 2}}},
        {"crlf line ends", "1,2\r\n3,4\r\n", 2, 2, {{3, 4}, {1, 2}}},
        {"short line", "7", 1, 3, {{7, 9, 9}}},
        {"empty piece is zero", "1,,2", 1, 3, {{1, 0, 2}}},
        {"long line", "1,2,3,4", 1, 2, {{1, 2}}},
        {"atoi rules", " 3x,abc,-4", 1, 3, {{3, 0, -4}}},
        {"tmx trailing comma", "1,2,\n3,4", 2, 2, {{3, 4}, {1, 2}}},
        {"zero columns", "1,2", 2, 0, {{}, {}}},
        {"zero rows", "1,2", 0, 2, {}},
        {"negative rows", "1,2", -1, 2, {}},
        {"negative columns", "1,2", 1, -5, {{}}},
    };
    for (const Case& c : cases) {
        // The default is 9, a value found in none of the texts, so a 9 in a result marks a cell
        // that had no piece.
        EXPECT_EQ(PF::spilt_matrix_int(c.text, ",", c.rows, c.columns, 9), c.expected) << c.name;
    }
}

TEST(PFMatrix, TextGridsKeepEmptyPieces) {
    // An empty piece between two separators stays an empty text; the default "-" fills cells whose
    // line ended too early.
    const PF::Matrix<std::string> expected = {{"1", "", "2"}, {"a", "-", "-"}};
    EXPECT_EQ(PF::spilt_matrix_string("a\n1,,2", ",", 2, 3, "-"), expected);
    EXPECT_EQ(PF::spilt_matrix_string("a b\nc d", " ", 2, 2, ""),
              PF::Matrix<std::string>({{"c", "d"}, {"a", "b"}}));
}

TEST(PFMatrix, TmxLayerIsCutOutAndCleaned) {
    const std::string tmx =
        "<map>\n"
        " <layer name=\"floor\" width=\"2\">\n  <data encoding=\"csv\">\n9,9,\n9,9\n</data>\n </layer>\n"
        " <layer name=\"walls\" width=\"2\">\n  <data encoding=\"csv\">\r\n 1, 2,\r\n 3, 4\r\n</data>\n </layer>\n"
        " <layer name=\"broken\" width=\"2\"><data encoding=\"base64\">xx</data></layer>\n"
        "</map>";
    // Spaces, carriage returns and the line breaks at both ends are gone, but the comma after 2
    // stays. The column limit drops the empty piece it makes when the grid is read.
    EXPECT_EQ(PF::key_tmx_matrix(tmx, "walls"), "1,2,\n3,4");
    EXPECT_EQ(PF::spilt_matrix_int(PF::key_tmx_matrix(tmx, "walls"), ",", 2, 2, 0), IntMatrix({{3, 4}, {1, 2}}));
    EXPECT_EQ(PF::key_tmx_matrix(tmx, "absent"), "");
    // A layer whose data has no closing tag counts as absent, so half a map is not read.
    EXPECT_EQ(PF::key_tmx_matrix("<layer name=\"x\"><data encoding=\"csv\">1,2", "x"), "");
    EXPECT_EQ(PF::key_tmx_matrix("<layer name=\"x\">", "x"), "");
}

TEST(PFMatrix, RandomIndices) {
    // When at least as many indices are wanted as exist, they all come back; here they are in
    // ascending order.
    EXPECT_EQ(PF::of_random_indices(3, 5), std::vector<int>({0, 1, 2}));
    EXPECT_TRUE(PF::of_random_indices(0, 2).empty());
    EXPECT_TRUE(PF::of_random_indices(4, 0).empty());
    EXPECT_TRUE(PF::of_random_indices(-1, 2).empty());

    std::srand(7);
    const std::vector<int> two = PF::of_random_indices(5, 2);
    ASSERT_EQ(two.size(), 2u);
    // Indices are drawn without repetition.
    EXPECT_NE(two[0], two[1]);
    for (int index : two) {
        EXPECT_TRUE(index >= 0 && index < 5);
    }

    const std::vector<int> all = PF::of_random_indices(6, 6);
    // Compared as a set because the order is not part of the check; a repeated index would leave
    // the set short.
    EXPECT_EQ(std::set<int>(all.begin(), all.end()), std::set<int>({0, 1, 2, 3, 4, 5}));

    // The draw is rand() modulo the pool, taken out of the pool before the next draw.
    std::srand(11);
    // Takes the expected first draw from std::rand() itself, then seeds again so that
    // of_random_indices starts at the same point. No value of a particular C library is written
    // down.
    const int first = std::rand() % 4;
    std::srand(11);
    EXPECT_EQ(PF::of_random_indices(4, 1), std::vector<int>({first}));
}

}  // namespace
