/*
 * Drives the slider, toggle group and input field both from code and through taps and typed text,
 * and checks values, child objects and notifications. Listeners collect what they hear in vectors,
 * so a test can tell a missing or repeated notification from a wrong value. Typed text goes to the
 * field selected at that point in the queue, which is why a tap comes before the typing.
 */
#include "UiFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace uitest {
namespace {

using engine::Vec2;

using Controls = UiFixture;

TEST_F(Controls, SliderKeepsWholeNumbersInRangeAndNotifiesOnChange) {
    auto* go = s.Slider(canvas, "Volume", {0, 0}, {400, 50}, 0, 10, 0, true);
    auto& slider = *go->GetComponent<engine::Slider>();
    std::vector<float> heard;
    slider.onValueChanged.AddListener([&](float v) { heard.push_back(v); });

    // Values are rounded, then held within 0 to 10. 3.2 reads as the 3 already set, so these four
    // calls give three notifications.
    const std::pair<float, float> setAndRead[] = {{2.6f, 3}, {3.2f, 3}, {-4, 0}, {99, 10}};
    for (auto [set, read] : setAndRead) {
        slider.SetValue(set);
        EXPECT_EQ(slider.value(), read) << set;
    }
    EXPECT_EQ(heard, (std::vector<float>{3, 0, 10}));
    EXPECT_FLOAT_EQ(go->Find("Fill")->GetComponent<engine::Image>()->fillAmount(), 1);

    // The slider is 400 wide, so 100 right of its centre is 300 / 400 of the range, or 7.5.
    Tap(ev().ScreenPositionOf(*go) + Vec2{100, 0});  // three quarters along
    EXPECT_EQ(slider.value(), 8);  // 7.5 rounds up
    EXPECT_EQ(Selected(), "Volume");
}

TEST_F(Controls, ToggleGroupKeepsOneOn) {
    auto& group = canvas->AddComponent<engine::ToggleGroup>();
    auto* a = s.Toggle(canvas, "A", {-200, 0}, {100, 100}, true, &group);
    auto* b = s.Toggle(canvas, "B", {200, 0}, {100, 100}, false, &group);
    auto& ta = *a->GetComponent<engine::Toggle>();
    auto& tb = *b->GetComponent<engine::Toggle>();
    std::vector<std::string> heard;
    ta.onValueChanged.AddListener([&](bool on) { heard.push_back(on ? "A on" : "A off"); });
    tb.onValueChanged.AddListener([&](bool on) { heard.push_back(on ? "B on" : "B off"); });

    // The group turns A off before B reports being on, which fixes the order in heard.
    Tap(b);
    EXPECT_TRUE(tb.isOn());
    EXPECT_FALSE(ta.isOn());
    EXPECT_FALSE(a->Find("Checkmark")->activeSelf());
    Tap(b);  // the one that is on stays on
    EXPECT_TRUE(tb.isOn());
    EXPECT_EQ(heard, (std::vector<std::string>{"A off", "B on"}));
}

TEST_F(Controls, InputFieldTakesTypedTextUpToItsLimitAndEndsEditWhenLeft) {
    auto* go = s.InputField(canvas, "Name", {0, 0}, {600, 100}, "Enter name", 5);
    auto& field = *go->GetComponent<engine::InputField>();
    std::vector<std::string> ended;
    field.onEndEdit.AddListener([&](const std::string& t) { ended.push_back(t); });
    EXPECT_TRUE(go->Find("Placeholder")->activeSelf());

    ev().QueueTextInput("ignored");  // not selected yet
    Tap(go);
    // Three characters in four bytes. With a limit of 5, two more fit, so only "An" of the next
    // text is taken; counting bytes would leave room for one.
    ev().QueueTextInput("Zoë");
    ev().QueueTextInput("Annabel");
    e.Step();
    EXPECT_EQ(field.text(), "ZoëAn");  // five characters, not bytes
    EXPECT_EQ(go->Find("Text")->GetComponent<engine::Text>()->text, "ZoëAn");
    EXPECT_FALSE(go->Find("Placeholder")->activeSelf());

    Tap(Vec2{10, 10});  // pressing elsewhere ends the edit
    EXPECT_EQ(ended, std::vector<std::string>{"ZoëAn"});
    EXPECT_FALSE(field.isFocused());
}

TEST_F(Controls, SingleLineTypingDropsControlsAndBrokenUtf8AndANewlineEndsTheEdit) {
    struct Case {
        std::string typed, text;
        bool stillEditing;
    };
    // A backspace removes a whole character: two of them after "Zoë" leave "Z". A lead byte
    // without its continuation is dropped but the "(" after it stays, and so are a byte that UTF-8
    // never uses and an encoded surrogate. Text after the newline is lost with the edit.
    const Case cases[] = {
        {"A\tB", "AB", true},
        {"Zo\xC3\xAB\b\bA", "ZA", true},
        {"ok\xC3(\xFF\xED\xA0\x80!", "ok(!", true},
        {"Ann\nlost", "Ann", false},
        {"x\x7F\x01y", "xy", true},
    };
    for (const Case& c : cases) {
        // The limit of 20 is longer than any case, so it plays no part here.
        auto* go = s.InputField(canvas, "Line", {0, 0}, {600, 100}, "", 20);
        auto& field = *go->GetComponent<engine::InputField>();
        Tap(go);
        ev().QueueTextInput(c.typed);
        e.Step();
        EXPECT_EQ(field.text(), c.text) << c.typed;
        EXPECT_EQ(field.isFocused(), c.stillEditing) << c.typed;
        // The next round builds its field at the same spot.
        go->SetActive(false);
    }
}

TEST_F(Controls, MultiLineFieldKeepsNewlines) {
    auto* go = s.InputField(canvas, "Notes", {0, 0}, {600, 100});
    auto& field = *go->GetComponent<engine::InputField>();
    // Built fields start as single-line, where a newline would end the edit.
    field.singleLine = false;
    Tap(go);
    ev().QueueTextInput("a\nb");
    e.Step();
    EXPECT_EQ(field.text(), "a\nb");
    EXPECT_TRUE(field.isFocused());
}

}  // namespace
}  // namespace uitest
