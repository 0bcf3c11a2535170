#pragma once
// Fixture of the game manager's tests: a fresh engine, a fresh writable directory, the clock at a fixed
// time and a fresh game manager over the repository's assets (or a test's own asset root).

#include "tests/support/EngineTest.h"
#include "tests/support/TempWritablePath.h"

#include <memory>
#include <string>

class ManagerTest : public EngineTest {
protected:
    // The clock during a test: a day in 2023, in seconds since the epoch.
    static constexpr double kClock = 1700000000;

    void SetUp() override;
    void TearDown() override;

    // Runs the manager's start-up on a visible size.
    static void startManager(float width = 1080, float height = 1920);
    // Writes a save file into the writable directory.
    static void save(const std::string& key, const std::string& text);
    // Writes a file into the writable directory and answers its absolute path (for level files that
    // the asset tree does not have).
    std::string writeFile(const std::string& name, const std::string& text) const;

    std::unique_ptr<TempWritablePath> writable;
};
