/*
 * Runs the built game as a separate process through the shell and checks its exit code, the JSON
 * answers on its standard output and the log on its standard error. RunBinary does the launching,
 * and RunHubScript adds the arguments for a script that starts at the hub. The longer tests play
 * script files from the source tree, then examine the output as text: AnswersOf picks the answers
 * of one command, InOrder checks a sequence and StoredInt reads a number from a listing of the
 * store. Many checks go by the position of an answer, so a script and its test have to be changed
 * together.
 */
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>
#include <sys/wait.h>

#include "AppFixture.h"

namespace apptest {
namespace {

struct Result {
    // -1 when the process could not be started or did not exit normally.
    int exitCode;
    std::string out;
};

// Runs the built executable with its standard output captured (standard error to a file).
Result RunBinary(const std::string& args, const std::filesystem::path& dir) {
    // The line goes to the shell as it stands, so args may carry redirections such as </dev/null.
    // Each run writes stderr.txt anew.
    std::string command = std::string(SORVENNA_BINARY) + " " + args + " 2>" + (dir / "stderr.txt").string();
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return {-1, {}};
    std::string out;
    // The output is read to its end before pclose, which closes the pipe: a game still writing at
    // that moment could be stopped by SIGPIPE, and its remaining answers would be lost.
    char buffer[4096];
    while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    int status = ::pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

// A script run from the hub, as its opening comment says, in the test's own data folder.
Result RunHubScript(const std::string& script, const std::filesystem::path& dir) {
    // Naming the scene opens the hub directly. The tests of the main road and of the two launches
    // don't use this helper, as they leave the choice of the first scene to the game.
    return RunBinary("--headless --local-web --seed 7 --scene EventSelection --data-dir " + dir.string() + " --script " + script,
                     dir);
}

TEST(Executable, AnswersAScriptAgainstTheDemoScene) {
    TempDir dir;
    const auto script = dir.path() / "script.txt";
    std::ofstream(script) << "scene\ntap PlayButton\ntext Canvas/Status\nbogus\nwait 0.5\nquit\nscene\n";
    Result r = RunBinary("--headless --scene Demo --seed 7 --data-dir " + dir.path().string() + " --script " + script.string(), dir.path());
    EXPECT_EQ(r.exitCode, 1);  // the run goes on past "bogus", and the failed command fails the run
    // Seven commands give six answers, because the scene after quit is not run. The tap has taken
    // one step before the wait adds its 30, hence 31/60 = 0.516667.
    EXPECT_EQ(r.out,
              R"j({"ok":true,"cmd":"scene","scene":"Demo","index":100})j" "\n"
              R"j({"ok":true,"cmd":"tap","target":"Canvas/PlayButton","at":[540.0,960.0],"hit":"Canvas/PlayButton","selected":"Canvas/PlayButton"})j" "\n"
              R"j({"ok":true,"cmd":"text","path":"Canvas/Status","text":"Tapped once"})j" "\n"
              R"j({"ok":false,"cmd":"bogus","error":"unknown command 'bogus' (try help)"})j" "\n"
              R"j({"ok":true,"cmd":"wait","steps":30,"time":0.516667})j" "\n"
              R"j({"ok":true,"cmd":"quit"})j" "\n");
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "sorvenna.log"));
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "prefs.db"));
}

TEST(Executable, RefusesBadStarts) {
    TempDir dir;
    const std::string data = " --data-dir " + dir.path().string();
    struct Case {
        std::string args;
        int exitCode;
    };
    // Exit code 2 stands for a refused start, in contrast to 1 for a run in which a command
    // failed. Asking for help counts as success.
    const Case cases[] = {
        {"--headless --frobnicate" + data, 2},
        {"--headless --scene Nowhere --script -" + data, 2},
        {"--headless --script " + (dir.path() / "missing.txt").string() + data, 2},
        {"--headless --script " + dir.path().string() + data, 2},  // a folder is no script
        {"--help", 0},
        {"--headless --config NoSuchSettings=" + (dir.path() / "x.json").string() + data, 2},
        {"--headless --config InternetPopupSettings=" + (dir.path() / "missing.json").string() + data, 2},
        {"--headless --config InternetPopupSettings=" + (dir.path() / "bad.json").string() + data, 2},
    };
    // The table above holds just the paths, so it is enough that these files exist before the
    // loop. x.json is valid, which leaves the unknown configuration name as the reason for the
    // refusal; bad.json breaks off after the colon. The two files called missing are not created.
    std::ofstream(dir.path() / "x.json") << "{}";
    std::ofstream(dir.path() / "bad.json") << "{\"Visibility\": ";
    // With an empty standard input, a start that is wrongly accepted reads the end of its script
    // instead of waiting for someone to type.
    for (const auto& c : cases) EXPECT_EQ(RunBinary(c.args + " </dev/null", dir.path()).exitCode, c.exitCode) << c.args;
}

