// The test program starts as the game does, with every layer's registrations, so the
// tests see the types, templates (read from the data folder) and scenes the game knows (and the registry walks list
// them all); a test registers its own stand-ins where it uses them.
#include <gtest/gtest.h>

#include "app/Registration.h"

int main(int argc, char** argv) {
    sb::RegisterLayers();
    sb::RegisterContent();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
