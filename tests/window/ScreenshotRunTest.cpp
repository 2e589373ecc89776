#include <cstdlib>
#include <fstream>
#include <iterator>

#include "WindowFixture.h"

namespace windowtest {
namespace {

// The real executable, as `./dev play` and the README run it, with no display at all, each
// run launched for the first time (a data folder of its own).
int RunGame(const std::string& args, const std::string& presses = "") {
    static int runs = 0;
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + std::string(SORVENNA_BINARY) +
                                " --data-dir " + TempFile("data" + std::to_string(++runs)).string() + " --press '" + presses + "' " +
                                args + " > /dev/null 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

const std::string kContest = "--scene \"Multi-Starvane Events\" --frames 30 --screenshot ";

// A first launch asks for the privacy policy first; past it, the versus intro's start.
TEST(ScreenshotRun, PressesItsWayInDrawsTheFramesWritesThePictureAndExitsTheSameEachTime) {
    const auto first = TempFile("first.png"), second = TempFile("second.png");
    ASSERT_EQ(RunGame(kContest + first.string(), "AcceptBtn, AcceptPolicyBtn, startBtn"), 0);
    ASSERT_EQ(RunGame(kContest + second.string(), "AcceptBtn, AcceptPolicyBtn, startBtn"), 0);
    EXPECT_TRUE(LooksDrawn(ReadPng(first)));
    EXPECT_TRUE(Bytes(first) == Bytes(second));  // fixed steps: the same picture every run
}

TEST(ScreenshotRun, APressOnSomethingThatNeverShowsIsPassedOver) {
    const auto pressed = TempFile("pressed.png"), plain = TempFile("plain.png");
    ASSERT_EQ(RunGame(kContest + pressed.string(), "AcceptBtn, AcceptPolicyBtn, NoSuchBtn"), 0);
    ASSERT_EQ(RunGame(kContest + plain.string(), "AcceptBtn, AcceptPolicyBtn"), 0);
    EXPECT_TRUE(ReadPng(pressed).ok());
    EXPECT_FALSE(Bytes(pressed) == Bytes(plain));  // the wait for it ran the scene on
}

TEST(ScreenshotRun, AFrameCountThatIsNoNumberIsRefused) {
    EXPECT_EQ(RunGame("--screenshot " + TempFile("x.png").string() + " --frames lots"), 2);
    EXPECT_FALSE(std::filesystem::exists(TempFile("x.png")));
}

}  // namespace
}  // namespace windowtest
