// One run at a time on a data folder: the second is refused and told who holds it.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "AppFixture.h"
#include "app/Session.h"
#include "engine/Log.h"
#include "platform/DataFolderLock.h"

namespace apptest {
namespace {

// The executable driven by a script on a pipe, its answers read line by line.
class RunningGame {
public:
    explicit RunningGame(const std::string& args) {
        int in[2], out[2];
        // If a pipe fails, pid_ stays -1 and both streams null, the values the destructor tests
        // for.
        if (pipe(in) != 0 || pipe(out) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(in[0], 0);
            dup2(out[1], 1);
            close(in[1]);
            close(out[0]);
            // With exec the shell is replaced by the game, so the pid from fork is the game's own.
            // The tests rely on that when they compare it with the reported holder and when they
            // send it a signal.
            execl("/bin/sh", "sh", "-c", ("exec " + std::string(SORVENNA_BINARY) + " " + args + " 2>/dev/null").c_str(), nullptr);
            // Reached only if the shell could not be started. _exit leaves the child without
            // running the test program's exit handlers or flushing its copied buffers.
            _exit(127);
        }
        // The parent gives up the child's ends. If it kept the writing end of the answers, a read
        // would not see the end of the stream after the game has gone.
        close(in[0]);
        close(out[1]);
        commands_ = fdopen(in[1], "w");
        answers_ = fdopen(out[0], "r");
    }
    ~RunningGame() {
        // Closing the commands first gives a game that still reads its script the end of its
        // input, so that the waitpid below can return.
        if (commands_) fclose(commands_);
        if (answers_) fclose(answers_);
        if (pid_ > 0) waitpid(pid_, nullptr, 0);
    }
    // Sends one command and waits for its answer line.
    std::string Ask(const std::string& command) {
        std::fputs((command + "\n").c_str(), commands_);
        std::fflush(commands_);
        char line[8192];
        // An empty string means that the stream ended before an answer came.
        return std::fgets(line, sizeof line, answers_) ? line : "";
    }
    pid_t pid() const { return pid_; }

private:
    pid_t pid_ = -1;
    FILE* commands_ = nullptr;
    FILE* answers_ = nullptr;
};

// Runs the game on an empty input until it ends and returns its standard output; its standard
// error goes to the file `errors`. exitCode becomes -1 when the process did not exit normally.
std::string RunToEnd(const std::string& args, const std::filesystem::path& errors, int& exitCode) {
    std::string command = std::string(SORVENNA_BINARY) + " " + args + " </dev/null 2>" + errors.string();
    FILE* pipe = ::popen(command.c_str(), "r");
    std::string out;
    char buffer[4096];
    while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    int status = ::pclose(pipe);
    exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return out;
}

TEST(DataFolderLock, ASecondProcessOnTheFolderIsRefusedWithTheFirstsPid) {
    TempDir dir;
    const std::string data = " --headless --scene Demo --data-dir " + dir.path().string();
    RunningGame first("--script -" + data);
    ASSERT_NE(first.Ask("scene").find("\"ok\":true"), std::string::npos);  // it holds the folder now

    int exitCode = 0;
    const auto errors = dir.path() / "second-stderr.txt";
    std::string out = RunToEnd("--script -" + data, errors, exitCode);
    // The refusal comes before the script is run: nothing on standard output, and the reason on
    // standard error.
    EXPECT_EQ(exitCode, 2);
    EXPECT_EQ(out, "");
    std::stringstream said;
    said << std::ifstream(errors).rdbuf();
    EXPECT_NE(said.str().find("in use by process " + std::to_string(first.pid())), std::string::npos) << said.str();

    EXPECT_NE(first.Ask("quit").find("\"ok\":true"), std::string::npos);
}

TEST(DataFolderLock, TheFolderIsFreeAgainOnceTheHolderEnds) {
    TempDir dir;
    const std::string data = " --headless --scene Demo --data-dir " + dir.path().string();
    {
        RunningGame killed("--script -" + data);
        ASSERT_NE(killed.Ask("scene").find("\"ok\":true"), std::string::npos);
        // SIGKILL leaves the holder no chance to give the folder back itself. The destructor at
        // the end of this block waits for the process, so the next run starts after it is really
        // gone.
        kill(killed.pid(), SIGKILL);
    }
    int exitCode = 0;
    std::string out = RunToEnd("--script -" + data, dir.path() / "stderr.txt", exitCode);
    EXPECT_EQ(exitCode, 0);
}

TEST(DataFolderLock, ASecondSessionInOneProcessIsRefusedToo) {
    TempDir dir;
    engine::Log::SetEcho(false);
    app::Options o;
    o.dataDir = dir.path();
    o.scene = "Demo";
    app::Session first(o);
    std::string error;
    ASSERT_TRUE(first.Start(error)) << error;
    {
        app::Session second(o);
        // Needs a test of its own, since some file locks, such as those of fcntl, belong to the
        // process and do not conflict within it. The pid reported is this process's own.
        EXPECT_FALSE(second.Start(error));
        EXPECT_NE(error.find("in use by process " + std::to_string(getpid())), std::string::npos) << error;
    }
    std::string again;
    // The refused session has been destroyed by now, and its end must not have released the hold
    // of the first.
    EXPECT_FALSE(platform::DataFolderLock::Take(dir.path(), again));  // the first still holds it
    engine::Log::SetEcho(true);
}

}  // namespace
}  // namespace apptest
