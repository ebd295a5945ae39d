#pragma once

#include "engine/math.h"
#include "engine/scene/callback.h"

struct ImGuiContext;

namespace glintrove {

struct DrawList;
class Texture;

/// The immediate-mode layer over the scene, drawn with Dear ImGui. Reached as `Shared<Overlay>()`.
/// It is 1920x1080 from the top left, y down, and costs nothing while nobody listens to `onGui`.
class Overlay {
public:
    Overlay() = default;
    ~Overlay();
    Overlay(const Overlay&) = delete;
    Overlay& operator=(const Overlay&) = delete;

    /// Raised once a frame; only its handlers may call ImGui.
    Event<> onGui;

    /// A movable window for callers that do not include ImGui. Returns where it is now.
    static Rect Window(int id, const std::string& title, const Rect& place, const std::function<void()>& content);

    /// Whether the pointer is over one of its windows, and so not over the scene.
    bool WantsPointer() const { return wantsPointer; }

    void RunFrame();
    void AppendTo(DrawList& list, const Rect& viewport) const;

private:
    void CreateContext();

    ImGuiContext* context = nullptr;
    std::shared_ptr<Texture> fontTexture;
    bool hasFrame = false;
    bool wantsPointer = false;
};

}  // namespace glintrove
