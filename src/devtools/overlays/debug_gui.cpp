/*
 * Draws a window over the scene with log lines, machine facts and pointer positions, and sets the
 * game's time scale from its checkboxes. Log messages may arrive on any thread: HandleLog stores
 * them under logMutex, Update notices a changed entry count and asks for a scroll, and DrawContent
 * shows the text and uses up that request. OnEnable hooks up the log listener and the drawing
 * callback, and OnDisable has to undo both, since both refer to this object. The live window sits
 * in shared state, where Awake puts itself in place of the one before.
 */
#include "devtools/overlays/debug_gui.h"

#include <imgui.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "engine/input/input.h"
#include "engine/render/overlay.h"
#include "engine/scene/shared.h"
#include "engine/scene/space.h"
#include "engine/scene/time.h"

namespace glintrove {
namespace {

constexpr float FONT_SIZE = 20;
const ImVec2 LOG_VIEW_SIZE{400, 200};

struct Current {
    Ref<DebugGUI> gui;
};

const char* TypeName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "Log";
        case LogLevel::Warning: return "Warning";
        case LogLevel::Error: return "Error";
    }
    return "Log";
}

std::string VectorText(Vec2 v) {
    return fmt::format("({:.1f}, {:.1f}, 0.0)", v.x, v.y);
}

std::string DeviceName() {
    std::array<char, 256> name{};
    // One byte less than the array holds is offered, so the last one stays zero and even a cut-off
    // name is terminated.
    return gethostname(name.data(), name.size() - 1) == 0 ? name.data() : "";
}

std::string OperatingSystem() {
    utsname system{};
    if (uname(&system) != 0) return "";
    return fmt::format("{} {} {}", system.sysname, system.release, system.machine);
}

/// The first processor's present speed, or 0 where the system does not say.
int ProcessorMegahertz() {
    std::ifstream info("/proc/cpuinfo");
    for (std::string line; std::getline(info, line);) {
        if (!line.starts_with("cpu MHz")) continue;
        const size_t colon = line.find(':');
        return colon == std::string::npos ? 0 : static_cast<int>(std::strtod(line.c_str() + colon + 1, nullptr));
    }
    return 0;
}

int64_t SystemMegabytes() {
    // The widening comes before the multiplication, which could overflow a 32-bit long: 4194304
    // pages of 4096 bytes make 16384.
    return static_cast<int64_t>(sysconf(_SC_PHYS_PAGES)) * sysconf(_SC_PAGE_SIZE) / (1024 * 1024);
}

void Header(const char* title) {
    ImGui::Separator();
    ImGui::TextUnformatted(title);
    ImGui::Separator();
}

void Label(const std::string& text) {
    // The text goes in as an argument, not as the format, because a percent sign in a log line
    // would otherwise be read as a placeholder.
    ImGui::TextWrapped("%s", text.c_str());
}

}  // namespace

DebugGUI* DebugGUI::Instance() {
    return Shared<Current>().gui;
}

std::string DebugGUI::LogText() const {
    const std::lock_guard lock(logMutex);
    return myLog;
}

size_t DebugGUI::EntryCount() const {
    const std::lock_guard lock(logMutex);
    return myLogQueue.size();
}

void DebugGUI::Awake() {
    Ref<DebugGUI>& current = Shared<Current>().gui;
    // The earlier window goes with its whole object, and before the slot that leads to it is
    // overwritten.
    if (current && current.Get() != this) current->GetObject().DestroyNow();
    current = this;
}

void DebugGUI::Start() {
    const float screenWidth = CANVAS_WIDTH;
    if (windowRect.x <= 0) windowRect.x = screenWidth - windowRect.width;
    windowRect.width = std::floor(screenWidth / 3);
    windowRect.height = windowRect.width / 5;
    startRectHeight = windowRect.height;
    debugWindowOn = true;
}

void DebugGUI::OnEnable() {
    listener = std::make_unique<LogListener>(
        [this](LogLevel level, const std::string& message) { HandleLog(level, message); });
    Shared<Overlay>().onGui.Add({this, &DebugGUI::OnGui});
}

void DebugGUI::OnDisable() {
    listener.reset();
    Shared<Overlay>().onGui.RemoveAllOf(this);
}

void DebugGUI::OnDestroy() {
    listener.reset();
}

