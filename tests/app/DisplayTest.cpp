/*
 * Checks the two decisions about running without a window, using made-up settings instead of the
 * machine's own. The last entry in each set is the driver the person chose.
 */
#include "app/Display.h"

#include <gtest/gtest.h>

namespace sb {
namespace {

TEST(Display, NoDisplayNamedAndNoDriverChosenMeansHeadless) {
    EXPECT_TRUE(NoDisplay({"", "", ""}));
    EXPECT_FALSE(NoDisplay({":0", "", ""}));
    EXPECT_FALSE(NoDisplay({"", "wayland-0", ""}));
    EXPECT_FALSE(NoDisplay({"", "", "kmsdrm"}));  // the person chose a driver: try it
}

TEST(Display, DriversThatShowNothingCountOnlyWhenAskedFor) {
    EXPECT_TRUE(InvisibleDriver("offscreen", {":0", "", ""}));
    EXPECT_TRUE(InvisibleDriver("dummy", {"", "", ""}));
    // The same driver as in the first check, but chosen on purpose, so it is accepted.
    EXPECT_FALSE(InvisibleDriver("offscreen", {"", "", "offscreen"}));
    EXPECT_FALSE(InvisibleDriver("x11", {":0", "", ""}));
    EXPECT_FALSE(InvisibleDriver("wayland", {"", "wayland-0", ""}));
}

}  // namespace
}  // namespace sb