TEST(Executable, AScriptIsACheckItsFailedCommandsFailTheRun) {
    TempDir dir;
    const auto script = dir.path() / "script.txt";
    // The first line is a comment and gets no answer. The hexadecimal wait fails, so the run gives
    // three answers when it goes on and two when it stops there.
    std::ofstream(script) << "# (run with --scene Demo)\nscene\nwait 0x10\nscene\n";
    const std::string run = "--headless --scene Demo --data-dir " + dir.path().string() + " --script " + script.string();
    Result goesOn = RunBinary(run, dir.path());
    EXPECT_EQ(goesOn.exitCode, 1);
    EXPECT_EQ(std::count(goesOn.out.begin(), goesOn.out.end(), '\n'), 3);  // every command answered
    Result stops = RunBinary(run + " --stop-on-error", dir.path());
    EXPECT_EQ(stops.exitCode, 1);
    EXPECT_EQ(std::count(stops.out.begin(), stops.out.end(), '\n'), 2);  // nothing after the failure
    // The same arguments with a script of one good command give 0, which ties the 1 above to the
    // failed command and not to the way the game was started.
    std::ofstream(script, std::ios::trunc) << "scene\n";
    EXPECT_EQ(RunBinary(run, dir.path()).exitCode, 0);
}

TEST(Executable, AnUnknownSceneIsNamedWithTheScenesThereAre) {
    TempDir dir;
    Result r = RunBinary("--headless --scene Nope --data-dir " + dir.path().string() + " </dev/null", dir.path());
    EXPECT_EQ(r.exitCode, 2);
    std::stringstream said;
    said << std::ifstream(dir.path() / "stderr.txt").rdbuf();
    for (const char* scene : {"'Nope'", "'Splash'", "'EventSelection'", "'Multi-Starvane Events'", "'Demo'"})
        EXPECT_NE(said.str().find(scene), std::string::npos) << scene << " in " << said.str();
}

// The line a script command answered, by the command's first word and what follows it.
std::vector<std::string> AnswersOf(const std::string& out, const std::string& cmd) {
    // The name is matched together with its closing quote, so a command whose name merely begins
    // with `cmd` is not picked up. Failed answers are included, and the lines keep the order in
    // which they were printed, which the tests rely on when they index them.
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);)
        if (line.find("\"cmd\":\"" + cmd + "\"") != std::string::npos) lines.push_back(line);
    return lines;
}

TEST(Executable, TheMainRoadPlaysAWholeMatchAndReturnsToTheHub) {
    TempDir dir;
    const std::string script = std::string(SORVENNA_SOURCE_DIR) + "/app/scripts/main_road.txt";
    Result r = RunBinary("--headless --local-web --seed 7 --data-dir " + dir.path().string() + " --script " + script, dir.path());
    // A failed command makes the exit code 1, so the test stops here before it looks for texts
    // that may not have been printed.
    ASSERT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out.find("\"ok\":false"), std::string::npos) << r.out;
    const auto scenes = AnswersOf(r.out, "scene");
    ASSERT_FALSE(scenes.empty());
    EXPECT_NE(scenes.back().find("\"EventSelection\""), std::string::npos) << scenes.back();
    const auto prefs = AnswersOf(r.out, "prefs");
    // The script asks for the store exactly once. A second prefs command in it would have to be
    // allowed for here.
    ASSERT_EQ(prefs.size(), 1u);
    EXPECT_NE(prefs[0].find("\"TotalWins\":1"), std::string::npos) << prefs[0];
    EXPECT_NE(prefs[0].find("\"XplevelNo\":2"), std::string::npos) << prefs[0];
    EXPECT_NE(r.out.find("LevelComplete_Ad"), std::string::npos);
    // The event's parameters are JSON inside a JSON string, so their quotes appear with
    // backslashes in the raw output, and the raw literal has to contain them.
    EXPECT_NE(r.out.find(R"(\"MultiPlayermode\":\"LevelComplete\")"), std::string::npos);
    // Back at the hub, its banner is on screen.
    const auto ads = AnswersOf(r.out, "ads");
    ASSERT_FALSE(ads.empty());
    EXPECT_NE(ads.back().find(R"("format":"banner","unit":"placeholder-max-banner","loaded":true,"visible":true)"),
              std::string::npos) << ads.back();
}

