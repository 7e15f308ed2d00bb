/*
 * Runs short console scripts against the engine and checks three things: the code returned, the
 * text printed and the error reported. The fixture registers a probe behaviour, a small scene, a
 * template and a static function, so scripts have known names and values to work on. Code 0 means
 * the script passed, 1 that something it asked of the running game did not hold, and 2 that the
 * script itself is wrong. Engine state lasts from one Run to the next within a test, so a test
 * that needs a fresh start calls Engine::Reset itself.
 */
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/console/ScriptRunner.h"
#include "platform/engine/Binding.h"
#include "platform/engine/Input.h"
#include "platform/engine/Scenes.h"
#include "platform/engine/Templates.h"
#include "platform/engine/Time.h"
#include "platform/services/Application.h"
#include "platform/services/PlayerPrefs.h"
#include "platform/services/SoundPlayer.h"
#include "support/EngineFixture.h"

namespace sb {

// Scripts may write a flavour by name or number but compare it by number here, so the values 0 and
// 1 are part of what the tests check.
enum class Flavour { Plain = 0, Spicy = 1 };

// Holds one field of each kind the scripts read and write: whole number, fraction, text, object
// reference, list and enum. The starting values are written into the scripts and their expected
// messages, so changing one here means changing those as well.
class ConsoleProbe : public Behaviour {
    SB_TYPE(ConsoleProbe, Behaviour)
public:
    int count = 0;
    float speed = 1.5f;
    std::string label = "idle";
    Ref<GameObject> friendObject;
    std::vector<int> scores{3, 4};
    Flavour flavour = Flavour::Plain;

