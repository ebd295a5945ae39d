#pragma once

#include "engine/input/pointer_handler.h"
#include "engine/scene/component.h"

namespace glintrove {

class Button;
class Image;
class Label;

// Small obstacle panels that lie over part of the screen until they are solved, each on its own object. A press on a
// panel itself only logs. Of the arrows, the picture rows and the colour lock only the newest panel lives.

/// Arrows, which must be dragged out in their direction one after another.
class ArrowBlockEvent final : public Component, public PointerHandler {
public:
    static Node View(ArrowBlockEvent& panel);
    static ArrowBlockEvent* Instance();
    static constexpr int ARROW_COUNT = 8;
    /// At most this many arrows are hidden, and at most that many shown, by choice.
    static constexpr int MOST_HIDDEN = 4, MOST_SHOWN = 5;

    std::vector<Ref<Object>> arrow;
    int arrowCount = 0;
    int destroyCount = 0;
    /// The arrow that may move now.
    int currentId = 1;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnPointerDown(const PointerEvent& event) override;
};

class ArrowDragEvent final : public Component, public DragHandler, public PointerHandler {
public:
    bool toLeft = false, toUp = false, toDown = false, toRight = false;
    Vec2 startPos;
    float unlockPos = 0;
    int id = 0;
    float distance = 200;

    void Start() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    bool IsUnlocked(Vec2 position) const;
};

/// Black and white buttons: a tap on one hides every button of its colour and shows the others.
class BlocksEvent final : public Component, public PointerHandler {
public:
    static Node View(BlocksEvent& panel);
    static constexpr int BUTTON_COUNT = 12;
    /// At most this many of each colour by choice.
    static constexpr int MOST_OF_A_COLOUR = 5;

    std::vector<Ref<Button>> buttonGp;
    int blackCount = 0, whiteCount = 0;

    void Start() override;
    void clickBlack(Button& button);
    void clickWhite(Button& button);
    void OnClick(Button& button);
    void OnPointerDown(const PointerEvent& event) override;

private:
    void HideColour(const std::string& tag, const char* saying);
};

/// Three rows of pictures; a tap on a picture shows the next of three. The panel goes once every row pairs up.
class InstructionBlock final : public Component, public PointerHandler {
public:
    static Node View(InstructionBlock& panel);
    static InstructionBlock* Instance();

    std::array<Ref<Image>, 3> rows;
    std::vector<Ref<Image>> RowItem;
    std::array<std::string, 3> picture = {"icons/coin", "icons/gem", "icons/stamina"};
    std::array<bool, 3> rowSame{};

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnPointerDown(const PointerEvent& event) override;
    /// Shows the picture after the one that it shows.
    void Next(Image& item) const;
};

class InstructionIconClickEvent final : public Component, public PointerHandler {
public:
    void OnPointerDown(const PointerEvent& event) override;
};

/// A lock of a random colour and two keys, one of its colour: that key dropped on the lock removes the panel.
class UnlockBlock final : public Component, public PointerHandler {
public:
    static Node View(UnlockBlock& panel);
    static UnlockBlock* Instance();

    Color lockColor;
    Ref<Image> theLock;
    std::array<Ref<Image>, 2> theKeys;
    bool colorMatch = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnPointerDown(const PointerEvent& event) override;
};

class KeysDragEvent final : public Component, public DragHandler, public PointerHandler {
public:
    Vec2 startPos;
    Ref<Label> wrongMsg;

    void Start() override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    Routine doWrongMsg();
    RoutineHandle blinking;
};

}  // namespace glintrove
