// A store as it may be found on a device: its file, its write-ahead log or the log's index
// damaged anywhere, or a disk that fails (an I/O error, a full disk) part-way. Opening it
// must give a working store, never a crash; and a disk that fails under a healthy store
// never has it set aside: once the disk works again, every value is there.
#include <stdlib.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/Log.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "engine/prefs/WalCheck.h"
#include "fuzz/FuzzFolder.h"
#include "tests/support/FaultyVfs.h"

namespace {

namespace fs = std::filesystem;

constexpr int kKeys = 40;

const fs::path& Folder() {
    static const fs::path folder = fuzzsupport::MakeFuzzFolder("sorvenna-fuzz");
    return folder;
}

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void Write(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));
}

// A small valid store as a crash leaves it: the main file, and a log with the last commits
// and its index, so that patched bytes reach every part.
struct Image {
    std::string main, wal, shm;
};

const Image& ValidImage() {
    static const Image image = [] {
        fs::path file = Folder() / "seed.db";
        Image out;
        auto store = engine::OpenSqlitePreferenceStore(file);
        for (int i = 0; i < kKeys; ++i) {
            store->Set("key " + std::to_string(i), i);
            store->Set("float " + std::to_string(i), i * 0.5f);
            store->Set("text " + std::to_string(i), std::string(size_t(i) * 7, 'x'));
            if (i % 8 == 7) store->CommitStep();  // a few commits, all still in the log
        }
        store->CommitStep();
        out.main = Read(file);
        out.wal = Read(file.string() + "-wal");
        out.shm = Read(file.string() + "-shm");
        store.reset();
        for (const char* s : {"", "-wal", "-shm"}) fs::remove(file.string() + s);
        return out;
    }();
    return image;
}

void Patch(std::string& bytes, const uint8_t* data, size_t size) {
    if (bytes.empty()) return;
    for (size_t i = 0; i + 2 < size; i += 3) bytes[(size_t(data[i]) << 8 | data[i + 1]) % bytes.size()] = char(data[i + 2]);
}

void Clean() {
    std::error_code ec;
    for (auto& e : fs::directory_iterator(Folder(), ec)) fs::remove(e.path(), ec);
}

bool AnythingSetAside() {
    std::error_code ec;
    for (auto& e : fs::directory_iterator(Folder(), ec))
        if (e.path().filename().string().find(".damaged-") != std::string::npos) return true;
    return false;
}

// Opens, reads, changes and commits: nothing may crash, and the store answers from memory.
void Use(const fs::path& file) {
    auto store = engine::OpenSqlitePreferenceStore(file);
    size_t n = 0;
    for (auto& entry : store->values()) n += entry.first.size();
    store->Set("after", int(n));
    store->Delete("key 3");
    store->CommitStep();
    store->Save();
    if (!store->Find("after")) std::abort();
}

}  // namespace

// The first byte picks what the input does: 0 the input is the file; 1, 2, 3 patch the main
// file, the log or its index; 4 and up run the healthy store on a failing disk (the next
// two bytes say which failure and after how many calls).
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Image& valid = ValidImage();
    if (size == 0) return 0;
    const fs::path file = Folder() / "prefs.db";
    Image image = valid;
    const int mode = data[0] % 5;
    if (mode == 0) {
        Write(file, std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
        Use(file);
        Clean();
        return 0;
    }
    if (mode == 1) Patch(image.main, data + 1, size - 1);
    if (mode == 2) Patch(image.wal, data + 1, size - 1);
    if (mode == 3) Patch(image.shm, data + 1, size - 1);
    Write(file, image.main);
    Write(file.string() + "-wal", image.wal);
    Write(file.string() + "-shm", image.shm);
    engine::CheckWriteAheadLog(image.wal);
    if (mode < 4) {
        Use(file);
    } else if (size >= 3) {
        {
            testsupport::FaultyVfs faults;
            const int codes[] = {SQLITE_IOERR, SQLITE_FULL};
            faults.Fail(codes[data[1] & 1], long(data[2]) * 2, (data[1] & 2) != 0);
            Use(file);
        }
        if (AnythingSetAside()) std::abort();
        auto healed = engine::OpenSqlitePreferenceStore(file);
        for (int i = 0; i < kKeys; ++i)
            if (i != 3 && !healed->Find("key " + std::to_string(i))) std::abort();
    }
    Clean();
    return 0;
}
