#pragma once
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/json/Json.h"

namespace platform::services {

// What the game calls on the Adjust-like attribution service. Its attribution callback
// arrives on a thread of the service's own.

enum class AdjustEnvironment { Sandbox = 0, Production = 1 };
enum class AdjustLogLevel { Verbose = 1, Debug = 2, Info = 3, Warn = 4, Error = 5, Assert = 6, Suppress = 7 };
const char* AdjustEnvironmentName(AdjustEnvironment e);

struct AdjustAttribution {
    std::string trackerToken;
    std::string trackerName;
    std::string network;
    std::string campaign;
    std::string adgroup;
    std::string creative;
    std::string clickLabel;
    JsonValue ToJson() const;
};

struct AdjustConfig {
    std::string appToken;  // never logged
    AdjustEnvironment environment = AdjustEnvironment::Sandbox;
    AdjustLogLevel logLevel = AdjustLogLevel::Info;
    std::function<void(const AdjustAttribution&)> attributionChanged;  // on the service's thread
};

struct AdjustAdRevenue {
    std::optional<std::string> source;
    double revenue = 0;
    std::string currency;
    std::string placement;
    std::string network;
    std::string unit;
};

// A third-party sharing record: an optional enabled flag and granular options by partner.
struct AdjustThirdPartySharing {
    std::optional<bool> isEnabled;
    std::vector<std::tuple<std::string, std::string, std::string>> granularOptions;  // partner, key, value
};

class AdjustApi {
public:
    virtual ~AdjustApi() = default;
    virtual void Start(AdjustConfig config) = 0;
    virtual bool IsStarted() const = 0;
    virtual void TrackAdRevenue(const AdjustAdRevenue& revenue) = 0;
    virtual void TrackThirdPartySharing(const AdjustThirdPartySharing& sharing) = 0;
};

}  // namespace platform::services
