#include "engine/PlistValue.h"

#include <gtest/gtest.h>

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
    EXPECT_FLOAT_EQ(root["inner"]["x"].asFloat(), 1.5f);
    EXPECT_TRUE(root["absent"].isNone());
    EXPECT_EQ(root.find("absent"), nullptr);
}

TEST(PlistValue, TextThatIsNoPropertyListReadsAsNone) {
    EXPECT_TRUE(PlistValue::parse("").isNone());
    EXPECT_TRUE(PlistValue::parse("<html></html>").isNone());
    EXPECT_TRUE(PlistValue::parse("<plist><dict>").isNone());
    EXPECT_TRUE(PlistValue::readFile("no/such.plist").isNone());
}

}  // namespace
