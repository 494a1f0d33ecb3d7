#pragma once
// Golden-image checks for rendered frames. A frame is compared with the PNG of the same name in
// tests/data/gpu/ channel by channel within a tolerance. When it differs, the actual frame, the
// expected one and a diff (differences amplified, pixels beyond the tolerance in red) are
// written to the output folder ($MT_TEST_OUTPUT_DIR, or mt-gpu-goldens under the system's
// temporary folder) and the failure names them.
//
// MT_UPDATE_GOLDENS=1 writes the frames as the new goldens instead of comparing.

#include "platform/native/BitmapData.h"

#include <gtest/gtest.h>

#include <string>

namespace gpu::testkit {

::testing::AssertionResult matchesGolden(const native::BitmapData& actual, const std::string& name,
                                         int tolerance = 2);

} // namespace gpu::testkit