std::string ReadFile(const std::filesystem::path& file) {
    // A file that cannot be opened gives an empty string, so the failure shows up in the search
    // that follows.
    std::ifstream in(file);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// `expected` appear in `text` in this order.
::testing::AssertionResult InOrder(const std::string& text, const std::vector<std::string>& expected) {
    // The search goes on from the end of the last match, and other text may stand between two
    // matches. A text listed twice must therefore occur twice: "a b a" satisfies {a, a} but not
    // {b, b}.
    size_t at = 0;
    for (const auto& want : expected) {
        at = text.find(want, at);
        if (at == std::string::npos) return ::testing::AssertionFailure() << "missing, or out of order: " << want;
        at += want.size();
    }
    return ::testing::AssertionSuccess();
}

TEST(Executable, TwoLaunchesInOneDataFolderStartConsentAnalyticsAndAdsInOrder) {
    TempDir dir;
    const std::string scripts = std::string(SORVENNA_SOURCE_DIR) + "/app/scripts/";
    // Both launches use the same data folder, so the second one finds what the first has stored.
    // The scene is left out, because the way through the splash is part of what is tested.
    const std::string common = "--headless --local-web --seed 7 --data-dir " + dir.path().string() + " --script ";
    Result first = RunBinary(common + scripts + "first_launch.txt", dir.path());
    // Has to be read now, since the second launch overwrites the file.
    const std::string firstLog = ReadFile(dir.path() / "stderr.txt");
    ASSERT_EQ(first.exitCode, 0);
    EXPECT_EQ(first.out.find("\"ok\":false"), std::string::npos) << first.out;
    const auto scenes = AnswersOf(first.out, "scene");
    ASSERT_EQ(scenes.size(), 3u);
    EXPECT_NE(scenes[1].find("\"Splash\""), std::string::npos);  // 30 s under the panel
    EXPECT_NE(scenes[2].find("\"EventSelection\""), std::string::npos);  // 3.4 s after Accept
    const auto ads = AnswersOf(first.out, "ads");
    // The first ads answer must show no Initialize and the second must have it: the ads start
    // between these two points of the script and not with the launch.
    EXPECT_EQ(ads[0].find("Initialize"), std::string::npos);
    EXPECT_NE(ads[1].find("Initialize"), std::string::npos);
    // What matters is the sequence. The remote keys arrive before the privacy panel is accepted;
    // accepting it sets the 10 s timeout and starts the consent form; analytics start after the
    // form has reported success; and the timeout then finds the form already dealt with.
    EXPECT_TRUE(InOrder(firstLog, {"[SDK] Session Count : 1", "[SDK] Initializing BVMonetization v5.4.0",
                                   "RemoteKey Added : AdsSettings", "RemoteKey Added : Taichi_Enabled",
                                   "RemoteKey Added : Taichi_MaxValue", "RemoteKey Added : Taichi_AdImpressionCount",
                                   "[SDK] On Privacy Policy panel accepted.",
                                   "[SDK] Added action 'UMP Timeout' to be invoked after 10s delay",
                                   "[UMP] Updating consent form", "[UMP] Loading consent form",
                                   "[UMP] PurposeConsents = 11111111111, gdprApplies = 1", "[UMP] ShowSuccess: OK",
                                   "[SDK] Initializing Analytics Manager...", "[UMP] Updating all consent services",
                                   "[UMP] Skipping consent timeout because form is already loaded, showed or accepted"}))
        << firstLog;
    EXPECT_NE(first.out.find(R"(\"PrivacyPolicy\":\"Show\")"), std::string::npos);

    Result second = RunBinary(common + scripts + "second_launch.txt", dir.path());
    const std::string secondLog = ReadFile(dir.path() / "stderr.txt");
    ASSERT_EQ(second.exitCode, 0);
    EXPECT_EQ(second.out.find("\"ok\":false"), std::string::npos) << second.out;
    EXPECT_NE(AnswersOf(second.out, "scene").back().find("\"EventSelection\""), std::string::npos);
    // The session count of 2 comes from the shared folder. Consent is reported as present before
    // analytics start.
    EXPECT_TRUE(InOrder(secondLog, {"[SDK] Session Count : 2", "[UMP] HasConsent: OK", "[SDK] Initializing Analytics Manager...",
                                    "[UMP] CanRequestAds: OK"}))
        << secondLog;
    // The consent kept from the first launch needs no form, and so no timeout is set for one.
    EXPECT_EQ(secondLog.find("UMP Timeout"), std::string::npos);
    // The first and the last occurrence are at the same place, so the line is in the log exactly
    // once: analytics are not started twice.
    EXPECT_EQ(secondLog.find("Initializing Analytics Manager..."), secondLog.rfind("Initializing Analytics Manager..."));
}

// The script switches the poll on itself (its first line), so its scene is all it needs.
TEST(Executable, TheNoInternetPanelScriptRunsWithItsConfiguration) {
    TempDir dir;
    const std::string root = std::string(SORVENNA_SOURCE_DIR) + "/app/scripts/";
    Result r = RunHubScript(root + "no_internet.txt", dir.path());
    ASSERT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out.find("\"ok\":false"), std::string::npos) << r.out;
    const auto panel = AnswersOf(r.out, "net");
    // The indexes below follow the order of the net commands in the script; a further one would
    // shift them.
    ASSERT_EQ(panel.size(), 5u);
    EXPECT_NE(panel[1].find(R"("panel":"open")"), std::string::npos);
    EXPECT_NE(panel[2].find(R"("panel":"open")"), std::string::npos);  // Retry while offline
    EXPECT_NE(panel[4].find(R"("panel":"closed")"), std::string::npos);
    EXPECT_TRUE(InOrder(r.out, {R"(\"InternetPopup\":\"Show\")", R"(\"InternetPopup\":\"Hide\")"}));
    EXPECT_NE(ReadFile(dir.path() / "stderr.txt").find("Toast (short): No Internet Connection!"), std::string::npos);
}

