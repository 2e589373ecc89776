#pragma once
// The contest scene over the simulated services, with helpers for its results screen:
// dressing through the event system, submitting, and answering the rewarded video.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "../core/MatchFixture.h"
#include "engine/Log.h"
#include "game/core/OtherChareterData.h"
#include "game/monetization/ads/AdsManager.h"

namespace game::testing {

class ResultsFixture : public MatchFixture {
public:
    using MatchFixture::MatchFixture;

    OtherChareterData& results() { return *gameManager().otherChareterData; }

    // The six categories every event needs besides its main dress.
    static constexpr myDress kRequired[] = {myDress::Shoes, myDress::Earing, myDress::Nacklace,
                                            myDress::Eye,   myDress::Lips,   myDress::Hair};

    // The event's main dress and, to win, the six categories (to lose, all but the eyes).
    void Dress(bool toWin) {
        TapItem(myDress(GameConstants::SceneSeq), 1);
        for (myDress slot : kRequired)
            if (toWin || slot != myDress::Eye) TapItem(slot, 1);
    }

    // Submits before the time with the early-submit question confirmed, then waits out the
    // opponent's last seconds: the results' entrance has begun.
    void SubmitAndWait() {
        Tap("submitBtn");
        if (engine.Find("SubmitEarlyYesBtn")) Tap("SubmitEarlyYesBtn");
        Step(6);
    }

    // A press on a results button paid by a video, answered by the ads front.
    void PressPaid(std::string_view button, std::string_view answer) {
        AnswerRewarded(answer);
        Tap(button);
        FinishVideo();
    }
    static int RewardedAsks(std::string_view placement) { return Requests("ShowRewarded", placement); }

    // Steps until `done` holds, at most `seconds`; the time it took, or -1.
    template <class F>
    double StepUntil(F done, double seconds) {
        const double dt = 1.0 / 60;
        for (double t = 0; t <= seconds; t += dt) {
            if (done()) return t;
            engine.Step();
        }
        return -1;
    }

    static int LogLinesWith(std::string_view fragment) {
        int n = 0;
        for (const auto& line : engine::Log::TakeCaptured()) n += line.text.find(fragment) != std::string::npos;
        return n;
    }
};

}  // namespace game::testing
