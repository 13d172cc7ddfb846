#pragma once

#include "TestSupport.h"

#include <QApplication>
#include <gtest/gtest.h>

// Cases for a screen of scale 2. They run in test entries of their own with QT_SCALE_FACTOR=2
// (which fail when a case skips); in the suite's ordinary run, at scale 1, they skip.
class DoubleScaleFixture : public ::testing::Test {
protected:
    void SetUp() override {
        if (qApp->devicePixelRatio() == 2.0)
            return;
        ASSERT_NE(qEnvironmentVariable("QT_SCALE_FACTOR"), "2")
            << "QT_SCALE_FACTOR=2 gave a ratio of " << qApp->devicePixelRatio();
        GTEST_SKIP() << "needs a screen of scale 2 (QT_SCALE_FACTOR=2)";
    }
    void TearDown() override { testsupport::DeleteAllTopLevelWidgets(); }
};
