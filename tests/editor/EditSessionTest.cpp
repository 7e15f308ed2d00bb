// The editor's model, headless: every edit changes the running object and the file's text
// together and is undone and redone exactly (the text byte for byte); a refused edit changes
// nothing; saving writes the text, and a file saved without edits is the file as it was.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "editor/model/EditCommands.h"
#include "editor/model/EditSession.h"
#include "editor/model/GroundPick.h"
#include "platform/console/Console.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scenes.h"
#include "scenes/SceneFile.h"
#include "support/CaseNames.h"
#include "support/DataCopy.h"

namespace sb::editor {
namespace {

// The two entries are laid out differently, one on a single line and one spread over several, so
// the tests can see how an edit fits the text around it. Box has no "set", so setting a field on
// it has to add that member first.
constexpr const char* kScene = R"({
 "objects": [
  {"name": "Sign", "position": [0, 0, 0], "components": [{"type": "MeshRenderer", "set": {"mesh": "Box"}}]},
  {
    "template": "Crate",
    "name": "Box",
    "position": [2, 0, 0]
  }
 ]
}
)";

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Commands go through the console as typed lines, while the tests look into the one shared
// EditSession for the text, the undo depth and the dirty flag.
class EditorTest : public testing::DataCopyTest {
protected:
    void SetUp() override {
        testing::DataCopyTest::SetUp();
        RegisterEditCommands();
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before BuildSceneFile runs. "edit open" names no file, so the scene has to be built by
        // then, and the edit commands registered.
        std::ofstream(dir_ / "scenes" / "EditMe.json") << kScene;
        BuildSceneFile("EditMe");
        ASSERT_EQ(Run("edit open"), "");
    }
    void TearDown() override {
        // The session is shared and outlives the test, so without this the next test would meet it
        // still open.
        EditSession::Get().Close();
        testing::DataCopyTest::TearDown();
    }
    // "" when the line was done, else the console's answer.
    std::string Run(const std::string& line) {
        const console::Reply reply = console::Console::Get().Execute(line, host_);
        // A refusal that has no message becomes "refused", so a failed line never looks like
        // success.
        return reply.outcome == console::Outcome::Ok ? "" : reply.message.empty() ? "refused" : reply.message;
    }
    std::filesystem::path File() const { return dir_ / "scenes" / "EditMe.json"; }

    console::Host host_;
};

// A run of edits; afterwards `check` holds, and once all are undone `undone` holds again.
struct EditsCase {
    const char* name;
    std::vector<const char*> lines;
    const char* textAfter;  // a piece of the file's text once they are done
    bool (*check)();        // the running objects once they are done
    bool (*undone)();       // and once they are undone
};
SB_PRINTABLE_CASE(EditsCase)

// The object so named that is in the scene and shown, or null.
GameObject* ShownNamed(const char* name) {
    // An object that is found but switched off counts as absent, so the checks below accept a
    // deleted object whether it is hidden or destroyed.
    GameObject* object = Engine::Get().FindActiveFirst(name);
    return object && object->activeInHierarchy() ? object : nullptr;
}

bool SignAt123() { return ShownNamed("Sign")->transform().LocalPosition() == glm::vec3(1, 2, 3); }
bool SignAtOrigin() { return ShownNamed("Sign")->transform().LocalPosition() == glm::vec3(0); }
bool ExtraPlaced() {
    GameObject* extra = ShownNamed("Extra");
    // a crate falls: where it stands on the ground is its place
    return extra && extra->transform().LocalPosition().x == 4 && extra->transform().LocalPosition().z == 1;
}
bool NoExtra() { return ShownNamed("Extra") == nullptr; }
bool BoxGone() { return ShownNamed("Box") == nullptr; }
bool BoxThere() { return ShownNamed("Box") != nullptr; }
bool CopyAt5() {
    GameObject* copy = ShownNamed("Box 2");
    return copy && copy->transform().LocalPosition().x == 5;
}
bool NoCopy() { return ShownNamed("Box 2") == nullptr; }
// The angle is compared loosely, since a quaternion turned back into degrees may not give 90
// exactly.
bool SignTurned() { return ShownNamed("Sign")->transform().LocalRotation() != glm::quat(1, 0, 0, 0) && QuatToEuler(ShownNamed("Sign")->transform().LocalRotation()).y > 89; }
bool SignStraight() { return ShownNamed("Sign")->transform().LocalRotation() == glm::quat(1, 0, 0, 0); }

class EditTable : public EditorTest, public ::testing::WithParamInterface<EditsCase> {};

