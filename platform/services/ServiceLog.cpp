/*
 * Numbers each record, keeps it in memory and, once a data folder is set, appends it as a JSON
 * line to the service's own file. Each log has a mutex that keeps memory, file and sequence in the
 * same order, while a global one guards the folder that the logs share. Append takes the log's
 * mutex first and the folder's inside it.
 */
#include "platform/services/ServiceLog.h"

#include <chrono>
#include <ctime>
#include <fstream>
#include <system_error>

#include "engine/Log.h"

namespace platform::services {
namespace {
std::mutex gFolderMutex;
std::filesystem::path gDataFolder;

std::string UtcNowText() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}
}  // namespace

ServiceLog::ServiceLog(std::string serviceName) : name_(std::move(serviceName)) {}

void ServiceLog::SetDataFolder(std::filesystem::path folder) {
    std::lock_guard lock(gFolderMutex);
    gDataFolder = std::move(folder);
}

std::filesystem::path ServiceLog::DataFolder() {
    std::lock_guard lock(gFolderMutex);
    return gDataFolder;
}

void ServiceLog::Append(const JsonValue& record) {
    std::lock_guard lock(mutex_);
    JsonValue line = JsonValue::object();
    line["service"] = name_;
    line["seq"] = ++sequence_;
    // These come after the two members above, so a record with its own "service" or "seq" replaces
    // them.
    for (auto it = record.begin(); it != record.end(); ++it) line[it.key()] = it.value();
    // Stored before the file work, so a failed open still leaves the record for Drain and All.
    all_.push_back(line);

    const auto folder = DataFolder();
    if (folder.empty()) return;
    std::error_code ec;
    // The error is not checked here: a folder that could not be made shows up as a failed open
    // below.
    std::filesystem::create_directories(folder / "services", ec);
    const auto file = folder / "services" / (name_ + ".jsonl");
    std::ofstream out(file, std::ios::app);
    if (!out) {
        engine::Log::Error("Service log '{}': cannot write to {}", name_, (folder / "services").string());
        return;
    }
    if (!launchMarked_) MarkLaunch(out, file);
    out << WriteJson(line) << '\n';
}

void ServiceLog::MarkLaunch(std::ofstream& out, const std::filesystem::path& file) {
    launchMarked_ = true;
    // The new mark is not written yet, so only earlier launches are counted: two marks in the file
    // make this launch 3, and a new file gives 1.
    int launches = 0;
    std::ifstream earlier(file);
    for (std::string text; std::getline(earlier, text);)
        if (text.find("\"launch\":") != std::string::npos) ++launches;
    JsonValue mark = JsonValue::object();
    mark["service"] = name_;
    mark["launch"] = launches + 1;
    mark["started"] = UtcNowText();
    out << WriteJson(mark) << '\n';
}

std::vector<JsonValue> ServiceLog::Drain() {
    std::lock_guard lock(mutex_);
    // drained_ is an index into all_, which only grows: with five records and drained_ at 3, the
    // last two are returned and drained_ becomes 5.
    std::vector<JsonValue> out(all_.begin() + std::ptrdiff_t(drained_), all_.end());
    drained_ = all_.size();
    return out;
}

std::vector<JsonValue> ServiceLog::All() const {
    std::lock_guard lock(mutex_);
    return all_;
}

}  // namespace platform::services
