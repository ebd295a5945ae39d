/*
 * Plays the game with random inputs, drawn by weight, and prints the latest inputs when an error
 * line appears for the first time. StartSitting has to come first, as it makes the home folder,
 * engine and robot that the rest works with. Play then gives one input at a time and now and then
 * takes the backend down for a while; FindWayHome ends such an outage and works back to the lobby.
 * Counts of earlier taps steer the choice towards controls that were seldom tapped.
 */
#include "support/monkey.h"

#include <iostream>

#include "app/tutorial/layer_tutorial.h"
#include "core/string_extensions.h"
#include "devtools/launch.h"
#include "engine/application.h"
#include "engine/input/pointer_handler.h"
#include "engine/render/painter.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "platform/files.h"
#include "ui/layers/ui_layer.h"

namespace glintrove {
namespace {

enum class Kind { TapControl, DoubleTap, TapAnywhere, TapPiece, Drag, Wheel, Back, Type, Pause, Linger };

constexpr std::pair<Kind, int> PERCENTAGES[] = {
    {Kind::TapControl, 50}, {Kind::DoubleTap, 7}, {Kind::TapAnywhere, 7}, {Kind::TapPiece, 12}, {Kind::Drag, 7},
    {Kind::Wheel, 2},       {Kind::Back, 8},      {Kind::Type, 3},        {Kind::Pause, 1},     {Kind::Linger, 3},
};
constexpr std::array TEXTS = {
    "Ann", "  ", "1234", "尋寶", "<color=red>{0}%s", "../'\"", "A very long line of text indeed"};
constexpr int INPUTS_PER_OUTAGE = 300;
constexpr size_t REMEMBERED_INPUTS = 30;

Kind Draw(Random& random) {
    // A roll of 60 becomes 10 after TapControl, 3 after DoubleTap and -4 at TapAnywhere, which is
    // chosen. The shares add up to 100, so the return after the loop is for a roll of 100 or more.
    int left = random.Range(0, 100);
    for (const auto& [kind, percentage] : PERCENTAGES) {
        if ((left -= percentage) < 0) return kind;
    }
    return Kind::Linger;
}

bool IsShown(const char* name) {
    return Shared<World>().FindNamed(name) != nullptr;
}

bool IsLobbyFree() {
    const Object* solo = Shared<World>().FindNamed("soloButton");
    return solo && Robot::IsWithinReach(*solo);
}

std::string ScreenOf(const Object& control) {
    const UILayer* layer = control.GetInParents<UILayer>();
    // A control outside any layer is counted under the name of its scene.
    return layer ? TypeName(typeid(*layer)) : Shared<World>().SceneName();
}

}  // namespace

Monkey::Monkey(uint64_t seed)
    : random(seed), listener([this](LogLevel level, const std::string& line) {
          // A new line starts at a count of 0, so each distinct error is printed once, however
          // often it comes back.
          if (level == LogLevel::Error && errorsSeen[line]++ == 0) std::cerr << line << ", after:\n" << RecentInputs();
      }) {}

void Monkey::StartSitting(bool isVeteran) {
    // The old engine has to go before its home folder is replaced in the next line.
    engine.reset();
    home.emplace();
    Launch(isVeteran ? backend.AddAccount().Argument() : "");
    if (isVeteran) return;
    // Every tap is followed by the typed name, so the input field needs no case of its own. A
    // control that is not there makes at(0) throw.
    for (const char* name : {"guestButton", "maleButton", "playerNameInputField", "registerButton"}) {
        robot->Step(1);
        robot->Tap(*Robot::FindByName(name).at(0));
        robot->Type("Ann");
    }
}

void Monkey::Launch(const std::string& account) {
    constexpr float MOST_SECONDS = 15;
    Note("launch");
    engine.reset();
    // The engine's seed is drawn from the monkey's own generator, so the monkey's seed settles
    // this too.
    engine.emplace(
        Engine::Options{.homeFolder = home->Path(), .randomSeed = static_cast<uint64_t>(random.Range(0, INT32_MAX))});
    robot.emplace(*engine);
    LaunchGame(backend.SettingsFile(), account);
    // A game without an account stops at the start screen, one with an account at the lobby once
    // the title is gone. Running out of time is not an error here.
    robot->StepUntil([] { return IsShown("LayerStart") || (IsShown("soloButton") && !IsShown("LayerTitle")); },
                     MOST_SECONDS);
}

void Monkey::Play(int inputs) {
    constexpr int MOST_FRAMES_BETWEEN = 24;
    DrawList drawList;
    for (int i = 0; i < inputs; ++i) {
        TendOutage();
        OneInput();
        robot->Frames(random.Range(0, MOST_FRAMES_BETWEEN));
        // Painting after each input puts the drawing code to work on whatever state the input led
        // to.
        Painter::PaintFrame(drawList, {0, 0, CANVAS_WIDTH, CANVAS_HEIGHT});
        if (Shared<Application>().isQuitRequested) Launch();
    }
}

void Monkey::OneInput() {
    switch (Draw(random)) {
        case Kind::TapControl: return TapControl(1);
        case Kind::DoubleTap: return TapControl(2);
        case Kind::TapPiece: return TapPiece();
        case Kind::Pause: return Pause();
        case Kind::TapAnywhere: Note("tap anywhere"); return robot->Tap(AnyPoint());
        case Kind::Back: Note("back"); return robot->Press(Key::Escape);
        case Kind::Type: Note("type"); return robot->Type(random.Pick(TEXTS));
        case Kind::Linger: Note("linger"); return robot->Step(random.Range(1.0F, 3.0F));
        case Kind::Wheel:
            Note("wheel");
            Shared<Input>().Push(Input::Move{AnyPoint()});
            return Shared<Input>().Push(Input::Scroll{{0, random.Range(-9.0F, 9.0F)}});
        // The other kinds return from the switch; only a drag goes on below it.
        case Kind::Drag: break;
    }
    Note("drag");
    const Vec2 from = AnyPoint();
    const Vec2 to = AnyPoint() * 1.2F;  // Now and then out of the window.
    robot->Drag(from, to, random.Range(0.0F, 0.3F));
}

Object* Monkey::PickControl() {
    // Hit tests are dear, so the controls are put in their random order first.
    std::multimap<float, Object*> controls;
    for (Object* object : Robot::ActiveObjects()) {
        if (!object->Get<PointerHandler>()) continue;
        const auto taps = static_cast<float>(tapsByControl[ScreenOf(*object) + object->name]);
        // The lowest rank is tried first. An untapped control ranks below 1 at most, while one
        // with 8 taps can reach 3, so it tends to come later but is never ruled out.
        controls.emplace(random.Value() * std::sqrt(1 + taps), object);
    }
    for (const auto& [rank, control] : controls) {
        if (Robot::IsWithinReach(*control)) return control;
    }
    return nullptr;
}

void Monkey::TapControl(int times) {
    const Object* control = PickControl();
    if (!control) return robot->Tap(AnyPoint());
    // All that is read from the control is read before the first tap, which may remove it. The
    // second tap of a double goes to the same point, whatever is there by then.
    Note(fmt::format("tap {} x{}", control->Path(), times));
    ++tapsByControl[ScreenOf(*control) + control->name];
    ++tapsByScreen[ScreenOf(*control)];
    const Vec2 point = control->CanvasBounds().Centre();
    for (int i = 0; i < times; ++i) robot->Tap(point);
}

void Monkey::TapPiece() {
    std::vector<Object*> pieces = Robot::ActiveObjects();
    std::erase_if(pieces, [](const Object* object) { return object->tag != "HuntingPiece"; });
    // Where no pieces are shown, the share of TapPiece goes to the controls.
    if (pieces.empty()) return TapControl(1);
    Note("tap a piece");
    robot->Tap(*random.Pick(pieces));
}

void Monkey::Pause() {
    Note("pause");
    engine->SetPaused(true);
    robot->Step(random.Range(0.0F, 2.0F));
    engine->SetPaused(false);
}

void Monkey::TendOutage() {
    constexpr int LONGEST_OUTAGE = 40;
    if (outageLeft > 0) {
        // The outage is counted in inputs. A draw of 3 lets three inputs go to a game without its
        // backend, and the backend starts before the fourth.
        if (--outageLeft > 0) return;
        Note("backend up");
        backend.Start();
    } else if (random.Range(0, INPUTS_PER_OUTAGE) == 0) {
        Note("backend down");
        outageLeft = random.Range(1, LONGEST_OUTAGE);
        backend.Kill();
    }
}

bool Monkey::FindWayHome() {
    constexpr int MOST_TRIES = 600;
    // An outage still under way is ended first, and its count cleared, so that Play does not start
    // the backend a second time.
    if (std::exchange(outageLeft, 0) > 0) backend.Start();
    Note("way home");
    for (int tries = 0; tries < MOST_TRIES; ++tries) {
        // Each try first gives the lobby up to a second of game time to come free. Tries 0, 4 and
        // 8 then tap and type, and the three after each of them press the back key.
        if (robot->StepUntil(IsLobbyFree, 1)) return true;
        if (Shared<Application>().isQuitRequested) Launch();
        // The back key leaves most screens. The rest need a tap, and the start screen a name.
        if (tries % 4 != 0) {
            robot->Press(Key::Escape);
        } else {
            TapControl(1);
            robot->Type("Ann");
        }
        // A tutorial, or a screen without the lobby's button, gets one more tap in every try.
        if (!IsShown("soloButton") || Shared<World>().Find<LayerTutorial>()) TapControl(1);
    }
    return false;
}

Vec2 Monkey::AnyPoint() {
    const float x = random.Value();
    return CANVAS.At({x, random.Value()});
}

void Monkey::Note(const std::string& input) {
    // Launch can make a note before there is an engine, and so before there is a game time to
    // read; the note then says 0.
    recentInputs.push_back(fmt::format("  {:.2f} {}\n", engine ? Time::RealNow() : 0, input));
    if (recentInputs.size() > REMEMBERED_INPUTS) recentInputs.pop_front();
}

std::string Monkey::RecentInputs() const {
    return Join({recentInputs.begin(), recentInputs.end()}, "");
}

void Monkey::SaveShot(const std::filesystem::path& file) const {
    WriteFile(file, Painter::Capture(960, 540).EncodePng());
}

}  // namespace glintrove
