/*
 * Loads texts, sprites, templates and JSON records through an engine's Resources, with a temporary
 * folder as the asset root. Tests write files or register items in code, then ask for them by path
 * without an extension. A failed lookup gives an empty result and a logged error, so most tests
 * check both. Files have to be written before the first load that needs them, as the sprite
 * catalogue is read as a whole.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/Engine.h"
#include "engine/resources/Resources.h"
#include "platform/TempDir.h"
#include "platform/json/JsonAsset.h"

namespace {

namespace fs = std::filesystem;

// `res` refers into `e`, so `e` must stay declared first.
struct ResourcesFixture : ::testing::Test {
    TempDir dir;
    engine::Engine e;
    engine::Resources& res = e.resources();

    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Log::StartCapture();
        // An output stream doesn't create folders, so without this, writes below Configurations
        // would fail without a word.
        fs::create_directories(dir / "Configurations");
        res.SetRoot(dir.path());
    }
    void TearDown() override { engine::Log::SetEcho(true); }
    void Write(const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; }
};

TEST_F(ResourcesFixture, TextComesFromCodeFirstThenFromTheAssetsFolder) {
    Write("Configurations/SDKConfiguration.json", R"({"AutoInitialize":false})");
    Write("names.txt", "plain");
    EXPECT_EQ(res.LoadText("Configurations/SDKConfiguration"), R"({"AutoInitialize":false})");
    EXPECT_EQ(res.LoadText("names"), "plain");
    // Registered after the file has already been loaded once, so the text from code must win over
    // anything kept from that load.
    res.RegisterText("Configurations/SDKConfiguration", "{}");
    EXPECT_EQ(res.LoadText("Configurations/SDKConfiguration"), "{}");
    EXPECT_TRUE(engine::Log::TakeCaptured().empty());
}

TEST_F(ResourcesFixture, MissingOrEscapingPathsAreErrors) {
    // The file exists one level above the new root. "../secret" would find it if the path were
    // followed, so the empty result shows a refusal and not just a missing file.
    Write("secret.json", "{}");
    fs::create_directories(dir / "inner");
    res.SetRoot(dir / "inner");
    for (const char* path : {"Configurations/Nothing", "../secret", "/etc/passwd", "", "a\\b"}) {
        SCOPED_TRACE(path);
        // Capture starts again for each path, so each has to log its own error.
        engine::Log::StartCapture();
        EXPECT_EQ(res.LoadText(path), std::nullopt);
        EXPECT_TRUE(engine::Log::Contains("no text asset", engine::LogLevel::Error));
    }
}

TEST_F(ResourcesFixture, SpritesComeFromTheCatalogueAndAnUnknownOneIsEmpty) {
    Write("sprites.json", R"({"bag/On":[96,80],"bag/Off":[96,80],"broken":"big"})");
    engine::Sprite on = res.LoadSprite("bag/On");
    EXPECT_EQ(on.name, "bag/On");
    EXPECT_EQ(on.nativeSize, engine::Vec2(96, 80));
    // Checked before "broken" is asked for: loading "bag/On" has already read and reported on the
    // whole catalogue. One bad entry doesn't spoil the others.
    EXPECT_TRUE(engine::Log::Contains("sprite 'broken'", engine::LogLevel::Error));
    EXPECT_TRUE(res.LoadSprite("broken").empty());
    EXPECT_TRUE(res.LoadSprite("bag/Gone").empty());
    EXPECT_TRUE(engine::Log::Contains("no sprite at 'bag/Gone'", engine::LogLevel::Error));
    res.RegisterSprite("code/Made", {2, 3});
    EXPECT_EQ(res.LoadSprite("code/Made").nativeSize, engine::Vec2(2, 3));
}

TEST_F(ResourcesFixture, ACatalogueSizeThatNoPictureCanHaveIsRefusedByName) {
    // "ok" holds both accepted edges, 0 and 65536. 1e39 and 3.5e38 are beyond the largest float,
    // about 3.4e38, while 70000 fits a float but is too large for a picture.
    Write("sprites.json", R"({"ok":[0,65536],"huge":[1e39,10],"vast":[10,3.5e38],"negative":[-4,10],"wide":[70000,1]})");
    EXPECT_EQ(res.LoadSprite("ok").nativeSize, engine::Vec2(0, 65536));
    for (const char* name : {"huge", "vast", "negative", "wide"}) {
        SCOPED_TRACE(name);
        // The errors date from the load of "ok" above, so a bad size is reported even if nobody
        // asks for that sprite.
        EXPECT_TRUE(engine::Log::Contains(std::string("sprite '") + name + "' in the catalogue has the size",
                                          engine::LogLevel::Error));
        EXPECT_TRUE(res.LoadSprite(name).empty());
    }
}

TEST_F(ResourcesFixture, TemplatesInstantiateByPath) {
    // The template is registered with an empty path; LoadTemplate hands it back with the path
    // filled in. The builder runs once per Instantiate, which gives two separate panels.
    res.RegisterTemplate("Panels/NoInternet", engine::Template{{}, [](engine::Engine& en, engine::GameObject* parent) {
                                                                   auto* root = en.CreateObject("NoInternetPanel", parent);
                                                                   en.CreateObject("RetryBtn", root);
                                                                   return root;
                                                               }});
    engine::Template t = res.LoadTemplate("Panels/NoInternet");
    EXPECT_EQ(t.path, "Panels/NoInternet");
    engine::GameObject* a = e.Instantiate(t);
    engine::GameObject* b = e.Instantiate(t);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_NE(e.Find("NoInternetPanel/RetryBtn"), nullptr);

    engine::Template missing = res.LoadTemplate("Panels/Nothing");
    EXPECT_FALSE(missing);
    EXPECT_TRUE(engine::Log::Contains("no template at 'Panels/Nothing'", engine::LogLevel::Error));
    // A template that wasn't found can be passed on without a check: it instantiates to null.
    EXPECT_EQ(e.Instantiate(missing), nullptr);
}

// The member initializers are the defaults for keys the JSON leaves out. JsonFields pairs each key
// with its member.
struct SdkConfig {
    bool AutoInitialize = true;
    int Retries = 2;
    static constexpr auto JsonFields() {
        return std::tuple{platform::Field("AutoInitialize", &SdkConfig::AutoInitialize),
                          platform::Field("Retries", &SdkConfig::Retries)};
    }
};

TEST_F(ResourcesFixture, AConfigurationAssetReadsIntoItsRecord) {
    Write("Configurations/SDKConfiguration.json", R"({"AutoInitialize":false})");
    Write("Configurations/Broken.json", R"({"AutoInitialize":)");
    auto cfg = platform::LoadJsonAsset<SdkConfig>("Configurations/SDKConfiguration");
    ASSERT_TRUE(cfg);
    EXPECT_FALSE(cfg->AutoInitialize);
    // The file has no Retries, so the default of 2 stays.
    EXPECT_EQ(cfg->Retries, 2);
    // Broken JSON gives no record at all, not one filled with defaults.
    EXPECT_EQ(platform::LoadJsonAsset<SdkConfig>("Configurations/Broken"), std::nullopt);
    EXPECT_TRUE(engine::Log::Contains("asset 'Configurations/Broken': not valid JSON", engine::LogLevel::Error));
    EXPECT_EQ(platform::LoadJsonAsset<SdkConfig>("Configurations/Missing"), std::nullopt);
}

}  // namespace
