// A store file as it may be found on a device: damaged anywhere. Opening it must give a
// working store (the file's values, or a clean start with the file set aside), never a crash.
#include <stdlib.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "engine/Log.h"
#include "engine/prefs/SqlitePreferenceStore.h"

namespace {

namespace fs = std::filesystem;

const fs::path& Folder() {
    static const fs::path folder = [] {
        engine::Log::SetEcho(false);
        // Memory-backed when the machine has it: each run opens, commits and closes a file.
        std::error_code ec;
        fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
        std::string pattern = (base / "sorvenna-fuzz-XXXXXX").string();
        return fs::path(mkdtemp(pattern.data()));
    }();
    static const bool removedAtExit = [] {
        std::atexit([] {
            std::error_code ec;
            fs::remove_all(folder, ec);
        });
        return true;
    }();
    (void)removedAtExit;
    return folder;
}

// A small valid store, so that patched bytes reach the file's inner pages.
const std::string& ValidImage() {
    static const std::string image = [] {
        fs::path file = Folder() / "seed.db";
        {
            auto store = engine::OpenSqlitePreferenceStore(file);
            for (int i = 0; i < 40; ++i) {
                store->Set("key " + std::to_string(i), i);
                store->Set("float " + std::to_string(i), i * 0.5f);
                store->Set("text " + std::to_string(i), std::string(size_t(i) * 7, 'x'));
            }
        }
        std::ifstream in(file, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        fs::remove(file);
        return bytes;
    }();
    return image;
}

void Clean() {
    std::error_code ec;
    for (auto& e : fs::directory_iterator(Folder(), ec)) fs::remove(e.path(), ec);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& valid = ValidImage();
    std::string bytes;
    if (size > 0 && data[0] % 2 == 0) {
        bytes.assign(reinterpret_cast<const char*>(data) + 1, size - 1);  // the input is the file
    } else {
        bytes = valid;  // the input patches the valid file: (offset high, offset low, byte)
        for (size_t i = 1; i + 2 < size; i += 3)
            bytes[(size_t(data[i]) << 8 | data[i + 1]) % bytes.size()] = char(data[i + 2]);
    }
    const fs::path file = Folder() / "prefs.db";
    std::ofstream(file, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
    {
        auto store = engine::OpenSqlitePreferenceStore(file);
        size_t n = 0;
        for (auto& entry : store->values()) n += entry.first.size();
        store->Set("after", int(n));
        store->Delete("key 3");
        store->CommitStep();
        if (!store->Find("after")) std::abort();
    }
    Clean();
    return 0;
}
