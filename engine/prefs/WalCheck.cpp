#include "engine/prefs/WalCheck.h"

#include <cstdint>

namespace engine {
namespace {

// The log's layout: a 32-byte header, then frames of a 24-byte header and one page.
constexpr size_t kHeaderBytes = 32, kFrameHeaderBytes = 24;
constexpr uint32_t kMagicLittle = 0x377f0682, kMagicBig = 0x377f0683;

uint32_t Big32(const unsigned char* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }
uint32_t Little32(const unsigned char* p) { return uint32_t(p[3]) << 24 | uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0]; }

struct Checksum {
    uint32_t s0 = 0, s1 = 0;
    bool operator==(const Checksum&) const = default;
};

// The log's running checksum over 8-byte steps of 32-bit words in the log's byte order.
Checksum Sum(const unsigned char* p, size_t n, bool bigEndian, Checksum c) {
    for (size_t i = 0; i + 8 <= n; i += 8) {
        c.s0 += (bigEndian ? Big32(p + i) : Little32(p + i)) + c.s1;
        c.s1 += (bigEndian ? Big32(p + i + 4) : Little32(p + i + 4)) + c.s0;
    }
    return c;
}

bool ValidPageSize(uint32_t size) { return size >= 512 && size <= 65536 && (size & (size - 1)) == 0; }

}  // namespace

WalCheck CheckWriteAheadLog(std::string_view text) {
    WalCheck out;
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    if (text.size() < kHeaderBytes) return out;  // empty, or cut before its first frame
    const uint32_t magic = Big32(bytes), pageSize = Big32(bytes + 8);
    const bool bigEndian = magic == kMagicBig;
    const bool headerOk = (magic == kMagicLittle || magic == kMagicBig) && ValidPageSize(pageSize) &&
                          Sum(bytes, 24, bigEndian, {}) == Checksum{Big32(bytes + 24), Big32(bytes + 28)};
    if (!headerOk) {
        // A bad header hides every frame behind it; a header alone holds nothing.
        out.damaged = text.size() > kHeaderBytes;
        return out;
    }
    const size_t frameBytes = kFrameHeaderBytes + pageSize;
    const uint32_t salt1 = Big32(bytes + 16), salt2 = Big32(bytes + 20);
    Checksum running{Big32(bytes + 24), Big32(bytes + 28)};
    bool broken = false;
    for (size_t at = kHeaderBytes; at + frameBytes <= text.size(); at += frameBytes) {
        const unsigned char* f = bytes + at;
        const bool current = Big32(f + 8) == salt1 && Big32(f + 12) == salt2;
        if (broken) {
            if (current) ++out.laterFrames;
            continue;
        }
        Checksum c = Sum(f + kFrameHeaderBytes, pageSize, bigEndian, Sum(f, 8, bigEndian, running));
        if (!current || c != Checksum{Big32(f + 16), Big32(f + 20)}) {
            broken = true;
            continue;
        }
        running = c;
        ++out.goodFrames;
    }
    out.damaged = out.laterFrames > 0;
    return out;
}

}  // namespace engine
