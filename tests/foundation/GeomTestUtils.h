#pragma once
// Predicates shared by the geometry tests.

#include <gtest/gtest.h>

#include <cmath>

#include "foundation/Zu_types.h"

// Both coordinates within tol of the expected point.
inline ::testing::AssertionResult PointNear(const cPoint2D& actual, const cPoint2D& expected,
                                            double tol = 1e-12) {
  if (std::fabs(actual.x - expected.x) <= tol && std::fabs(actual.y - expected.y) <= tol)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ") is not within "
                                       << tol << " of (" << expected.x << ", " << expected.y << ")";
}
