// A field holding a list of plain records, bound by naming the field: it takes a list of
// records whose keys are exactly the record's members, reads back as one, and says which
// record and key it refused, keeping its value.
#include <glm/vec4.hpp>

#include "platform/engine/Binding.h"
#include "support/CaseNames.h"
#include "support/EngineFixture.h"

namespace sb {
namespace {

struct ColourStop {
    using Self = ColourStop;
    float time = 0;
    glm::vec4 color{0};

    // The order of binding shows outside: refusal messages list the keys as "time, color", and a
    // list read back prints them in that order.
    static void Bind(RecordFields<ColourStop>& r) { r.SB_FIELD(time).SB_FIELD(color); }
};

class GradientProbe : public Behaviour {
    SB_TYPE(GradientProbe, Behaviour)
public:
    // The single default stop at 0.5 marks an untouched field: lists that are taken leave 2 or 0
    // stops, refused ones leave this one.
    std::vector<ColourStop> stops{{0.5f, {1, 1, 1, 1}}};

    static void Bind(TypeBuilder<GradientProbe>& t) { t.SB_FIELD(stops); }
};

SB_REGISTER(GradientProbe)

Value Stop(Value time, Value colour) {
    Value::Record r;
    // Both arguments are plain Values, so a case can put a misfit under either key, such as "soon"
    // for the time.
    r.With("time", std::move(time)).With("color", std::move(colour));
    return Value(std::move(r));
}
// Objects at namespace scope in one file are initialised in the order they are defined, so these
// two must stay above kCases, which uses them.
const Value kRed = Value::List{1, 0, 0, 1};
const Value kBlue = Value::List{0, 0, 1, 1};

struct ListCase {
    const char* name;
    Value written;
    size_t stopsAfter;  // 1: refused, the default stop kept
    // Zero-based index of the refused record, or -1 when the value as a whole is at fault. It is
    // compared only for refused values.
    int faultyItem;
    const char* complaint;  // "" when the list is taken
};
SB_PRINTABLE_CASE(ListCase)

Value::Record Without(Value::Record r, const std::string& key) {
    // names and values run in parallel, so the same index is erased from both to keep the
    // remaining keys paired with their values. The key is expected at most once.
    for (size_t i = 0; i < r.names.size(); ++i)
        if (r.names[i] == key) {
            r.names.erase(r.names.begin() + static_cast<std::ptrdiff_t>(i));
            r.values.erase(r.values.begin() + static_cast<std::ptrdiff_t>(i));
        }
    return r;
}

// MissingKey, WrongType and NotARecord put a good record before the bad one and still expect the
// default stop, so a list is taken whole or not at all. UnknownKey has both members and is refused
// for its extra key.
const ListCase kCases[] = {
    {"GoodList", Value::List{Stop(0, kRed), Stop(1, kBlue)}, 2, -1, ""},
    {"EmptyList", Value::List{}, 0, -1, ""},
    {"MissingKey", Value::List{Stop(0, kRed), Value(Without(*Stop(1, kBlue).AsRecord(), "color"))}, 1, 1,
     "expected \"color\" (a record gives every one of time, color)"},
    {"UnknownKey", Value::List{Value(Value::Record(*Stop(0, kRed).AsRecord()).With("colour", kRed))}, 1, 0,
     "expected one of time, color; got \"colour\""},
    {"WrongType", Value::List{Stop(0, kRed), Stop("soon", kBlue)}, 1, 1,
     "expected a value that fits \"time\", got \"soon\""},
    {"NotARecord", Value::List{Stop(0, kRed), Value(3)}, 1, 1, "expected a record { time, color }"},
    {"NotAList", Stop(0, kRed), 1, -1, "expected a list of records { time, color }"},
};

class RecordListField : public testing::EngineTest, public ::testing::WithParamInterface<ListCase> {};

TEST_P(RecordListField, TakesWholeRecordsOrSaysWhichRecordAndKeyItRefused) {
    const ListCase& c = GetParam();
    auto& probe = Make("Probe").AddComponent<GradientProbe>();
    const FieldInfo* field = GradientProbe::StaticType().FindField("stops");
    ASSERT_NE(field, nullptr);
    // The explanation is optional for a field, and it is called further down.
    ASSERT_TRUE(field->explain);

    // An empty complaint marks a list that must be taken, so one string gives both the expected
    // result and the expected message.
    const bool taken = *c.complaint == '\0';
    EXPECT_EQ(field->set(probe, c.written), taken);
    // Fatal on a mismatch, because stops[0] is read below.
    ASSERT_EQ(probe.stops.size(), c.stopsAfter);
    // explain gets only the written value, not the component, so asking after the write gives the
    // same answer.
    const FieldProblem problem = field->explain(c.written);
    EXPECT_EQ(problem.what, c.complaint);
    if (!taken) {
        EXPECT_EQ(problem.item, c.faultyItem);
        EXPECT_FLOAT_EQ(probe.stops[0].time, 0.5f);  // as it was
    }
}

INSTANTIATE_TEST_SUITE_P(Records, RecordListField, ::testing::ValuesIn(kCases), testing::CaseName{});

TEST(RecordListFieldRead, ReadsBackAsRecordsInMemberOrderThatWriteBackTheSame) {
    GradientProbe probe;
    probe.stops = {{0, {1, 0, 0, 1}}, {0.25f, {0, 0, 1, 1}}};
    const FieldInfo* field = GradientProbe::StaticType().FindField("stops");
    const Value read = field->get(probe);
    EXPECT_EQ(read.ToText(), "[{time: 0, color: [1, 0, 0, 1]}, {time: 0.25, color: [0, 0, 1, 1]}]");
    // Emptied first, so the two stops found afterwards can only come from writing the read value
    // back.
    probe.stops.clear();
    ASSERT_TRUE(field->set(probe, read));
    ASSERT_EQ(probe.stops.size(), 2u);
    EXPECT_FLOAT_EQ(probe.stops[1].time, 0.25f);
    EXPECT_FLOAT_EQ(probe.stops[1].color.b, 1);
}

// A field of any other kind has nothing to add to "it does not fit".
TEST(RecordListFieldRead, OnlyRecordFieldsExplainARefusal) {
    EXPECT_TRUE(GradientProbe::StaticType().FindField("stops")->explain);
    // A list alone is not enough: its elements have to be records for there to be an explanation.
    EXPECT_FALSE(ExplainRefusal<std::vector<int>>());
    EXPECT_FALSE(ExplainRefusal<std::string>());
    EXPECT_FALSE(ExplainRefusal<glm::vec4>());
}

}  // namespace
}  // namespace sb
