#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The data folder (`--data-dir`): the store, the logs, and the game's persistent data path,
// its subfolder "files". Whoever creates one (the app, a test fixture) makes it current.
class DataFolder {
public:
    explicit DataFolder(std::filesystem::path root);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    // The installed folder, else the user's one ($XDG_DATA_HOME or ~/.local/share, "sorvenna").
    static DataFolder& Current();
    static std::filesystem::path DefaultRoot();

    const std::filesystem::path& root() const { return root_; }
    // Absolute text, no trailing slash: "<root>/files".
    std::string persistentDataPath() const;
    // A path made normal (relative ones start at the persistent data path). Nullopt, with a
    // logged error, when it leads outside the data folder, also through a symbolic link, or
    // to what the game keeps there for itself.
    std::optional<std::filesystem::path> Resolve(std::string_view path) const;

private:
    std::filesystem::path root_;
    DataFolder* previous_ = nullptr;
};

// Writes a whole file or nothing: a temporary file beside it, flushed, then renamed over
// it. On any failure (a full disk) the old file stays and the error is logged. Any thread.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view text);

// File calls under the current data folder; every path goes through DataFolder::Resolve,
// which also refuses what the game keeps there for itself: the store and its companions
// ("prefs.db..."), the log ("sorvenna.log"), the folder lock and the services' folder.
struct Files {
    static bool Exists(std::string_view path);
    static bool DirectoryExists(std::string_view path);
    static bool CreateDirectory(std::string_view path);  // with its parents
    // Written whole or not at all: a temporary file beside it, flushed, then renamed over it.
    static bool WriteAllText(std::string_view path, std::string_view text);
    static std::optional<std::string> ReadAllText(std::string_view path);
};

}  // namespace platform
