// Leaving the game while a service still has a callback queued: the session stops every
// service thread before what the callbacks reach is gone, so each exit is clean (under
// AddressSanitizer and UBSan a late callback into a destroyed dispatcher fails the run).
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>

#include "AppFixture.h"

namespace apptest {
namespace {

struct Exit {
    int code;
    std::string errors;
};

Exit RunWithSlowServiceThreads(const std::filesystem::path& dir, const std::filesystem::path& script) {
    const std::string command = "SORVENNA_SERVICE_THREAD_DELAY_MS=300 " + std::string(SORVENNA_BINARY) +
                                " --headless --local-web --data-dir " + dir.string() + " --script " + script.string() +
                                " >/dev/null 2>" + (dir / "stderr.txt").string();
    const int status = std::system(command.c_str());
    std::ifstream in(dir / "stderr.txt");
    std::stringstream all;
    all << in.rdbuf();
    std::string errors;
    for (std::string line; std::getline(all, line);)
        if (line.find("runtime error") != std::string::npos || line.find("AddressSanitizer") != std::string::npos)
            errors += line + "\n";
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, errors};
}

TEST(Exit, QuittingWithAttributionStillQueuedIsCleanEveryTime) {
    for (int run = 0; run < 6; ++run) {
        SCOPED_TRACE(run);
        TempDir dir;
        // The services' privacy accepted: analytics start a second later, and the attribution
        // service queues its first answer on a thread that starts late.
        const auto script = dir.path() / "script.txt";
        std::ofstream(script) << "tap AcceptBtn\nwait 1.5\nquit\n";
        const Exit e = RunWithSlowServiceThreads(dir.path(), script);
        EXPECT_EQ(e.code, 0);
        EXPECT_EQ(e.errors, "");
    }
}

}  // namespace
}  // namespace apptest
