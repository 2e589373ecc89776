// The score parade and its staging, timed from the decision: which slots each hand carries,
// the totals they add up to, when the result shows and when the cards follow.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <set>
#include <vector>

#include "ResultsFixture.h"
#include "game/core/DressUp.h"
#include "game/core/DressUpManager.h"

namespace game::testing {
namespace {

using D = myDress;

struct ParadeCase {
    const char* what;
    std::vector<int> scored;   // besides the main slot
    bool mainScored;
    std::vector<int> carried;  // the player's slots whose points land, in any order
    double resultAt;           // seconds from the decision to the result picture
    int hairNo;                // GameConstants::tempHairNo; -1 out of range
};

const std::vector<int> kAllButMain = {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
const std::vector<int> kLongParade = {5, 6, 7, 8, 9, 12, 13, 14, 15, 16, 17, 18};

float Bits(const std::vector<int>& slots) {
    float sum = 0;
    for (int s : slots) sum += float(1 << s);
    return sum;
}

TEST(ScoreParade, EachOutcomeCarriesItsSlotsAndStagesOnceBeforeTheCards) {
    const ParadeCase cases[] = {
        {"won with the seven", {5, 14, 15, 16, 17, 20}, true, {5, 14, 15, 16, 17, 20}, 8.5, 2},
        {"won with everything", kAllButMain, true, {5, 6, 7, 8, 9, 12, 13, 14, 15, 16, 17, 18, 20}, 15.5, -1},
        {"lost without the eyes", {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}, true,
         {5, 6, 7, 8, 9, 12, 13, 14, 15, 16}, 14.0, 0},
        {"lost with nothing", {}, false, {}, 14.0, 0},
    };
    for (const ParadeCase& c : cases) {
        SCOPED_TRACE(c.what);
        ResultsFixture f(21);
        OtherChareterData& r = f.results();
        const int main = GameConstants::SceneSeq;
        const bool wins = c.mainScored && std::set<int>(c.scored.begin(), c.scored.end()).count(20);
        f.screen().SubmittingPanel->SetActive(true);  // as a submit does: the results reset

        Points& p = *f.gameManager().PointsGetClass();
        for (int s = 0; s < kSlotCount; ++s) {
            p.lastPoints[size_t(s)] = float(1 << s);
            p.Checks[size_t(s)] = false;
        }
        p.Checks[size_t(main)] = c.mainScored;
        for (int s : c.scored) p.Checks[size_t(s)] = true;
        DressUp& hair = *f.wardrobe().DressUpHolder[size_t(Slot(D::Hair))];
        hair.TargetChObjectShapesAssignPositions.assign(4, {5, 5, 0});
        hair.TargetChObjectShapesAssignPositions[2] = {7, 9, 0};
        GameConstants::tempHairNo = c.hairNo < 0 ? 99 : c.hairNo;
        engine::Log::TakeCaptured();

        r.SetCharImages();
        EXPECT_EQ(GameConstants::winner, wins);
        engine::GameObject* picture = (wins ? r.YouWinningImg : r.LoseImage).Get();
        const double shownAfter = f.StepUntil([&] { return picture->activeSelf(); }, 20);
        EXPECT_NEAR(shownAfter, c.resultAt, 0.35);
        EXPECT_FALSE((wins ? r.LoseImage : r.YouWinningImg)->activeSelf());

        // Every landing of the player has happened by now.
        std::vector<int> mine = c.carried;
        mine.push_back(main);
        EXPECT_EQ(r.YourTotalScoreText->text, fmt::format(" {}", Bits(mine)));
        const auto lines = engine::Log::TakeCaptured();
        std::vector<int> opponentSteps;
        for (const auto& line : lines)
            if (line.text.rfind("i=", 0) == 0) opponentSteps.push_back(std::stoi(line.text.substr(2)));
        if (wins) {
            // Three landings of 200 to 299 each, whatever the opponent wears.
            const float theirs = std::stof(r.OponetTotalScoreText->text);
            EXPECT_GE(theirs, 600);
            EXPECT_LE(theirs, 897);
            EXPECT_EQ(r.tempObjectToApplyOnOpponent[0], main);
            EXPECT_GE(r.tempObjectToApplyOnOpponent[1], 4);
            EXPECT_LE(r.tempObjectToApplyOnOpponent[1], 8);
            EXPECT_EQ(r.tempObjectToApplyOnOpponent[2], Slot(D::Blush));
            EXPECT_TRUE(opponentSteps.empty());
        } else {
            float theirs = p.OponentlastPoints[size_t(main)];
            for (int s : kLongParade) theirs += p.OponentlastPoints[size_t(s)];
            EXPECT_EQ(r.OponetTotalScoreText->text, fmt::format("{}", theirs));
            EXPECT_EQ(opponentSteps, kLongParade);
        }
        engine::GameObject* hairWorn = f.wardrobe().Hair.Get();
        const bool hairCarried = std::set<int>(c.carried.begin(), c.carried.end()).count(15) > 0;
        if (hairCarried && c.hairNo >= 0) {
            EXPECT_EQ(hairWorn->localPosition(), hair.TargetChObjectShapesAssignPositions[size_t(c.hairNo)]);
        } else if (hairCarried) {
            EXPECT_EQ(hairWorn->localPosition(), (engine::Vec3{-18.6f, 418.5f, 0})) << "kept where the reset put it";
        }

        // The cards come 5 s after the staging; the staging never runs again.
        f.Step(4.8);
        EXPECT_FALSE(r.UnlockCards->activeSelf());
        f.Step(0.4);
        EXPECT_TRUE(r.UnlockCards->activeSelf());
        EXPECT_FALSE(picture->activeSelf());
        EXPECT_EQ(r.InWin->activeSelf(), wins);
        EXPECT_EQ(r.InLose->activeSelf(), !wins);
        r.CheckWinorLose();
        f.Step(6);
        EXPECT_FALSE(picture->activeSelf());
        EXPECT_FALSE(r.IsInvoking("NextBtn"));
    }
}

}  // namespace
}  // namespace game::testing
