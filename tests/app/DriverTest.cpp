/*
 * Sends command lines to a driver over the headless demo scene and compares its JSON answers,
 * often to the last character. Execute takes one line and returns the answer, while Run passes a
 * whole script through RunScript and collects the lines it writes. Commands in one test act on the
 * same scene, so taps, time and pointer position carry over from one to the next; the fixture
 * gives each test its own folder, session and driver. Exact times can be expected because the game
 * advances by fixed steps of 1/60 s that the commands ask for.
 */
#include <algorithm>
#include <sstream>

#include "AppFixture.h"
#include "app/DemoScene.h"
#include "app/Driver.h"
#include "app/GameCommands.h"
#include "app/Session.h"
#include "engine/Engine.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/EventSystem.h"

namespace apptest {
namespace {

class DemoDriver : public ::testing::Test {
protected:
    DemoDriver() {
        engine::Log::SetEcho(false);
        engine::Log::StartCapture();
        app::Options o;
        o.headless = true;
        o.dataDir = dir.path();
        o.scene = app::kDemoSceneName;
        session = std::make_unique<app::Session>(o);
        std::string error;
        // The ASSERT macros return from the function they stand in, which a constructor does not
        // allow, so a failed start is recorded with EXPECT.
        EXPECT_TRUE(session->Start(error)) << error;
        driver = std::make_unique<app::Driver>(session->engine(), [this] {
            ++quits;
            session->Quit();
        });
        app::AddGameCommands(*driver);
    }
    ~DemoDriver() override { engine::Log::SetEcho(true); }

    std::string Run(const std::string& script) {
        std::istringstream in(script);
        std::ostringstream out;
        driver->RunScript(in, out);
        return out.str();
    }