    void Bump() { ++count; }
    void Add(int n) { count += n; }
    // Shares its name with the form above; the number of arguments in the script decides which one
    // runs.
    void Add(int n, int times) { count += n * times; }
    int Doubled(int n) const { return n * 2; }
    void Choose(Flavour f) { flavour = f; }
    void Befriend(GameObject* o) { friendObject = o; }
    // Makes speed a frame counter that starts at 1.5, which gives `until` a value that changes
    // without any script command.
    void Update() override { speed += 1; }
    // Makes the fields and operations reachable by name from a script; a member left out here is
    // unknown to the console. Add needs the casts because the bare address of an overloaded method
    // does not say which form is meant.
    static void Bind(TypeBuilder<ConsoleProbe>& t) {
        t.SB_FIELD(count)
            .SB_FIELD(speed)
            .SB_FIELD(label)
            .SB_FIELD(friendObject)
            .SB_FIELD(scores)
            .SB_FIELD(flavour)
            .SB_OP(Bump)
            .Op("Add", static_cast<void (ConsoleProbe::*)(int)>(&ConsoleProbe::Add))
            .Op("Add", static_cast<void (ConsoleProbe::*)(int, int)>(&ConsoleProbe::Add))
            .SB_OP(Doubled)
            .SB_OP(Choose)
            .SB_OP(Befriend);
    }
};
SB_REGISTER(ConsoleProbe)

namespace {

// Two objects carry the tag Gadget, so `count tag Gadget` starts at 2. Hidden is inactive, which
// lets the scripts tell an object that exists from one that is active.
void BuildConsoleRoom(SceneBuild& b) {
    b.Step([] {
        GameObject& o = Engine::Get().CreateObject("Probe");
        o.SetTag("Gadget");
        o.transform().SetPosition({1, 2, 3});
        o.AddComponent<ConsoleProbe>();
        Engine::Get().CreateObject("Buddy").SetTag("Gadget");
        Engine::Get().CreateObject("Hidden").SetActive(false);
    });
}

// Shares the room's Gadget tag, so each object spawned from this template raises that tag's count
// by one. Position and name come from the spawn command.
GameObject& BuildGadget() {
    GameObject& o = Engine::Get().CreateObject("Gadget");
    o.SetTag("Gadget");
    return o;
}

// The 1 it is registered with is its argument count; a call with none is reported as a bad script.
Value Twice(const std::vector<Value>& args) { return Value(args.at(0).AsInt() * 2); }

class ConsoleScript : public testing::GameTest {
protected:
    // Puts the probe's names into the tables that scripts look up: type, enum, scene, template and
    // static function. No screenshot function is set, so a screenshot command reports that it
    // needs a window and the script still passes, unless a test supplies one.
    void SetUp() override {
        GameTest::SetUp();
        TypeRegistry::Register<ConsoleProbe>();
        EnumNames::Add<Flavour>("Flavour", {{"Plain", 0}, {"Spicy", 1}});
        SceneCatalogue::Register("ConsoleRoom", 900, BuildConsoleRoom);
        Templates::Register("TestGadget", BuildGadget);
        StaticFunctions::Add("Probe.Twice", {1, Twice});
        // Each frame a script asks for advances the engine by 1/60 s, so half a second is about 30
        // frames.
        host.runFrame = [] { Engine::Get().RunFrame(1.0f / 60.0f); };
        host.out = &out;
    }
    // Returns the console's code for the script. The name t.sb is what error messages open with,
    // followed by the line number.
    int Run(const std::string& text) {
        // Only the errors are cleared, so err holds the latest script's report while out keeps
        // growing; a test that compares output after several runs has to clear out itself.
        err.str("");
        return console::RunScriptText("t.sb", text, host, err);
    }
    console::Host host;
    std::ostringstream out, err;
};

// A path may start from a type, as in ConsoleProbe.count, or from a quoted object name, as in
// "Probe".ConsoleProbe.speed. Speed starts at exactly 1.5, so the check that it is above 1.5 also
// shows that the probe has been updated by the time `load` is done.
TEST_F(ConsoleScript, ReadsWritesAndComparesValues) {
    EXPECT_EQ(Run("load ConsoleRoom\n"
                  "expect scene ConsoleRoom\n"
                  "expect ConsoleProbe.count == 0\n"
                  "set ConsoleProbe.label \"busy\"\n"
                  "expect ConsoleProbe.label == \"busy\"\n"
                  "expect \"Probe\".position == 1,2,3\n"
                  "expect \"Probe\".tag == \"Gadget\"\n"
                  "expect \"Hidden\".exists == true\n"
                  "expect \"Hidden\".active == false\n"
                  "expect \"Nobody\".exists == false\n"
                  "expect count tag Gadget == 2\n"
                  "expect ConsoleProbe.scores.count == 2\n"
                  "expect ConsoleProbe.scores.1 == 4\n"
                  "expect \"Probe\".ConsoleProbe.speed > 1.5\n"
                  "set ConsoleProbe.friendObject \"Buddy\"\n"
                  "expect ConsoleProbe.friendObject.name == \"Buddy\"\n"
                  "set Time.timeScale 0.4\n"
                  "expect Time.timeScale == 0.4\n"
                  "get ConsoleProbe.count\n"),
              0)
        << err.str();
    // Of all those commands only `get` prints; a passing `expect` and a `set` stay silent.
    EXPECT_EQ(out.str(), "ConsoleProbe.count = 0\n");
}

// The total shows which form of Add ran: 2 from the first call, then 2 * 5 = 10 from the second,
// makes 12.
TEST_F(ConsoleScript, PrintsWhatAnOperationReturnsAndPicksTheFormThatTakesTheArgumentsGiven) {
    EXPECT_EQ(Run("load ConsoleRoom\n"
                  "call ConsoleProbe.Doubled 21\n"
                  "call ConsoleProbe.Add 2\n"
                  "call ConsoleProbe.Add 2 5\n"
                  "expect ConsoleProbe.count == 12\n"),
              0)
        << err.str();
    EXPECT_EQ(out.str(), "ConsoleProbe.Doubled 21 = 42\n") << "an operation that returns nothing prints nothing";
    // The room from the first script is still loaded, so this call finds the probe and fails only
    // because no form of Add takes three arguments.
    EXPECT_EQ(Run("call ConsoleProbe.Add 1 2 3\n"), 2);
    EXPECT_NE(err.str().find("ConsoleProbe.Add takes 1 argument(s)"), std::string::npos) << err.str();
}

// Arguments are converted to what the operation takes: 5 to a whole number, Spicy to its enum
// value 1, and "Buddy" to the object of that name. One Bump and Add 5 make the count 6.
TEST_F(ConsoleScript, CallsOperationsWithArguments) {
    EXPECT_EQ(Run("load ConsoleRoom\n"
                  "call ConsoleProbe.Bump\n"
                  "call \"Probe\".ConsoleProbe.Add 5\n"
                  "expect ConsoleProbe.count == 6\n"
                  "call ConsoleProbe.Choose Spicy\n"
                  "expect ConsoleProbe.flavour == 1\n"
                  "call ConsoleProbe.Befriend \"Buddy\"\n"
                  "expect ConsoleProbe.friendObject.name == \"Buddy\"\n"),
              0)
        << err.str();
}

// The last number of `until` is a time limit in seconds. Speed gains 1 a frame from 1.5, so it
// passes 100 after 99 updates (100.5), well inside the 300 frames that 5 s allow.
TEST_F(ConsoleScript, RunsFramesAndWaitsForConditions) {
    EXPECT_EQ(Run("load ConsoleRoom\nframes 3\nwait 0.5\nexpect Time.time > 0.5\n"
                  "until ConsoleProbe.speed >= 100 5\n"),
              0)
        << err.str();
    // Speed only rises, so this condition cannot come true and the time limit ends it with code 1.
    // Just the start of the message is compared, because the value found depends on how many
    // frames have run.
    EXPECT_EQ(Run("until ConsoleProbe.speed < 0 0.1"), 1);
    EXPECT_EQ(err.str().rfind("t.sb:1: expected ConsoleProbe.speed < 0 within 0 s, got ", 0), 0u) << err.str();
}

// Spawn takes a template, a position and then an optional name. The room's two Gadgets and the new
// one make 3. A frame runs between `destroy` and the last check, so the test does not depend on
// the object vanishing at once.
TEST_F(ConsoleScript, SpawnsAddsAndDestroysObjects) {
    EXPECT_EQ(Run("load ConsoleRoom\n"
                  "spawn TestGadget 4 0 2 Extra\n"
                  "expect \"Extra\".position == 4,0,2\n"
                  "expect count tag Gadget == 3\n"
                  "add \"Extra\" ConsoleProbe\n"
                  "expect \"Extra\".ConsoleProbe.count == 0\n"
                  "destroy \"Extra\"\n"
                  "frames 1\n"
                  "expect \"Extra\".exists == false\n"),
              0)
        << err.str();
}

// The events are raised from C++ first, to show that the console sees what the game did before the
// script began. A * at the end matches any rest. Music and sounds are kept apart, so Music1 does
// not count as a sound, and `clear` forgets the log, the sounds and the links.
TEST_F(ConsoleScript, RecordsLogsSoundsAndLinks) {
    Debug::Log("Collided cube 1");
    SoundPlayer::Instance()->PlaySound("Blast");
    SoundPlayer::Instance()->PlayMusic("Music1");
    Application::OpenURL("https://example.com/a");
    EXPECT_EQ(Run("expect log \"Collided cube 1\"\n"
                  "expect log \"Collided*\"\n"
                  "expect sound Blast\n"
                  "expect no sound Music1\n"
                  "expect music Music1\n"
                  "expect link https://example.com/*\n"
                  "clear\n"
                  "expect no log \"Collided*\"\n"
                  "expect no sound Blast\n"
                  "expect no link https://example.com/a\n"),
              0)
        << err.str();
}

// Objects are found by name even while inactive, both as arguments and as the start of a path.
// Growing a list repeats its last element and shrinking cuts from the end: {3, 4} becomes {3, 9},
// then {3, 9, 9} at count 3, then {3} at count 1.
TEST_F(ConsoleScript, NamesInactiveObjectsAndWritesTransformsAndListElements) {
    EXPECT_EQ(Run("load ConsoleRoom\n"
                  "call ConsoleProbe.Befriend \"Hidden\"\n"
                  "expect ConsoleProbe.friendObject.name == \"Hidden\"\n"
                  "set \"Hidden\".position 1,1,1\n"
                  "add \"Hidden\" ConsoleProbe\n"
                  "call \"Hidden\".ConsoleProbe.Add 2\n"
                  "expect \"Hidden\".ConsoleProbe.count == 2\n"
                  "set \"Probe\".scale 2,3,4\n"
                  "expect \"Probe\".scale == 2,3,4\n"
                  "set \"Probe\".eulerAngles 0,90,0\n"
                  "expect \"Probe\".eulerAngles.y == 90\n"
                  "set ConsoleProbe.scores.1 9\n"
                  "set ConsoleProbe.scores.count 3\n"
                  "expect ConsoleProbe.scores.2 == 9\n"
                  "set ConsoleProbe.scores.count 1\n"
                  "expect ConsoleProbe.scores.count == 1\n"
                  "expect ConsoleProbe.scores.0 == 3\n"),
              0)
        << err.str();
}

// The spawn after `clear` is counted from zero, so the answer is 1 and not 3.
TEST_F(ConsoleScript, CountsSpawnsSinceTheLastClear) {
    EXPECT_EQ(Run("load ConsoleRoom\n"
                  "spawn TestGadget 0 0 0\n"
                  "spawn TestGadget 1 0 0\n"
                  "expect count spawned TestGadget == 2\n"
                  "clear\n"
                  "expect count spawned TestGadget == 0\n"
                  "spawn TestGadget 2 0 0\n"
                  "get count spawned TestGadget\n"),
              0)
        << err.str();
    EXPECT_EQ(out.str(), "count spawned TestGadget = 1\n");
}

// A static function needs no scene and no object. Its printed line repeats the call with its
// arguments before the answer.
TEST_F(ConsoleScript, CallsStaticFunctionsAndPrintsWhatTheyReturn) {
    EXPECT_EQ(Run("call Probe.Twice 21\n"), 0) << err.str();
    EXPECT_EQ(out.str(), "Probe.Twice 21 = 42\n");
    EXPECT_EQ(Run("call Probe.Twice\n"), 2);
    EXPECT_EQ(err.str(), "t.sb:1: Probe.Twice takes 1 argument(s)\n");
}

// A preference is read back under the type it was written with. SetVolume holds 0, which still
// counts as present; it becomes absent only after `prefs clear`, while `prefs del` removes a
// single key.
TEST_F(ConsoleScript, ReadsAndWritesTheStore) {
    EXPECT_EQ(Run("prefs set int TotalCoins 1500\n"
                  "prefs set float SetVolume 0\n"
                  "prefs set string YouTubeLink \"https://x\"\n"
                  "expect pref int TotalCoins 1500\n"
                  "expect pref float SetVolume 0\n"
                  "expect pref string YouTubeLink \"https://x\"\n"
                  "prefs del TotalCoins\n"
                  "expect pref absent TotalCoins\n"
                  "prefs clear\n"
                  "expect pref absent SetVolume\n"),
              0)
        << err.str();
}

TEST_F(ConsoleScript, QueuesInputForTheNextFrame) {
    EXPECT_EQ(Run("key J down\npointer 100 200 down\n"), 0);
    // The script has ended but no frame has run, so the key is still waiting in the queue. The
    // frame below delivers it, and the pointer press with it.
    EXPECT_FALSE(Input::GetKey("J"));
    Engine::Get().RunFrame(1.0f / 60.0f);
    EXPECT_TRUE(Input::GetKeyDown("J"));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::MousePosition(), glm::vec2(100, 200));
}

// Each failing line is reported with its file, line, what was expected and what was found.
TEST_F(ConsoleScript, ReportsFailuresAndBadScripts) {
    struct Case {
        std::string script;
        int code;
        std::string report;
    };
    // A type with no running object gives 1, since the game might have had one, while a type,
    // field, operation or template that does not exist gives 2. Blank lines and # notes count
    // towards the line number, so the fourth line is reported as :4:. The reports are compared in
    // full, so a change to a message's wording has to be made here too.
    const Case cases[] = {
        {"load ConsoleRoom\nexpect ConsoleProbe.count == 3", 1, "t.sb:2: expected ConsoleProbe.count == 3, got 0\n"},
        {"load ConsoleRoom\n\n# note\nexpect scene Elsewhere", 1, "t.sb:4: expected scene Elsewhere, got scene ConsoleRoom\n"},
        {"expect pref int TotalCoins 5", 1, "t.sb:1: expected pref int TotalCoins 5, got absent\n"},
        {"expect sound Win", 1, "t.sb:1: expected sound \"Win\", got none at all\n"},
        {"expect ConsoleProbe.count == 1", 1, "t.sb:1: expected ConsoleProbe.count == 1, got no running ConsoleProbe\n"},
        {"jump 3", 2, "t.sb:1: unknown command jump\n"},
        {"frames 1\nexpect \"open == 1", 2, "t.sb:2: unterminated quote\n"},
        {"load Nowhere", 2, "t.sb:1: no scene named Nowhere in the build\n"},
        {"load ConsoleRoom\nexpect NoSuchType.x == 1", 2, "t.sb:2: unknown type NoSuchType\n"},
        {"load ConsoleRoom\nexpect ConsoleProbe.nothing == 1", 2, "t.sb:2: ConsoleProbe has no field nothing\n"},
        {"load ConsoleRoom\ncall ConsoleProbe.Add", 2, "t.sb:2: ConsoleProbe.Add takes 1 argument(s)\n"},
        {"load ConsoleRoom\ncall ConsoleProbe.Fly", 2, "t.sb:2: ConsoleProbe has no operation Fly\n"},
        {"spawn Nothing 0 0 0", 2, "t.sb:1: no template named Nothing\n"},
        {"load ConsoleRoom\nexpect ConsoleProbe.scores.7 == 1", 1, "t.sb:2: expected ConsoleProbe.scores.7 == 1, got index 7 is outside the list of 2\n"},
        {"load ConsoleRoom\nexpect count spawned Nothing == 0", 2, "t.sb:2: no template named Nothing\n"},
        {"load ConsoleRoom\nget count colour Red", 2, "t.sb:2: count colour: one of tag, spawned, ad\n"},
        {"load ConsoleRoom\nset ConsoleProbe.scores.x 1", 2, "t.sb:2: a list answers .count or .N, not .x\n"},
        {"load ConsoleRoom\nset ConsoleProbe.scores.5 1", 1, "t.sb:2: index 5 is outside the list of 2\n"},
        {"load ConsoleRoom\nset ConsoleProbe.scores.count -1", 2, "t.sb:2: .count takes a whole number from 0 to 4096\n"},
        {"load ConsoleRoom\nset \"Probe\".scale 2", 2, "t.sb:2: cannot write .scale of an object\n"},
        {"set SoundPlayer.musicVolume loud", 2, "t.sb:1: SoundPlayer.musicVolume takes a number\n"},
        {"get SoundPlayer.tempo", 2, "t.sb:1: SoundPlayer answers .soundVolume, .musicVolume, .music or .playing.CLIP\n"},
        {"ads both maybe", 2, "t.sb:1: ads rewarded|video|both ready | ads none | ads interstitial ready|none | ads result finished|skipped|failed | ads length SECONDS\n"},
        {"ads length 61", 2, "t.sb:1: ads length SECONDS: SECONDS is a number from 0 to 60, not 61; the videos keep the length they had\n"},
        {"ads length -0.5", 2, "t.sb:1: ads length SECONDS: SECONDS is a number from 0 to 60, not -0.5; the videos keep the length they had\n"},
        {"ads length soon", 2, "t.sb:1: ads length SECONDS: SECONDS is a number from 0 to 60, not soon; the videos keep the length they had\n"},
    };
    for (const Case& c : cases) {
        // Without this, the room loaded by an earlier case would still be there, and the case that
        // expects no running ConsoleProbe would find one.
        Engine::Reset();
        EXPECT_EQ(Run(c.script), c.code) << c.script;
        EXPECT_EQ(err.str(), c.report) << c.script;
    }
}

// Numbers a script cannot mean and arguments that do not convert stop it as a bad script.
TEST_F(ConsoleScript, RefusesImpossibleNumbersAndLooseConversions) {
    struct Case {
        const char* name;
        std::string script;
    };
    // Nothing is rounded or cut to fit: 1.5 is refused for a whole number, and 1e400 is refused
    // because it is too large even for a double. An enum takes neither a number without a name,
    // such as 99, nor a name that is not its own, such as Coins.
    const Case cases[] = {
        {"frames beyond the limit", "frames 1e10"},
        {"frames NaN", "frames nan"},
        {"frames infinite", "frames inf"},
        {"frames in part", "frames 1.5"},
        {"wait infinite", "wait inf"},
        {"wait NaN", "wait nan"},
        {"wait beyond the limit", "wait 1e30"},
        {"until NaN seconds", "load ConsoleRoom\nuntil ConsoleProbe.count == 1 nan"},
        {"word for a whole number", "load ConsoleRoom\ncall ConsoleProbe.Add \"abc\""},
        {"fraction for a whole number", "load ConsoleRoom\ncall ConsoleProbe.Add 1.5"},
        {"unknown enum name", "load ConsoleRoom\ncall ConsoleProbe.Choose Bogus"},
        {"enum value without a name", "load ConsoleRoom\ncall ConsoleProbe.Choose 99"},
        {"another enum's name", "load ConsoleRoom\ncall ConsoleProbe.Choose Coins"},
        {"fraction into a whole field", "load ConsoleRoom\nset ConsoleProbe.count 2.5"},
        {"overflowing float", "load ConsoleRoom\nset ConsoleProbe.speed 1e400"},
        {"time scale beyond the range", "set Time.timeScale 1e30"},
    };
    for (const Case& c : cases) {
        Engine::Reset();
        EXPECT_EQ(Run(c.script), 2) << c.name << ": " << err.str();
        // The scripts that mention the probe have loaded the room on their first line, so it must
        // exist. Its fields are checked because a refused line must also leave the game unchanged,
        // not just return 2.
        if (c.script.find("ConsoleProbe.") != std::string::npos) {
            auto* probe = static_cast<ConsoleProbe*>(Engine::Get().FindObjectOfType(ConsoleProbe::StaticType()));
            ASSERT_NE(probe, nullptr) << c.name;
            EXPECT_EQ(probe->count, 0) << c.name;
            EXPECT_EQ(probe->flavour, Flavour::Plain) << c.name;
            EXPECT_TRUE(std::isfinite(probe->speed)) << c.name;
        }
    }
    // The time scale case is the last in the list and no Reset follows it, so this sees what that
    // script left behind.
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
}

// The result is compared after each call, and the value changes each time, so a call that did
// nothing would be noticed.
TEST_F(ConsoleScript, AnEnumTakesItsOwnNamesAndValues) {
    EXPECT_EQ(Run("load ConsoleRoom\ncall ConsoleProbe.Choose Spicy\nexpect ConsoleProbe.flavour == 1\n"
                  "call ConsoleProbe.Choose Plain\nexpect ConsoleProbe.flavour == 0\n"
                  "call ConsoleProbe.Choose 1\nexpect ConsoleProbe.flavour == 1\n"),
              0)
        << err.str();
}

// Only the control bytes change, each into a backslash, an x and two hex digits; printable
// characters around them, such as [2J, stay as they are.
TEST_F(ConsoleScript, ControlBytesInAMessageAreEscaped) {
    EXPECT_EQ(Run("jump\x1b[2J\x07"), 2);
    EXPECT_EQ(err.str(), "t.sb:1: unknown command jump\\x1b[2J\\x07\n");
}

// Hands a script's own bytes back as the game's answer, so one call can test both the echoed
// argument and the returned value.
Value Echo(const std::vector<Value>& args) { return args.at(0); }

// What the console prints on stdout quotes the game's values and the script's words: their
// control bytes are escaped, so none of them reaches the terminal as a command.
TEST_F(ConsoleScript, PrintsControlBytesEscaped) {
    StaticFunctions::Add("Probe.Echo", {1, Echo});
    struct Case {
        const char* name;
        std::string script;
        std::string printed;
    };
    // The echo case has its control bytes twice in the printed line, once in the repeated call and
    // once in the answer, and both must be escaped.
    const Case cases[] = {
        {"a string field", "load ConsoleRoom\nset ConsoleProbe.label \"red\x1b[31m\"\nget ConsoleProbe.label",
         "ConsoleProbe.label = \"red\\x1b[31m\"\n"},
        {"a tag counted", "get count tag Gad\x1b[2Jget", "count tag Gad\\x1b[2Jget = 0\n"},
        {"a screenshot skipped", "screenshot shot\x07.png", "screenshot shot\\x07.png: needs a window, skipped\n"},
        {"a static function's answer", "call Probe.Echo \"\x1b]0;owned\x07\"",
         "Probe.Echo \"\\x1b]0;owned\\x07\" = \"\\x1b]0;owned\\x07\"\n"},
    };
    for (const Case& c : cases) {
        // Run leaves earlier output in place, so without this each case would be compared with the
        // text of all the cases before it.
        out.str("");
        EXPECT_EQ(Run(c.script), 0) << c.name << ": " << err.str();
        EXPECT_EQ(out.str(), c.printed) << c.name;
    }
}

// A screenshot makes a new file or replaces an earlier one; a path naming anything else (a
// document, a folder) is refused before the picture is taken, and what is there is kept.
TEST_F(ConsoleScript, AScreenshotReplacesNothingButAPng) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(::testing::TempDir()) / "sb-screenshot-targets";
    // Clears what an interrupted run may have left, since New.png must not exist when the test
    // starts.
    fs::remove_all(folder);
    fs::create_directories(folder / "Folder");
    std::ofstream(folder / "Document.txt") << "the only copy";
    // An empty file with the right ending: the name alone does not make it a PNG, so it must be
    // refused.
    std::ofstream(folder / "Empty.png");
    // The eight bytes are the PNG signature, which is enough for the file to count as an earlier
    // picture, though the rest is no real image. Binary mode keeps the line endings inside the
    // signature from being translated.
    std::ofstream(folder / "Earlier.png", std::ios::binary) << std::string("\x89PNG\r\n\x1a\n", 8) << "pixels";
    struct Case {
        const char* name;
        bool refused;
    };
    for (const Case& c : {Case{"New.png", false}, Case{"Earlier.png", false}, Case{"Document.txt", true},
                          Case{"Empty.png", true}, Case{"Folder", true}}) {
        const std::string path = (folder / c.name).string();
        bool asked = false;
        // Takes no picture and writes no file; it just notes that the console got as far as
        // asking. It is set again for each case because it refers to that case's own flag.
        host.screenshot = [&](const std::string&) { return asked = true; };
        EXPECT_EQ(Run("screenshot " + path), c.refused ? 2 : 0) << c.name << ": " << err.str();
        // A refusal has to come before the picture is asked for, so the return code alone would
        // not be enough.
        EXPECT_EQ(asked, !c.refused) << c.name;
        if (c.refused) {
            EXPECT_NE(err.str().find("a screenshot replaces only an earlier PNG"), std::string::npos) << err.str();
        }
    }
    // Reads the file back from disk, to show that the refused command left its contents alone.
    std::ifstream document(folder / "Document.txt");
    std::string kept;
    std::getline(document, kept);
    EXPECT_EQ(kept, "the only copy");
    fs::remove_all(folder);
}

// The time scale is 1, so the first line fails with code 1. The missing key proves that the second
// line did not run.
TEST_F(ConsoleScript, StopsAtTheFirstFailure) {
    EXPECT_EQ(Run("expect Time.timeScale == 2\nprefs set int Reached 1\n"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("Reached"));
}

}  // namespace
}  // namespace sb
