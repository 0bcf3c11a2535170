#pragma once
// A test fixture whose engine starts fresh and is left fresh: all global engine state is reset before and
// after each test (see `engine::TestDriver::reset`).

#include <gtest/gtest.h>

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};
