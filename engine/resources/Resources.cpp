/*
 * Finds texts, sprites and templates by resource path, and lets what was registered in code win
 * over the assets folder. LoadText asks the registered map and then ReadFileText, which remembers
 * each text it reads; FindSprite asks the registered sizes and then a catalogue that is parsed at
 * the first miss. LoadText, LoadSprite and LoadTemplate log a failed lookup and return an empty
 * answer. SetRoot drops what came from the old folder, so registrations outlive a change of root.
 */
#include "engine/resources/Resources.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// 16 MiB (16,777,216 bytes); a file of exactly this size is still read.
constexpr std::uintmax_t kMaxAssetBytes = 16u << 20;

// A picture's side in pixels: finite, not negative, no larger than any texture could be.
constexpr double kMaxSpriteSide = 65536;
// Zero and 65536 both pass; -1, 65537, infinity and NaN do not.
bool IsSpriteSide(double side) { return std::isfinite(side) && side >= 0 && side <= kMaxSpriteSide; }

#ifdef SORVENNA_ASSETS_DIR
constexpr const char* kDefaultRoot = SORVENNA_ASSETS_DIR;
#else
// A relative folder, so it is resolved against the process's working directory.
constexpr const char* kDefaultRoot = "assets";
#endif

// A resource path names something inside the assets folder, never outside it.
bool IsSafeAssetPath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
    fs::path p(path);
    // Whole components are compared, so "ui/../x" is refused while a name such as "a..b" passes.
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}

// A missing file is a quiet nullopt, because ReadFileText probes several extensions and most
// misses are normal. The error_code overloads report file system failures without throwing.
std::optional<std::string> ReadWhole(const fs::path& file) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return std::nullopt;
    auto size = fs::file_size(file, ec);
    if (ec || size > kMaxAssetBytes) {
        Log::Error("Resources: '{}' is too large or unreadable", file.string());
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // A file that could not be opened has the fail bit set without eof and ends here.
    if (!in && !in.eof()) return std::nullopt;
    return std::move(text).str();
}

}  // namespace

Resources::Resources(Engine& engine) : engine_(engine), root_(kDefaultRoot) {}

void Resources::SetRoot(fs::path root) {
    root_ = std::move(root);
    fileTexts_.clear();
    catalogue_.clear();
    catalogueLoaded_ = false;
}

void Resources::RegisterText(std::string path, std::string text) { registeredTexts_[std::move(path)] = std::move(text); }

std::optional<std::string> Resources::ReadFileText(std::string_view path) {
    // The key is the path as asked for, without the extension that was found. Misses are not
    // remembered, so a file added later is still picked up.
    if (auto it = fileTexts_.find(path); it != fileTexts_.end()) return it->second;
    if (!IsSafeAssetPath(path)) return std::nullopt;
    const std::string base(path);
    // The first match wins: "notes.txt" is tried as "notes.txt.json", then "notes.txt.txt", then
    // as given.
    for (const char* ext : {".json", ".txt", ""}) {
        if (auto text = ReadWhole(root_ / (base + ext))) {
            fileTexts_.emplace(base, *text);
            return text;
        }
    }
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    if (auto it = registeredTexts_.find(path); it != registeredTexts_.end()) return it->second;
    if (auto text = ReadFileText(path)) return text;
    Log::Error("Resources: no text asset at '{}' (assets folder '{}')", path, root_.string());
    return std::nullopt;
}

bool Resources::HasText(std::string_view path) {
    // The check reads the file and keeps its text, so a LoadText that follows is answered from
    // memory.
    return registeredTexts_.count(path) || ReadFileText(path).has_value();
}

void Resources::RegisterSprite(std::string path, Vec2 nativeSize) { sprites_[std::move(path)] = nativeSize; }

void Resources::LoadCatalogue() {
    // Set before reading, so a missing or malformed catalogue is tried once and not at each
    // lookup; SetRoot clears the flag.
    catalogueLoaded_ = true;
    auto text = ReadWhole(root_ / "sprites.json");
    if (!text) return;
    // With exceptions off, a syntax error yields a discarded value, which fails the is_object test
    // below.
    auto doc = nlohmann::json::parse(*text, nullptr, false);
    if (!doc.is_object()) {
        Log::Error("Resources: the sprite catalogue '{}' is not a JSON object", (root_ / "sprites.json").string());
        return;
    }
    for (auto& [path, size] : doc.items()) {
        bool ok = size.is_array() && size.size() == 2 && size[0].is_number() && size[1].is_number();
        if (!ok) {
            Log::Error("Resources: sprite '{}' in the catalogue needs [width, height]", path);
            continue;
        }
        const double width = size[0].get<double>(), height = size[1].get<double>();
        // Checked as doubles, before the sizes are narrowed to float. A bad entry is skipped and
        // the rest of the catalogue still loads.
        if (!IsSpriteSide(width) || !IsSpriteSide(height)) {
            Log::Error("Resources: sprite '{}' in the catalogue has the size [{}, {}]; sides run from 0 to {} pixels",
                       path, width, height, kMaxSpriteSide);
            continue;
        }
        catalogue_[path] = Vec2(float(width), float(height));
    }
}

std::optional<Sprite> Resources::FindSprite(std::string_view path) {
    if (auto it = sprites_.find(path); it != sprites_.end()) return Sprite{it->first, it->second};
    if (!catalogueLoaded_) LoadCatalogue();
    if (auto it = catalogue_.find(path); it != catalogue_.end()) return Sprite{it->first, it->second};
    return std::nullopt;
}

Sprite Resources::LoadSprite(std::string_view path) {
    if (auto s = FindSprite(path)) return *s;
    Log::Error("Resources: no sprite at '{}'", path);
    return {};
}

void Resources::RegisterTemplate(std::string path, Template t) {
    // Copied before the next line moves the path into the map key.
    t.path = path;
    templates_[std::move(path)] = std::move(t);
}

Template Resources::LoadTemplate(std::string_view path) {
    if (auto it = templates_.find(path); it != templates_.end()) return it->second;
    Log::Error("Resources: no template at '{}'", path);
    return Template{std::string(path), {}};
}

bool Resources::HasTemplate(std::string_view path) const { return templates_.count(path) > 0; }

AsyncOperationPtr Resources::UnloadUnusedAssets() {
    fileTexts_.clear();
    auto op = std::make_shared<AsyncOperation>();
    // The work is already done, so the caller receives an operation that is complete from the
    // start.
    op->progress = 1;
    op->isDone = true;
    return op;
}

}  // namespace engine
