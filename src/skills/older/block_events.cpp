/*
 * Holds four small puzzles that cover part of the screen. For each, a static View builds the
 * widgets and binds them into the panel's fields, and Start deals the random puzzle onto them, so
 * the view must be bound before Start runs. The pieces handle their own presses and drags; those
 * of the arrows, pictures and lock find their panel through a shared record of the newest one.
 * These three panels watch their own state in Update and destroy themselves once solved. The black
 * and white panel works through button callbacks instead.
 */
#include "skills/older/block_events.h"

#include "core/routines/component_routines.h"
#include "engine/scene/random.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "platform/log.h"
#include "ui/kit/kit.h"

namespace glintrove {
namespace {

constexpr const char* WHITE_TAG = "whiteBlock";
constexpr const char* BLACK_TAG = "blackBlock";
constexpr Color GREEN = Theme::LEAF;
constexpr float BLINK_SECONDS = 0.1F;

// One shared record with a place for each kind that allows a single panel. The black and white
// panel has no place here, so several of them can exist side by side.
struct Newest {
    Ref<ArrowBlockEvent> arrows;
    Ref<InstructionBlock> rows;
    Ref<UnlockBlock> lock;
};

/// Puts `panel` in charge of its kind, and removes the one that was.
template <class Panel>
void TakeOver(Ref<Panel>& newest, Panel& panel) {
    // The comparison keeps a panel that registers twice from destroying itself.
    if (newest && newest.Get() != &panel) newest->GetObject().Destroy();
    newest = &panel;
}

Color RandomColour(Random& random) {
    // Full saturation and at least half brightness keep the colours strong; the hue is free.
    return Color::Hsv(random.Value(), 1, random.Range(0.5F, 1.0F));
}

Node PanelGround(Vec2 size) {
    return Panel().Size(size.x, size.y);
}

}  // namespace

// Arrows

ArrowBlockEvent* ArrowBlockEvent::Instance() {
    return Shared<Newest>().arrows;
}

Node ArrowBlockEvent::View(ArrowBlockEvent& panel) {
    Node ground = PanelGround({1000, 700});
    for (int i = 0; i < ARROW_COUNT; ++i) {
        // Four columns at x = -330, -110, 110 and 330, in two rows. Arrow 5, for example, is the
        // second of the lower row, at (-110, -140).
        const Vec2 place{-330.0F + 220.0F * static_cast<float>(i % 4), i < 4 ? 140.0F : -140.0F};
        ground.Add(
            Icon("kit/arrow_right", 120).At(place.x, place.y).Named("arrow").With<ArrowDragEvent>().Bind(panel.arrow));
    }
    return ground;
}

void ArrowBlockEvent::Awake() {
    TakeOver(Shared<Newest>().arrows, *this);
}

void ArrowBlockEvent::Start() {
    Random& random = Shared<Random>();
    for (const Ref<Object>& each : arrow) {
        const int direction = random.Range(0, 4);
        const bool wouldHide = random.Range(0, 2) == 1;
        // A coin decides, until its side has reached its limit. The limits add up to 9 for 8
        // arrows, so both cannot be used up: a panel ends with 4 shown and 4 hidden, or 5 shown
        // and 3 hidden.
        const bool hides = wouldHide ? destroyCount < MOST_HIDDEN : arrowCount >= MOST_SHOWN;
        ArrowDragEvent& drag = *each->Get<ArrowDragEvent>();
        if (hides) {
            each->SetActive(false);
            ++destroyCount;
            Log::Info("{}", wouldHide ? "des" : "forceDes");
            continue;
        }
        // The picture points right; each turn is anticlockwise.
        drag.toRight = direction == 0;
        drag.toUp = direction == 1;
        drag.toLeft = direction == 2;
        drag.toDown = direction == 3;
        each->localEulerAngles.z = std::array{0.0F, 90.0F, 180.0F, 270.0F}[direction];
        ++arrowCount;
        Log::Info("{}", wouldHide ? "forceGen" : "gen");
    }
    // Shown arrows are numbered from 1 without gaps, because currentId starts at 1 and rises by
    // one for each arrow dragged out; a gap would stop the panel there. Hidden arrows keep 0 and
    // are not waited for.
    int id = 0;
    for (const Ref<Object>& each : arrow) {
        if (each->IsActiveSelf()) each->Get<ArrowDragEvent>()->id = ++id;
    }
}

void ArrowBlockEvent::Update() {
    // The count is 0 until Start has dealt the arrows, so Start must come first or the panel would
    // vanish at once.
    if (arrowCount <= 0) GetObject().Destroy();
}

void ArrowBlockEvent::OnPointerDown(const PointerEvent& /*event*/) {
    Log::Info("Blocked!!");
}

void ArrowDragEvent::Start() {
    startPos = GetObject().anchoredPosition;
}

void ArrowDragEvent::OnPointerDown(const PointerEvent& /*event*/) {
    // One of the four flags is set, and left is what remains when the other three are not. A right
    // arrow resting at x = -330 with distance 200 has to pass -130.
    unlockPos = toDown    ? startPos.y - distance
                : toUp    ? startPos.y + distance
                : toRight ? startPos.x + distance
                          : startPos.x - distance;
}

bool ArrowDragEvent::IsUnlocked(Vec2 position) const {
    // Tests the same directions in the same order as OnPointerDown, which must have set unlockPos
    // for this drag.
    if (toDown) return position.y < unlockPos;
    if (toUp) return position.y > unlockPos;
    if (toRight) return position.x > unlockPos;
    return position.x < unlockPos;
}

void ArrowDragEvent::OnDrag(const PointerEvent& event) {
    ArrowBlockEvent* panel = ArrowBlockEvent::Instance();
    // Arrows out of turn do not move.
    if (!panel || panel->currentId != id) return;
    // The resting place plus the way the pointer has gone since the press, so the arrow does not
    // jump to the pointer when it is gripped off centre.
    const Vec2 pointer = startPos + event.position - event.pressPosition;
    Vec2& position = GetObject().anchoredPosition;
    // Only along its own way, and only away from where it rests.
    if ((toDown && pointer.y < startPos.y) || (toUp && pointer.y > startPos.y)) position.y = pointer.y;
    if ((toRight && pointer.x > startPos.x) || (toLeft && pointer.x < startPos.x)) position.x = pointer.x;
    if (!IsUnlocked(position)) return;
    // One arrow fewer to solve, and the next number may move. Update removes the panel when the
    // count reaches 0.
    --panel->arrowCount;
    ++panel->currentId;
    GetObject().Destroy();
}

void ArrowDragEvent::OnPointerUp(const PointerEvent& /*event*/) {
    // An arrow let go before its mark springs back, so the distance must be covered in one drag.
    GetObject().anchoredPosition = startPos;
}

// Black and white

Node BlocksEvent::View(BlocksEvent& panel) {
    Node ground = PanelGround({1000, 600});
    for (int i = 0; i < BUTTON_COUNT; ++i) {
        // Six columns from x = -375 to 375 in steps of 150, in two rows.
        const Vec2 place{-375.0F + 150.0F * static_cast<float>(i % 6), i < 6 ? 110.0F : -110.0F};
        const auto button = Plate(WHITE, 20).Size(120).At(place.x, place.y).Named("bwBlock").With<Button>();
        // The tag of the button does not change during the tap, so one of the two colour handlers
        // acts and the other does nothing.
        button.OnTap(panel, [&panel, target = button.operator->()] {
            panel.OnClick(*target);
            panel.clickBlack(*target);
            panel.clickWhite(*target);
        });
        ground.Add(button.Bind(panel.buttonGp));
    }
    return ground;
}

void BlocksEvent::Start() {
    Random& random = Shared<Random>();
    for (const Ref<Button>& button : buttonGp) {
        const int r = random.Range(0, 2);
        Log::Info(" rnum is : {}", r);
        // The counts cover choices, not results. If r were 1 for all twelve, five buttons would
        // turn white and the other seven black, with blackCount still 0. Both colours therefore
        // appear in every deal.
        bool isWhite = false;
        if (r == 1) {
            isWhite = whiteCount < MOST_OF_A_COLOUR;
            whiteCount += isWhite ? 1 : 0;
        } else {
            isWhite = blackCount >= MOST_OF_A_COLOUR;
            blackCount += isWhite ? 0 : 1;
        }
        button->Get<Image>()->color = isWhite ? WHITE : BLACK;
        // The tag, not the visible colour, decides what a tap does, so both must be set together.
        button->GetObject().tag = isWhite ? WHITE_TAG : BLACK_TAG;
    }
}

void BlocksEvent::HideColour(const std::string& tag, const char* saying) {
    for (const Ref<Button>& other : buttonGp) {
        const bool isOfTheColour = other->GetObject().tag == tag;
        if (isOfTheColour) Log::Info("{}", saying);
        // Also brings back the buttons of the other colour that an earlier tap hid.
        other->SetActive(!isOfTheColour);
    }
}

void BlocksEvent::clickBlack(Button& button) {
    if (button.GetObject().tag == BLACK_TAG) HideColour(BLACK_TAG, "Black is clicked");
}

void BlocksEvent::clickWhite(Button& button) {
    if (button.GetObject().tag == WHITE_TAG) HideColour(WHITE_TAG, "White is clicked");
}

void BlocksEvent::OnClick(Button& button) {
    Log::Info("{}", button.GetObject().tag);
}

void BlocksEvent::OnPointerDown(const PointerEvent& /*event*/) {
    Log::Info("Blocked!!");
}

// Picture rows

InstructionBlock* InstructionBlock::Instance() {
    return Shared<Newest>().rows;
}

Node InstructionBlock::View(InstructionBlock& panel) {
    Node ground = PanelGround({700, 640});
    for (int row = 0; row < 3; ++row) {
        const float y = 200.0F - 200.0F * static_cast<float>(row);
        ground.Add(Plate(BLACK, 16).Size(600, 170).At(0, y).Bind(panel.rows.at(row)));
        // Items are bound row by row, left before right, so row r owns the items 2r and 2r + 1.
        // Start and Update rely on this order.
        for (int item = 0; item < 2; ++item) {
            ground.Add(Picture()
                           .Size(130)
                           .At(item == 0 ? -120.0F : 120.0F, y)
                           .Named("rowItem")
                           .Bind(panel.RowItem)
                           .With<InstructionIconClickEvent>());
        }
    }
    return ground;
}

void InstructionBlock::Awake() {
    TakeOver(Shared<Newest>().rows, *this);
}

void InstructionBlock::Start() {
    Random& random = Shared<Random>();
    for (size_t i = 0; i < RowItem.size(); ++i) {
        // An item with an odd index is the right one of its row and is drawn again until it
        // differs from its left neighbour. Without this a row, or even the whole panel, could
        // start solved.
        std::string chosen = picture.at(random.Range(0, 3));
        // No pair starts alike.
        while (i % 2 == 1 && Sprite::Named(chosen) == RowItem[i - 1]->sprite) chosen = picture.at(random.Range(0, 3));
        RowItem[i]->sprite = Sprite::Named(chosen);
    }
}

void InstructionBlock::Update() {
    for (size_t row = 0; row < rows.size(); ++row) {
        // Worked out afresh each frame, so a row that was paired loses its green when one of its
        // pictures is changed again.
        rowSame.at(row) = RowItem.at(row * 2)->sprite == RowItem.at(row * 2 + 1)->sprite;
        rows.at(row)->color = rowSame.at(row) ? GREEN : BLACK;
    }
    if (std::ranges::all_of(rowSame, std::identity())) GetObject().Destroy();
}

void InstructionBlock::Next(Image& item) const {
    const auto shown =
        std::ranges::find_if(picture, [&](const std::string& name) { return Sprite::Named(name) == item.sprite; });
    // Goes round: from index 1 to 2, and from 2 to (2 + 1) % 3 = 0. A picture that is not in the
    // list is followed by the first.
    const auto index = shown == picture.end() ? 0 : (shown - picture.begin() + 1) % picture.size();
    Log::Info("num = {}", index);
    item.sprite = Sprite::Named(picture.at(index));
}

void InstructionBlock::OnPointerDown(const PointerEvent& /*event*/) {
    Log::Info("Blocked!!");
}

void InstructionIconClickEvent::OnPointerDown(const PointerEvent& /*event*/) {
    // The icon keeps no link to its panel; without a living one the press does nothing.
    if (InstructionBlock* panel = InstructionBlock::Instance()) panel->Next(*Get<Image>());
}

// Colour lock

UnlockBlock* UnlockBlock::Instance() {
    return Shared<Newest>().lock;
}

Node UnlockBlock::View(UnlockBlock& panel) {
    const auto key = [&](int which, float x) {
        // The hidden message has to be the first child of the key, since KeysDragEvent::Start
        // looks it up by that position.
        return Icon("skills/key_star", 150)
            .At(x, -170)
            .Named("colourKey")
            .Add(Text(Verbatim("Wrong key!"), Theme::BODY_SIZE, Theme::ROSE).At(0, 120).Hidden())
            .Bind(panel.theKeys.at(which))
            .With<KeysDragEvent>();
    };
    return PanelGround({800, 700})
        .Add(Icon("skills/lock_star", 220).At(0, 150).Named("colourLock").Bind(FIELD(panel.theLock)), key(0, -200),
             key(1, 200));
}

void UnlockBlock::Awake() {
    TakeOver(Shared<Newest>().lock, *this);
}

void UnlockBlock::Start() {
    Random& random = Shared<Random>();
    lockColor = RandomColour(random);
    theLock->color = lockColor;
    for (size_t key = 0; key < theKeys.size(); ++key) {
        // The index 1 - key is the other key. The second key is drawn against the first one's
        // final colour, so the two end up different.
        const Image& other = *theKeys.at(1 - key);
        do {
            theKeys.at(key)->color = RandomColour(random);
        } while (theKeys.at(key)->color == other.color);
    }
    // As the keys differ, at most one can match the lock by chance. If neither does, one of them
    // is given its colour, so exactly one key fits.
    if (theKeys[0]->color != lockColor && theKeys[1]->color != lockColor) {
        theKeys.at(random.Range(0, 2))->color = lockColor;
    }
}

void UnlockBlock::Update() {
    // The key sets the flag when it is dropped; the panel is removed here and not in the middle of
    // the key's own handler.
    if (colorMatch) GetObject().Destroy();
}

void UnlockBlock::OnPointerDown(const PointerEvent& /*event*/) {
    Log::Info("Blocked!!");
}

void KeysDragEvent::Start() {
    startPos = GetObject().anchoredPosition;
    wrongMsg = GetObject().Child(0).Get<Label>();
}

void KeysDragEvent::OnDrag(const PointerEvent& event) {
    GetObject().anchoredPosition = startPos + event.position - event.pressPosition;
}

void KeysDragEvent::OnPointerUp(const PointerEvent& /*event*/) {
    UnlockBlock* panel = UnlockBlock::Instance();
    const Image* key = Get<Image>();
    // Touching bounds are enough; the key need not be centred on the lock.
    if (panel && panel->theLock->GetObject().CanvasBounds().Overlaps(GetObject().CanvasBounds())) {
        const bool isRight = panel->theLock->color == key->color;
        Log::Info("The key {} the lock's colour", isRight ? "has" : "has not");
        if (isRight) {
            panel->colorMatch = true;
        } else {
            // A second wrong drop starts the message over, since two routines would switch the
            // same label against each other.
            blinking.Stop();
            blinking = StartRoutine(doWrongMsg());
        }
    }
    // The key returns whether it was right, wrong or dropped beside the lock.
    GetObject().anchoredPosition = startPos;
}

Routine KeysDragEvent::doWrongMsg() {
    for (int blink = 0; blink < 5; ++blink) {
        // Shown on steps 0, 2 and 4 and hidden on 1 and 3, which makes three flashes in half a
        // second.
        wrongMsg->SetActive(blink % 2 == 0);
        co_await Seconds(BLINK_SECONDS);
    }
    wrongMsg->SetActive(false);
}

}  // namespace glintrove
