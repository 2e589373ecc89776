#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/Template.h"
#include "engine/ui/Sprite.h"

namespace engine {

class Engine;

// Assets by resource path. Text assets ("Configurations/SDKConfiguration") come from text
// registered in code, else from <root>/<path>.json (or .txt, or the path as given). Sprites
// ("bag/On") come from the catalogue <root>/sprites.json, an object of path -> [width,
// height], or from RegisterSprite. Templates are builders registered by path.
// A missing or malformed asset is a logged error and an empty answer the caller must handle.
class Resources {
public:
    explicit Resources(Engine& engine);

    // The assets folder; the default is the build's assets folder (SORVENNA_ASSETS_DIR).
    void SetRoot(std::filesystem::path root);
    const std::filesystem::path& root() const { return root_; }

    void RegisterText(std::string path, std::string text);
    std::optional<std::string> LoadText(std::string_view path);
    bool HasText(std::string_view path);

    void RegisterSprite(std::string path, Vec2 nativeSize);
    Sprite LoadSprite(std::string_view path);            // unknown: error, empty sprite
    std::optional<Sprite> FindSprite(std::string_view path);  // quiet lookup

    void RegisterTemplate(std::string path, Template t);
    Template LoadTemplate(std::string_view path);        // unknown: error, empty template
    bool HasTemplate(std::string_view path) const;

    // Forgets texts read from files (registered ones stay); done at once.
    AsyncOperationPtr UnloadUnusedAssets();

private:
    std::optional<std::string> ReadFileText(std::string_view path);
    void LoadCatalogue();

    [[maybe_unused]] Engine& engine_;
    std::filesystem::path root_;
    std::map<std::string, std::string, std::less<>> registeredTexts_, fileTexts_;
    std::map<std::string, Vec2, std::less<>> sprites_, catalogue_;
    std::map<std::string, Template, std::less<>> templates_;
    bool catalogueLoaded_ = false;
};

}  // namespace engine
