#include "platform/services/ServiceLog.h"

#include <fstream>
#include <system_error>

#include "engine/Log.h"

namespace platform::services {
namespace {
std::mutex gFolderMutex;
std::filesystem::path gDataFolder;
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
    for (auto it = record.begin(); it != record.end(); ++it) line[it.key()] = it.value();
    all_.push_back(line);

    const auto folder = DataFolder();
    if (folder.empty()) return;
    std::error_code ec;
    std::filesystem::create_directories(folder / "services", ec);
    std::ofstream out(folder / "services" / (name_ + ".jsonl"), std::ios::app);
    if (!out) {
        engine::Log::Error("Service log '{}': cannot write to {}", name_, (folder / "services").string());
        return;
    }
    out << WriteJson(line) << '\n';
}

std::vector<JsonValue> ServiceLog::Drain() {
    std::lock_guard lock(mutex_);
    std::vector<JsonValue> out(all_.begin() + std::ptrdiff_t(drained_), all_.end());
    drained_ = all_.size();
    return out;
}

std::vector<JsonValue> ServiceLog::All() const {
    std::lock_guard lock(mutex_);
    return all_;
}

}  // namespace platform::services