TEST_P(EditTable, DoneUndoneAndRedoneExactly) {
    const std::string original = EditSession::Get().Text();
    // texts[n] holds the file's text after n edits, so texts[0] is the untouched file and the undo
    // loop can compare step by step.
    std::vector<std::string> texts{original};
    for (const char* line : GetParam().lines) {
        ASSERT_EQ(Run(line), "") << line;
        // A selection adds no undo step. In MoveAnEntry the depth is 0 after the select while one
        // text is held, so nothing is added; after the set it is 1, equal to the size, and the new
        // text is kept.
        if (EditSession::Get().UndoDepth() == texts.size()) texts.push_back(EditSession::Get().Text());  // not a selection
    }
    EXPECT_NE(texts.back().find(GetParam().textAfter), std::string::npos) << texts.back();
    Frames(1);  // what an undone placing removed is gone after the frame
    EXPECT_TRUE(GetParam().check());
    EXPECT_TRUE(EditSession::Get().Dirty());

    ASSERT_EQ(EditSession::Get().UndoDepth(), texts.size() - 1);
    for (size_t i = texts.size() - 1; i > 0; --i) {
        ASSERT_EQ(Run("edit undo"), "");
        EXPECT_EQ(EditSession::Get().Text(), texts[i - 1]);
    }
    EXPECT_EQ(EditSession::Get().Text(), original);
    Frames(1);
    EXPECT_TRUE(GetParam().undone());
    // Undoing all the edits clears the flag: it tells whether there is something to save, not
    // whether an edit was ever made.
    EXPECT_FALSE(EditSession::Get().Dirty());
    // With the depth at 0 one more undo is refused, and it must leave the redo steps in place for
    // the loop below.
    EXPECT_NE(Run("edit undo"), "");

    while (EditSession::Get().RedoDepth() > 0) ASSERT_EQ(Run("edit redo"), "");
    EXPECT_EQ(EditSession::Get().Text(), texts.back());
    Frames(1);
    EXPECT_TRUE(GetParam().check());
}

// The pieces of text pin layout as well as values. PlaceATemplate's piece runs from Box's last
// lines to the list's closing bracket, so it covers the comma, the new line and the one-line form
// of the new entry; DeleteAnEntry's shows that the comma before Box goes with it.
// SetAFieldOfAnEntryWithoutSet uses BoxThere twice, because its change is looked for in the text
// alone. Placing and duplicating select the new object, so the "edit set" after them needs no
// select.
INSTANTIATE_TEST_SUITE_P(
    Edits, EditTable,
    ::testing::Values(
        EditsCase{"MoveAnEntry", {"edit select Sign", "edit set position 1,2,3"}, R"("position": [1, 2, 3])", SignAt123,
                  SignAtOrigin},
        EditsCase{"TurnAnEntry", {"edit select Sign", "edit set rotation 0,90,0"}, R"("rotation": [0, 90, 0])", SignTurned,
                  SignStraight},
        EditsCase{"SetAFieldOfAnEntryWithoutSet",
                  {"edit select Box", "edit set MeshRenderer.mesh Sphere"},
                  R"("position": [2, 0, 0], "set": {"MeshRenderer.mesh": "Sphere"})", BoxThere, BoxThere},
        EditsCase{"PlaceATemplate", {"edit place Crate 4 0 1 Extra"},
                  "    \"position\": [2, 0, 0]\n  },\n  {\"template\": \"Crate\", \"name\": \"Extra\", \"position\": [4, 0, 1]}\n ]",
                  ExtraPlaced, NoExtra},
        EditsCase{"DeleteAnEntry", {"edit delete Box"}, "\"mesh\": \"Box\"}}]}\n ]", BoxGone, BoxThere},
        EditsCase{"DuplicateAndMoveTheCopy", {"edit select Box", "edit duplicate", "edit set position 5,0,0"},
                  R"({"template": "Crate", "name": "Box 2", "position": [5, 0, 0]})", CopyAt5, NoCopy},
        EditsCase{"PlaceMoveAndDelete",
                  {"edit place Crate 0 0 9 Extra", "edit set position 4,0,1", "edit delete Box"},
                  R"("name": "Extra", "position": [4, 0, 1]})", ExtraPlaced, BoxThere}),
    testing::CaseName{});

struct RefusedCase {
    const char* name;
    const char* line;
    const char* answer;  // what the console says
};
SB_PRINTABLE_CASE(RefusedCase)

