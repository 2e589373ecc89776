/*
 * Checks the wall clock commands of a headless demo session, and what the --clock option accepts.
 * A test first calls StartAt with its own arguments, which builds the session and the driver;
 * until then both are null. Run then sends one command line and parses the answer as JSON. The
 * clock moves with the engine's steps as well as by command.
 */
#include <sstream>

#include "AppFixture.h"
#include "app/ClockCommands.h"
#include "app/DemoScene.h"
#include "app/Driver.h"
#include "app/Options.h"
#include "app/Session.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace apptest {
namespace {

class ClockDriver : public ::testing::Test {
protected:
    void StartAt(std::vector<std::string> args) {
        engine::Log::SetEcho(false);
        std::string error;
        args.insert(args.end(), {"--headless", "--scene", app::kDemoSceneName, "--data-dir", dir.path().string()});
        auto o = app::ParseOptions(args, error);
        ASSERT_TRUE(o) << error;
        session = std::make_unique<app::Session>(*o);
        ASSERT_TRUE(session->Start(error)) << error;
        driver = std::make_unique<app::Driver>(session->engine(), [this] { session->Quit(); });
        app::AddClockCommands(*driver);
    }
    // The echo is a switch for the whole process, so it is turned back on for the tests that
    // follow.
    ~ClockDriver() override { engine::Log::SetEcho(true); }

    // parse throws when the answer is not JSON, and GoogleTest reports that as a failure of the
    // test.
    nlohmann::json Run(const std::string& line) { return nlohmann::json::parse(driver->Execute(line)); }

    // The order of these members matters: they are destroyed in reverse, so the driver goes before
    // the session whose engine it was given, and the folder is deleted last.
    TempDir dir;
    std::unique_ptr<app::Session> session;
    std::unique_ptr<app::Driver> driver;
};

TEST_F(ClockDriver, StartsAtTheGivenTimeAndFollowsTheSteps) {
    StartAt({"--clock", "2027-01-01T09:00:00Z"});
    EXPECT_EQ(Run("clock")["utc"], "2027-01-01T09:00:00Z");
    // Sixty steps make one second, so 09:00:00 becomes 09:00:01.
    driver->Steps(60);
    EXPECT_EQ(Run("clock")["utc"], "2027-01-01T09:00:01Z");
}

TEST_F(ClockDriver, CommandsTable) {
    StartAt({"--clock", "2027-01-01T09:00:00Z"});
    struct Case {
        const char* line;
        bool ok;
        const char* utc;
        const char* local;
    };
    // The rows share one session and build on each other. Zone +330 adds 5 h 30 min to the local
    // time only; -1.5 takes 90 minutes from 09:00 on 2 January, giving 07:30. The refused rows
    // must leave the clock alone, which the last row shows.
    const Case cases[] = {
        {"clock zone +330", true, "2027-01-01T09:00:00Z", "2027-01-01T14:30:00"},
        {"clock +24", true, "2027-01-02T09:00:00Z", "2027-01-02T14:30:00"},
        {"clock -1.5", true, "2027-01-02T07:30:00Z", "2027-01-02T13:00:00"},
        {"clock +7:59:58", true, "2027-01-02T15:29:58Z", "2027-01-02T20:59:58"},
        {"clock set 2027-01-01T09:00:00Z", true, "2027-01-01T09:00:00Z", "2027-01-01T14:30:00"},
        {"clock zone -300", true, "2027-01-01T09:00:00Z", "2027-01-01T04:00:00"},
        {"clock zone 841", false, nullptr, nullptr},
        {"clock +1e3", false, nullptr, nullptr},
        {"clock 24", false, nullptr, nullptr},
        {"clock +7:60:00", false, nullptr, nullptr},
        {"clock set 2027-02-30T00:00:00Z", false, nullptr, nullptr},
        {"clock set 2027-01-01 09:00", false, nullptr, nullptr},
        {"clock -20000000", false, nullptr, nullptr},  // before the year 1
        {"clock +90000000", false, nullptr, nullptr},  // past 9999
        {"clock", true, "2027-01-01T09:00:00Z", "2027-01-01T04:00:00"},
    };
    for (const Case& c : cases) {
        auto a = Run(c.line);
        EXPECT_EQ(a["ok"], c.ok) << c.line << " " << a.dump();
        if (c.ok) {
            EXPECT_EQ(a["utc"], c.utc) << c.line;
            EXPECT_EQ(a["local"], c.local) << c.line;
        }
    }
    // The refused zone 841 has left the last accepted offset in place.
    EXPECT_EQ(Run("clock")["offsetMinutes"], -300);
}

TEST_F(ClockDriver, ASystemClockRunMovesFromTheSystemsReading) {
    StartAt({});
    const int64_t before = session->engine().wallClock().NowUtcSeconds();
    ASSERT_TRUE(Run("clock +1")["ok"]);
    const int64_t after = session->engine().wallClock().NowUtcSeconds();
    // Real time may pass between the two readings, so the hour of 3600 seconds gets 2 to spare.
    EXPECT_GE(after - before, 3600);
    EXPECT_LE(after - before, 3602);
}

TEST(ClockOption, MalformedValuesRefuseTheStart) {
    // The first value lacks the Z, the second has a month 13 and the third a year 0.
    for (const char* bad : {"2027-01-01T09:00:00", "2027-13-01T09:00:00Z", "0000-01-01T00:00:00Z", "tomorrow", ""}) {
        std::string error;
        EXPECT_FALSE(app::ParseOptions({"--clock", bad}, error)) << bad;
        EXPECT_NE(error.find("--clock"), std::string::npos);
    }
    std::string error;
    auto o = app::ParseOptions({"--clock", "9999-12-31T23:59:59Z"}, error);
    ASSERT_TRUE(o);
    EXPECT_EQ(app::FormatIso(*o->clockUtc, true), "9999-12-31T23:59:59Z");
}

}  // namespace
}  // namespace apptest
