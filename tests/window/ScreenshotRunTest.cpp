#include <cstdlib>
#include <fstream>
#include <iterator>

#include "WindowFixture.h"

namespace windowtest {
namespace {

// The real executable, as `./dev play` and the README run it, with no display at all.
int RunGame(const std::string& args) {
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + std::string(SORVENNA_BINARY) +
                                " --data-dir " + TempFile("data").string() + " " + args + " > /dev/null 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(ScreenshotRun, DrawsTheFramesWritesThePictureAndExitsTheSameEachTime) {
    const auto first = TempFile("first.png"), second = TempFile("second.png");
    const std::string args = "--scene \"Multi-Starvane Events\" --frames 30 --screenshot ";
    ASSERT_EQ(RunGame(args + first.string()), 0);
    ASSERT_EQ(RunGame(args + second.string()), 0);
    EXPECT_TRUE(LooksDrawn(ReadPng(first)));
    EXPECT_EQ(Bytes(first), Bytes(second));  // fixed steps: the same picture every run
}

TEST(ScreenshotRun, AFrameCountThatIsNoNumberIsRefused) {
    EXPECT_EQ(RunGame("--screenshot " + TempFile("x.png").string() + " --frames lots"), 2);
    EXPECT_FALSE(std::filesystem::exists(TempFile("x.png")));
}

}  // namespace
}  // namespace windowtest
