/*
 * Checks how command-line words become run options, and how a session built from those options
 * passes them on. The parser gives back either a filled set of options or nothing plus a message
 * in the caller's error string, so the tests look at both outcomes. The last test goes further
 * than parsing: it builds sessions and reads the web client and the opponent names address, which
 * are reached through global functions rather than through the session object.
 */
#include <gtest/gtest.h>

#include "app/Options.h"
#include "app/Session.h"
#include "engine/Log.h"
#include "game/core/OpponentNames.h"
#include "platform/web/WebClient.h"

namespace {

TEST(Options, ReadEveryOption) {
    std::string error;
    // Each value arrives as its own string, so a scene name may hold spaces and a lone dash counts
    // as a value, not as an option.
    auto o = app::ParseOptions({"--headless", "--scene", "Multi-Starvane Events", "--seed", "42", "--data-dir", "/tmp/x",
                                "--dt", "0.02", "--script", "-"},
                               error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->scene, "Multi-Starvane Events");
    EXPECT_EQ(o->seed, 42u);
    EXPECT_EQ(o->dataDir, "/tmp/x");
    EXPECT_DOUBLE_EQ(o->dt, 0.02);
    EXPECT_EQ(o->script, "-");
}

TEST(Options, ConfigurationFilesInOrder) {
    std::string error;
    // The split falls on the first equals sign: "ConsentDebugging=b=c.json" gives the name
    // "ConsentDebugging" and the file "b=c.json". Repeated options add up in the order they were
    // given.
    auto o = app::ParseOptions({"--config", "InternetPopupSettings=a.json", "--config", "ConsentDebugging=b=c.json"}, error);
    ASSERT_TRUE(o) << error;
    ASSERT_EQ(o->configs.size(), 2u);
    EXPECT_EQ(o->configs[0].first, "InternetPopupSettings");
    EXPECT_EQ(o->configs[0].second, "a.json");
    EXPECT_EQ(o->configs[1].first, "ConsentDebugging");
    EXPECT_EQ(o->configs[1].second, "b=c.json");
}

TEST(Options, DefaultsWithNoArguments) {
    std::string error;
    auto o = app::ParseOptions({}, error);
    ASSERT_TRUE(o);
    EXPECT_FALSE(o->headless);
    EXPECT_EQ(o->seed, 1u);
    EXPECT_DOUBLE_EQ(o->dt, 1.0 / 60);
    EXPECT_TRUE(o->dataDir.empty());
    // An absent script is an unset optional, which differs from the data directory, where an empty
    // string means none was given.
    EXPECT_FALSE(o->script);
}

TEST(Options, RefuseWhatTheyCannotUse) {
    struct Case {
        std::vector<std::string> args;
        const char* error;
    };
    // The awkward values are ones a plain number conversion might let through: "12abc" starts with
    // digits, and "inf" reads as a floating-point value, so the whole word and the range both have
    // to be checked. For --config, both sides of the equals sign must be non-empty.
    const Case cases[] = {
        {{"--seed"}, "--seed needs a value"},
        {{"--seed", "-3"}, "--seed takes a whole number >= 0, not '-3'"},
        {{"--seed", "12abc"}, "--seed takes a whole number >= 0, not '12abc'"},
        {{"--dt", "0"}, "--dt takes seconds between 0.001 and 1, not '0'"},
        {{"--dt", "fast"}, "--dt takes seconds between 0.001 and 1, not 'fast'"},
        {{"--dt", "inf"}, "--dt takes seconds between 0.001 and 1, not 'inf'"},
        {{"--fullscreen"}, "unknown option '--fullscreen'"},
        {{"--config", "InternetPopupSettings"}, "--config takes NAME=FILE (for example InternetPopupSettings=panel.json), not 'InternetPopupSettings'"},
        {{"--config", "=a.json"}, "--config takes NAME=FILE (for example InternetPopupSettings=panel.json), not '=a.json'"},
        {{"--config", "A="}, "--config takes NAME=FILE (for example InternetPopupSettings=panel.json), not 'A='"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(app::ParseOptions(c.args, error)) << c.error;
        EXPECT_EQ(error, c.error);
    }
}

}  // namespace

namespace {

TEST(Options, TheWebAuthorityTheNamesAddressAndStoppingOnErrorReachTheRun) {
    std::string error;
    auto o = app::ParseOptions({"--ca-file", "/tmp/ca.pem", "--names-url", "https://127.0.0.1:8443/File.txt",
                                "--stop-on-error", "--data-dir", ::testing::TempDir() + "options-run"},
                               error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->caFile, "/tmp/ca.pem");
    EXPECT_EQ(o->namesUrl, "https://127.0.0.1:8443/File.txt");
    EXPECT_TRUE(o->stopOnError);
    engine::Log::SetEcho(false);
    {
        // The inner block ends this session before the next one is built, so the two never
        // overlap.
        app::Session session(*o);
        EXPECT_EQ(platform::WebClient::Current()->options().caFile, "/tmp/ca.pem");
        EXPECT_EQ(game::NamesListAddress(), "https://127.0.0.1:8443/File.txt");
    }
    // With neither option given, the certificate file must be empty and the names address back at
    // its default, which shows that nothing from the first session carries over.
    app::Session plain(*app::ParseOptions({"--data-dir", ::testing::TempDir() + "options-run"}, error));
    EXPECT_TRUE(platform::WebClient::Current()->options().caFile.empty());
    EXPECT_EQ(game::NamesListAddress(), "https://static.sorvenna.game/opponents/File.txt");
    engine::Log::SetEcho(true);
}

}  // namespace
