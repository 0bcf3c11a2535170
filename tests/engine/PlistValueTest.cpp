/*
 * Checks the property list reader on text held in the tests: every value kind, number conversion
 * at the edges of int, and input that is not a property list. Bad input is reported by a none
 * value, so callers test isNone().
 */
#include "engine/PlistValue.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

using engine::PlistValue;

TEST(PlistValue, ReadsDictionariesInFileOrderWithEveryValueKind) {
    const PlistValue root = PlistValue::parse(
        "<?xml version=\"1.0\"?><!DOCTYPE plist><plist version=\"1.0\"><dict>"
        "<key>name</key><string>coin</string><key>count</key><integer>12</integer>"
        "<key>speed</key><real>-2.5</real><key>on</key><true/><key>off</key><false/>"
        "<key>list</key><array><string>a</string><integer>2</integer></array>"
        "<key>inner</key><dict><key>x</key><string>1.5</string></dict></dict></plist>");
    ASSERT_TRUE(root.isDictionary());
    // Only the top-level keys count: x belongs to the inner dictionary.
    ASSERT_EQ(root.size(), 7u);
    EXPECT_EQ(root.keyAt(0), "name");
    EXPECT_EQ(root.keyAt(6), "inner");
    EXPECT_EQ(root["name"].asString(), "coin");
    EXPECT_EQ(root["count"].asInt(), 12);
    EXPECT_DOUBLE_EQ(root["speed"].asDouble(), -2.5);
    EXPECT_TRUE(root["on"].asBool());
    EXPECT_FALSE(root["off"].asBool());
    EXPECT_EQ(root["list"].size(), 2u);
    EXPECT_EQ(root["list"].at(1).asInt(), 2);
    // The value is stored as a string and converted on reading, so numbers may be written as
    // strings.
    EXPECT_FLOAT_EQ(root["inner"]["x"].asFloat(), 1.5f);
    // The two lookups report an absent key differently: the operator gives a none value that can
    // be queried further, find gives a null pointer.
    EXPECT_TRUE(root["absent"].isNone());
    EXPECT_EQ(root.find("absent"), nullptr);
}

TEST(PlistValue, NumbersBeyondTheIntRangeClampToItsEnds) {
    struct Case {
        const char* element;
        int value;
    };
    // In C++, converting an out-of-range double to int is undefined, so the clamp has to come
    // before the conversion. Fractions are cut towards zero, so -7.9 gives -7 and not -8, and nan,
    // which has no nearest end, gives 0.
    const Case cases[] = {
        {"<real>1e30</real>", INT_MAX},
        {"<real>-1e30</real>", INT_MIN},
        {"<real>inf</real>", INT_MAX},
        {"<real>-inf</real>", INT_MIN},
        {"<real>nan</real>", 0},
        {"<string>1e30</string>", INT_MAX},
        {"<integer>9223372036854775807</integer>", INT_MAX},
        {"<real>2147483647.9</real>", INT_MAX},
        {"<real>-2147483648.9</real>", INT_MIN},
        {"<real>-7.9</real>", -7},
    };
    for (const Case& c : cases) {
        const std::string text = std::string("<plist><dict><key>v</key>") + c.element + "</dict></plist>";
        const PlistValue root = PlistValue::parse(text);
        EXPECT_EQ(root["v"].asInt(), c.value) << c.element;
    }
}

TEST(PlistValue, TextThatIsNoPropertyListReadsAsNone) {
    EXPECT_TRUE(PlistValue::parse("").isNone());
    EXPECT_TRUE(PlistValue::parse("<html></html>").isNone());
    // A list that breaks off gives none as a whole, not the part read so far.
    EXPECT_TRUE(PlistValue::parse("<plist><dict>").isNone());
    EXPECT_TRUE(PlistValue::readFile("no/such.plist").isNone());
}

}  // namespace
