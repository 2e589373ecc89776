/*
 * Reads the list of picture entries, finds the one that serves a sprite name and builds its SVG
 * text. Find hands out pointers into the entries that Load filled, good until the next Load. Svg
 * takes such an entry, fetches the template through TemplateText, expands it with the values from
 * LookOf and wraps it in an svg element whose viewBox picks the part shown. A malformed entry is
 * logged and skipped while the others are kept.
 */
#include "app/window/PictureCatalogue.h"

#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/Log.h"

namespace app {
namespace {

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// On false some of `out` may already be written, so callers pass a scratch array and copy it only
// on success.
template <size_t N>
bool Numbers(const nlohmann::json& j, std::array<double, N>& out) {
    if (!j.is_array() || j.size() != N) return false;
    for (size_t i = 0; i < N; ++i) {
        if (!j[i].is_number()) return false;
        out[i] = j[i].get<double>();
    }
    return true;
}

// The comma in the failing returns sets `why` first and then yields nullopt.
std::optional<PictureCatalogue::Entry> ReadEntry(const nlohmann::json& j, std::string& why) {
    if (!j.is_object() || !j.contains("match") || !j["match"].is_string() || !j.contains("template") ||
        !j["template"].is_string())
        return why = "needs \"match\" and \"template\" texts", std::nullopt;
    PictureCatalogue::Entry e;
    e.match = j["match"].get<std::string>();
    e.templateName = j["template"].get<std::string>();
    // The name becomes part of a file path in TemplateText, so separators and dots are refused.
    if (e.templateName.find_first_of("/\\.") != std::string::npos) return why = "a template is a plain name", std::nullopt;
    if (j.contains("palette") && j["palette"].is_string()) e.look.palette = j["palette"].get<std::string>();
    if (j.contains("family") && j["family"].is_string()) e.look.family = j["family"].get<std::string>();
    if (j.contains("frame")) {
        std::array<double, 4> f{};
        if (!Numbers(j["frame"], f) || f[2] <= 0 || f[3] <= 0) return why = "\"frame\" is [x, y, width, height]", std::nullopt;
        e.frame = f;
    }
    if (j.contains("frameStep")) {
        std::array<double, 2> s{};
        // A cycle below 1 is refused because Svg takes a remainder by it; an entry without the key
        // keeps 0, which means no stepping.
        if (!Numbers(j["frameStep"], s) || s[1] < 1) return why = "\"frameStep\" is [dx, cycle]", std::nullopt;
        e.stepX = s[0], e.stepCycle = int(s[1]);
    }
    if (j.contains("offset")) {
        std::array<double, 2> o{};
        if (!Numbers(j["offset"], o)) return why = "\"offset\" is [dx, dy]", std::nullopt;
        e.offsetX = o[0], e.offsetY = o[1];
    }
    if (j.contains("detail")) {
        if (!j["detail"].is_number() || j["detail"].get<double>() <= 0.1 || j["detail"].get<double>() > 1)
            return why = "\"detail\" is a number above 0.1, at most 1", std::nullopt;
        e.detail = j["detail"].get<double>();
    }
    if (j.contains("vars") && j["vars"].is_object())
        for (auto& [k, v] : j["vars"].items()) {
            // Numbers and texts go to separate maps; other kinds of value are passed over.
            if (v.is_number()) e.look.numbers[k] = v.get<double>();
            else if (v.is_string()) e.look.colours[k] = v.get<std::string>();
        }
    return e;
}

}  // namespace

bool PatternFits(std::string_view pattern, std::string_view name) {
    const size_t star = pattern.find('*');
    if (star == std::string_view::npos) return pattern == name;
    const std::string_view head = pattern.substr(0, star), rest = pattern.substr(star + 1);
    // A name shorter than the head fails here, which keeps the substr calls below in range.
    if (name.substr(0, head.size()) != head) return false;
    for (size_t at = head.size(); at <= name.size(); ++at)
        if (PatternFits(rest, name.substr(at))) return true;
    return false;
}

void PictureCatalogue::Load(const std::filesystem::path& assetsRoot) {
    root_ = assetsRoot;
    // Set before reading, so a folder without a catalogue counts as loaded and
    // PictureCache::UseAssets doesn't read it again on each call.
    loaded_ = true;
    entries_.clear();
    templates_.clear();
    const auto file = assetsRoot / "sprites" / "pictures.json";
    const auto text = ReadFile(file);
    if (!text) {
        engine::Log::Error("Pictures: no picture catalogue at '{}'; sprites stay plain boxes", file.string());
        return;
    }
    // With exceptions off, broken text parses to a discarded value, which the is_object test turns
    // away.
    const auto doc = nlohmann::json::parse(*text, nullptr, false);
    if (!doc.is_object() || !doc.contains("pictures") || !doc["pictures"].is_array()) {
        engine::Log::Error("Pictures: the catalogue '{}' needs a \"pictures\" list; sprites stay plain boxes", file.string());
        return;
    }
    for (const auto& j : doc["pictures"]) {
        std::string why;
        if (auto e = ReadEntry(j, why)) entries_.push_back(std::move(*e));
        else engine::Log::Error("Pictures: a catalogue entry is skipped: it {} ({})", why, j.dump());
    }
}

// Patterns are tried on the name as given first. "ring_3" doesn't fit "items/ring_*" there, but
// fits its "ring_*" in the second pass.
const PictureCatalogue::Entry* PictureCatalogue::Find(std::string_view spriteName) const {
    for (const Entry& e : entries_)
        if (PatternFits(e.match, spriteName)) return &e;
    // An item's icon goes by its bare name (its lock's name too): it is the item's picture.
    constexpr std::string_view kItems = "items/";
    if (spriteName.find('/') != std::string_view::npos) return nullptr;
    for (const Entry& e : entries_)
        if (std::string_view(e.match).starts_with(kItems) && PatternFits(std::string_view(e.match).substr(kItems.size()), spriteName))
            return &e;
    return nullptr;
}

// A missing file is stored as an empty optional, so it is looked for and logged once until the
// next Load. The pointer leads into the map and lasts as long.
const std::string* PictureCatalogue::TemplateText(const std::string& name) {
    auto it = templates_.find(name);
    if (it == templates_.end()) {
        const auto file = root_ / "sprites" / "templates" / (name + ".svg");
        it = templates_.emplace(name, ReadFile(file)).first;
        if (!it->second) engine::Log::Error("Pictures: no template '{}' at '{}'", name, file.string());
    }
    return it->second ? &*it->second : nullptr;
}

std::string PictureCatalogue::Svg(const Entry& entry, std::string_view spriteName, double nativeW, double nativeH,
                                  int pixelW, int pixelH) {
    const std::string* body = TemplateText(entry.templateName);
    if (!body) return {};
    std::string error;
    const TemplateVars vars = LookOf(spriteName, entry.look, nativeW, nativeH);
    const std::string drawn = ExpandTemplate(*body, vars, error);
    if (drawn.empty()) {
        if (!reported_[entry.templateName])
            engine::Log::Error("Pictures: the template '{}' does not expand for '{}': {}", entry.templateName, spriteName,
                               error.empty() ? "it is empty" : error);
        reported_[entry.templateName] = true;
        return {};
    }
    double x = 0, y = 0, w = nativeW, h = nativeH;
    if (entry.frame) {
        const auto& f = *entry.frame;
        double cx = f[0];
        const int n = NumberOf(spriteName);
        // With frameStep [40, 3] item 5 moves by (5 - 1) % 3 = 1 step, so 40; a name without a
        // number stays put.
        if (entry.stepCycle > 0 && n > 0) cx += double((n - 1) % entry.stepCycle) * entry.stepX;
        // For the frame [0, -60, 600, 980] the viewBox starts at x = -300 and y = -(-60 + 490) =
        // -430.
        w = f[2], h = f[3];
        // Figure frames run y up; SVG runs y down.
        x = cx - w / 2, y = -(f[1] + h / 2);
    }
    const bool moved = entry.offsetX != 0 || entry.offsetY != 0;
    // A viewBox of other proportions than the pixel size is centred with clear margins, not
    // stretched. The inner literal needs its ~ delimiter because its text holds a bracket followed
    // by a quote.
    return fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" viewBox="{} {} {} {}" preserveAspectRatio="xMidYMid meet">{}{}{}</svg>)",
        pixelW, pixelH, SvgNumber(x), SvgNumber(y), SvgNumber(w), SvgNumber(h),
        moved ? fmt::format(R"~(<g transform="translate({},{})">)~", SvgNumber(entry.offsetX), SvgNumber(entry.offsetY)) : "",
        drawn, moved ? "</g>" : "");
}

}  // namespace app
