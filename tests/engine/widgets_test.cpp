/*
 * Plays input into live controls and checks what they report and where they stand. A test builds a
 * node tree, instantiates it in the engine that the fixture runs, then sends taps, drags and keys
 * through the robot, or raw events through the shared input. Events take effect as frames pass, so
 * tests that push their own events or read a layout run frames first. Loops over cases destroy
 * their object before the next one, so that no earlier control catches its input.
 */
#include <gmock/gmock.h>

#include "engine/input/event_system.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "platform/drawn_characters.h"
#include "platform/utf8.h"
#include "support/engine_test.h"
#include "support/seen_names.h"
#include "ui/kit/kit.h"

namespace glintrove {
namespace {

// Buttons of this fixture share one counter, so a test learns how many taps landed but not on
// which button.
class Controls : public EngineTest {
protected:
    NodeOf<Button> CountingButton() {
        // Positions are measured from the centre, so this size answers from -100 to 100 across and
        // from -50 to 50 up. The cases below count on these numbers: 90, 40 is inside and 110, 0
        // is not.
        return Make<Button>().Size(200, 100).OnTap(*Forever(), [this] { ++clicks; });
    }

    int clicks = 0;
};

TEST_F(Controls, ATapReachesAButtonOnlyWhereItCanBeSeenAndAnswers) {
    struct Case {
        const char* name;
        std::function<Node(Node)> wrap;
        Vec2 tap;
        int clicks;
    };
    // The taps are chosen so that ignoring the wrapper gives the wrong count. Turned by 90
    // degrees, the button reaches 100 upwards, so 0, 90 hits it, though upright it would end at
    // 50. The mask of 50 leaves 25 to each side, so a tap at 90 misses a button that itself
    // reaches 100.
    const Case cases[] = {
        {"plain", [](Node b) { return b; }, {90, 40}, 1},
        {"beside", [](Node b) { return b; }, {110, 0}, 0},
        {"turned", [](Node b) { return b.Rotate(90); }, {0, 90}, 1},
        {"mirrored parent", [](Node b) { return Group(b.At(300, 0)).Scale(-1, 1); }, {-300, 0}, 1},
        {"turned over",
         [](Node b) {
             // Half a turn about the vertical axis takes x from 300 to -300 and shows the button
             // from behind. It must still answer there, just as the mirrored one does.
             return Group(b.At(300, 0)).Set(&Placement::localEulerAngles, {0, 180, 0});
         },
         {-300, 0},
         1},
        {"no scale", [](Node b) { return b.Scale(0); }, {0, 0}, 0},
        {"covered", [](Node b) { return Group(b, Blocker()).Fill(); }, {0, 0}, 0},
        {"under a picture", [](Node b) { return Group(b, Solid(WHITE)).Fill(); }, {0, 0}, 1},
        {"masked off", [](Node b) { return Make<Mask>().Size(50).Add(b); }, {90, 0}, 0},
        {"group off",
         [](Node b) { return Make<CanvasGroup>().Set(&CanvasGroup::interactable, false).Add(b); },
         {0, 0},
         0},
    };
    for (const Case& test : cases) {
        // The counter belongs to the fixture and not to the case, so it starts again from zero
        // here.
        clicks = 0;
        Object& root = Instantiate(test.wrap(CountingButton()));
        robot.Tap(test.tap);
        EXPECT_EQ(clicks, test.clicks) << test.name;
        root.DestroyNow();
    }
}

TEST_F(Controls, APauseCancelsThePress) {
    Instantiate(CountingButton());
    Shared<Input>().Push(Input::Move{});
    Shared<Input>().Push(Input::Press{});
    // The press has to reach the button before the pause begins; otherwise there would be nothing
    // to cancel and the test would pass without showing anything.
    Frames();
    engine.SetPaused(true);
    engine.SetPaused(false);
    Shared<Input>().Push(Input::Release{});
    Frames(2);
    EXPECT_EQ(clicks, 0);
}

TEST_F(Controls, ADragFromAButtonScrollsInsteadAndTheListComesToRestInRange) {
    // Ten buttons of 100 with no gap make a column 1000 high in a view of 300, so the content can
    // rest anywhere from 0 to 700.
    ScrollView& view =
        Instantiate(VerticalScroll(Column(0, Repeat(10, [&](int) { return CountingButton(); }))).Size(200, 300));
    Frames();
    EXPECT_EQ(view.NormalizedPosition().y, 1);
    robot.Drag({0, -100}, {0, 100}, 0.2F);
    EXPECT_EQ(clicks, 0);
    // The pointer travels 200, and the bound of 180 leaves room for what is used up before a press
    // becomes a drag.
    EXPECT_GT(view.content->anchoredPosition.y, 180);

    // Another 640 on top of at least 180 goes beyond 700. The steps that follow give the list time
    // to come back to its end, 1000 - 300 = 700.
    robot.Drag({0, -140}, {0, 500}, 0.1F);
    robot.Step(3);
    EXPECT_NEAR(view.content->anchoredPosition.y, 700, 0.1F);

    Shared<Input>().Push(Input::Move{});
    Shared<Input>().Push(Input::Scroll{{0, 100}});
    // With the content back at 0, the centre of the view lies 150 below the top, in the middle of
    // the second button (100 to 200). The tap therefore counts once, which also shows that the
    // drags left no press hanging.
    robot.Tap(Vec2(0));
    EXPECT_NEAR(view.content->anchoredPosition.y, 0, 0.1F);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Controls, TogglesOfAGroupTakeTurnsAndReportChangesFromCode) {
    std::vector<Ref<Toggle>> tabs;
    std::vector<std::pair<int, bool>> changes;
    // The index is captured by value because the handler outlives this call; the two lists are
    // captured by reference and outlive the taps.
    const auto tab = [&](int index) {
        return Make<Toggle>(index == 0).Size(100).Bind(tabs).OnChange(*Forever(), [&, index](bool on) {
            changes.emplace_back(index, on);
        });
    };
    Instantiate(Row(0, Repeat(2, tab)).With<ToggleGroup>());
    Frames();
    // Turning the second on from code turns the first off, and the one going off reports before
    // the one coming on.
    tabs[1]->SetOn(true);
    // This toggle is on already. In a group, tapping it must not turn it off, so no third change
    // is expected.
    robot.Tap(tabs[1]->GetObject());
    EXPECT_THAT(changes, testing::ElementsAre(std::pair(0, false), std::pair(1, true)));
}

TEST_F(Controls, AnInputFieldEditsWholeCharactersAndShowsThemLiterally) {
    InputField& field = Instantiate(TextField({}, 15));
    // Typed before the field has focus, so none of it may appear in the text.
    robot.Type("unheard");
    robot.Tap(field.GetObject());
    // The break becomes a blank, which makes 3 characters with the two before it; the tag adds 11
    // and the x is the 15th. The rest is over the limit.
    robot.Type("小安\n<color=red>x and more");
    robot.Press(Key::Home);
    // One step from the start puts the cursor behind the first character, so Backspace takes that
    // one and leaves the second.
    robot.Press(Key::Right);
    robot.Press(Key::Backspace);
    EXPECT_EQ(field.Text(), "安 <color=red>x");
    // The label shows the tag as typed; had it been read as markup, the shown text would lack it.
    EXPECT_EQ(Robot::TextOf(field.label->GetObject()), field.Text());
}

TEST_F(Controls, AnInputFieldCountsItsLimitAsAPlayerCountsCharacters) {
    InputField& field = Instantiate(TextField({}, 3));
    robot.Tap(field.GetObject());
    // Six code points but three characters: a flag of two halves, a thumb with its skin tone, and
    // an e with an accent. A limit on code points would have cut this short.
    robot.Type("\U0001F1EF\U0001F1F5\U0001F44D\U0001F3FDe\u0301");
    // What joins the last character is still taken, until a character is refused.
    robot.Type("\u0308");
    EXPECT_EQ(field.Text(), "\U0001F1EF\U0001F1F5\U0001F44D\U0001F3FDe\u0301\u0308");
    // The x is refused, so the mark after it has lost its letter. It must not settle on the
    // accented e, although a mark typed before the refusal could.
    robot.Type("x\u0308y");
    EXPECT_EQ(field.Text(), "\U0001F1EF\U0001F1F5\U0001F44D\U0001F3FDe\u0301\u0308");

    // The cursor steps over, and the keys delete, whole characters.
    robot.Press(Key::Backspace);
    EXPECT_EQ(field.Text(), "\U0001F1EF\U0001F1F5\U0001F44D\U0001F3FD");
    // The cursor moves in front of the thumb and its tone together, so Backspace then meets the
    // whole flag, and Delete takes the thumb with its tone.
    robot.Press(Key::Left);
    robot.Press(Key::Backspace);
    EXPECT_EQ(field.Text(), "\U0001F44D\U0001F3FD");
    robot.Press(Key::Delete);
    EXPECT_EQ(field.Text(), "");
}

// Keyboards send a character as several keys, each its own text event: the skin tone after the emoji, the vowel
// after the Thai consonant, the halves of a flag.
TEST_F(Controls, AFullFieldTakesNoPartOfACharacterTypedKeyByKey) {
    const auto times = [](std::string_view piece, int count) {
        std::string text;
        for (int i = 0; i < count; ++i) text += piece;
        return text;
    };
    struct Case {
        std::string full;
        std::vector<std::string> keys;
        /// What the field takes of the keys.
        std::string taken;
    };
    const std::string thumb = "\U0001F44D", tone = "\U0001F3FD";
    // Each text fills the field's 12 places, and most of the keys that follow hold a piece that
    // could wrongly cling to the last character. In the third case the vowel belongs to the
    // refused consonant and must not land on the one already there.
    const Case cases[] = {
        {times(thumb + tone, 12), {thumb, tone}, ""},
        {times("a", 11) + "\U0001F600", {"\U0001F469", "\u200D", "\U0001F4BB"}, ""},
        {times("a", 11) + "\u0E01", {"\u0E17", "\u0E35"}, ""},
        {times("a", 11) + "l", {"1", "\uFE0F", "\u20E3"}, ""},
        {times("\U0001F1EF\U0001F1F5", 12), {"\U0001F1EF", "\U0001F1F5"}, ""},
        // What finishes the last character, typed before anything is refused, is taken.
        {times("a", 11) + thumb, {tone, thumb, tone}, tone},
        {times("a", 11) + "\u0E17", {"\u0E35", "\u0E01"}, "\u0E35"},
    };
    for (const Case& test : cases) {
        InputField& field = Instantiate(TextField({}, 12));
        robot.Tap(field.GetObject());
        robot.Type(test.full);
        for (const std::string& key : test.keys) robot.Type(key);
        EXPECT_EQ(field.Text(), test.full + test.taken)
            << test.full << " then " << fmt::format("{}", fmt::join(test.keys, " "));
        // Where the tone or the vowel was taken, the count still stays at 12, since it joined the
        // last character.
        EXPECT_EQ(Utf8::CountClusters(field.Text()), 12U);
        // The refused character is gone once another is edited.
        robot.Press(Key::Backspace);
        robot.Type("b");
        EXPECT_EQ(Utf8::CountClusters(field.Text()), 12U);
        // One character went and one came. Had a refused key been kept, it would show up here
        // beside the b or in its place.
        EXPECT_TRUE(field.Text().ends_with("b"));
        field.GetObject().DestroyNow();
    }
}

TEST_F(Controls, AFieldTakesNoCharacterThatWouldJoinWhatFollowsTheCursor) {
    InputField& field = Instantiate(TextField({}, 12));
    robot.Tap(field.GetObject());
    robot.Type("\U0001F1EF\U0001F1F5");
    robot.Press(Key::Home);
    // Before a flag, a regional indicator would pair with its first half; with its own second half it is a flag.
    robot.Type("\U0001F1FA");
    EXPECT_EQ(field.Text(), "\U0001F1EF\U0001F1F5");
    robot.Type("\U0001F1F8");
    EXPECT_EQ(field.Text(), "\U0001F1FA\U0001F1F8\U0001F1EF\U0001F1F5");
    // The half flag waits again, but a letter cannot complete it, so it is dropped and the a goes
    // in alone between the two flags.
    robot.Type("\U0001F1FA");
    robot.Type("a");
    EXPECT_EQ(field.Text(), "\U0001F1FA\U0001F1F8a\U0001F1EF\U0001F1F5");
    // Half a flag that the player leaves is not kept for later.
    robot.Type("\U0001F1FA");
    robot.Press(Key::Left);
    robot.Press(Key::Right);
    // If the earlier half had been kept, this would complete a flag. Alone it is again a half
    // before a flag, so the text stays as it was.
    robot.Type("\U0001F1F8");
    EXPECT_EQ(field.Text(), "\U0001F1FA\U0001F1F8a\U0001F1EF\U0001F1F5");
}

// The rule of names, as the server judges them, typed one code point to a text event: what the server takes comes
// through whole, also at the limit, and of the rest the field keeps only what the server would take.
TEST_F(Controls, ANameFieldKeepsOnlyWhatTheRuleOfNamesTakes) {
    const DrawnCharacters& drawn = DrawnCharacters::Shipped();
    // Types into a fresh field and returns what it kept: `before` goes in as one event, then the
    // name one code point at a time.
    const auto typed = [&](const std::string& before, const std::string& name) {
        InputField& field = Instantiate(TextField({}, 12));
        field.acceptsCharacter = [&](char32_t character) { return drawn.Draws(character); };
        robot.Tap(field.GetObject());
        robot.Type(before);
        for (std::string_view rest = name; !rest.empty();) {
            std::string key;
            // Next also moves `rest` past the code point it returns, which is what ends the loop.
            Utf8::Append(key, Utf8::Next(rest));
            robot.Type(key);
        }
        std::string text = field.Text();
        field.GetObject().DestroyNow();
        return text;
    };
    for (const SeenName& seen : SeenNames()) {
        SCOPED_TRACE(seen.name);
        const std::string text = typed("", seen.name);
        if (seen.verdict == SeenName::TAKEN) {
            EXPECT_EQ(text, seen.name);
            // Enough letters to make the name end exactly on the 12th place: a name of 5
            // characters gets 7 letters before it.
            const std::string filler = Repeated("a", static_cast<int>(12 - seen.characters));
            EXPECT_EQ(typed(filler, seen.name), filler + seen.name) << "at the limit";
            continue;
        }
        // A name that the server refuses must not come through unchanged, and what is left of it
        // must pass each of the checks below.
        EXPECT_NE(text, seen.name);
        EXPECT_LE(drawn.Count(text), 12U) << text;
        EXPECT_FALSE(Utf8::CarriesTooManyMarks(text)) << text;
        EXPECT_FALSE(drawn.DrawsTooWide(text)) << text;
        EXPECT_FALSE(Utf8::HidesCharacter(text)) << text;
    }
    // Past the limit, what might yet make one picture with the last character waits unseen for the rest: men who make
    // no family go with the joiner that would have joined them.
    EXPECT_EQ(typed(Repeated("a", 11), Repeated("\U0001F468", 3, "\u200D")), Repeated("a", 11) + "\U0001F468");
}

TEST_F(Controls, EnterOnBlanksKeepsTheKeyboardAndAPastedBreakIsASpace) {
    InputField& field = Instantiate(TextField({}, 12));
    std::vector<std::string> submitted;
    field.onSubmit.Add({Forever(), [&](const std::string& text) { submitted.push_back(text); }});
    robot.Tap(field.GetObject());
    // An empty text and one made of an ordinary and a wide blank both count as nothing to submit.
    for (const char* blanks : {"", " \u3000"}) {
        field.SetText(blanks);
        robot.Press(Key::Enter);
        EXPECT_TRUE(field.IsFocused()) << blanks;
    }
    field.SetText("");
    // There is no tap before this, so the name arrives only if Enter left the focus where it was.
    robot.Type("Ann");
    EXPECT_EQ(field.Text(), "Ann");
    EXPECT_THAT(submitted, testing::IsEmpty());
    robot.Press(Key::Enter);
    EXPECT_FALSE(field.IsFocused());
    EXPECT_THAT(submitted, testing::ElementsAre("Ann"));

    for (const char* pasted : {"Ann\nLee", "Ann\tLee", "Ann\r\nLee", "Ann\u2028Lee"}) {
        field.SetText("");
        // Enter took the focus away above, so the field needs a tap before it takes text again.
        robot.Tap(field.GetObject());
        // A carriage return with its line feed is two code points but one break, so it too gives a
        // single blank.
        robot.Type(pasted);
        EXPECT_EQ(field.Text(), "Ann Lee") << pasted;
    }
}

// The caret stands beside the character that Backspace removes, on the side where the next one would go.
TEST_F(Controls, TheCaretStandsWhereTheNextCharacterGoesInEitherDirection) {
    struct Case {
        const char* name;
        bool isRightToLeft;
    };
    for (const Case& test : {Case{"\u0639\u0644\u06CC", true}, Case{"\u05E9\u05E8\u05D4", true}, Case{"Ann", false}}) {
        InputField& field = Instantiate(TextField({}, 12));
        robot.Tap(field.GetObject());
        robot.Type(test.name);
        // The letter that Backspace would remove, as the field's own text is drawn.
        const auto expectBesideLetter = [&](size_t letter, const char* after) {
            Frames();
            const auto& glyphs = field.label->CurrentLayout().glyphs;
            // A letter may be drawn by several glyphs, so its outer edges are collected. If none
            // matches, these extremes remain and the comparison fails.
            float left = std::numeric_limits<float>::max(), right = std::numeric_limits<float>::lowest();
            for (const auto& glyph : glyphs) {
                if (glyph.cluster != letter) continue;
                left = std::min(left, glyph.pen.x);
                // The advance is in units of the font size, so it is scaled before it is added to
                // the pen.
                right = std::max(right, glyph.pen.x + glyph.glyph.advance * field.label->CurrentLayout().fontSize);
            }
            // The glyphs are measured from the left of the text, the caret from its parent, so the
            // offset of the text is taken off.
            const float caret = field.caret->LocalPosition().x - field.label->TextRect().x;
            // Right to left, the next letter goes to the left of the last one; otherwise to its
            // right.
            EXPECT_NEAR(caret, test.isRightToLeft ? left : right, 1.5F) << test.name << " after " << after;
        };
        expectBesideLetter(2, "typing");
        robot.Press(Key::Left);
        // The caret now stands between the second and third letters, so Backspace would take the
        // one with index 1.
        expectBesideLetter(1, "Left");
        robot.Press(Key::Right);
        expectBesideLetter(2, "Right");
        robot.Press(Key::Backspace);
        expectBesideLetter(1, "Backspace");
        robot.Press(Key::Home);
        Frames();
        // Before the first letter, on its other side.
        const float start = field.caret->LocalPosition().x - field.label->TextRect().x;
        EXPECT_NEAR(start, test.isRightToLeft ? field.label->CurrentLayout().size.x : 0, 1.5F) << test.name;
        field.GetObject().DestroyNow();
    }
}

TEST_F(Controls, GroupsPlaceTheirActiveChildrenAndFollowThem) {
    std::vector<Ref<Object>> cells;
    // The second cell is hidden and must take no place, so three cells are laid out in two
    // columns.
    const auto cell = [&](int index) { return Group().Size(100, 50).Hidden(index == 1).Bind(cells); };
    const Object& grid = Instantiate(Grid(2, 10, Repeat(4, cell)).Set(&LayoutGroup::padding, 5)).GetObject();
    Frames();
    // Across: 5 + 100 + 10 + 100 + 5 = 220. Down: 5 + 50 + 10 + 50 + 5 = 120.
    EXPECT_EQ(grid.Size(), Vec2(220, 120));
    // The third cell moves up into the second place: its centre is 5 + 100 + 10 + 50 = 165 from
    // the left, 55 right of the middle. The fourth then starts the lower row.
    EXPECT_EQ(cells[2]->CanvasPosition(), Vec2(55, 30));
    EXPECT_EQ(cells[3]->CanvasPosition(), Vec2(-55, -30));
}

TEST_F(Controls, PointCastsFollowShapesThroughTheirTransforms) {
    // A point's x becomes 100 - 2x, so the shapes are mirrored and twice as wide.
    Object& parent = Instantiate(Group().At(100, 0).Scale(-2, 1));
    auto& hook = Object::Create("hook", &parent).Add<PolygonCollider>();
    hook.points = {{0, 0}, {30, 0}, {30, 30}, {20, 30}, {20, 10}, {0, 10}};
    auto& ball = Object::Create("ball", &parent).Add<CircleCollider>();
    ball.radius = 8;

    // Here x is 25 in the parent, within the upright arm of the hook (20 to 30).
    EXPECT_EQ(Physics::FirstAt({50, 25}), &hook);
    // Here x is 10 and y is 25, which is inside the hook's bounds but in its notch.
    EXPECT_EQ(Physics::FirstAt({80, 25}), nullptr);
    // At 5, 3 both shapes are hit, and the one created later comes first.
    EXPECT_THAT(Physics::AllAt({90, 3}), testing::ElementsAre(&ball, &hook));
    ball.SetEnabled(false);
    // At -5, 0 the hook does not reach, and the ball that would cover the point is disabled.
    EXPECT_EQ(Physics::FirstAt({110, 0}), nullptr);
}

}  // namespace
}  // namespace glintrove
