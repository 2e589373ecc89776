#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>
#include <sys/wait.h>

#include "AppFixture.h"

namespace apptest {
namespace {

struct Result {
    int exitCode;
    std::string out;
};

// Runs the built executable with its standard output captured (standard error to a file).
Result RunBinary(const std::string& args, const std::filesystem::path& dir) {
    std::string command = std::string(SORVENNA_BINARY) + " " + args + " 2>" + (dir / "stderr.txt").string();
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return {-1, {}};
    std::string out;
    char buffer[4096];
    while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    int status = ::pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

TEST(Executable, AnswersAScriptAgainstTheDemoScene) {
    TempDir dir;
    const auto script = dir.path() / "script.txt";
    std::ofstream(script) << "scene\ntap PlayButton\ntext Canvas/Status\nbogus\nwait 0.5\nquit\nscene\n";
    Result r = RunBinary("--headless --scene Demo --seed 7 --data-dir " + dir.path().string() + " --script " + script.string(), dir.path());
    EXPECT_EQ(r.exitCode, 0);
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
    const Case cases[] = {
        {"--headless --frobnicate" + data, 2},
        {"--headless --scene Nowhere --script -" + data, 2},
        {"--headless --script " + (dir.path() / "missing.txt").string() + data, 2},
        {"--help", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(RunBinary(c.args + " </dev/null", dir.path()).exitCode, c.exitCode) << c.args;
}

// The line a script command answered, by the command's first word and what follows it.
std::vector<std::string> AnswersOf(const std::string& out, const std::string& cmd) {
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
    ASSERT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out.find("\"ok\":false"), std::string::npos) << r.out;
    const auto scenes = AnswersOf(r.out, "scene");
    ASSERT_FALSE(scenes.empty());
    EXPECT_NE(scenes.back().find("\"EventSelection\""), std::string::npos) << scenes.back();
    const auto prefs = AnswersOf(r.out, "prefs");
    ASSERT_EQ(prefs.size(), 1u);
    EXPECT_NE(prefs[0].find("\"TotalWins\":1"), std::string::npos) << prefs[0];
    EXPECT_NE(prefs[0].find("\"XplevelNo\":2"), std::string::npos) << prefs[0];
    EXPECT_NE(r.out.find("LevelComplete_Ad"), std::string::npos);
    EXPECT_NE(r.out.find(R"(\"MultiPlayermode\":\"LevelComplete\")"), std::string::npos);
}

// The repository's match scripts, each from the hub on a first launch, answering no error.
struct MatchScript {
    const char* file;
    std::vector<std::string> shown;  // answers the run must print
    friend void PrintTo(const MatchScript& m, std::ostream* os) { *os << m.file; }
};

class MatchScripts : public ::testing::TestWithParam<MatchScript> {};

TEST_P(MatchScripts, PlayFromTheHubWithoutAnError) {
    TempDir dir;
    const std::string script = std::string(SORVENNA_SOURCE_DIR) + "/app/scripts/" + GetParam().file;
    Result r = RunBinary("--headless --local-web --seed 7 --scene EventSelection --data-dir " + dir.path().string() +
                             " --script " + script,
                         dir.path());
    ASSERT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out.find("\"ok\":false"), std::string::npos) << r.out;
    for (const std::string& line : GetParam().shown) EXPECT_NE(r.out.find(line), std::string::npos) << line << "\n" << r.out;
}

const std::string kWon = R"({"ok":true,"cmd":"prefs","key":"TotalWins","type":"int","value":1})";
const std::string kNoWin = R"({"ok":true,"cmd":"prefs","key":"TotalWins","type":null,"value":null})";

INSTANTIATE_TEST_SUITE_P(Scripts, MatchScripts,
                         ::testing::Values(MatchScript{"match.txt", {kWon, "JudgeScene_Ad", "LevelComplete_Ad"}},
                                           MatchScript{"extra_time.txt",
                                                       {kNoWin, R"("text":"04")", R"("text":"58")", kWon}}),
                         [](const auto& info) { return info.index == 0 ? "OneMatch" : "ExtraTime"; });

// Three won matches from a first launch at the hub, the hunt their third key opens, and back.
TEST(Executable, TheTreasureHuntScriptWinsThreeKeysAndPaysTheHuntInCoins) {
    TempDir dir;
    const std::string script = std::string(SORVENNA_SOURCE_DIR) + "/app/scripts/treasure_hunt.txt";
    Result r = RunBinary("--headless --local-web --seed 7 --scene EventSelection --data-dir " + dir.path().string() +
                             " --script " + script,
                         dir.path());
    ASSERT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out.find("\"ok\":false"), std::string::npos) << r.out;
    auto value = [](const std::string& line) { return std::stoi(line.substr(line.rfind(':') + 1)); };
    std::vector<int> keys;
    for (auto& line : AnswersOf(r.out, "prefs"))
        if (line.find("\"KeyCounts\"") != std::string::npos) keys.push_back(value(line));
    EXPECT_EQ(keys, (std::vector<int>{1, 2, 0}));
    auto trees = AnswersOf(r.out, "tree");
    ASSERT_EQ(trees.size(), 2u);
    EXPECT_NE(trees[0].find("ContestCoin"), std::string::npos) << "the bought item's coins fly";
    EXPECT_EQ(trees[1].find("ContestCoin"), std::string::npos) << "and are gone 2 s later";
    std::vector<int> coins;
    for (auto& line : AnswersOf(r.out, "prefs"))
        if (line.find("\"TotalCoins\"") != std::string::npos) coins.push_back(value(line));
    ASSERT_EQ(coins.size(), 2u);
    EXPECT_EQ(coins[1], coins[0] + 2625);
    auto texts = AnswersOf(r.out, "text");
    ASSERT_FALSE(texts.empty());
    EXPECT_NE(texts.back().find("\"text\":\"" + std::to_string(coins[1]) + "\""), std::string::npos) << "the hub's coins";
    EXPECT_NE(r.out.find("\"text\":\"Continue!\""), std::string::npos);
    EXPECT_NE(r.out.find("\"scene\":\"EventSelection\""), std::string::npos);
}

}  // namespace
}  // namespace apptest