// The repository's match scripts, each from the hub on a first launch, answering no error.
struct MatchScript {
    const char* file;
    std::vector<std::string> shown;  // answers the run must print
    // GoogleTest finds this by the type of its argument and prints the file name with a failing
    // parameter. Otherwise it would dump the bytes of the struct.
    friend void PrintTo(const MatchScript& m, std::ostream* os) { *os << m.file; }
};

class MatchScripts : public ::testing::TestWithParam<MatchScript> {};

TEST_P(MatchScripts, PlayFromTheHubWithoutAnError) {
    TempDir dir;
    const std::string script = std::string(SORVENNA_SOURCE_DIR) + "/app/scripts/" + GetParam().file;
    Result r = RunHubScript(script, dir.path());
    ASSERT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out.find("\"ok\":false"), std::string::npos) << r.out;
    // Each text is searched from the start of the output, so the order within `shown` carries no
    // meaning. On a failure the message has the missing text first and the whole run after it.
    for (const std::string& line : GetParam().shown) EXPECT_NE(r.out.find(line), std::string::npos) << line << "\n" << r.out;
}

// A whole answer with its closing brace, so that a value of 10 would not pass for 1.
const std::string kWon = R"({"ok":true,"cmd":"prefs","key":"TotalWins","type":"int","value":1})";
// A key that has not been stored answers with null for its type and value, not with 0. The extra
// time script must show this answer as well as the won one.
const std::string kNoWin = R"({"ok":true,"cmd":"prefs","key":"TotalWins","type":null,"value":null})";

std::string ScriptName(const ::testing::TestParamInfo<MatchScript>& info) {
    // Names belong to the scripts by position, so an entry added to the list below needs its name
    // at the same place here. The file name itself would not do, because GoogleTest does not allow
    // a dot in a test name.
    static const char* const names[] = {"OneMatch", "ExtraTime", "RewardRoad", "Effects", "EventUnlock", "GiftBoxes", "Profile", "TitleMenu", "Items", "FreeMode"};
    return names[info.index];
}