    // The folder is declared first so that it outlives the session that keeps its files there, and
    // the driver last so that it goes before the engine it works on.
    TempDir dir;
    std::unique_ptr<app::Session> session;
    std::unique_ptr<app::Driver> driver;
    // Counted by the driver's quit callback before it passes the quit on to the session.
    int quits = 0;
};

// In the script table `answer` is the whole JSON line. In the tables of bad commands it is the
// error text alone, and the loops build the line around it.
struct Exchange {
    const char* command;
    const char* answer;
};

// One script against the demo scene, answer by answer, in order.
TEST_F(DemoDriver, AnswersAScriptLineByLine) {
    // The times follow from the steps. The tap takes one, so after wait 1 there are 61, and 61/60
    // = 1.016667. The five press, drag and release commands add five and frames 3 adds three,
    // which makes 69/60 = 1.15. Reading a text or a tree and the unknown command take none.
    const Exchange script[] = {
        {"scene", R"j({"ok":true,"cmd":"scene","scene":"Demo","index":100})j"},
        {"text Canvas/Status", R"j({"ok":true,"cmd":"text","path":"Canvas/Status","text":"Not tapped"})j"},
        {"tap PlayButton",
         R"j({"ok":true,"cmd":"tap","target":"Canvas/PlayButton","at":[540.0,960.0],"hit":"Canvas/PlayButton","selected":"Canvas/PlayButton"})j"},
        {"text Status", R"j({"ok":true,"cmd":"text","path":"Canvas/Status","text":"Tapped once"})j"},
        {"text Canvas/PlayButton", R"j({"ok":true,"cmd":"text","path":"Canvas/PlayButton","text":"Play"})j"},
        {"tree Canvas/Banner",
         R"j({"ok":true,"cmd":"tree","tree":{"name":"Banner","active":false,"components":["Text"],"text":"Welcome!"}})j"},
        {"fly to the moon", R"j({"ok":false,"cmd":"fly","error":"unknown command 'fly' (try help)"})j"},
        {"wait 1", R"j({"ok":true,"cmd":"wait","steps":60,"time":1.016667})j"},
        {"text Canvas/Clock", R"j({"ok":true,"cmd":"text","path":"Canvas/Clock","text":"1"})j"},
        {"tree Canvas/Banner",
         R"j({"ok":true,"cmd":"tree","tree":{"name":"Banner","active":true,"components":["Text"],"text":"Welcome!"}})j"},
        {"press 540 960", R"j({"ok":true,"cmd":"press","at":[540.0,960.0]})j"},
        {"drag 545 960", R"j({"ok":true,"cmd":"drag","at":[545.0,960.0]})j"},
        {"release 545 960", R"j({"ok":true,"cmd":"release","at":[545.0,960.0]})j"},
        {"text Status", R"j({"ok":true,"cmd":"text","path":"Canvas/Status","text":"Tapped 2 times"})j"},
        {"press 10 10", R"j({"ok":true,"cmd":"press","at":[10.0,10.0]})j"},
        {"release 10 10", R"j({"ok":true,"cmd":"release","at":[10.0,10.0]})j"},
        {"frames 3", R"j({"ok":true,"cmd":"frames","steps":3,"time":1.15})j"},
        {"text Status", R"j({"ok":true,"cmd":"text","path":"Canvas/Status","text":"Tapped 2 times"})j"},
    };
    // The second press drifts 5 pixels before its release and still counts as a tap on the button.
    // The one at (10, 10) misses it and leaves the text at "Tapped 2 times".
    for (const auto& x : script) EXPECT_EQ(driver->Execute(x.command), x.answer) << x.command;
}

TEST_F(DemoDriver, ABadCommandGetsItsErrorAndTheRunGoesOn) {
    const Exchange bad[] = {
        {"wait", "wait takes SECONDS"},
        {"wait soon", "SECONDS must be a number, not 'soon'"},
        {"wait -1", "wait takes 0 to 3600 seconds"},
        {"wait 1e9", "wait takes 0 to 3600 seconds"},
        {"frames 1.5", "frames takes a whole number of steps, at most an hour's worth"},
        {"press 1", "press takes X Y (screen pixels)"},
        {"drag 1 nan", "Y must be a number, not 'nan'"},
        {"tap", "which object? give a PATH or NAME"},
        {"tap Nobody", "no active object 'Nobody'"},
        {"tap Canvas/Banner", "no active object 'Canvas/Banner'"},
        {"tree Nowhere/At/All", "no object 'Nowhere/At/All'"},
        {"text Canvas/Background", "'Canvas/Background' shows no text"},
        {"app sleep", "app takes pause, resume, background or foreground"},
        {"net sideways", "net takes online or offline"},
    };
    for (const auto& x : bad) {
        // The answer names the command by the first word of the line. For a line without a space,
        // such as "tap", find returns npos and substr takes it whole.
        std::string name = std::string(x.command).substr(0, std::string(x.command).find(' '));
        EXPECT_EQ(driver->Execute(x.command),
                  R"j({"ok":false,"cmd":")j" + name + R"j(","error":")j" + std::string(x.answer) + R"j("})j")
            << x.command;
    }
    EXPECT_EQ(session->engine().clocks().frameCount, 0u);  // nothing bad moved the game
    // The 22 characters end just after "tap", so the rest of the answer is not compared here. The
    // point is that the driver still works after all the refusals.
    EXPECT_EQ(driver->Execute("tap PlayButton").substr(0, 22), R"j({"ok":true,"cmd":"tap")j");
}

TEST_F(DemoDriver, AStrokeIsNEqualMovesToItsPointOneAStep) {
    engine::Engine& e = session->engine();
    EXPECT_EQ(driver->Execute("press 100 200"), R"j({"ok":true,"cmd":"press","at":[100.0,200.0]})j");
    // Read after the press, so that the difference below counts the steps of the stroke alone.
    const uint64_t before = e.clocks().frameCount;
    // The stroke starts where the press left the pointer. From (100, 200) to (140, 100) in 4 moves
    // is 10 to the right and 25 down in value at each step.
    EXPECT_EQ(driver->Execute("stroke 140 100 4"),
              R"j({"ok":true,"cmd":"stroke","from":[100.0,200.0],"at":[140.0,100.0],"steps":4})j");
    EXPECT_EQ(e.clocks().frameCount, before + 4);
    EXPECT_EQ(e.events().input().position, (engine::Vec2{140, 100}));
    const Exchange bad[] = {
        {"stroke 1 2", "stroke takes X Y N: N equal moves to (X, Y), one a step"},
        {"stroke 1 2 0", "stroke takes a whole number of moves, at least 1, at most an hour's worth"},
        {"stroke 1 2 2.5", "stroke takes a whole number of moves, at least 1, at most an hour's worth"},
        {"stroke 1 x 2", "Y must be a number, not 'x'"},
    };
    for (const auto& x : bad)
        EXPECT_EQ(driver->Execute(x.command), R"j({"ok":false,"cmd":"stroke","error":")j" + std::string(x.answer) + R"j("})j")
            << x.command;
}

TEST_F(DemoDriver, CommentsAndBlankLinesGetNoAnswer) {
    EXPECT_EQ(Run("# a note\n\n   \nscene\n"), R"j({"ok":true,"cmd":"scene","scene":"Demo","index":100})j" "\n");
}

TEST_F(DemoDriver, QuitAnswersThenEndsTheScript) {
    EXPECT_EQ(Run("quit\nscene\n"), R"j({"ok":true,"cmd":"quit"})j" "\n");
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(driver->finished());
}

TEST_F(DemoDriver, ReadsTheStoreAndTheServices) {
    engine::Prefs::SetInt("TotalCoins", 250);
    EXPECT_EQ(driver->Execute("prefs TotalCoins"),
              R"j({"ok":true,"cmd":"prefs","key":"TotalCoins","type":"int","value":250})j");
    // Without a key the whole store is listed. The single entry also shows that the demo session
    // had stored nothing of its own by then.
    EXPECT_EQ(driver->Execute("prefs"), R"j({"ok":true,"cmd":"prefs","prefs":{"TotalCoins":250}})j");
    EXPECT_EQ(driver->Execute("net offline"), R"j({"ok":true,"cmd":"net","net":"offline"})j");
    // rfind with position 0 can match only at the very start, which makes this a test of the
    // prefix; what the events contain is left open.
    EXPECT_EQ(driver->Execute("events").rfind(R"j({"ok":true,"cmd":"events","events":{)j", 0), 0u);
}

TEST_F(DemoDriver, CommandsCanBeAdded) {
    // The handler returns just its own fields, and the answer has ok and cmd in front of them.
    // c.rest keeps the double space between the words but not the space at the end of the line.
    driver->Add("echo", "echo TEXT", [](const app::CommandLine& c) { return app::Driver::Answer{{"said", c.rest}}; });
    EXPECT_EQ(driver->Execute("echo two  words "), R"j({"ok":true,"cmd":"echo","said":"two  words"})j");
    EXPECT_NE(driver->Execute("help").find("echo TEXT"), std::string::npos);
}

TEST_F(DemoDriver, TheTreeListsEveryRootWithComponentsAndTexts) {
    // Without a path the tree is an array of roots, whereas "tree Canvas/Banner" answers with a
    // single object.
    std::string tree = driver->Execute("tree");
    EXPECT_EQ(tree.rfind(R"j({"ok":true,"cmd":"tree","tree":[{"name":"Canvas","active":true,)j"
                         R"j("components":["Canvas","DemoController"],"children":[)j", 0), 0u)
        << tree;
    EXPECT_NE(tree.find(R"j({"name":"PlayButton","active":true,"components":["Image","Button"],"children":[)j"
                        R"j({"name":"Label","active":true,"components":["Text"],"text":"Play"}]})j"),
              std::string::npos)
        << tree;
}

TEST_F(DemoDriver, NumbersAreDecimalsWithinReason) {
    // The answers are fragments, since a successful command prints more behind them. 1e400 is
    // beyond a double and has its own message; 1e39 fits a double but not a float, and is stopped
    // by the pixel range. 1e-320 is a valid number that comes to 0 steps, .5 s gives 30, and 1e1
    // is accepted as the whole number 10.
    struct Case {
        const char* command;
        const char* answer;
    } const cases[] = {
        {"wait 0x10", R"j("error":"SECONDS must be a number, not '0x10'")j"},
        {"wait inf", R"j("error":"SECONDS must be a number, not 'inf'")j"},
        {"wait nan", R"j("error":"SECONDS must be a number, not 'nan'")j"},
        {"wait 1e400", R"j("error":"SECONDS is too large: '1e400'")j"},
        {"wait 1e-320", R"j({"ok":true,"cmd":"wait","steps":0)j"},
        {"wait .5", R"j({"ok":true,"cmd":"wait","steps":30)j"},
        {"frames 1e1", R"j({"ok":true,"cmd":"frames","steps":10)j"},
        {"press 1e39 1e39", R"j("error":"press takes screen pixels between -1000000 and 1000000")j"},
        {"release -5 2000", R"j({"ok":true,"cmd":"release","at":[-5.0,2000.0]})j"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        EXPECT_NE(driver->Execute(c.command).find(c.answer), std::string::npos) << driver->Execute(c.command);
    }
}

TEST_F(DemoDriver, AnErrorKeepsItsWholeTextPastANul) {
    using namespace std::string_literals;
    const std::string answer = driver->Execute("text Can\0vas/Nope"s);
    EXPECT_NE(answer.find(R"(no object 'Can\u0000vas/Nope')"), std::string::npos) << answer;
}

TEST_F(DemoDriver, ALineOverTheLimitGetsAnErrorAndTheScriptGoesOn) {
    // The five characters of "text " on top of the limit make 65541 bytes, five too many. The
    // excess must be dropped and not be read as a further command: the next answer has to be that
    // of scene.
    const std::string out = Run("text " + std::string(app::kMaxScriptLineBytes, 'x') + "\nscene\n");
    std::istringstream lines(out);
    std::string first, second;
    std::getline(lines, first);
    std::getline(lines, second);
    EXPECT_EQ(first, R"j({"ok":false,"cmd":"text","error":"the line is longer than 65536 bytes and was not run"})j");
    EXPECT_EQ(second, R"j({"ok":true,"cmd":"scene","scene":"Demo","index":100})j");
    EXPECT_EQ(driver->failures(), 1);
    // A line just at the limit is run.
    EXPECT_NE(Run(std::string("scene") + std::string(app::kMaxScriptLineBytes - 5, ' ') + "\n").find("\"ok\":true"),
              std::string::npos);
}

TEST_F(DemoDriver, StoppingAtTheFirstFailureLeavesTheRestUnrun) {
    std::istringstream in("scene\nfly\nscene\n");
    std::ostringstream out;
    // With true as the third argument the script ends at its first failure: scene and fly are
    // answered, and the last scene is not run.
    driver->RunScript(in, out, true);
    const std::string answers = out.str();
    EXPECT_EQ(std::count(answers.begin(), answers.end(), '\n'), 2);
    EXPECT_EQ(driver->failures(), 1);
}

TEST(SessionStart, AnUnknownSceneIsRefused) {
    TempDir dir;
    engine::Log::SetEcho(false);
    app::Options o;
    o.dataDir = dir.path();
    o.scene = "Nowhere";
    app::Session s(o);
    std::string error;
    EXPECT_FALSE(s.Start(error));
    EXPECT_TRUE(error.starts_with("there is no scene 'Nowhere'; the scenes are: 'Splash'")) << error;
    EXPECT_NE(error.find("'Demo'"), std::string::npos) << error;
    engine::Log::SetEcho(true);
}

}  // namespace
}  // namespace apptest
