#include "common/PF.h"

#include "tests/support/TempWritablePath.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

namespace {

using Strings = std::vector<std::string>;

TEST(PFTagText, CreateKeyWritesOneRecord) {
    EXPECT_EQ(PF::create_key("x", 5), "[x]5[x]\r\n");
    EXPECT_EQ(PF::create_key("x", 2.5f), "[x]2.5[x]\r\n");
    EXPECT_EQ(PF::create_key("x", "true"), "[x]true[x]\r\n");
    EXPECT_EQ(PF::create_key("big", std::int64_t{-9000000000}), "[big]-9000000000[big]\r\n");
    EXPECT_EQ(PF::create_key("s", std::string("a\nb")), "[s]a\nb[s]\r\n");
}

TEST(PFTagText, ToStringFormats) {
    EXPECT_EQ(PF::tostring(-5), "-5");
    EXPECT_EQ(PF::tostring(std::uint64_t{18446744073709551615ull}), "18446744073709551615");
    EXPECT_EQ(PF::tostring(true), "1");
    EXPECT_EQ(PF::tostring(false), "0");
    EXPECT_EQ(PF::tostring(1.5f), "1.5");
    EXPECT_EQ(PF::tostring(100.0f), "100");
    EXPECT_EQ(PF::tostring(0.1f), "0.1");
    EXPECT_EQ(PF::tostring(1234567.0f), "1.23457e+06");
    EXPECT_EQ(PF::tostring(0.00001f), "1e-05");
}

struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    std::string do_grouping() const override { return "\3"; }
};

TEST(PFTagText, FloatsUseADotWhateverTheProcessLocale) {
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    EXPECT_EQ(PF::tostring(2.5f), "2.5");
    EXPECT_EQ(PF::tostring(1234567), "1234567");
    std::locale::global(previous);
}

TEST(PFTagText, KeyFollowsTheReadingRule) {
    struct Case {
        std::string text;
        std::string key;
        std::string value;
    };
    const Case cases[] = {
        {PF::create_key("a", 1) + PF::create_key("b", 2), "a", "1"},
        {PF::create_key("a", 1) + PF::create_key("b", 2), "b", "2"},
        {PF::create_key("a", 1) + PF::create_key("b", 2), "c", ""},
        {"[a]1[a][a]2[a]", "a", "1"},
        {"[a]1", "a", ""},
        {"[a] 1\n[a]", "a", " 1\n"},
        {"[a][a]", "a", ""},
        {"junk[k]v[k]more junk", "k", "v"},
        {"[A]1[A]", "a", ""},
        {"[a][b]x[b][a]", "a", "[b]x[b]"},
        {"[a]1[a]", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PF::key(c.text, c.key), c.value) << c.text << " / " << c.key;
    }
    EXPECT_EQ(PF::key_format("[a] 1\n[a]", "a"), "1");
}

TEST(PFTagText, DecimalsReadTheLeadingNumberAndClampAtTheEnds) {
    struct Case {
        std::string text;
        std::int64_t value;
    };
    const Case cases[] = {
        {"42", 42},
        {" -7\r\n", -7},
        {"12abc", 12},
        {"abc", 0},
        {"", 0},
        {"99999999999999999999", INT64_MAX},
        {"-99999999999999999999", INT64_MIN},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PF::decimal(c.text), c.value) << c.text;
    }
    EXPECT_EQ(PF::key_decimal(PF::create_key("n", 5) + PF::create_key("m", "x"), "n"), 5);
    EXPECT_EQ(PF::key_decimal(PF::create_key("m", "x"), "n"), 0);
}

TEST(PFText, FormatStringCleansHandLaidValues) {
    struct Case {
        std::string in;
        std::string out;
    };
    const Case cases[] = {
        {"\n 1, 2\r\n\n3 ", "1,2\n3"},
        {"\t1\t", "1"},
        {"\n\n\n", ""},
        {"\n", ""},
        {"a\n\n\n\nb\n", "a\nb"},
        {" \r\n 7 \r\n \r\n", "7"},
        {"", ""},
    };
    for (const Case& c : cases) {
        std::string text = c.in;
        PF::format_string(text);
        EXPECT_EQ(text, c.out) << '"' << c.in << '"';
    }
}

TEST(PFText, ReplaceAllDoesNotSearchReplacementsAgain) {
    std::string text = "aaa";
    PF::replaceall(text, "a", "aa");
    EXPECT_EQ(text, "aaaaaa");
    text = "a--b--c";
    PF::replaceall(text, "--", "");
    EXPECT_EQ(text, "abc");
    text = "abc";
    PF::replaceall(text, "", "x");
    EXPECT_EQ(text, "abc");
}

TEST(PFText, SpiltKeepsEmptyPieces) {
    struct Case {
        std::string text;
        std::string separator;
        Strings pieces;
    };
    const Case cases[] = {
        {"1,2,,3", ",", {"1", "2", "", "3"}},
        {"a,b,", ",", {"a", "b", ""}},
        {",a", ",", {"", "a"}},
        {"", ",", {""}},
        {"abc", ",", {"abc"}},
        {"abc", "", {"a", "b", "c"}},
        {"", "", {}},
        {"x+:::::+y", "+:::::+", {"x", "y"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PF::spilt(c.text, c.separator), c.pieces) << c.text;
    }
}

TEST(PFSaveFiles, RoundTripAndMissingFiles) {
    TempWritablePath dir;
    EXPECT_EQ(PF::read_string("never_written"), "");
    PF::write_string("empty", "");
    EXPECT_TRUE(std::filesystem::exists(dir.path() + "empty"));
    EXPECT_EQ(PF::read_string("empty"), "");

    const std::string content = PF::create_key("coins", 120) + PF::create_key("name", "a b\nc");
    PF::write_string("items", content);
    EXPECT_EQ(PF::read_string("items"), content);
    PF::write_string("items", "short");
    EXPECT_EQ(PF::read_string("items"), "short");
    EXPECT_FALSE(std::filesystem::exists(dir.path() + "items.tmp"));
}

TEST(PFSaveFiles, WritesStopAtTheFirstNulByte) {
    TempWritablePath dir;
    PF::write_string("nul", std::string("ab\0cd", 5));
    EXPECT_EQ(PF::read_string("nul"), "ab");
}

TEST(PFSaveFiles, SecondFormJoinsDirectoryAndName) {
    TempWritablePath dir;
    PF::write_string(dir.path() + "", "one", "1");
    std::string without_slash = dir.path();
    without_slash.pop_back();
    PF::write_string(without_slash, "two", "2");
    PF::write_string("", "three", "3");
    EXPECT_EQ(PF::read_string("one"), "1");
    EXPECT_EQ(PF::read_string("two"), "2");
    EXPECT_FALSE(std::filesystem::exists("three"));
}

TEST(PFSaveFiles, FailedReplacementKeepsTheOldContent) {
    TempWritablePath dir;
    PF::write_string("items", "[coins]500[coins]");
    std::filesystem::create_directory(dir.path() + "items.tmp");
    PF::write_string("items", "[coins]0[coins]");
    EXPECT_EQ(PF::read_string("items"), "[coins]500[coins]");
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() + "items.tmp"));
}

TEST(PFSaveFiles, MissingDirectoryWritesNothing) {
    TempWritablePath dir;
    PF::write_string(dir.path() + "absent/", "file", "x");
    EXPECT_FALSE(std::filesystem::exists(dir.path() + "absent"));
}

}  // namespace
