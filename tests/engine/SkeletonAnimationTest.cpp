#include "engine/SkeletonAnimation.h"

#include "engine/MissingAssets.h"
#include "engine/SkeletonDataCache.h"
#include "engine/TestDriver.h"

#include "tests/support/EngineSceneTest.h"
#include "tests/support/TempAssetRoot.h"

#include <string>
#include <vector>

namespace {

using namespace engine;

const char* const kGirl = R"({
  "skins": ["default", "summer"],
  "animations": {
    "smiling": {"duration": 0.5},
    "clapping": {"duration": 0.25},
    "standby": {"duration": 1.0}
  }
})";

class SkeletonAnimationTest : public EngineSceneTest {
protected:
    void SetUp() override {
        EngineSceneTest::SetUp();
        assets.write("spine/girl.skel", kGirl);
    }

    // A girl in the scene, playing nothing yet.
    SkeletonAnimation* girl() {
        SkeletonAnimation* skeleton = SkeletonAnimation::createWithFile("spine/girl.skel", "spine/girl.atlas");
        node->addChild(skeleton);
        return skeleton;
    }

    TempAssetRoot assets;
};

// What plays after each step of 1/60 s.
std::string playing(const SkeletonAnimation* skeleton) {
    return skeleton->getCurrentAnimation() + (skeleton->isCurrentComplete() ? " (complete)" : "");
}

TEST_F(SkeletonAnimationTest, QueuedAnimationsFollowAtTheDurationOfTheOneBefore) {
    struct Moment {
        int frame;
        const char* expected;
        double time;  // seconds into the current animation
    };
    SkeletonAnimation* skeleton = girl();
    ASSERT_TRUE(skeleton->setAnimation("smiling", false));
    ASSERT_TRUE(skeleton->addAnimation("clapping", false));
    ASSERT_TRUE(skeleton->addAnimation("clapping", false));
    ASSERT_TRUE(skeleton->addAnimation("standby", true));
    EXPECT_EQ(skeleton->getQueuedCount(), 3u);
    const Moment moments[] = {
        {29, "smiling", 29 / 60.0},  {30, "clapping", 0},      {44, "clapping", 14 / 60.0},
        {45, "clapping", 0},         {59, "clapping", 14 / 60.0}, {60, "standby", 0},
        {150, "standby", 1.5},       {600, "standby", 9.0},
    };
    int frame = 0;
    for (const Moment& m : moments) {
        TestDriver::stepFrames(m.frame - frame);
        frame = m.frame;
        EXPECT_EQ(playing(skeleton), m.expected) << "frame " << m.frame;
        EXPECT_NEAR(skeleton->getCurrentTime(), m.time, 1e-5) << "frame " << m.frame;
    }
    EXPECT_TRUE(skeleton->isCurrentLooping());
    EXPECT_EQ(skeleton->getQueuedCount(), 0u);
}

TEST_F(SkeletonAnimationTest, OnceAnimationsHoldTheirEndAndQueuesWaitForTheRoundOfALoop) {
    SkeletonAnimation* skeleton = girl();
    skeleton->setAnimation("smiling", false);
    TestDriver::advance(2);
    EXPECT_EQ(playing(skeleton), "smiling (complete)");
    skeleton->addAnimation("clapping", false);  // the once one is over: it follows at once
    TestDriver::step();
    EXPECT_EQ(playing(skeleton), "clapping");

    skeleton->setAnimation("standby", true);
    EXPECT_EQ(skeleton->getCurrentTime(), 0);
    TestDriver::stepFrames(90);                // 1.5 rounds of the loop
    skeleton->addAnimation("smiling", false);  // waits for the end of the second round
    TestDriver::stepFrames(29);
    EXPECT_EQ(playing(skeleton), "standby");
    TestDriver::step();
    EXPECT_EQ(playing(skeleton), "smiling");

    // Setting replaces the current one and drops the queue.
    skeleton->addAnimation("standby", true);
    skeleton->setAnimation("clapping", true);
    EXPECT_EQ(skeleton->getQueuedCount(), 0u);
    TestDriver::advance(3);
    EXPECT_EQ(playing(skeleton), "clapping");
}

