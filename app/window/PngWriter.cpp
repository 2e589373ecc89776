#include "app/window/PngWriter.h"

#include <array>
#include <fstream>
#include <string_view>

#include "engine/Log.h"

namespace app {
namespace {

constexpr std::array<uint32_t, 256> kCrcTable = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t n = 0; n < 256; ++n) {
        uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        t[n] = c;
    }
    return t;
}();

uint32_t Crc(const uint8_t* p, size_t n, uint32_t crc = 0xFFFFFFFFu) {
    for (size_t i = 0; i < n; ++i) crc = kCrcTable[(crc ^ p[i]) & 0xFF] ^ (crc >> 8);
    return crc;
}

uint32_t Adler32(const std::vector<uint8_t>& data) {
    uint32_t a = 1, b = 0;
    for (uint8_t v : data) {
        a = (a + v) % 65521u;
        b = (b + a) % 65521u;
    }
    return (b << 16) | a;
}

void PutBe32(std::vector<uint8_t>& out, uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) out.push_back(uint8_t(v >> s));
}

void PutChunk(std::vector<uint8_t>& out, std::string_view type, const std::vector<uint8_t>& body) {
    PutBe32(out, uint32_t(body.size()));
    const size_t start = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), body.begin(), body.end());
    PutBe32(out, Crc(out.data() + start, out.size() - start) ^ 0xFFFFFFFFu);
}

// Deflate bits go out least significant first; Huffman codes most significant first.
class BitWriter {
public:
    explicit BitWriter(std::vector<uint8_t>& out) : out_(out) {}
    void Bits(uint32_t value, int count) {
        acc_ |= uint64_t(value) << fill_;
        fill_ += count;
        while (fill_ >= 8) {
            out_.push_back(uint8_t(acc_));
            acc_ >>= 8;
            fill_ -= 8;
        }
    }
    void Code(uint32_t code, int length) {
        uint32_t reversed = 0;
        for (int i = 0; i < length; ++i) reversed |= ((code >> i) & 1u) << (length - 1 - i);
        Bits(reversed, length);
    }
    void Flush() {
        if (fill_ > 0) Bits(0, 8 - fill_);
    }

private:
    std::vector<uint8_t>& out_;
    uint64_t acc_ = 0;
    int fill_ = 0;
};

void Symbol(BitWriter& w, int s) {
    if (s < 144) w.Code(0x30 + s, 8);
    else if (s < 256) w.Code(0x190 + (s - 144), 9);
    else if (s < 280) w.Code(s - 256, 7);
    else w.Code(0xC0 + (s - 280), 8);
}

constexpr int kLengthBase[] = {3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 17, 19, 23, 27,
                               31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr int kLengthExtra[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};

void Match(BitWriter& w, int length, int distance) {
    int code = 28;
    while (kLengthBase[code] > length) --code;
    Symbol(w, 257 + code);
    if (kLengthExtra[code]) w.Bits(uint32_t(length - kLengthBase[code]), kLengthExtra[code]);
    w.Code(uint32_t(distance - 1), 5);  // distances 1 to 4 have codes 0 to 3 and no extra bits
}

size_t RunLength(const std::vector<uint8_t>& d, size_t i, size_t distance) {
    if (i < distance) return 0;
    size_t n = 0;
    while (i + n < d.size() && n < 258 && d[i + n] == d[i + n - distance]) ++n;
    return n;
}

// One fixed-code block: literals, and runs repeating the last byte or the last pixel.
std::vector<uint8_t> Deflate(const std::vector<uint8_t>& data) {
    std::vector<uint8_t> out{0x78, 0x01};
    BitWriter w(out);
    w.Bits(1, 1);  // final block
    w.Bits(1, 2);  // fixed codes
    for (size_t i = 0; i < data.size();) {
        const size_t byteRun = RunLength(data, i, 1), pixelRun = RunLength(data, i, 3);
        const size_t run = std::max(byteRun, pixelRun);
        if (run >= 3) {
            Match(w, int(run), byteRun >= pixelRun ? 1 : 3);
            i += run;
        } else {
            Symbol(w, data[i++]);
        }
    }
    Symbol(w, 256);
    w.Flush();
    PutBe32(out, Adler32(data));
    return out;
}

// Each row after the first is stored as its difference from the row above, so flat
// areas become runs of zeros.
std::vector<uint8_t> FilteredRows(const uint8_t* rgb, int width, int height, int stride) {
    const size_t row = size_t(width) * 3;
    std::vector<uint8_t> out;
    out.reserve((row + 1) * size_t(height));
    for (int y = 0; y < height; ++y) {
        const uint8_t* line = rgb + size_t(y) * size_t(stride);
        const uint8_t* above = y == 0 ? nullptr : line - stride;
        out.push_back(above ? 2 : 0);
        for (size_t x = 0; x < row; ++x) out.push_back(above ? uint8_t(line[x] - above[x]) : line[x]);
    }
    return out;
}

}  // namespace

std::vector<uint8_t> EncodePng(const uint8_t* rgb, int width, int height, int stride) {
    std::vector<uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    PutBe32(header, uint32_t(width));
    PutBe32(header, uint32_t(height));
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8-bit RGB, no interlace
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", Deflate(FilteredRows(rgb, width, height, stride)));
    PutChunk(png, "IEND", {});
    return png;
}

bool WritePng(const std::filesystem::path& path, const uint8_t* rgb, int width, int height, int stride) {
    if (width <= 0 || height <= 0 || !rgb) {
        engine::Log::Error("Screenshot {} not written: empty picture {} x {}", path.string(), width, height);
        return false;
    }
    const std::vector<uint8_t> png = EncodePng(rgb, width, height, stride);
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    f.close();
    if (!f) {
        engine::Log::Error("Screenshot {} not written: cannot write the file", path.string());
        return false;
    }
    return true;
}

}  // namespace app
