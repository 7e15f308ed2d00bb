// The game's content registered once for every test, as the program does at start-up:
// the object templates from the template files and the console word `reload`.
#include <gtest/gtest.h>

#include "scenes/ContentReload.h"
#include "scenes/TemplateFiles.h"

namespace {

class GameContent : public ::testing::Environment {
public:
    void SetUp() override {
        sb::TemplateFiles::RegisterAll();
        sb::ContentReload::RegisterCommand();
    }
};

[[maybe_unused]] ::testing::Environment* const kGameContent = ::testing::AddGlobalTestEnvironment(new GameContent);

}  // namespace
