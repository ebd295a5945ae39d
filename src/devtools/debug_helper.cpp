/*
 * Collects debug lines in a shared list and draws them over the scene from the overlay's `onGui`
 * event. Crosses and rays are broken down into plain lines, which `Add` stores with the time they
 * expire. `DrawAll` then draws the list each frame and drops what is over.
 */
#include "devtools/debug_helper.h"

#include <imgui.h>

#include "engine/render/overlay.h"
#include "engine/scene/callback.h"
#include "engine/scene/space.h"
#include "engine/scene/time.h"

namespace glintrove {
namespace {

struct DebugLine {
    Vec3 start, end;
    Color color;
    /// Real time; a one-frame line has none and goes after its first drawing.
    std::optional<double> until;
};

struct DebugLines {
    std::vector<DebugLine> lines;
    bool isDrawing = false;
};

// Moves the origin from the canvas's centre to the overlay's top left corner and turns y
// downwards. The canvas point (100, 50) lands 100 right of the middle and 50 above it. Depth is
// ignored.
ImVec2 OverlayPoint(Vec3 world) {
    const Vec2 canvas = WorldToCanvas({world.x, world.y});
    return {canvas.x + CANVAS_WIDTH / 2, CANVAS_HEIGHT / 2 - canvas.y};
}

void DrawAll() {
    std::vector<DebugLine>& lines = Shared<DebugLines>().lines;
    ImDrawList& list = *ImGui::GetForegroundDrawList();
    for (const DebugLine& line : lines) {
        const ImU32 color = ImGui::ColorConvertFloat4ToU32({line.color.r, line.color.g, line.color.b, line.color.a});
        list.AddLine(OverlayPoint(line.start), OverlayPoint(line.end), color, 2);
    }
    const double now = Time::RealNow();
    // Done after the drawing, so even a line whose time ran out before this frame is seen once.
    std::erase_if(lines, [now](const DebugLine& line) { return !line.until || *line.until <= now; });
}

void Add(Vec3 start, Vec3 end, Color color, float duration) {
    DebugLines& shown = Shared<DebugLines>();
    shown.lines.push_back({start, end, color, duration > 0 ? std::optional(Time::RealNow() + duration) : std::nullopt});
    // The first line hooks up the drawing for good. Hooking it up again for later lines would draw
    // the whole list several times a frame.
    if (!std::exchange(shown.isDrawing, true)) Shared<Overlay>().onGui.Add({Forever(), DrawAll});
}

}  // namespace

void DebugHelper::DrawCross(Vec3 position, Color color, float duration) {
    Add(position + Vec3(0, 1, 0), position - Vec3(0, 1, 0), color, duration);
    Add(position - Vec3(1, 0, 0), position + Vec3(1, 0, 0), color, duration);
}

void DebugHelper::DrawLine(Vec3 start, Vec3 end, Color color, float duration) {
    Add(start, end, color, duration);
}

void DebugHelper::DrawRay(Vec3 start, Vec3 direction, Color color, float duration) {
    Add(start, start + direction, color, duration);
}

size_t DebugHelper::ShownLineCount() {
    return Shared<DebugLines>().lines.size();
}

}  // namespace glintrove
