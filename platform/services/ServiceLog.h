#pragma once
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include "platform/json/Json.h"

namespace platform::services {

// What reached one simulated outside service: every record goes as one JSON line to
// <data folder>/services/<name>.jsonl, so a person can read what the game reported, and
// into a list that the driver drains. Safe from any thread.
//
// Each launch's first line in the file marks it, since the sequence numbers start again:
//   {"service":"adjust","launch":3,"started":"2026-12-27T21:04:00Z"}
class ServiceLog {
public:
    explicit ServiceLog(std::string serviceName);

    // Adds "service" and a per-service sequence number in front of the record's members.
    void Append(const JsonValue& record);
    // The records since the last drain, oldest first.
    std::vector<JsonValue> Drain();
    // Every record of this run (tests).
    std::vector<JsonValue> All() const;

    // The folder the service logs go to; empty keeps them in memory only.
    static void SetDataFolder(std::filesystem::path folder);
    static std::filesystem::path DataFolder();

private:
    void MarkLaunch(std::ofstream& out, const std::filesystem::path& file);

    std::string name_;
    bool launchMarked_ = false;
    mutable std::mutex mutex_;
    std::vector<JsonValue> all_;
    size_t drained_ = 0;
    uint64_t sequence_ = 0;
};

}  // namespace platform::services
