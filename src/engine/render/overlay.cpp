/*
 * Runs ImGui over the canvas and turns its output into batches of the frame's draw list. RunFrame
 * feeds it the shared input, lets the `onGui` listeners build their windows and closes the frame;
 * AppendTo then reads that frame's draw data, so it belongs after RunFrame. ImGui works in canvas
 * units counted from the top left, and AppendTo scales them to the viewport. The context and its
 * font texture are made when the first listener needs them.
 */
#include "engine/render/overlay.h"

#include <fmt/core.h>
#include <imgui.h>

#include <bit>

#include "engine/input/input.h"
#include "engine/render/draw_list.h"
#include "engine/render/texture.h"
#include "engine/scene/shared.h"
#include "engine/scene/space.h"
#include "engine/scene/time.h"

namespace glintrove {
namespace {

/// ImGui's own sizes are meant for a screen of half our canvas's resolution.
constexpr float MAGNIFICATION = 2;

void Feed(ImGuiIO& io, const Input& input) {
    const Vec2 pointer = CanvasToScreen(input.Pointer());
    // ImGui counts y downwards from the top, so the height is flipped.
    io.MousePos = {pointer.x, CANVAS_HEIGHT - pointer.y};
    io.MouseDown[0] = input.IsPointerDown();
    io.MouseWheel = input.Wheel().y;
    // The array is indexed by our own Key values, which the KeyMap set in CreateContext points
    // ImGui to.
    for (int key = 0; key < KEY_COUNT; ++key) io.KeysDown[key] = input.WasPressed(static_cast<Key>(key));
    io.AddInputCharactersUTF8(input.TypedText().c_str());
}

}  // namespace

Overlay::~Overlay() {
    if (context) ImGui::DestroyContext(context);
}

void Overlay::CreateContext() {
    context = ImGui::CreateContext();
    ImGui::GetStyle().ScaleAllSizes(MAGNIFICATION);
    ImGuiIO& io = ImGui::GetIO();
    // Keeps ImGui from saving its window layout to a file.
    io.IniFilename = nullptr;
    io.DisplaySize = {CANVAS_WIDTH, CANVAS_HEIGHT};
    io.DeltaTime = FRAME_SECONDS;
    io.KeyMap[ImGuiKey_Backspace] = static_cast<int>(Key::Backspace);
    io.KeyMap[ImGuiKey_Delete] = static_cast<int>(Key::Delete);
    io.KeyMap[ImGuiKey_Enter] = static_cast<int>(Key::Enter);
    io.KeyMap[ImGuiKey_LeftArrow] = static_cast<int>(Key::Left);
    io.KeyMap[ImGuiKey_RightArrow] = static_cast<int>(Key::Right);

    ImFontConfig font;
    font.SizePixels = 13 * MAGNIFICATION;
    io.Fonts->AddFontDefault(&font);
    unsigned char* alpha = nullptr;
    int width = 0, height = 0;
    io.Fonts->GetTexDataAsAlpha8(&alpha, &width, &height);
    Bitmap glyphs(width, height);
    // The atlas holds only coverage, so it becomes the alpha of white pixels and the vertex colour
    // can tint it. Both sides store rows top first, so a straight copy keeps the glyphs upright.
    for (Pixel& pixel : glyphs.Pixels()) pixel = {255, 255, 255, *alpha++};
    fontTexture = std::make_shared<Texture>(std::move(glyphs));
}

void Overlay::RunFrame() {
    hasFrame = !onGui.IsEmpty();
    // Reset before the early return, so that the overlay stops claiming the pointer once its last
    // listener is gone.
    wantsPointer = false;
    if (!hasFrame) return;

    if (!context) CreateContext();
    Feed(ImGui::GetIO(), Shared<Input>());
    ImGui::NewFrame();
    onGui();
    ImGui::Render();
    wantsPointer = ImGui::GetIO().WantCaptureMouse;
}

Rect Overlay::Window(int id, const std::string& title, const Rect& place, const std::function<void()>& content) {
    // The place applies only when the window appears; after that it can be dragged and resized,
    // and the result tells where it is now.
    ImGui::SetNextWindowPos({place.x, place.y}, ImGuiCond_Appearing);
    ImGui::SetNextWindowSize({place.width, place.height}, ImGuiCond_Appearing);
    // ImGui identifies a window by what follows ###, so "Score 7###3" can become "Score 8###3" and
    // stay the same window. Begin returns false for a collapsed window, whose content is skipped,
    // but End has to be called either way.
    if (ImGui::Begin(fmt::format("{}###{}", title, id).c_str())) Guard(nullptr, content);
    const ImVec2 position = ImGui::GetWindowPos(), size = ImGui::GetWindowSize();
    ImGui::End();
    return {position.x, position.y, size.x, size.y};
}

void Overlay::AppendTo(DrawList& list, const Rect& viewport) const {
    if (!hasFrame) return;
    const auto toPixels = [&](float x, float y) { return viewport.At(Vec2(x, y) / CANVAS.Size()); };
    const ImDrawData& data = *ImGui::GetDrawData();
    for (const ImDrawList* window : std::span(data.CmdLists, data.CmdListsCount)) {
        // ImGui's indices start at zero for each window, which matches indices counted from
        // `firstVertex`, so they are copied unchanged.
        const int firstVertex = static_cast<int>(list.vertices.size()),
                  firstIndex = static_cast<int>(list.indices.size());
        for (const ImDrawVert& vertex : window->VtxBuffer) {
            list.vertices.push_back(
                {toPixels(vertex.pos.x, vertex.pos.y), std::bit_cast<Pixel>(vertex.col), {vertex.uv.x, vertex.uv.y}});
        }
        list.indices.insert(list.indices.end(), window->IdxBuffer.begin(), window->IdxBuffer.end());
        for (const ImDrawCmd& command : window->CmdBuffer) {
            const ImVec4& clip = command.ClipRect;
            // Each command becomes a batch with its own clip and stretch of indices, while all
            // commands of a window share its whole run of vertices. Plain shapes use the font
            // texture too, as ImGui draws them from a white spot in the atlas.
            list.batches.push_back({.texture = fontTexture,
                                    .clip = Rect::Between(toPixels(clip.x, clip.y), toPixels(clip.z, clip.w)),
                                    .firstVertex = firstVertex,
                                    .vertexCount = window->VtxBuffer.Size,
                                    .firstIndex = firstIndex + static_cast<int>(command.IdxOffset),
                                    .indexCount = static_cast<int>(command.ElemCount)});
        }
    }
}

}  // namespace glintrove
