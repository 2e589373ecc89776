/*
 * Writes pictures as PNG files and reads them back to show that no pixel changes. The pattern
 * mixes flat, repeating and noisy areas, and its rows carry padding that must stay out of the
 * file. Two more tests hold the size of a flat picture down and check how a failed write is
 * reported.
 */
#include <random>

#include "WindowFixture.h"
#include "app/window/PngWriter.h"

namespace windowtest {
namespace {

struct Size {
    int width, height;
};

// Flat runs longer than a deflate match, a repeating pixel, and noise that stays literal.
std::vector<uint8_t> Pattern(Size s, int stride) {
    std::vector<uint8_t> rgb(size_t(stride) * size_t(s.height), 0xEE);  // row padding included
    // The fixed seed gives the same noise on each run, so a failure can be repeated.
    std::mt19937 noise(7);
    for (int y = 0; y < s.height; ++y)
        for (int x = 0; x < s.width; ++x) {
            uint8_t* p = &rgb[size_t(y) * size_t(stride) + size_t(x) * 3];
            // Blocks 5 wide and 3 high, one in seven of them noisy; the block at the origin is
            // always one, so the 1 x 1 and 3 x 2 pictures are pure noise.
            const bool noisy = (x / 5 + y / 3) % 7 == 0;
            p[0] = noisy ? uint8_t(noise()) : uint8_t(200);
            p[1] = noisy ? uint8_t(noise()) : uint8_t(y < s.height / 2 ? 30 : 31);
            p[2] = noisy ? uint8_t(noise()) : uint8_t(x % 2 ? 90 : 91);
        }
    return rgb;
}

void PrintTo(const Size& s, std::ostream* os) { *os << s.width << "x" << s.height; }

class PngWriterTest : public ::testing::TestWithParam<Size> {};

TEST_P(PngWriterTest, LibpngReadsBackTheSamePixels) {
    const Size s = GetParam();
    // Five spare bytes a row: at width 540 the stride is 1625, not 1620, so a writer that steps by
    // width * 3 would slant the picture.
    const int stride = s.width * 3 + 5;
    const std::vector<uint8_t> rgb = Pattern(s, stride);
    const auto file = TempFile("pattern.png");
    ASSERT_TRUE(app::WritePng(file, rgb.data(), s.width, s.height, stride));
    const Picture p = ReadPng(file);
    ASSERT_EQ(p.width, s.width);
    ASSERT_EQ(p.height, s.height);
    // The picture read back has no padding, so the two row offsets differ and only width * 3 bytes
    // are compared.
    for (int y = 0; y < s.height; ++y)
        ASSERT_EQ(0, std::memcmp(&p.rgb[size_t(y) * size_t(s.width) * 3], &rgb[size_t(y) * size_t(stride)],
                                 size_t(s.width) * 3))
            << "row " << y;
}

INSTANTIATE_TEST_SUITE_P(Sizes, PngWriterTest, ::testing::Values(Size{1, 1}, Size{3, 2}, Size{540, 960}, Size{1000, 7}),
                         [](const auto& info) { return std::to_string(info.param.width) + "x" + std::to_string(info.param.height); });

TEST(PngWriter, FlatPicturesStaySmall) {
    // Raw, this is 1,555,200 bytes, so the limit asks for compression of more than 77 to 1.
    std::vector<uint8_t> rgb(540 * 960 * 3, 128);
    const auto file = TempFile("flat.png");
    ASSERT_TRUE(app::WritePng(file, rgb.data(), 540, 960, 540 * 3));
    EXPECT_LT(std::filesystem::file_size(file), 20000u);
}

TEST(PngWriter, AnUnwritablePathIsALoggedFailure) {
    engine::Log::SetEcho(false);
    engine::Log::StartCapture();
    const uint8_t rgb[3] = {1, 2, 3};
    // The failure must return false and also name the path in an error line of the log.
    EXPECT_FALSE(app::WritePng("/nonexistent-dir/shot.png", rgb, 1, 1, 3));
    EXPECT_TRUE(engine::Log::Contains("/nonexistent-dir/shot.png", engine::LogLevel::Error));
}

}  // namespace
}  // namespace windowtest
