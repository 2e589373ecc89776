#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform::services {

// The five formats a simulated ad network serves.
enum class AdKind { Interstitial = 0, Rewarded = 1, AppOpen = 2, Banner = 3, MRec = 4 };
inline constexpr int kAdKinds = 5;
const char* AdKindWord(AdKind kind);  // "interstitial", "rewarded", "appopen", "banner", "mrec"
std::optional<AdKind> AdKindFromWord(std::string_view word);
inline bool IsAdView(AdKind kind) { return kind == AdKind::Banner || kind == AdKind::MRec; }

// How a network answers one format. Tests, the driver and the window set these.
struct FormatAnswers {
    double fillRate = 0;       // chance that a load fills (0: none does, 1: every one)
    double loadLatency = 1.0;  // stopwatch seconds from a load to its answer
    std::string loadError;     // set: every load fails with this message
    std::string showError;     // set: every full-screen show fails with this message
    double revenue = 0;        // USD per impression
    double viewTime = 5;       // full-screen: seconds on screen before it closes by itself
    bool reward = true;        // rewarded: the reward comes at the end of the view
};

struct NetworkAnswers {
    std::optional<double> startLatency = 0.5;  // nullopt: the service never reports ready
    std::array<FormatAnswers, kAdKinds> formats;
    std::string networkName;  // the mediated network named in revenue records (MAX)
    std::string countryCode = "US";
    FormatAnswers& operator[](AdKind k) { return formats[size_t(k)]; }
    const FormatAnswers& operator[](AdKind k) const { return formats[size_t(k)]; }
};

// Where a banner or MREC sits on the screen: -1 left/bottom, 0 centre, 1 right/top.
struct AdAnchor {
    int horizontal = 0;
    int vertical = -1;
    bool operator==(const AdAnchor&) const = default;
};

// A banner or MREC as the window draws it, in density-independent pixels.
struct AdViewSnapshot {
    std::string network;
    AdKind kind = AdKind::Banner;
    std::string unit;
    AdAnchor anchor;
    int widthDp = 320;  // 0: the full screen width
    int heightDp = 50;
    bool visible = false;
    bool loaded = false;
    bool refreshing = false;
};

// The full-screen advertisement on screen.
struct FullScreenSnapshot {
    std::string network;
    AdKind kind = AdKind::Interstitial;
    std::string unit;
    std::string placement;
    double secondsLeft = 0;
};

}  // namespace platform::services