class RefusedEdit : public EditorTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedEdit, SaysWhatFailedAndChangesNothing) {
    // "edit set" works on the selection, and selecting adds no undo step, so the depth below is
    // still 0.
    ASSERT_EQ(Run("edit select Sign"), "");
    const std::string before = EditSession::Get().Text();
    EXPECT_EQ(Run(GetParam().line), GetParam().answer);
    EXPECT_EQ(EditSession::Get().Text(), before);
    EXPECT_EQ(EditSession::Get().UndoDepth(), 0u);
    EXPECT_FALSE(EditSession::Get().Dirty());
}

// Sign has a MeshRenderer and no Rigidbody, so the first two cases tell an unknown field from a
// missing component. The value 7 fails for the mesh, which is given by name, and for the position,
// which needs three numbers.
INSTANTIATE_TEST_SUITE_P(
    Edits, RefusedEdit,
    ::testing::Values(
        RefusedCase{"UnknownField", "edit set MeshRenderer.shine 3", "edit set: expected a field of a MeshRenderer, got \"MeshRenderer.shine\""},
        RefusedCase{"ComponentItLacks", "edit set Rigidbody.mass 3", "edit set: Sign has no Rigidbody"},
        RefusedCase{"ValueThatDoesNotFit", "edit set MeshRenderer.mesh 7", "edit set: expected a value that fits \"MeshRenderer.mesh\", got 7"},
        RefusedCase{"PositionNotAVector", "edit set position 7", "edit set: expected position as x,y,z"},
        RefusedCase{"UnknownTemplate", "edit place Castle 0 0 0", "edit place: expected a known template, got \"Castle\""},
        RefusedCase{"NothingToUndo", "edit undo", "edit undo: nothing to undo"},
        RefusedCase{"NothingToRedo", "edit redo", "edit redo: nothing to redo"}),
    testing::CaseName{});

TEST_F(EditorTest, ReadingsFollowTheSession) {
    EXPECT_EQ(Run("expect Editor.open == true"), "");
    ASSERT_EQ(Run("edit select Box"), "");
    EXPECT_EQ(Run("expect Editor.selection == \"Box\""), "");
    ASSERT_EQ(Run("edit set position 3,0,0"), "");
    // Selecting Box left no undo step, so the one move makes the depth 1.
    EXPECT_EQ(Run("expect Editor.undoDepth == 1"), "");
    EXPECT_EQ(Run("expect Editor.dirty == true"), "");
    ASSERT_EQ(Run("edit save"), "");
    EXPECT_EQ(Run("expect Editor.dirty == false"), "");
    ASSERT_EQ(Run("edit close"), "");
    EXPECT_EQ(Run("expect Editor.open == false"), "");
    EXPECT_EQ(Run("expect Editor.selection == \"\""), "");
}

TEST_F(EditorTest, SavingWithoutEditsLeavesTheFileAsItWas) {
    ASSERT_EQ(Run("edit save"), "");
    EXPECT_EQ(ReadFile(File()), kScene);
}

// What is saved builds again as it was edited.
TEST_F(EditorTest, ASavedFileBuildsWhatWasEdited) {
    for (const char* line : {"edit place Crate 4 0 1 Extra", "edit select Sign", "edit set position 1,2,3", "edit delete Box", "edit save"})
        ASSERT_EQ(Run(line), "") << line;
    // Read back by the scene reader and not from the session, so the file itself is tested. Two
    // entries and Extra, less Box, leave two.
    const SceneFile saved = ReadSceneFile(File().string());
    ASSERT_TRUE(saved.problems.empty()) << saved.problems.front();
    ASSERT_EQ(saved.objects.size(), 2u);
    EXPECT_EQ(saved.objects[0].name, "Sign");
    EXPECT_EQ(saved.objects[0].position, glm::vec3(1, 2, 3));
    EXPECT_EQ(saved.objects[1].name, "Extra");
    EXPECT_EQ(saved.objects[1].templateName, "Crate");
}

TEST_F(EditorTest, SaveAsWritesTheOtherFileAndEditsGoOnThere) {
    const std::filesystem::path other = dir_ / "scenes" / "Copy.json";
    ASSERT_EQ(Run("edit select Sign"), "");
    ASSERT_EQ(Run("edit set position 1,2,3"), "");
    // Quoted so that a path with spaces stays one argument.
    ASSERT_EQ(Run("edit save \"" + other.string() + "\""), "");
    EXPECT_EQ(ReadFile(File()), kScene);
    EXPECT_NE(ReadFile(other).find(R"("position": [1, 2, 3])"), std::string::npos);
    EXPECT_EQ(EditSession::Get().File(), other.string());
}

