/*
 * Runs a simulated ad network against a stopwatch: loads, refreshes, shows and timed closes become
 * entries in a due list, and one routine shared by the networks runs them on the main thread. An
 * action updates a view or full-screen ad, writes a log record, then hands the game's callback to
 * the network's thread and blocks until it has run. Queued actions carry ids and tokens instead of
 * references, so work for something destroyed or replaced in the meantime finds no match and ends.
 * A load has to fill before a show can succeed, and each fill pays at most once.
 */
#include "platform/services/ads/AdNetworkSim.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/Clock.h"
#include "engine/Engine.h"
#include "platform/Device.h"

namespace platform::services {
namespace {

// The networks alive, in network order; main thread. Never destroyed: networks that live
// in other statics leave it as the process ends.
std::vector<AdNetworkSim*>& Registry() {
    static auto* networks = new std::vector<AdNetworkSim*>();
    return *networks;
}

// Remembers which engine the pump was started on and shares a flag with its routine, so EnsurePump
// can tell a live pump from one that has ended or belongs to an earlier engine.
struct PumpState {
    engine::Engine* engine = nullptr;
    std::shared_ptr<bool> running;
};
PumpState& Pump() {
    static PumpState state;
    return state;
}

// Clears its flag when the routine ends or its engine goes.
struct RunningFlag {
    std::shared_ptr<bool> flag;
    ~RunningFlag() { *flag = false; }
};

// Waits for a frame before each pass, so zero-delay work does not run inside the call that queued
// it. With no network left it ends, and the next Later starts a new one.
engine::Routine PumpRoutine(std::shared_ptr<bool> running) {
    RunningFlag guard{running};
    for (;;) {
        co_await engine::NextFrame{};
        if (Registry().empty()) co_return;
        AdNetworkSim::PumpAll();
    }
}

}  // namespace

const char* AdKindWord(AdKind kind) {
    switch (kind) {
        case AdKind::Interstitial: return "interstitial";
        case AdKind::Rewarded: return "rewarded";
        case AdKind::AppOpen: return "appopen";
        case AdKind::Banner: return "banner";
        case AdKind::MRec: return "mrec";
    }
    return "interstitial";
}

std::optional<AdKind> AdKindFromWord(std::string_view word) {
    // The words stay defined in AdKindWord alone. The cast relies on the enumerators running from
    // 0 to kAdKinds - 1 without gaps, and the match is case-sensitive.
    for (int i = 0; i < kAdKinds; ++i)
        if (word == AdKindWord(AdKind(i))) return AdKind(i);
    return std::nullopt;
}

AdNetworkSim::AdNetworkSim(std::string name, int order, uint64_t seed)
    : name_(std::move(name)), order_(order), random_(seed), log_(name_) {
    auto& r = Registry();
    // Goes in front of the first network with a greater order, so equal orders keep creation
    // order. With 0 and 2 present, 1 lands between them; PumpAll settles ties by this position.
    r.insert(std::find_if(r.begin(), r.end(), [&](AdNetworkSim* n) { return n->order_ > order_; }), this);
    log_.Append({{"kind", "launch"}});
}

AdNetworkSim::~AdNetworkSim() {
    std::erase(Registry(), this);
}

double AdNetworkSim::Now() {
    auto* e = engine::Engine::TryCurrent();
    // Without an engine the time reads 0, so work queued then falls due at its bare delay on a
    // later engine's stopwatch.
    return e ? e->stopwatch().Seconds() : 0.0;
}

void AdNetworkSim::EnsurePump() {
    auto* e = engine::Engine::TryCurrent();
    // The entry stays queued without a pump until a later call finds an engine or PumpAll is
    // called directly.
    if (!e) return;
    auto& p = Pump();
    if (p.engine == e && p.running && *p.running) return;
    p.engine = e;
    // Each routine gets a fresh flag, so an old routine torn down late clears its own flag and not
    // that of its successor.
    p.running = std::make_shared<bool>(true);
    e->routines().Start(PumpRoutine(p.running), nullptr);
}

void AdNetworkSim::Later(double seconds, std::function<void()> action) {
    // A negative delay counts as zero. The growing sequence number keeps entries with the same due
    // time in the order they were queued.
    due_.push_back({Now() + std::max(0.0, seconds), ++sequence_, std::move(action)});
    EnsurePump();
}

// Scans the whole list, since entries are kept in queueing order and not by time. The result
// points into due_ and is valid only until that vector changes.
const AdNetworkSim::Due* AdNetworkSim::EarliestDue(double now) const {
    const Due* best = nullptr;
    for (const auto& d : due_)
        if (d.at <= now + engine::kTimeEpsilon && (!best || d.at < best->at || (d.at == best->at && d.sequence < best->sequence)))
            best = &d;
    return best;
}

bool AdNetworkSim::TakeDue(double now, Due& out) {
    const Due* best = EarliestDue(now);
    if (!best) return false;
    // Moved out and erased before the action runs, because the action may call Later and make due_
    // reallocate. The const_cast is sound as due_ is not const in this method.
    out = std::move(*const_cast<Due*>(best));
    due_.erase(due_.begin() + (best - due_.data()));
    return true;
}

// Reads the time once, so every entry in the pass is measured against the same moment. The cap
// stops actions that keep queueing zero-delay work from holding the frame for ever; after 10000
// entries the rest wait for the next call.
void AdNetworkSim::PumpAll() {
    const double now = Now();
    // One entry at a time: what an action schedules for now runs in this same pass.
    for (int guard = 0; guard < 10000; ++guard) {
        AdNetworkSim* next = nullptr;
        const Due* nextDue = nullptr;
        for (AdNetworkSim* n : Registry()) {
            const Due* d = n->EarliestDue(now);
            // The strict comparison leaves a tie with the network found first: when orders 0 and 1
            // both have work due at 3.0, order 0 goes first.
            if (d && (!nextDue || d->at < nextDue->at)) next = n, nextDue = d;
        }
        if (!next) return;
        Due due;
        next->TakeDue(now, due);
        due.action();
    }
}

// An unset callback is skipped, so callers may pass a sink member directly. The calling thread is
// blocked meanwhile, so a handler must not wait for work on that thread.
void AdNetworkSim::Deliver(std::function<void()> event) {
    if (!event) return;
    thread_.Post(std::move(event));
    thread_.WaitIdle();
}

void AdNetworkSim::LogCall(std::string_view call, JsonValue details) {
    JsonValue record = {{"kind", "call"}, {"call", call}};
    // Details are written over the base record, so a detail keyed "kind" or "call" would replace
    // that field.
    for (auto it = details.begin(); it != details.end(); ++it) record[it.key()] = it.value();
    log_.Append(record);
}

void AdNetworkSim::LogEvent(std::string_view event, JsonValue details) {
    JsonValue record = {{"kind", "event"}, {"event", event}};
    for (auto it = details.begin(); it != details.end(); ++it) record[it.key()] = it.value();
    log_.Append(record);
}

bool AdNetworkSim::Fills(AdKind kind) {
    const double rate = answers[kind].fillRate;
    // Rates at or beyond the ends are settled without a draw and leave the random sequence where
    // it was. At 0.3, a draw of 0.25 fills and 0.7 does not.
    if (rate >= 1) return true;
    if (rate <= 0) return false;
    return std::uniform_real_distribution<double>(0, 1)(random_) < rate;
}

// ---- views ----

int AdNetworkSim::CreateView(AdKind kind, std::string unit, AdAnchor anchor, int widthDp, int heightDp, ViewSink sink) {
    // Views and full-screen ads share this counter, so one id cannot stand for both.
    const int id = nextId_++;
    views_.emplace(id, View{kind, std::move(unit), anchor, widthDp, heightDp, std::move(sink)});
    return id;
}

void AdNetworkSim::SetViewSink(int id, ViewSink sink) {
    if (auto it = views_.find(id); it != views_.end()) it->second.sink = std::move(sink);
}

void AdNetworkSim::LoadView(int id) {
    auto it = views_.find(id);
    // One load at a time per view; a second call during a load is dropped. An earlier fill stays
    // loaded while the new one is under way.
    if (it == views_.end() || it->second.loading) return;
    it->second.loading = true;
    Later(answers[it->second.kind].loadLatency, [this, id] { FinishViewLoad(id); });
}

void AdNetworkSim::FinishViewLoad(int id) {
    auto it = views_.find(id);
    if (it == views_.end()) return;
    View& v = it->second;
    v.loading = false;
    const FormatAnswers& a = answers[v.kind];
    // A set error is checked first and so uses up no random draw.
    const bool filled = a.loadError.empty() && Fills(v.kind);
    if (!filled) {
        const std::string message = a.loadError.empty() ? "No fill" : a.loadError;
        LogEvent("ViewLoadFailed", {{"format", AdKindWord(v.kind)}, {"unit", v.unit}, {"message", message}});
        Deliver([f = v.sink.failed, message] {
            if (f) f(message);
        });
        // A failure keeps any earlier fill and returns before a refresh is scheduled.
        return;
    }
    v.loaded = true;
    // A new fill is a new impression, so it may be paid again.
    v.paid = false;
    LogEvent("ViewLoaded", {{"format", AdKindWord(v.kind)}, {"unit", v.unit}});
    Deliver(v.sink.loaded);
    // The handler may have hidden or shown it; what is on screen now is the impression.
    auto again = views_.find(id);
    // Looked up anew because the view may have been destroyed while the event ran, which would
    // leave v dangling.
    if (again == views_.end()) return;
    if (again->second.visible) PayView(again->second);
    if (again->second.refresh) ScheduleRefresh(id);
}

// Reached from both FinishViewLoad and ShowView, so whichever of loading and showing comes last
// triggers the payment.
void AdNetworkSim::PayView(View& v) {
    if (v.paid || !v.loaded) return;
    v.paid = true;
    const double revenue = answers[v.kind].revenue;
    LogEvent("ViewPaid", {{"format", AdKindWord(v.kind)}, {"unit", v.unit}, {"revenue", revenue}});
    Deliver([f = v.sink.paid, revenue] {
        if (f) f(revenue);
    });
}

void AdNetworkSim::ScheduleRefresh(int id) {
    auto it = views_.find(id);
    if (it == views_.end()) return;
    // Raising the token disables the timer queued before: if 3 is pending and this makes 4, the
    // older action sees the mismatch and returns.
    const uint64_t token = ++it->second.refreshToken;
    Later(30.0, [this, id, token] {
        auto v = views_.find(id);
        if (v == views_.end() || !v->second.refresh || v->second.refreshToken != token) return;
        // A fill leads back to ScheduleRefresh, which keeps the cycle going. With a load latency
        // of 1.0, fills come about 31 seconds apart.
        LoadView(id);
    });
}

void AdNetworkSim::ShowView(int id) {
    auto it = views_.find(id);
    if (it == views_.end()) return;
    it->second.visible = true;
    // Does nothing before the first fill; FinishViewLoad then pays, as the view is already marked
    // visible.
    PayView(it->second);
}

void AdNetworkSim::HideView(int id) {
    if (auto it = views_.find(id); it != views_.end()) it->second.visible = false;
}

void AdNetworkSim::DestroyView(int id) { views_.erase(id); }

void AdNetworkSim::SetViewRefresh(int id, bool on) {
    auto it = views_.find(id);
    if (it == views_.end() || it->second.refresh == on) return;
    it->second.refresh = on;
    ++it->second.refreshToken;  // a pending refresh is dropped
    // During a load, or before the first one, no timer is needed here: FinishViewLoad starts it
    // after a fill.
    if (on && it->second.loaded && !it->second.loading) ScheduleRefresh(id);
}

void AdNetworkSim::MoveView(int id, AdAnchor anchor) {
    if (auto it = views_.find(id); it != views_.end()) it->second.anchor = anchor;
}

void AdNetworkSim::ResizeView(int id, int widthDp, int heightDp) {
    if (auto it = views_.find(id); it != views_.end()) it->second.widthDp = widthDp, it->second.heightDp = heightDp;
}

bool AdNetworkSim::ClickView(AdKind kind) {
    // Goes through the views in id order and presses only the first match, the one created
    // earliest.
    for (auto& [id, v] : views_) {
        if (v.kind != kind || !v.visible || !v.loaded) continue;
        LogEvent("ViewClicked", {{"format", AdKindWord(v.kind)}, {"unit", v.unit}});
        Deliver(v.sink.clicked);
        // The press opens the advertiser's page: the app leaves for a moment.
        Later(0, [] { Device::Current().EnterBackground(); });
        Later(2.0, [] { Device::Current().EnterForeground(); });
        return true;
    }
    return false;
}

std::vector<AdViewSnapshot> AdNetworkSim::Views() const {
    std::vector<AdViewSnapshot> out;
    for (const auto& [id, v] : views_)
        out.push_back({name_, v.kind, v.unit, v.anchor, v.widthDp, v.heightDp, v.visible, v.loaded, v.refresh});
    return out;
}

// ---- full-screen ads ----

int AdNetworkSim::LoadFullScreen(AdKind kind, std::string unit, LoadAnswer answer) {
    const int id = nextId_++;
    fullScreen_.emplace(id, FullScreenAd{kind, unit});
    // The latency is fixed now, but the fill rate and error are read when the load finishes, so
    // changes made in between count.
    Later(answers[kind].loadLatency, [this, id, kind, unit, answer = std::move(answer)] {
        auto it = fullScreen_.find(id);
        // An ad destroyed during its load gets no answer at all.
        if (it == fullScreen_.end()) return;
        const FormatAnswers& a = answers[kind];
        const bool filled = a.loadError.empty() && Fills(kind);
        const std::string message = filled ? "" : (a.loadError.empty() ? "No fill" : a.loadError);
        it->second.ready = filled;
        LogEvent(filled ? "Loaded" : "LoadFailed", {{"format", AdKindWord(kind)}, {"unit", unit}, {"message", message}});
        Deliver([answer, filled, message] {
            if (answer) answer(filled, message);
        });
    });
    return id;
}

bool AdNetworkSim::FullScreenReady(int id) const {
    auto it = fullScreen_.find(id);
    return it != fullScreen_.end() && it->second.ready;
}

void AdNetworkSim::DestroyFullScreen(int id) { fullScreen_.erase(id); }

void AdNetworkSim::ExpireReady(AdKind kind) {
    for (auto& [id, ad] : fullScreen_)
        if (ad.kind == kind) ad.ready = false;
}

void AdNetworkSim::ShowFullScreen(int id, std::string placement, FullScreenSink sink) {
    auto it = fullScreen_.find(id);
    std::string error;
    // The unknown id must be ruled out first, since the last branch reads through the iterator.
    if (it == fullScreen_.end() || !it->second.ready) error = "The ad is not ready";
    else if (showing_) error = "Another ad is already showing";
    else if (!answers[it->second.kind].showError.empty()) error = answers[it->second.kind].showError;
    if (!error.empty()) {
        LogEvent("DisplayFailed", {{"message", error}});
        Deliver([f = sink.displayFailed, error] {
            if (f) f(error);
        });
        // A refusal is reported within this call and leaves a ready ad ready, whereas a successful
        // show is reported from a later pump.
        return;
    }
    FullScreenAd& ad = it->second;
    ad.ready = false;  // shown once
    const FormatAnswers& a = answers[ad.kind];
    // Set before the display event is queued, so a second show in the same frame is already
    // refused.
    showing_ = OnScreen{id, ad.kind, ad.unit, placement, Now() + a.viewTime, sink};
    // Ties both queued actions to this showing, so they cannot act on an ad shown after an early
    // close.
    const uint64_t token = ++showToken_;
    Later(0, [this, token, revenue = a.revenue] {
        if (!showing_ || showToken_ != token) return;
        // The ad's own screen covers the game: the app is in the background while it is up.
        Device::Current().EnterBackground();
        LogEvent("Displayed", {{"format", AdKindWord(showing_->kind)}, {"unit", showing_->unit},
                               {"placement", showing_->placement}});
        Deliver(showing_->sink.displayed);
        LogEvent("Paid", {{"format", AdKindWord(showing_->kind)}, {"unit", showing_->unit}, {"revenue", revenue}});
        Deliver([f = showing_->sink.paid, revenue] {
            if (f) f(revenue);
        });
    });
    // Queued after the display, so even with a view time of 0 the ad is displayed before it
    // closes.
    Later(a.viewTime, [this, token] {
        if (showing_ && showToken_ == token) Close();
    });
}

void AdNetworkSim::Close() {
    if (!showing_) return;
    // The state is moved out and cleared before any callback runs, so a handler already finds the
    // screen free.
    OnScreen s = std::move(*showing_);
    showing_.reset();
    ++showToken_;
    // The reward goes out before the hidden event, so the game knows of it when the ad goes away.
    // It depends on the setting and not on time watched, so an early close grants it too.
    if (s.kind == AdKind::Rewarded && answers[AdKind::Rewarded].reward) {
        LogEvent("Rewarded", {{"unit", s.unit}, {"placement", s.placement}});
        Deliver(s.sink.reward);
    }
    Device::Current().EnterForeground();
    LogEvent("Hidden", {{"format", AdKindWord(s.kind)}, {"unit", s.unit}});
    Deliver(s.sink.hidden);
}

bool AdNetworkSim::CloseFullScreen() {
    if (!showing_) return false;
    Close();
    return true;
}

std::optional<FullScreenSnapshot> AdNetworkSim::Showing() const {
    if (!showing_) return std::nullopt;
    return FullScreenSnapshot{name_, showing_->kind, showing_->unit, showing_->placement,
                              std::max(0.0, showing_->closesAt - Now())};
}

}  // namespace platform::services
