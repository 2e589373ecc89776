#pragma once
#include <memory>
#include <string>

namespace game::monetization {

class IToastService {
public:
    virtual ~IToastService() = default;
    virtual void Show(const std::string& message, bool isLong) = 0;
};

// The device's toast, through its current activity.
class AndroidToastService final : public IToastService {
public:
    void Show(const std::string& message, bool isLong) override;
};

struct ToastServiceFactory {
    static std::unique_ptr<IToastService> Create() { return std::make_unique<AndroidToastService>(); }
};

// A short or long toast on the device. Main thread.
class MobileToast {
public:
    static void Show(const std::string& message, bool isLong = false) { service().Show(message, isLong); }

private:
    static IToastService& service();
};

}  // namespace game::monetization
