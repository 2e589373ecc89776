#pragma once
#include <string>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace game {

// The game's analytics reporter: every game event of the contest, hub and mini-games goes
// out through it, its parameters built from the member names of these enumerations.
class GameAppmatricadata : public engine::Behaviour {
public:
    enum class Scenes { SplashLoading = 1, MainSelection = 2 };
    enum class selection {
        FreeMode = 1,
        MultiPlayermode = 2,
        InvitationEvent = 3,
        BouquetDecorationEvent = 4,
        CakeDecorationEvent = 5
    };
    enum class levelState { LevelStart = 1, LevelComplete = 2, LevelQuit = 3, LevelFailed = 4 };
    enum class privacystate { Accept = 1, vistWebsite = 2, adsPersonalize = 3, NonpersonalizeAds = 4 };

    // The last reporter woken.
    static inline engine::Ref<GameAppmatricadata> instance;

    void Awake() override { instance = this; }

    void ReportGameEvent(Scenes Scene, selection Selection, levelState LevelState);
    void RamEvent(const std::string& Ram);
    void ReportPrivacyEvent(Scenes Scene, privacystate PrivacyState);
    void AvailableRamEvent(const std::string& Ram);
    void TaskBaseANREvent(const std::string& ANRPlace, const std::string& Task);
    static void ANREvent(const std::string& ANRPlace);
    static void CrossPromotion(const std::string& CrossPromotionAction);
    static void InternetEvent(const std::string& Status);
    static void AdNetworks(const std::string& AdNetworkName);
    static void SendScanario(const std::string& Scanario);
    // "SDK_INT" of "android.os.Build$VERSION"; a bridge error reaches the caller.
    static int GetSDKInt();
};

// Member names, as the analytics parameters carry them.
std::string_view NameOf(GameAppmatricadata::Scenes v);
std::string_view NameOf(GameAppmatricadata::selection v);
std::string_view NameOf(GameAppmatricadata::levelState v);
std::string_view NameOf(GameAppmatricadata::privacystate v);

// The contest's reports: (MainSelection, MultiPlayermode, state) through the live reporter;
// without one in the scene the report is lost with a logged error.
void ReportMultiPlayer(GameAppmatricadata::levelState state);

}  // namespace game