// The expected texts are pieces of the raw output. Where one key is listed with two values, as
// TotalDiamond with 100 and 200, or PicNo with 2 and 1, the run has to print both, which shows
// that the value changed on the way and not just how it ended.
INSTANTIATE_TEST_SUITE_P(Scripts, MatchScripts,
                         ::testing::Values(MatchScript{"match.txt", {kWon, "JudgeScene_Ad", "LevelComplete_Ad", R"("name":"ad_impression")"}},
                                           MatchScript{"extra_time.txt",
                                                       {kNoWin, R"("text":"04")", R"("text":"58")", kWon}},
                                           MatchScript{"reward_road.txt",
                                                       {R"("key":"longdress_12HeavenlyWedding_Event","type":"int","value":1)"}},
                                           MatchScript{"effects.txt",
                                                       {R"("path":"CanvasPanels/ExitPanelBackBtn","active":true)",
                                                        R"("timeScale":0.0)", R"("text":"56")",
                                                        R"("scene":"EventSelection")", R"("scene":"Loading2")",
                                                        R"("scene":"Starvane Paint")", R"("text":"1s")",
                                                        R"(BarStar6","active":true,"activeInHierarchy":true,"local":{"position":[225.0,0.0,0.0],"scale":[1.0,1.0,0.0])"}},
                                           MatchScript{"event_unlock.txt",
                                                       {R"("key":"TotalCoins","type":"int","value":500)",
                                                        R"("text":"Purchase On 400 Diamonds")", R"("text":"Not enough coins")",
                                                        R"("text":"0")", R"("scene":"Invitation card")"}},
                                           MatchScript{"gift_boxes.txt",
                                                       {R"("key":"TotalCoins","type":"int","value":1000)",
                                                        R"("key":"TotalDiamond","type":"int","value":100)",
                                                        R"("key":"TotalDiamond","type":"int","value":200)",
                                                        R"("key":"StarvaneLevel","type":"int","value":1)",
                                                        R"("scene":"Starvane")", R"("text":"The judges' score")"}},
                                           MatchScript{"profile.txt",
                                                       {R"("text":"Player_1")", R"("text":"Immature")", R"("text":"Anna")",
                                                        R"("key":"MyId","type":"string","value":"Anna")",
                                                        R"("key":"profileNo","type":"int","value":2)",
                                                        R"("key":"PicNo","type":"int","value":2)", R"("sprite":"profile/pic_2")",
                                                        R"("key":"PicNo","type":"int","value":1)", R"("sprite":"profile/pic_1")"}},
                                           MatchScript{"title_menu.txt",
                                                       {R"("scene":"MainMenuOrlen")", R"("scene":"MainSelectionOrlen")", R"("scene":"Starvane")",
                                                        R"("scene":"Multi-Starvane")"}},
                                           MatchScript{"items.txt",
                                                       {R"("text":"66")", R"("key":"fillAmount","type":"float","value":0.99)",
                                                        R"("key":"LevelStatus","type":"int","value":1)",
                                                        R"("key":"LevelStatus","type":"int","value":10)"}},
                                           MatchScript{"free_mode.txt",
                                                       {R"("scene":"Starvane")", R"("key":"FreeLevel2","type":"int","value":1)",
                                                        R"("text":"The judges' score")",
                                                        R"("key":"TotalFreeModeRatings","type":"int","value":10)",
                                                        R"("scene":"MainSelection")"}}),
                         ScriptName);

// Three won matches from a first launch at the hub, the hunt their third key opens, and back.
TEST(Executable, TheTreasureHuntScriptWinsThreeKeysAndPaysTheHuntInCoins) {
    TempDir dir;
    const std::string script = std::string(SORVENNA_SOURCE_DIR) + "/app/scripts/treasure_hunt.txt";
    Result r = RunHubScript(script, dir.path());
    ASSERT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out.find("\"ok\":false"), std::string::npos) << r.out;
    // Every tap reaches what it names (no splash or panel in the way).
    for (auto& line : AnswersOf(r.out, "tap")) {
        // Cuts the string value of a field out of the line, or gives an empty string if the field
        // is not there. The 4 covers two quotes, the colon and the opening quote of the value: for
        // "hit":" the value starts 3 + 4 = 7 characters after the match.
        auto field = [&](const std::string& name) {
            size_t at = line.find("\"" + name + "\":\"");
            return at == std::string::npos ? std::string() : line.substr(at + name.size() + 4, line.find('"', at + name.size() + 4) - at - name.size() - 4);
        };
        // The path that was hit must begin with the path of the target. A tap on a button may land
        // on a child of it, such as a label, but an object elsewhere that covers the button fails
        // the check.
        EXPECT_EQ(field("hit").rfind(field("target"), 0), 0u) << line;
    }
    // Takes the number behind the last colon of the line, so it works for answers whose value is
    // the last field; stoi stops at the closing brace.
    auto value = [](const std::string& line) { return std::stoi(line.substr(line.rfind(':') + 1)); };
    std::vector<int> keys;
    for (auto& line : AnswersOf(r.out, "prefs"))
        if (line.find("\"KeyCounts\"") != std::string::npos) keys.push_back(value(line));
    // The third key opens the hunt, and at the last reading the count is back at 0 instead of
    // standing at 3.
    EXPECT_EQ(keys, (std::vector<int>{1, 2, 0}));
    auto trees = AnswersOf(r.out, "tree");
    ASSERT_EQ(trees.size(), 2u);
    EXPECT_NE(trees[0].find("ContestCoin"), std::string::npos) << "the bought item's coins fly";
    EXPECT_EQ(trees[1].find("ContestCoin"), std::string::npos) << "and are gone 2 s later";
    std::vector<int> coins;
    for (auto& line : AnswersOf(r.out, "prefs"))
        if (line.find("\"TotalCoins\"") != std::string::npos) coins.push_back(value(line));
    ASSERT_EQ(coins.size(), 2u);
    // The test fixes the gain between the two readings, so the amount held at the first may change
    // without breaking it.
    EXPECT_EQ(coins[1], coins[0] + 2625);
    auto texts = AnswersOf(r.out, "text");
    ASSERT_FALSE(texts.empty());
    // The last text read by the script must equal the stored total, so that the label and the
    // store are shown to agree.
    EXPECT_NE(texts.back().find("\"text\":\"" + std::to_string(coins[1]) + "\""), std::string::npos) << "the hub's coins";
    EXPECT_NE(r.out.find("\"text\":\"Continue!\""), std::string::npos);
    EXPECT_NE(r.out.find("\"scene\":\"EventSelection\""), std::string::npos);
}

TEST(Executable, TheAdTestScreenPlaysEachFormatOverBothNetworks) {
    TempDir dir;
    const std::string script = std::string(SORVENNA_SOURCE_DIR) + "/app/scripts/test_ads.txt";
    // This script starts on the ad test screen, so the arguments are written out here instead of
    // using RunHubScript.
    Result r = RunBinary("--headless --local-web --seed 7 --scene TestAds --data-dir " + dir.path().string() + " --script " + script,
                         dir.path());
    ASSERT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out.find("\"ok\":false"), std::string::npos) << r.out;
    for (const char* shown : {R"("placement":"test_ads","secondsLeft")", R"("text":"Reward Count : 1")",
                              R"("text":"Reward Count : 2")", R"("text":"Reward Count : 0")",
                              R"({"format":"banner","unit":"placeholder-max-banner","loaded":true,"visible":true)",
                              R"({"format":"mrec","unit":"placeholder-max-mrec","loaded":true,"visible":true)",
                              R"({"text":"Sorry, No Internet Connection!","long":true})", R"({"text":"Short Toast","long":false})",
                              R"({"text":"Long Toast","long":true})"})
        EXPECT_NE(r.out.find(shown), std::string::npos) << shown;
    // Paid impressions reach the analytics services.
    EXPECT_NE(r.out.find(R"("name":"ad_impression")"), std::string::npos);
}

}  // namespace
}  // namespace apptest