// Another scene's objects are not the file's: edits are refused, what was edited can still be saved.
TEST_F(EditorTest, AfterAnotherSceneStartsOnlySavingIsLeft) {
    ASSERT_EQ(Run("edit select Sign"), "");
    // Made before the scene changes, so there is an unsaved edit for the last step to write.
    ASSERT_EQ(Run("edit set position 1,2,3"), "");
    SceneManager::LoadScene("HighScore");
    Frames(2);
    const std::string refused =
        "another scene has started since the editor opened: save the edits (edit save) or close (edit close)";
    EXPECT_EQ(Run("edit select Sign"), "edit select: " + refused);
    // One edit is waiting to be undone, so this refusal comes from the scene change and not from
    // an empty history.
    EXPECT_EQ(Run("edit undo"), "edit undo: " + refused);
    EXPECT_EQ(Run("edit place Crate 0 0 0"), "edit place: " + refused);
    ASSERT_EQ(Run("edit save"), "");
    EXPECT_NE(ReadFile(File()).find(R"("position": [1, 2, 3])"), std::string::npos);
}

// The keys move and turn the selection a grid step at a time, each press one edit.
TEST_F(EditorTest, KeysMoveAndTurnOnTheGrid) {
    ASSERT_EQ(Run("edit select Sign"), "");
    ASSERT_EQ(Run("edit set position 0.3,0,0"), "");
    // 0.3 + 1 = 1.3, and the nearest multiple of 0.5 is 1.5; a move that did not snap would leave
    // 1.3.
    ASSERT_EQ(EditSession::Get().MoveBy({1, 0, 0}, 0.5f), "");
    EXPECT_EQ(ShownNamed("Sign")->transform().LocalPosition(), glm::vec3(1.5f, 0, 0));
    // 100 / 45 is about 2.2, which rounds to 2 steps of 45 degrees, so the turn ends at 90.
    ASSERT_EQ(EditSession::Get().TurnBy(100, 45), "");
    EXPECT_NEAR(QuatToEuler(ShownNamed("Sign")->transform().LocalRotation()).y, 90, 0.01);
    EXPECT_EQ(EditSession::Get().UndoDepth(), 3u);
    EXPECT_NE(EditSession::Get().Text().find(R"("rotation": [0, 90, 0])"), std::string::npos) << EditSession::Get().Text();
}

struct GroundCase {
    const char* name;
    glm::vec3 origin, direction;
    std::optional<glm::vec3> point;
};
SB_PRINTABLE_CASE(GroundCase)

class GroundPicking : public ::testing::TestWithParam<GroundCase> {};

TEST_P(GroundPicking, MeetsTheGroundWhereTheRayDoes) {
    const std::optional<glm::vec3> point = GroundPoint(GetParam().origin, GetParam().direction);
    ASSERT_EQ(point.has_value(), GetParam().point.has_value());
    if (point) {
        EXPECT_EQ(*point, *GetParam().point);
    }
}

// The ground is the plane y = 0, met at t = -origin.y / direction.y when t is not negative.
// Slanting has t = 10, which carries z to 10, and FromBelow has t = 2. Upwards would need t = -10,
// behind the origin, and Level has no y in its direction, so neither gives a point.
INSTANTIATE_TEST_SUITE_P(
    Ray, GroundPicking,
    ::testing::Values(GroundCase{"StraightDown", {3, 10, 4}, {0, -1, 0}, glm::vec3(3, 0, 4)},
                      GroundCase{"Slanting", {0, 10, 0}, {0, -1, 1}, glm::vec3(0, 0, 10)},
                      GroundCase{"Level", {0, 10, 0}, {1, 0, 0}, std::nullopt},
                      GroundCase{"Upwards", {0, 10, 0}, {0, 1, 0}, std::nullopt},
                      GroundCase{"FromBelow", {0, -2, 0}, {0, 1, 0}, glm::vec3(0, 0, 0)}),
    testing::CaseName{});

TEST(Snapping, HoldsToTheGridOrLeavesAsItIsWithoutOne) {
    // 1.2 / 0.5 = 2.4 rounds to 2, giving 1; -0.8 / 0.5 = -1.6 rounds to -2, giving -1. The step
    // of 0 and the angle step of -1 below leave their values alone.
    EXPECT_EQ(Snapped({1.2f, 0, -0.8f}, 0.5f), glm::vec3(1, 0, -1));
    EXPECT_EQ(Snapped({1.2f, 0, -0.8f}, 0), glm::vec3(1.2f, 0, -0.8f));
    EXPECT_FLOAT_EQ(SnappedAngle(100, 45), 90);
    EXPECT_FLOAT_EQ(SnappedAngle(100, -1), 100);
}

}  // namespace
}  // namespace sb::editor
