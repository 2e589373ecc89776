#pragma once
// A scratch folder for one fuzz target's run, memory-backed when the machine has it (each
// input opens, writes and closes files) and removed at exit.
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/Log.h"

namespace fuzzsupport {

inline std::filesystem::path MakeFuzzFolder(const std::string& name) {
    namespace fs = std::filesystem;
    static fs::path made;  // one folder a target
    engine::Log::SetEcho(false);
    std::error_code ec;
    const fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
    std::string pattern = (base / (name + "-XXXXXX")).string();
    made = fs::path(mkdtemp(pattern.data()));
    std::atexit([] {
        std::error_code e;
        fs::remove_all(made, e);
    });
    return made;
}

}  // namespace fuzzsupport
