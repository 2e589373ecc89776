/*
 * Keeps the wanted state of the banner and the MREC and passes each show, hide, destroy or move on
 * to the networks' units. A show sets the wanted flag first and then looks for a ready unit, so a
 * unit that finishes loading later can read the flag and ask again. HideAllBanners and
 * ResumeAllBanners work on top of these calls, with a second pair of flags that remembers what was
 * wanted before the hide.
 */
#include "game/monetization/ads/AdsManager.h"
#include "game/monetization/runtime/Message.h"

namespace game::monetization {

// Shows the first ready unit of the format; every other network's unit is hidden, so at
// most one is on screen and a ready MAX unit wins over AdMob's.
template <class Unit, class Has, class Show, class Hide>
static void ShowFirstReady(Has has, Show show, Hide hide) {
    size_t picked = AdsManager::adNetworks.size();
    for (size_t i = 0; i < AdsManager::adNetworks.size(); ++i) {
        const auto& n = AdsManager::adNetworks[i];
        if (!n->IsInitialized()) continue;
        Unit* unit = nullptr;
        // Asking has a side effect: AdMob's HasBanner and HasMRec start a load when nothing is
        // loaded. The walk stops at the first ready unit, so networks after it are not asked and
        // start no load.
        if (n->TryGetAdType<Unit>(unit) && has(*unit)) {
            picked = i;
            break;
        }
    }
    if (picked == AdsManager::adNetworks.size()) return;  // the first unit to load asks again
    // With MAX still loading and AdMob ready, picked is 1: unit 0 is hidden, then unit 1 is shown.
    // Hiding comes first so that two units are not up together.
    for (size_t i = 0; i < AdsManager::adNetworks.size(); ++i)
        if (i != picked)
            if (Unit* other = AdsManager::adNetworks[i]->GetAdType<Unit>()) hide(*other);
    show(*AdsManager::adNetworks[picked]->GetAdType<Unit>());
}

template <class Unit, class F>
static void OnInitialisedUnits(F act) {
    for (const auto& n : AdsManager::adNetworks) {
        if (!n->IsInitialized()) continue;
        if (Unit* unit = n->GetAdType<Unit>()) act(*unit);
    }
}

void AdsManager::ShowBanner() {
    Record("ShowBanner");
    // Set before the walk, because a unit that is not ready yet reads it when its load ends.
    BannerStatus = true;
    Message::Log(Tag::SDK, "BannerStatus = {0}", "True");
    ShowFirstReady<BannerAdUnit>([](BannerAdUnit& u) { return u.HasBanner(); }, [](BannerAdUnit& u) { u.ShowBanner(); },
                                 [](BannerAdUnit& u) { u.HideBanner(); });
}

void AdsManager::ShowMRec() {
    Record("ShowMRec");
    MRecStatus = true;
    Message::Log(Tag::SDK, "MRecStatus = {0}", "True");
    ShowFirstReady<MRecAdUnit>([](MRecAdUnit& u) { return u.HasMRec(); }, [](MRecAdUnit& u) { u.ShowMRec(); },
                               [](MRecAdUnit& u) { u.HideMRec(); });
}

void AdsManager::HideBanner() {
    Record("HideBanner");
    BannerStatus = false;
    Message::LogWarning(Tag::SDK, "HideBanner, Status = false");
    OnInitialisedUnits<BannerAdUnit>([](BannerAdUnit& u) { u.HideBanner(); });
}

void AdsManager::DestroyBanner() {
    Record("DestroyBanner");
    BannerStatus = false;
    Message::LogWarning(Tag::SDK, "DestroyBanner, Status = false");
    OnInitialisedUnits<BannerAdUnit>([](BannerAdUnit& u) { u.DestroyBanner(); });
}

void AdsManager::HideMRec() {
    Record("HideMRec");
    MRecStatus = false;
    Message::LogWarning(Tag::SDK, "MRecStatus, Status = false");
    OnInitialisedUnits<MRecAdUnit>([](MRecAdUnit& u) { u.HideMRec(); });
}

void AdsManager::DestroyMRec() {
    Record("DestroyMRec");
    MRecStatus = false;
    Message::LogWarning(Tag::SDK, "DestroyMRec, Status = false");
    OnInitialisedUnits<MRecAdUnit>([](MRecAdUnit& u) { u.DestroyMRec(); });
}

void AdsManager::RepositionBanner(BannerPosition position) {
    // Networks that are not initialised get the position too, so a view they create later can
    // start in the right place.
    for (const auto& n : adNetworks)
        if (auto* u = n->GetAdType<BannerAdUnit>()) u->RepositionBanner(position);
}

void AdsManager::RepositionMRec(MRecPosition position) {
    for (const auto& n : adNetworks)
        if (auto* u = n->GetAdType<MRecAdUnit>()) u->RepositionMRec(position);
}

void AdsManager::HideAllBanners() {
    InternalCall internal;
    // The copies must be taken before the hides, since HideBanner and HideMRec clear the very
    // flags that are copied here.
    BannerWasActive = BannerStatus;
    MRecWasActive = MRecStatus;
    if (BannerWasActive) HideBanner();
    if (MRecWasActive) HideMRec();
}

void AdsManager::ResumeAllBanners() {
    InternalCall internal;
    // ShowBanner sets BannerStatus again, which the hide had cleared; a banner that was not wanted
    // before stays hidden.
    if (BannerWasActive) ShowBanner();
    if (MRecWasActive) ShowMRec();
}

}  // namespace game::monetization
