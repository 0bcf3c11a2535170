/*
 * Both hooks make the same reset, so overriding fixtures must call them.
 */
#include "tests/support/EngineTest.h"

#include "engine/TestDriver.h"

void EngineTest::SetUp() {
    engine::TestDriver::reset();
}

void EngineTest::TearDown() {
    engine::TestDriver::reset();
}