void DebugGUI::Update() {
    const Input& input = Shared<Input>();
    if (input.WasPressed(Key::ShiftTab)) debugWindowOn = !debugWindowOn;
    mousePos = CanvasToWorld(input.Pointer());
    if (input.Touch() == TouchPhase::Began) mouseClickPos = CanvasToScreen(input.Pointer());
    if (const size_t count = EntryCount(); count != cachedCount) {
        // At 20 units a line, less 100, 10 entries ask for a scroll to 100. Fewer than 5 give a
        // negative value, which DrawContent takes as no request.
        scrollY = static_cast<float>(count) * FONT_SIZE - 100;
        cachedCount = count;
    }
    // Every frame, so that the controls win over any other setting while the window lives.
    Time::SetScale(ChosenTimeScale());
}

void DebugGUI::HandleLog(LogLevel level, const std::string& message) {
    // The mutex is not recursive, so nothing below may call LogText or EntryCount. Messages that
    // come during a break are dropped, not saved for later.
    const std::lock_guard lock(logMutex);
    if (debugBreak) return;
    myLogQueue.push_back(fmt::format("\n [{}] : {}", TypeName(level), message));
    myLog.clear();
    for (const std::string& entry : myLogQueue) myLog += entry;
    if (myLogQueue.size() > KEPT_ENTRIES) myLogQueue.pop_front();
}

void DebugGUI::OnGui() {
    if (!debugWindowOn) return;
    ImGui::SetNextWindowPos({windowRect.x, windowRect.y}, ImGuiCond_Appearing);
    // Equal least and greatest widths pin the width, while the height may grow with the content up
    // to the canvas.
    ImGui::SetNextWindowSizeConstraints({windowRect.width, startRectHeight}, {windowRect.width, CANVAS_HEIGHT});
    if (ImGui::Begin(fmt::format("{}###DebugGUI", TITLE).c_str(), nullptr, ImGuiWindowFlags_AlwaysAutoResize)) {
        DrawContent();
    }
    // Read back so that a dragged window appears again where it was left after being hidden.
    const ImVec2 position = ImGui::GetWindowPos(), size = ImGui::GetWindowSize();
    windowRect = {position.x, position.y, size.x, size.y};
    // End is due even when Begin returned false for a collapsed window.
    ImGui::End();
}

void DebugGUI::DrawContent() {
    bool changed = false;
    const auto toggle = [&](const char* caption, bool& value, bool sameLine) {
        if (sameLine) ImGui::SameLine();
        changed |= ImGui::Checkbox(caption, &value);
    };
    toggle("Mouse", mouseInputOn, false);
    toggle("Debug Log", debugLogOn, true);
    toggle("System Info", sysInfoOn, true);
    toggle("Health", healthStatsVisible, false);
    toggle("Traffic", trafficStatsOn, true);
    toggle("Control", controlOn, true);

    if (sysInfoOn) {
        Header("System Info");
        Label("CPU usage : \n\nRam usage : \n");
        Label("Device Name : \n" + DeviceName());
        Label("Graphics Device : \nsoftware");
        Label("Graphics Memory : \n0MB");
        Label("Operating System : \n" + OperatingSystem());
        Label(fmt::format("Processor Count : \n{} {}MHz", std::thread::hardware_concurrency(), ProcessorMegahertz()));
        Label(fmt::format("System Memory : \n{}GB", SystemMegabytes() / 1024));
    }
    if (debugLogOn) {
        Header("Debug Log");
        ImGui::BeginChild("log", LOG_VIEW_SIZE, true);
        Label(LogText());
        // Capped at the end of the view and then cleared, so that a developer can scroll back
        // freely until the count changes again.
        if (scrollY >= 0) ImGui::SetScrollY(std::min(scrollY, ImGui::GetScrollMaxY()));
        scrollY = -1;
        ImGui::EndChild();
        if (ImGui::Button(debugBreak ? "Continue" : "Break")) {
            // HandleLog reads this flag on other threads, so it changes under the same lock.
            // LogText above has already released it; holding it across that call would lock twice.
            const std::lock_guard lock(logMutex);
            debugBreak = !debugBreak;
        }
    }
    if (mouseInputOn) {
        Header("Mouse Stats");
        const Vec2 pointer = CanvasToScreen(Shared<Input>().Pointer());
        Label("Input.mousePosition : \n" + VectorText(pointer));
        Label("World Mouse Position : \n" + VectorText(mousePos));
        Label("Mouse Last Click Position : \n" + VectorText(mouseClickPos));
    }
    if (controlOn) {
        Header("Control");
        toggle("Update On", updateOn, false);
        toggle("Speed Up On", speedUpOn, true);
    }
    if (changed) ImGui::SetWindowSize({windowRect.width, startRectHeight});
}

}  // namespace glintrove