TEST_F(SkeletonAnimationTest, QueueingOnAnEmptyTrackStartsAtOnceOrAfterAPositiveDelay) {
    SkeletonAnimation* first = girl();
    first->addAnimation("standby", true);
    EXPECT_EQ(first->getCurrentAnimation(), "standby");

    SkeletonAnimation* second = girl();
    TestDriver::advance(1);
    second->addAnimation("smiling", false, 0.5f);
    TestDriver::stepFrames(29);
    EXPECT_EQ(second->getCurrentAnimation(), "");
    TestDriver::step();
    EXPECT_EQ(second->getCurrentAnimation(), "smiling");

    second->clearTracks();
    EXPECT_EQ(second->getCurrentAnimation(), "");
}

TEST_F(SkeletonAnimationTest, UnknownNamesAreRefusedAndSkinsAreKept) {
    SkeletonAnimation* skeleton = girl();
    EXPECT_EQ(skeleton->getSkin(), "default");
    EXPECT_TRUE(skeleton->setSkin("summer"));
    EXPECT_FALSE(skeleton->setSkin("winter"));
    EXPECT_EQ(skeleton->getSkin(), "summer");

    skeleton->setAnimation("standby", true);
    EXPECT_FALSE(skeleton->setAnimation("dancing", false));
    EXPECT_FALSE(skeleton->addAnimation("dancing", false));
    EXPECT_EQ(skeleton->getCurrentAnimation(), "standby");
    EXPECT_EQ(skeleton->getQueuedCount(), 0u);
}

TEST_F(SkeletonAnimationTest, DataIsReadOnceAndSharedByEveryNode) {
    SkeletonAnimation* a = girl();
    SkeletonAnimation* b = SkeletonAnimation::createWithData(SkeletonDataCache::instance().getData("spine/girl.skel"));
    EXPECT_EQ(a->getData(), b->getData());
    EXPECT_EQ(SkeletonDataCache::instance().size(), 1u);
    // Changing the file later changes nothing: the data was read for the rest of the run.
    assets.write("spine/girl.skel", R"({"animations": {}})");
    EXPECT_TRUE(SkeletonAnimation::createWithFile("spine/girl.skel", "")->getData()->hasAnimation("smiling"));
    EXPECT_FLOAT_EQ(a->getData()->getAnimationDuration("clapping"), 0.25f);
    EXPECT_EQ(a->getData()->getAnimationNames(), (std::vector<std::string>{"clapping", "smiling", "standby"}));
}

TEST_F(SkeletonAnimationTest, AMissingOrUnreadableFileGivesOneSecondAnimationsOfAnyName) {
    assets.write("spine/broken.json", R"({"animations": {"idle": 2}})");
    for (const char* file : {"spine/none.skel", "spine/broken.json"}) {
        SkeletonAnimation* skeleton = SkeletonAnimation::createWithFile(file, "x.atlas", 0.5f);
        node->addChild(skeleton);
        EXPECT_TRUE(skeleton->getData()->isMissing()) << file;
        EXPECT_TRUE(MissingAssets::instance().contains(file)) << file;
        EXPECT_FLOAT_EQ(skeleton->getDataScale(), 0.5f);
        EXPECT_TRUE(skeleton->setSkin("bomb3"));
        EXPECT_TRUE(skeleton->setAnimation("act_open", false));
        EXPECT_TRUE(skeleton->addAnimation("act_normal", true));
        TestDriver::stepFrames(59);
        EXPECT_EQ(skeleton->getCurrentAnimation(), "act_open") << file;
        TestDriver::step();
        EXPECT_EQ(skeleton->getCurrentAnimation(), "act_normal") << file;
    }
    EXPECT_TRUE(SkeletonAnimation::createWithData(nullptr)->getData()->isMissing());
}

TEST_F(SkeletonAnimationTest, APausedOrDetachedSkeletonDoesNotAdvance) {
    SkeletonAnimation* skeleton = girl();
    skeleton->setAnimation("smiling", false);
    skeleton->addAnimation("standby", true);
    skeleton->pause();
    TestDriver::advance(1);
    EXPECT_EQ(skeleton->getCurrentTime(), 0);
    skeleton->resume();
    TestDriver::stepFrames(30);
    EXPECT_EQ(skeleton->getCurrentAnimation(), "standby");

    RefPtr<SkeletonAnimation> kept(skeleton);
    const double before = skeleton->getCurrentTime();
    skeleton->removeFromParentAndCleanup(false);
    TestDriver::advance(1);
    EXPECT_EQ(skeleton->getCurrentTime(), before);
    node->addChild(skeleton);
    skeleton->setOpacity(180);
    TestDriver::advance(0.5);
    EXPECT_NEAR(skeleton->getCurrentTime(), before + 0.5, 1e-5);
    EXPECT_EQ(skeleton->getOpacity(), 180);
}

}  // namespace
