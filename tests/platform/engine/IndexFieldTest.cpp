// Index fields written through the registry (the console, level files) refuse an index
// past what they index, with a warning, and keep their value.
#include <algorithm>

#include "platform/engine/TypeRegistry.h"
#include "support/CaseNames.h"
#include "support/EngineFixture.h"

namespace sb {
namespace {

struct IndexCase {
    const char* name;
    // The type and field are looked up by these strings, and the expected log line is built from
    // them as well.
    const char* type;
    const char* field;
    int accepted;  // an index the fresh component has
    int refused;
};
SB_PRINTABLE_CASE(IndexCase)

class IndexFieldWrite : public testing::GameTest, public ::testing::WithParamInterface<IndexCase> {};

TEST_P(IndexFieldWrite, AnIndexPastTheRangeIsRefusedWithALine) {
    const IndexCase& c = GetParam();
    const TypeInfo* type = TypeRegistry::Find(c.type);
    ASSERT_NE(type, nullptr);
    // The object has to be called Holder, since the expected message names it.
    Behaviour* component = Make("Holder").AddComponent(*type);
    ASSERT_NE(component, nullptr);
    const FieldInfo* field = type->FindField(c.field);
    ASSERT_NE(field, nullptr);

    // The accepted index is written first, so that the value read back after two refused writes
    // shows they left it alone.
    EXPECT_TRUE(field->set(*component, Value(c.accepted)));
    EXPECT_FALSE(field->set(*component, Value(c.refused)));
    EXPECT_FALSE(field->set(*component, Value(-1)));
    EXPECT_EQ(field->get(*component).AsInt(), c.accepted);
    // Only the start of the message is built, such as "WaveSpawner.waveIndex 1 refused: Holder
    // has"; the wording after it is not compared.
    const std::string line = std::string(c.type) + "." + c.field + " " + std::to_string(c.refused) + " refused: Holder has";
    const auto& logged = Debug::Captured();
    // rfind with position 0 can match only at the start, so this is a prefix test.
    EXPECT_TRUE(std::any_of(logged.begin(), logged.end(), [&](const std::string& l) { return l.rfind(line, 0) == 0; }))
        << line;
}

// In each row the refused index is the accepted one plus 1, such as 4 and 5, which pins the exact
// edge of the range.
INSTANTIATE_TEST_SUITE_P(Fields, IndexFieldWrite,
                         ::testing::Values(IndexCase{"Creature", "BoatSelectionPageHandler", "countBoat", 4, 5},
                                           IndexCase{"Wave", "WaveSpawner", "waveIndex", 0, 1},
                                           IndexCase{"Waypoint", "EnemyMovement", "wavepointIndex", 0, 1},
                                           IndexCase{"PathPoint", "MoveOnEditorPath", "CurretWayPointID", 0, 1}),
                         testing::CaseName{});

}  // namespace
}  // namespace sb
