/*
 * Gives each test its own writable directory, clock and manager, and takes them down in reverse.
 * The order matters: the engine is reset first, and the directory and clock are in place before
 * the manager is recreated. startManager is a separate step, so a test can write save files before
 * of_init runs.
 */
#include "tests/support/ManagerTest.h"

#include "common/PF.h"
#include "engine/TestDriver.h"
#include "manager/TovelManager.h"

#include <fstream>

void ManagerTest::SetUp() {
    EngineTest::SetUp();
    writable = std::make_unique<TempWritablePath>();
    engine::TestDriver::setClock(kClock);
    TovelManager::of_recreate();
}

void ManagerTest::TearDown() {
    // Nothing of this test's level or files reaches the next one.
    TovelManager::of_recreate();
    pub_c_string_temp_pie2_targets.clear();
    writable.reset();
    EngineTest::TearDown();
}

void ManagerTest::startManager(float width, float height) {
    engine::TestDriver::setVisibleSize({width, height});
    g->of_init();
}

void ManagerTest::save(const std::string& key, const std::string& text) {
    PF::write_string(key, text);
}

std::string ManagerTest::writeFile(const std::string& name, const std::string& text) const {
    const std::string path = writable->path() + name;
    // The temporary stream closes at the end of this statement, so the file is complete before its
    // path is returned.
    std::ofstream(path, std::ios::binary) << text;
    return path;
}
