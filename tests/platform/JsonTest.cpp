/*
 * Reads and writes JSON both through typed records and through a generic value, and compares the
 * results with literal text. A record lists its fields in a static JsonFields tuple that pairs a
 * JSON name with a member, and the reader and the writer both work from that list. FromJson starts
 * from a default record, while FromJsonOverwrite changes a live one. A fault in one field costs a
 * warning and leaves that field alone; a fault in the text as a whole is an error and changes
 * nothing.
 */
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "platform/json/Json.h"

namespace {

using platform::Field;

// Stored in JSON as its number, so the values are spelled out: renumbering them would change what
// saved text means.
enum class Environment { Sandbox = 0, Production = 1 };

struct UnitId {
    int AdType = 0;
    std::string AdUnitId;
    static constexpr auto JsonFields() {
        return std::tuple{Field("AdType", &UnitId::AdType), Field("AdUnitId", &UnitId::AdUnitId)};
    }
};

// Declared out of alphabetical order on purpose: the writer must keep this order.
struct Settings {
    // The defaults are mostly not zero or empty, so a field that was left alone can be told from
    // one that was cleared.
    bool ShowInternetPopup = true;
    int AdTimer = 30;
    float MaxValue = 0.15f;
    std::string Token = "none";
    Environment Env = Environment::Sandbox;
    int64_t Stamp = 0;
    std::vector<std::string> Names{"a"};
    std::vector<UnitId> Units;
    // AdType is 1 here but 0 in a plain UnitId, which shows whether a nested record is filled in
    // place or replaced by a new one.
    UnitId Banner{1, "banner"};
    static constexpr auto JsonFields() {
        return std::tuple{Field("ShowInternetPopup", &Settings::ShowInternetPopup), Field("AdTimer", &Settings::AdTimer),
                          Field("MaxValue", &Settings::MaxValue), Field("Token", &Settings::Token),
                          Field("Env", &Settings::Env), Field("Stamp", &Settings::Stamp),
                          Field("Names", &Settings::Names), Field("Units", &Settings::Units),
                          Field("Banner", &Settings::Banner)};
    }
};

struct JsonFixture : ::testing::Test {
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Log::StartCapture();
    }
    void TearDown() override { engine::Log::SetEcho(true); }
};

// The Stamp value is 2^53 + 1, the first whole number a double cannot hold; read through a double
// it would come back as 9007199254740992.
TEST_F(JsonFixture, TypedReadFillsFieldsByNameAndKeepsDefaultsForTheRest) {
    auto s = platform::FromJson<Settings>(
        R"({"AdTimer":45,"Token":"t\"q","Env":1,"Stamp":9007199254740993,"Names":["x","y"],
            "Units":[{"AdType":2,"AdUnitId":"u1"},{"AdUnitId":"u2"}],"Banner":{"AdUnitId":"b2"},"Unknown":[1]})");
    EXPECT_TRUE(s.ShowInternetPopup);
    EXPECT_EQ(s.AdTimer, 45);
    EXPECT_EQ(s.MaxValue, 0.15f);
    EXPECT_EQ(s.Token, "t\"q");
    EXPECT_EQ(s.Env, Environment::Production);
    EXPECT_EQ(s.Stamp, 9007199254740993);
    EXPECT_EQ(s.Names, (std::vector<std::string>{"x", "y"}));
    ASSERT_EQ(s.Units.size(), 2u);
    // List elements start as plain UnitId records, so the missing AdType is 0.
    EXPECT_EQ(s.Units[1].AdType, 0);
    EXPECT_EQ(s.Units[1].AdUnitId, "u2");
    // The nested record is filled in place: AdType keeps the 1 from the defaults of Settings
    // although the text gives only AdUnitId.
    EXPECT_EQ(s.Banner.AdType, 1);
    EXPECT_EQ(s.Banner.AdUnitId, "b2");
    // The member no field asks for is skipped without a warning.
    EXPECT_TRUE(engine::Log::TakeCaptured().empty());
}

