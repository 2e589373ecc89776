#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <utility>
#include <string>
#include <vector>

namespace app {

// What a run of `sorvenna` depends on, from its command line.
struct Options {
    bool headless = false;
    std::string scene;                  // empty: the first scene
    uint64_t seed = 1;
    std::filesystem::path dataDir;      // empty: the user's data folder
    double dt = 1.0 / 60.0;             // the fixed step of headless runs, in seconds
    std::optional<std::string> script;  // a file, or "-" for standard input
    std::filesystem::path screenshot;   // the window draws `frames` frames, writes this PNG, exits
    int frames = 1;
    std::string presses;                // a screenshot's clicks first: names or paths, comma-separated
    bool localWeb = false;              // web requests only to this machine (test runs)
    // --config NAME=FILE: the configuration asset "Configurations/NAME" read from FILE.
    std::vector<std::pair<std::string, std::filesystem::path>> configs;
    std::string caFile;                 // the web client's certificate authorities (PEM); empty: the system's
    std::string namesUrl;               // the opponent-names list's address; empty: the game's own
    bool stopOnError = false;           // a script ends at its first failed command
    std::optional<int64_t> clockUtc;    // --clock: the wall clock's start (Unix seconds); none: the system's
    bool help = false;
};

// Reads the arguments after the program name; on a bad one, returns nullopt and says why.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);

std::string Usage();

}  // namespace app