namespace apptest {
namespace {

// A stored integer as the script's "prefs" answer prints it, -1 when absent.
int StoredInt(const std::string& prefs, const std::string& key) {
    // The quotes and the colon are part of the search, so the key is not found inside a longer
    // one. For "KeyVal":0 the number is read from just behind the colon, and atoi stops at the
    // comma or brace that follows.
    const std::string at = "\"" + key + "\":";
    const size_t p = prefs.find(at);
    return p == std::string::npos ? -1 : std::atoi(prefs.c_str() + p + at.size());
}

TEST(Executable, TheBouquetScriptPlaysALevelWithItsLocksBonusAndChestRoom) {
    TempDir dir;
    const std::string script = std::string(SORVENNA_SOURCE_DIR) + "/app/scripts/bouquet.txt";
    Result r = RunHubScript(script, dir.path());
    ASSERT_EQ(r.exitCode, 0) << r.out;
    EXPECT_EQ(r.out.find("\"ok\":false"), std::string::npos) << r.out;
    const auto prefs = AnswersOf(r.out, "prefs");
    ASSERT_FALSE(prefs.empty());
    // The last listing of the store describes the state at the end of the script, after all the
    // steps that change it.
    const std::string& all = prefs.back();
    EXPECT_EQ(StoredInt(all, "BouquetFlowerLock_3"), 1);
    EXPECT_EQ(StoredInt(all, "BouquetFlowerVideoLock_8"), 1);
    EXPECT_EQ(StoredInt(all, "isbaouquetPlay"), 1);
    EXPECT_EQ(StoredInt(all, "GameplayCount"), 2);
    EXPECT_EQ(StoredInt(all, "KeyVal"), 0);
    // 100 from the coins video, 100 spent, then the level's 100 and its bonus B x m.
    const int bonus = StoredInt(all, "TotalCoins") - 100;
    bool fits = false;
    // The bonus may come from different pairs, so the test asks whether some m gives a whole B
    // from 100 to 199. 450 passes as 3 x 150, although 450 / 2 = 225 and 450 / 5 = 90 are out of
    // range; 401 is divisible by none of the three and fails.
    for (int m : {2, 3, 5}) fits |= bonus % m == 0 && bonus / m >= 100 && bonus / m <= 199;
    EXPECT_TRUE(fits) << bonus;
    for (const char* line : {R"(\"BouquetDecorationEvent\":\"LevelComplete\")", R"(\"BouquetDecorationEvent\":\"LevelQuit\")",
                             "BouquetDeco_LevelComplete_Ad", "MiniGame_DoubleReward_Ad", "ChestRoom_Keys_Ad",
                             "NeedMoreCoins_Ad", "OnCongratulations_Ad"})
        EXPECT_NE(r.out.find(line), std::string::npos) << line;
    const auto scenes = AnswersOf(r.out, "scene");
    // The script reports its scene four times, and the second and the fourth time it must be back
    // at the hub.
    ASSERT_EQ(scenes.size(), 4u);
    EXPECT_NE(scenes[1].find("\"EventSelection\""), std::string::npos);
    EXPECT_NE(scenes[3].find("\"EventSelection\""), std::string::npos);
}

TEST(Executable, TheCakeScriptPaintsByAreasThenOnTheSurfaceAndReturnsToTheHub) {
    TempDir dir;
    const std::string script = std::string(SORVENNA_SOURCE_DIR) + "/app/scripts/cake.txt";
    Result r = RunHubScript(script, dir.path());
    ASSERT_EQ(r.exitCode, 0) << r.out;
    EXPECT_EQ(r.out.find("\"ok\":false"), std::string::npos) << r.out;
    const auto prefs = AnswersOf(r.out, "prefs");
    ASSERT_FALSE(prefs.empty());
    const std::string& all = prefs.back();
    EXPECT_EQ(StoredInt(all, "CakeScenePlayer"), 1);
    EXPECT_EQ(StoredInt(all, "isAllLevelPlayed"), 1);
    EXPECT_EQ(StoredInt(all, "CakeSpongeLock_4"), 1);
    // Cake 0's cream fully shown by its areas; cake 4's masked until the 150th copy, then whole.
    const auto trees = AnswersOf(r.out, "tree");
    // The three trees are told apart by position. A fragment ending in "0." accepts a fraction
    // below 1, and in the third tree the field must be gone altogether, not merely stand at 1. The
    // failure messages are cut to 300 characters because a tree can be long.
    ASSERT_EQ(trees.size(), 3u);
    EXPECT_NE(trees[0].find("\"coverage\":1.0"), std::string::npos) << trees[0].substr(0, 300);
    EXPECT_NE(trees[1].find("\"coverage\":0."), std::string::npos) << trees[1].substr(0, 300);
    EXPECT_EQ(trees[2].find("coverage"), std::string::npos) << trees[2].substr(0, 300);
    for (const char* line : {R"(\"CakeDecorationEvent\":\"LevelComplete\")", R"(\"CakeDecorationEvent\":\"LevelQuit\")",
                             "CakeDeco_LevelComplete_Ad", "MiniGames_GamePlay_Start"})
        EXPECT_NE(r.out.find(line), std::string::npos) << line;
    const auto scenes = AnswersOf(r.out, "scene");
    // The count is checked first, since the lines below index the answers directly.
    ASSERT_EQ(scenes.size(), 4u);
    EXPECT_NE(scenes[0].find("\"Cakedecoration\""), std::string::npos);
    EXPECT_NE(scenes[1].find("\"EventSelection\""), std::string::npos);
    EXPECT_NE(scenes[3].find("\"EventSelection\""), std::string::npos);
}

TEST(Executable, TheTimedGiftsScriptsRunOverTwoLaunchesOfMovedClocks) {
    TempDir dir;
    const std::string root = std::string(SORVENNA_SOURCE_DIR) + "/app/scripts/";
    // Both launches share this folder, so the times and rewards stored by the first are there for
    // the second.
    const std::string common = "--headless --local-web --seed 7 --scene EventSelection --data-dir " + dir.path().string();
    Result first = RunBinary(common + " --clock 2027-01-01T09:00:00Z --script " + root + "gifts.txt", dir.path());
    ASSERT_EQ(first.exitCode, 0);
    EXPECT_EQ(first.out.find("\"ok\":false"), std::string::npos) << first.out;
    // Some fragments are left open at the end on purpose: "23:59:5 accepts the seconds 50 to 59,
    // so the countdown may have run for a few seconds when it is read.
    EXPECT_TRUE(InOrder(first.out, {R"("text":"50")", R"("value":50)", R"("text":"00:00:00")", R"("value":150)",
                                    R"("text":"100")", R"("value":350)", R"("text":"Get )", R"("text":"23:59:5)"}))
        << first.out;
    // This launch starts 47 hours after the first one did, an hour short of two days, and its
    // countdown must begin with 01:00.
    Result second = RunBinary(common + " --clock 2027-01-03T08:00:00Z --script " + root + "gifts_relaunch.txt", dir.path());
    ASSERT_EQ(second.exitCode, 0);
    EXPECT_EQ(second.out.find("\"ok\":false"), std::string::npos) << second.out;
    EXPECT_TRUE(InOrder(second.out, {R"("text":"01:00:)", R"("name":"WelcomeBackPanel","active":false)",
                                     R"("key":"GiftBoxReward","type":"int","value":1)", R"("text":"150")"}))
        << second.out;
}

TEST(Executable, AMalformedClockRefusesTheStart) {
    TempDir dir;
    // The value lacks the seconds and the Z.
    Result r = RunBinary("--headless --clock 2027-01-01T09:00 --data-dir " + dir.path().string(), dir.path());
    EXPECT_NE(r.exitCode, 0);
}

TEST(Executable, TheInvitationScriptPlaysTheCardFromTheLevelSelectionAndBack) {
    TempDir dir;
    const std::string script = std::string(SORVENNA_SOURCE_DIR) + "/app/scripts/invitation.txt";
    Result r = RunHubScript(script, dir.path());
    ASSERT_EQ(r.exitCode, 0) << r.out;
    EXPECT_EQ(r.out.find("\"ok\":false"), std::string::npos) << r.out;
    const auto prefs = AnswersOf(r.out, "prefs");
    ASSERT_FALSE(prefs.empty());
    const std::string& all = prefs.back();
    EXPECT_EQ(StoredInt(all, "GameplayCount"), 1);
    EXPECT_EQ(StoredInt(all, "isInvitationPlay"), 1);
    EXPECT_EQ(StoredInt(all, "playScenCount"), 1);
    // Half the bar after 50 drag events, the message opaque only after the 102nd.
    EXPECT_TRUE(InOrder(r.out, {R"("name":"fillBar","active":true,"components":["Image"],"fill":0.49)", R"(1.0099)",
                                R"(255.0])", R"("SelectionScene_Ad")", R"(\"InvitationEvent\":\"LevelComplete\")"}))
        << r.out;
    const auto scenes = AnswersOf(r.out, "scene");
    const std::vector<std::string> road = {"BookSelection", "Invitation card", "EventSelection", "MainSelection",
                                           "EventSelection"};
    // Without this check the loop could read past the last answer when the script reports fewer
    // scenes than the road has. The names are compared with both quotes, so "MainSelection" does
    // not match a longer scene name.
    ASSERT_EQ(scenes.size(), road.size());
    for (size_t i = 0; i < road.size(); ++i) EXPECT_NE(scenes[i].find("\"" + road[i] + "\""), std::string::npos) << i;
    // Level 1 open on the second visit, level 0 ticked.
    const auto looks = AnswersOf(r.out, "look");
    // Two answers are needed for the index below: size() is unsigned, and size() - 2 would wrap
    // round to a huge number with fewer.
    ASSERT_GE(looks.size(), 2u);
    EXPECT_NE(looks[looks.size() - 2].find(R"("color":[255.0,255.0,255.0,255.0])"), std::string::npos);
    EXPECT_NE(looks.back().find(R"("path":"Canvas/Tick_0","active":true)"), std::string::npos);
}

}  // namespace
}  // namespace apptest
