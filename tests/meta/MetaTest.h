#pragma once
// Fixture of the meta-game tests: a fresh engine and a fresh writable directory, with fake Java methods of
// the plug-in class for the dates and the analytics hand-off.

#include "engine/JniHelper.h"
#include "platform/JavaPlugin.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempWritablePath.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class MetaTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        writable = std::make_unique<TempWritablePath>();
    }
    void TearDown() override {
        writable.reset();
        EngineTest::TearDown();
    }

    static void fakeLong(const std::string& method, std::int64_t answer) {
        engine::JniHelper::instance().registerStaticMethod(platform::kVornePubClassPath, method, "()J",
                                                           [answer](const engine::JniArguments&) { return answer; });
    }
    static void fakeText(const std::string& method, const std::string& answer) {
        engine::JniHelper::instance().registerStaticMethod(
            platform::kVornePubClassPath, method, "()Ljava/lang/String;",
            [answer](const engine::JniArguments&) { return answer; });
    }
    // Keeps every event text handed to the Java side in `events`.
    void catchEvents() {
        engine::JniHelper::instance().registerStaticMethod(
            platform::kVornePubClassPath, "of_satcic_dakto_track", "(Ljava/lang/String;)V",
            [this](const engine::JniArguments& arguments) {
                events.push_back(engine::JniHelper::textArgument(arguments, 0));
                return engine::JniValue{std::int64_t{0}};
            });
    }

    std::unique_ptr<TempWritablePath> writable;
    std::vector<std::string> events;
};
