#include <cstdio>
#include <fstream>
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

}  // namespace
}  // namespace apptest