// Nothing is converted to fit: text is not parsed as a number, 4.5 is not rounded, null is not
// zero and 1 is not true. Numbers out of range count as wrongly typed too: 99999999999 exceeds a
// 32-bit int and 1e300 exceeds a float.
TEST_F(JsonFixture, WronglyTypedFieldsAreIgnoredWithAWarning) {
    struct Case {
        const char* json;
        const char* field;
    } const cases[] = {
        {R"({"AdTimer":"45"})", "AdTimer"},
        {R"({"AdTimer":4.5})", "AdTimer"},
        {R"({"AdTimer":99999999999})", "AdTimer"},
        {R"({"AdTimer":null})", "AdTimer"},
        {R"({"ShowInternetPopup":1})", "ShowInternetPopup"},
        {R"({"MaxValue":1e300})", "MaxValue"},
        {R"({"Token":5})", "Token"},
        {R"({"Names":["x",5]})", "Names"},
        {R"({"Names":"x"})", "Names"},
        {R"({"Banner":[]})", "Banner"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        engine::Log::StartCapture();
        auto s = platform::FromJson<Settings>(c.json, {}, "remote settings");
        Settings d;
        EXPECT_EQ(s.AdTimer, d.AdTimer);
        EXPECT_EQ(s.ShowInternetPopup, d.ShowInternetPopup);
        EXPECT_EQ(s.MaxValue, d.MaxValue);
        EXPECT_EQ(s.Token, d.Token);
        // One bad element rejects the whole list, so the result is the default and not a list
        // holding just "x".
        EXPECT_EQ(s.Names, d.Names);
        EXPECT_EQ(s.Banner.AdUnitId, d.Banner.AdUnitId);
        EXPECT_TRUE(engine::Log::Contains(std::string("remote settings: field '") + c.field + "'", engine::LogLevel::Warning));
    }
}

TEST_F(JsonFixture, OverwriteChangesOnlyThePresentFields) {
    Settings live;
    live.AdTimer = 60;
    live.Token = "kept";
    EXPECT_TRUE(platform::FromJsonOverwrite(R"({"ShowInternetPopup":false})", live));
    EXPECT_FALSE(live.ShowInternetPopup);
    EXPECT_EQ(live.AdTimer, 60);
    EXPECT_EQ(live.Token, "kept");
}

// Several rows begin with readable fields. The row with a surplus brace holds AdTimer 1 before its
// fault, so the text has to be judged as a whole before anything is stored.
TEST_F(JsonFixture, BadTextIsAnErrorAndLeavesTheRecordAlone) {
    const std::string deep = std::string(100, '[') + std::string(100, ']');
    struct Case {
        std::string text;
        const char* error;
    } const cases[] = {
        {"", "not valid JSON"},
        {"{\"AdTimer\":", "not valid JSON"},
        {"{\"AdTimer\":1}}", "not valid JSON"},
        {"[1,2]", "expected a JSON object"},
        {"\"text\"", "expected a JSON object"},
        {"{\"Token\":\"\xff\xfe\"}", "not valid JSON"},
        {"{\"Names\":" + deep + "}", "nested deeper than 64"},
        {"{\"Token\":\"" + std::string(2 << 20, 'x') + "\"}", "over the limit"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 30));
        engine::Log::StartCapture();
        Settings live;
        // 7 is neither the default 30 nor a value in the texts, so both a reset and a partial read
        // would show.
        live.AdTimer = 7;
        EXPECT_FALSE(platform::FromJsonOverwrite(c.text, live));
        EXPECT_EQ(live.AdTimer, 7);
        EXPECT_TRUE(engine::Log::Contains(c.error, engine::LogLevel::Error));
        EXPECT_EQ(platform::TryFromJson<Settings>(c.text), std::nullopt);
    }
}

// 0.15f widened to double prints as 0.15000000596..., so the writer must use the shortest text
// that reads back as the same float.
TEST_F(JsonFixture, TheWriterKeepsDeclarationOrderAndShortFloats) {
    Settings s;
    s.Token = "a \"b\"";
    EXPECT_EQ(platform::ToJson(s),
              R"({"ShowInternetPopup":true,"AdTimer":30,"MaxValue":0.15,"Token":"a \"b\"","Env":0,"Stamp":0,)"
              R"("Names":["a"],"Units":[],"Banner":{"AdType":1,"AdUnitId":"banner"}})");
    auto back = platform::FromJson<Settings>(platform::ToJson(s));
    EXPECT_EQ(back.Token, s.Token);
    EXPECT_EQ(back.MaxValue, s.MaxValue);
}

// The keys are out of alphabetical order, so a sorted map behind the reader would be noticed.
TEST_F(JsonFixture, TheGenericReaderKeepsMemberOrder) {
    auto v = platform::ParseJson(R"({"z":1,"a":{"y":[true,null],"b":"c"},"m":2.5})");
    ASSERT_TRUE(v);
    std::vector<std::string> keys;
    for (auto& [k, _] : v->items()) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"z", "a", "m"}));
    EXPECT_EQ(platform::WriteJson(*v), R"({"z":1,"a":{"y":[true,null],"b":"c"},"m":2.5})");
}

TEST(JsonDepth, CountsNestingOutsideStrings) {
    // Object, array and object make 3; the four brackets inside the string are text.
    EXPECT_EQ(platform::JsonNestingDepth(R"({"a":[{"b":"[[[["}]})"), 3);
    // The escaped quote does not end the string, so the bracket after it is still text and the
    // depth stays 1.
    EXPECT_EQ(platform::JsonNestingDepth(R"(["\"]"])"), 1);
    EXPECT_EQ(platform::JsonNestingDepth("[[["), 3);  // cut text counts as deep as it reaches
}

TEST_F(JsonFixture, TextWithANulOrNestedTooDeepIsRefusedWhateverItsBalance) {
    using namespace std::string_literals;
    // The s suffix keeps the NUL and what follows it; a string built from a plain literal would
    // end there. The first two rows hold a complete object before the NUL, so a reader that
    // stopped at it would accept them.
    const std::string cases[] = {
        "{\"version\":\"1\"}\0{\"version\":\"2\","s,
        "{\"version\":\"1\"}\0"s,
        "\0"s,
        std::string(1 << 20, '['),
        std::string(65, '[') + std::string(65, ']'),
        std::string(65, '{') ,
        "[" + std::string(100, '{'),
    };
    for (const auto& text : cases) {
        SCOPED_TRACE(text.substr(0, 30));
        EXPECT_EQ(platform::ParseJson(text), std::nullopt);
    }
    EXPECT_TRUE(engine::Log::Contains("NUL", engine::LogLevel::Error));
    EXPECT_TRUE(engine::Log::Contains("nested deeper than 64", engine::LogLevel::Error));
    // Depth 64 is still accepted, which together with the 65 rows above pins down the limit.
    EXPECT_TRUE(platform::ParseJson(std::string(64, '[') + std::string(64, ']')));
}

}  // namespace
