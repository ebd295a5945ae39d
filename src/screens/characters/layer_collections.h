#pragma once

#include "ui/layers/ui_layer.h"

namespace glintrove {

class Button;
class Image;
class Label;
class UICollectionNode;

/// The album: a page for each group of characters. A photo can be held up to look at.
class LayerCollections final : public UILayer {
public:
    static constexpr std::array GROUPS{"original", "outfit_a", "outfit_b"};

    Ref<Label> skillName, skillDescription;
    Ref<Button> leftArrow, rightArrow;
    Ref<Image> photoBg;
    /// Holds the pages side by side.
    Ref<Object> pager;
    std::vector<Ref<UICollectionNode>> items;

    static Node View(LayerCollections& layer);

    void Awake() override;
    void OnSpawned() override;
    void Despawn() override;

    void OnLeftTap() { TurnTo(pageIdx + static_cast<int>(items.size()) - 1); }
    void OnRightTap() { TurnTo(pageIdx + 1); }
    void OnZoomInPhoto(Object& photo);
    void OnZoomOutPhoto();

private:
    void TurnTo(int page);
    void UpdateArrows() const;
    void UpdateDescription(int32_t level) const;

    int32_t pageIdx = 0;
    Ref<Object> zoomedObject, zoomedObjectContainer;
};

}  // namespace glintrove
