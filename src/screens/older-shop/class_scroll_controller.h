#pragma once

#include <vector>

#include "core/singleton.h"
#include "engine/input/pointer_handler.h"
#include "engine/scene/node.h"

namespace glintrove {

/// Pages through a row of panels: it follows the finger, resists beyond its ends, and snaps to the nearest page.
class ClassScrollController final : public Singleton<ClassScrollController>, public DragHandler {
public:
    /// The row, with its pivot at the left.
    Ref<Object> viewport;
    size_t currentIndex = 0;

    /// It fills its parent.
    static NodeOf<ClassScrollController> View(const std::vector<Node>& pages);

    void Start() override;
    void Update() override;
    void OnBeginDrag(const PointerEvent&) override { lerping = false; }
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { SnapToNearest(); }
    void OnApplicationPause(bool isPaused) override;

private:
    /// Where the row rests while that page is shown.
    float RestingX(size_t page) const;
    void SnapToNearest();

    std::vector<Ref<Object>> classes;
    bool lerping = false;
};

}  // namespace glintrove
