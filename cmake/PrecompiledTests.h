// The headers of the test suites: the toolkit's, its test library and GoogleTest.
#pragma once

#include "PrecompiledQt.h"

#include <QTest>
#include <gtest/gtest.h>
