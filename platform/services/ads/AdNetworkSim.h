#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/json/Json.h"
#include "platform/services/CallbackThread.h"
#include "platform/services/ServiceLog.h"
#include "platform/services/ads/AdSimTypes.h"

namespace platform::services {

// What both simulated ad networks share: their answers, a schedule of due work on the
// services' stopwatch, banner and MREC views that load and refresh, full-screen ads that
// load, show, pay once and close, and the service's own thread for the events.
//
// Determinism: due work runs on the main thread from one pump for both networks, at the
// routine phase of each step, in (due time, network order, scheduling order). Each event is
// handed to the network's thread and waited for, so what the game receives lands in its
// dispatcher queue in the same order every run: one script, one log.
class AdNetworkSim {
public:
    // Callbacks of a view or a full-screen ad; each runs on the network's thread.
    struct ViewSink {
        std::function<void()> loaded;
        std::function<void(const std::string& message)> failed;
        std::function<void(double revenue)> paid;
        std::function<void()> clicked;
    };
    struct FullScreenSink {
        std::function<void()> displayed;
        std::function<void(const std::string& message)> displayFailed;
        std::function<void(double revenue)> paid;
        std::function<void()> reward;
        std::function<void()> hidden;
    };
    using LoadAnswer = std::function<void(bool filled, const std::string& message)>;

    AdNetworkSim(std::string name, int order, uint64_t seed);
    virtual ~AdNetworkSim();
    AdNetworkSim(const AdNetworkSim&) = delete;
    AdNetworkSim& operator=(const AdNetworkSim&) = delete;

    NetworkAnswers answers;  // main thread
    const std::string& name() const { return name_; }
    ServiceLog& log() { return log_; }
    void Reseed(uint64_t seed) { random_.seed(seed); }

    // Observations for the driver and the window.
    std::vector<AdViewSnapshot> Views() const;
    std::optional<FullScreenSnapshot> Showing() const;
    // `ads close`: the full-screen ad on screen closes now (the reward first, if earned).
    bool CloseFullScreen();
    // Ready full-screen ads of the format expire (an answer of "none" from now on).
    void ExpireReady(AdKind kind);
    // `ads click`: a press on the visible view of that kind.
    bool ClickView(AdKind kind);

    // Runs the due work of every network (the pump's step; tests may call it).
    static void PumpAll();

protected:
    // Main-thread work after `seconds` on the stopwatch (0: at the next pump).
    void Later(double seconds, std::function<void()> action);
    // Hands an event to the network's thread and waits until it has run.
    void Deliver(std::function<void()> event);
    void LogCall(std::string_view call, JsonValue details = JsonValue::object());
    void LogEvent(std::string_view event, JsonValue details = JsonValue::object());
    bool Fills(AdKind kind);

    // Views
    int CreateView(AdKind kind, std::string unit, AdAnchor anchor, int widthDp, int heightDp, ViewSink sink);
    void SetViewSink(int id, ViewSink sink);
    void LoadView(int id);
    void ShowView(int id);
    void HideView(int id);
    void DestroyView(int id);
    void SetViewRefresh(int id, bool on);
    void MoveView(int id, AdAnchor anchor);
    void ResizeView(int id, int widthDp, int heightDp);
    bool HasView(int id) const { return views_.count(id) > 0; }

    // Full-screen ads: a load answers once; a filled ad can be shown once.
    int LoadFullScreen(AdKind kind, std::string unit, LoadAnswer answer);
    bool FullScreenReady(int id) const;
    void ShowFullScreen(int id, std::string placement, FullScreenSink sink);
    void DestroyFullScreen(int id);

private:
    struct View {
        AdKind kind;
        std::string unit;
        AdAnchor anchor;
        int widthDp, heightDp;
        ViewSink sink;
        bool visible = false, loading = false, loaded = false, paid = true, refresh = false;
        uint64_t refreshToken = 0;
    };
    struct FullScreenAd {
        AdKind kind;
        std::string unit;
        bool ready = false;
    };
    struct OnScreen {
        int id;
        AdKind kind;
        std::string unit;
        std::string placement;
        double closesAt;
        FullScreenSink sink;
    };
    struct Due {
        double at;
        uint64_t sequence;
        std::function<void()> action;
    };

    void FinishViewLoad(int id);
    void PayView(View& view);
    void ScheduleRefresh(int id);
    void Close();
    static double Now();
    static void EnsurePump();
    // Takes out the earliest entry due by `now`; false when none is.
    bool TakeDue(double now, Due& out);
    const Due* EarliestDue(double now) const;

    std::string name_;
    int order_;
    std::mt19937_64 random_;
    ServiceLog log_;
    std::map<int, View> views_;
    std::map<int, FullScreenAd> fullScreen_;
    std::optional<OnScreen> showing_;
    uint64_t showToken_ = 0;
    int nextId_ = 1;
    std::vector<Due> due_;
    uint64_t sequence_ = 0;
    CallbackThread thread_;  // last: joined before the rest goes
};

}  // namespace platform::services
