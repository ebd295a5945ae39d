/*
 * Runs the game by commands, one JSON object a line, and answers each with one JSON line.
 * `Execute` parses the line and turns any exception into an error answer, so the helpers simply
 * throw. `Dispatch` picks the action by the "do" field and leaves input and the passing of time to
 * the robot. Positions in commands and answers are in window units of `WINDOW_SIZE` and are
 * converted to canvas units at the border.
 */
#include "devtools/drive/driver.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

#include "engine/application.h"
#include "engine/engine.h"
#include "engine/input/pointer_handler.h"
#include "engine/render/painter.h"
#include "engine/scene/component.h"
#include "engine/widgets/image.h"
#include "engine/window/letterbox.h"
#include "platform/files.h"

namespace glintrove {
namespace {

using nlohmann::json;

/// In canvas units a frame: what moves less than this has come to rest, or is only bobbing.
constexpr float RESTING_SPEED = 1.5F;

Vec2 ToCanvas(const json& x, const json& y) {
    return WindowToCanvas({x.get<float>(), y.get<float>()}, Driver::WINDOW_SIZE);
}

// The quoted name or text for error messages. It prefers "name" just as `Find` does, so the
// message tells what was really searched for.
std::string Subject(const json& command) {
    return (command.contains("name") ? command.at("name") : command.at("text")).dump();
}

std::vector<Object*> Find(const json& command) {
    return command.contains("name") ? Robot::FindByName(command.at("name").get<std::string>())
                                    : Robot::FindByText(command.at("text").get<std::string>());
}

// Gives null when none of the objects can be reached.
const Object* FirstWithinReach(const std::vector<Object*>& objects) {
    const auto found =
        std::ranges::find_if(objects, [](const Object* object) { return Robot::IsWithinReach(*object); });
    return found == objects.end() ? nullptr : *found;
}

json Describe(const std::vector<Object*>& objects) {
    json nodes = json::array();
    for (const Object* object : objects) {
        const Rect bounds = object->CanvasBounds();
        const Vec2 corner = CanvasToWindow(bounds.At(TOP_LEFT), Driver::WINDOW_SIZE);
        // Measured between two converted corners, so any offset in the conversion cancels out and
        // the plain size remains.
        const Vec2 size = CanvasToWindow(bounds.At(BOTTOM_RIGHT), Driver::WINDOW_SIZE) - corner;
        const Image* image = object->Get<Image>();
        nodes.push_back({{"path", object->Path()},
                         {"name", object->name},
                         {"tag", object->tag},
                         {"text", Robot::TextOf(*object)},
                         {"fill", image ? image->fillAmount : 1.0F},
                         {"rect", {corner.x, corner.y, size.x, size.y}},
                         {"tappable", object->Get<PointerHandler>() && Robot::IsWithinReach(*object)}});
    }
    return nodes;
}

Key KeyNamed(const std::string& name) {
    // The order must match the enumerators of `Key`, since the position becomes the value:
    // "Escape" gives 0 and "Left" gives 4.
    constexpr std::array NAMES{"Escape", "Enter", "Backspace", "Delete", "Left", "Right", "Home", "End", "ShiftTab"};
    const auto found = std::ranges::find(NAMES, name);
    if (found == NAMES.end()) throw std::runtime_error("there is no key " + name);
    return static_cast<Key>(found - NAMES.begin());
}

void SaveShot(const std::string& file) {
    const Bitmap shot = Painter::Capture(RoundToInt(Driver::WINDOW_SIZE.x), RoundToInt(Driver::WINDOW_SIZE.y));
    if (!WriteFile(file, shot.EncodePng())) throw std::runtime_error("cannot write " + file);
}

}  // namespace

Driver::Driver(Engine& engine, bool isRealTime)
    : engine(engine), robot(engine, isRealTime), listener([this](LogLevel level, const std::string& line) {
          // The listener captures `this`, so the driver must stay at the same address while it
          // listens. Lines below the error level are not kept.
          if (level == LogLevel::Error) loggedErrors.push_back(line);
      }) {}

std::string Driver::Execute(const std::string& line) {
    json answer;
    try {
        answer = Dispatch(json::parse(line));
        answer["ok"] = true;
    } catch (const std::exception& error) {
        answer = {{"ok", false}, {"error", error.what()}};
    }
    // Errors logged since the last answer go out with this one, whether the command worked or not,
    // and are cleared so that each is reported once. They do not change "ok".
    if (!loggedErrors.empty()) answer["logged_errors"] = std::exchange(loggedErrors, {});
    // Compact output keeps the answer on one line. Bytes that are not valid UTF-8 are replaced,
    // because the default handler would throw here, outside the `try`.
    return answer.dump(-1, ' ', false, json::error_handler_t::replace);
}

json Driver::Dispatch(const json& command) {
    const std::string action = command.at("do");
    if (action == "tree") {
        // Without a name or text, all active objects are described.
        const bool isFiltered = command.contains("name") || command.contains("text");
        return {{"nodes", Describe(isFiltered ? Find(command) : Robot::ActiveObjects())}};
    }

    if (action == "step") {
        robot.Step(command.at("seconds"));
    } else if (action == "wait") {
        Wait(command);
    } else if (action == "tap") {
        Tap(command);
    } else if (action == "drag") {
        const json &from = command.at("from"), &to = command.at("to");
        robot.Drag(ToCanvas(from.at(0), from.at(1)), ToCanvas(to.at(0), to.at(1)), command.value("seconds", 0.3F));
    } else if (action == "type") {
        robot.Type(command.at("text"));
    } else if (action == "key") {
        robot.Press(KeyNamed(command.at("key")));
    } else if (action == "pause" || action == "resume") {
        engine.SetPaused(action == "pause");
    } else if (action == "shot") {
        SaveShot(command.at("file"));
    } else if (action == "quit") {
        // Just raises a flag, so this command still gets its answer.
        Shared<Application>().isQuitRequested = true;
    } else {
        throw std::runtime_error("there is no command " + action);
    }
    return json::object();
}

// Steps the game until the condition holds, for 20 seconds unless the command says otherwise, and
// throws if it never does.
void Driver::Wait(const json& command) {
    const std::string until = command.value("until", "shown");
    std::optional<Vec2> lastPlace;
    const auto isTappable = [&] {
        const Object* object = FirstWithinReach(Find(command));
        const auto place = object ? std::optional(object->CanvasBounds().Centre()) : std::nullopt;
        // Remembers the place for the next check. When nothing is within reach the memory is
        // emptied, so coming to rest is judged afresh.
        const auto before = std::exchange(lastPlace, place);
        // Needs two checks in a row, so the first can never succeed. A centre that moved by 1 unit
        // in between counts as resting, one that moved by 2 does not.
        return place && before && glm::distance(*place, *before) < RESTING_SPEED;
    };
    // For "gone" the search must come back empty; for "shown" it must find something, whether or
    // not that can be reached.
    const auto holds = [&] { return until == "tappable" ? isTappable() : Find(command).empty() == (until == "gone"); };

    if (!robot.StepUntil(holds, command.value("seconds", 20.0F))) {
        throw std::runtime_error(Subject(command) + " is still not " + until);
    }
}

void Driver::Tap(const json& command) {
    // A point is tapped as given, without looking for an object there.
    if (command.contains("x")) return robot.Tap(ToCanvas(command.at("x"), command.at("y")));

    const std::vector<Object*> candidates = Find(command);
    if (candidates.empty()) throw std::runtime_error(Subject(command) + " is not shown");
    // Several objects may share a name or text, so one that can be reached is preferred over an
    // earlier one that cannot. If none can, the first is handed to the robot all the same.
    const Object* withinReach = FirstWithinReach(candidates);
    robot.Tap(withinReach ? *withinReach : *candidates.front());
}

}  // namespace glintrove
