/*
 * Runs three puzzles laid over the photo: pairing cards, tapping numbers in order, and clearing
 * coloured blocks. They share one course: ApplySkill sets the time, blocks the photo and deals a
 * fresh puzzle, Update turns a new press into a move, and the last right move calls SkillEnd.
 * SkillEnd first empties the puzzle's state, which makes Update ignore further presses, and takes
 * the board away. The two card boards slide in and out by routine, so the photo is released when
 * the slide out is over; the blocks go at once.
 */
#include "skills/older/card_puzzles.h"

#include "core/list_extensions.h"
#include "core/routines/component_routines.h"
#include "engine/input/input.h"
#include "engine/scene/random.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "match/game_manager.h"
#include "match/photos/photo_board.h"
#include "skills/older/older_overlays.h"
#include "ui/kit/kit.h"

namespace glintrove {
namespace {

constexpr float SLIDE_SECONDS = 0.5F;
/// Boards come down from here, and go back up there.
constexpr float BOARD_ABOVE = 850;
constexpr float BOARD_GONE = 860;
constexpr Vec2 CARD_SIZE{180, 240};
constexpr Color BACK_1 = Theme::VIOLET, BACK_2 = Theme::BLUE, MATCHED_BACK = Theme::LEAF, FACE = Theme::CREAM;
constexpr std::array LAYOUT_SIZES{4, 6, 8};

// The boards are moved under this canvas when they are shown, wherever their view was built.
Object& PuzzleLayer() {
    return *GameManager::Instance()->huntingPhotoCanvas;
}

Routine SlideIn(Object& board) {
    board.SetParent(&PuzzleLayer());
    // Scale and place are set after the change of parent, so that they hold relative to the new
    // one.
    board.localScale = Vec3(1);
    board.anchoredPosition = {0, BOARD_ABOVE};
    board.SetActive(true);
    board.LocalMoveTo({0, 0}, SLIDE_SECONDS);
    co_await Seconds(SLIDE_SECONDS);
}

bool IsHit(const Object& object, const std::optional<Vec2>& point) {
    // Hidden objects do not count, so a press cannot reach a piece that has been put away.
    return point && object.IsActive() && object.ContainsCanvasPoint(*point);
}

}  // namespace

std::optional<Vec2> PressedPoint() {
    const Input& input = Shared<Input>();
    // Gives a point on the frame in which a touch begins and nothing while it is held, so one
    // press makes one move.
    if (input.Touch() != TouchPhase::Began) return std::nullopt;
    return input.Pointer();
}

// Matching

Node MatchingController::View(MatchingController& matching) {
    const auto half = [&](std::vector<Ref<Image>>& images, Color back) {
        Node row = Row(24);
        for (int card = 0; card < PAIR_COUNT; ++card) {
            images.emplace_back();
            // The picture must be a direct child of its plate, because ShowCards finds a card's
            // background as the parent of its picture.
            row.Add(Plate(back).Size(CARD_SIZE.x, CARD_SIZE.y).Add(Picture().Size(130).Bind(images.back())));
        }
        return row;
    };
    const Node board = Panel()
                           .Size(1500, 420)
                           .Add(Row(90, half(matching.leftCardImages, BACK_1), half(matching.rightCardImages, BACK_2)))
                           .Named("matchingBoard")
                           .Hidden();
    return Group(board.Bind(FIELD(matching.board)));
}

void MatchingController::ApplySkill(int /*skillID*/, int /*casterSeat*/, Callback<int> /*onEnd*/,
                                    float durationMultiplier, int /*level*/) {
    timeCount = OlderSkillDuration(*this, durationMultiplier);
    ShowCards();
}

void MatchingController::ShowCards() {
    SetPhotoInputBlocked(true);
    sliding.Stop();
    sliding = StartRoutine(SlideIn(*board));
    // Shuffles the lists and not the widgets: the images at place i of both lists become pair i,
    // wherever they lie on the board. Pair 2, for example, may be the first card on the left and
    // the last on the right.
    Shuffle(leftCardImages);
    Shuffle(rightCardImages);
    cards.clear();
    selectedCardIndex = -1;
    matchedCount = 0;
    for (size_t i = 0; i < leftCardImages.size(); ++i) {
        for (const Ref<Image>& image : {leftCardImages[i], rightCardImages[i]}) {
            Card& card = cards.emplace_back(
                Card{static_cast<int>(i), false, false, image, image->GetObject().Parent()->Get<Image>()});
            // The remainder lets patterns repeat if there are fewer of them than pairs.
            card.pattern->sprite = Sprite::Named(patterns.at(i % patterns.size()));
            // A match in an earlier game has shrunk the picture to nothing.
            card.pattern->GetObject().localScale = Vec3(1);
            Paint(card);
        }
    }
}

void MatchingController::Paint(Card& card) const {
    const bool isLeft = std::ranges::find(leftCardImages, card.pattern) != leftCardImages.end();
    // Matched wins over selected, and selected over the colour of the side.
    card.background->color = card.matched ? MATCHED_BACK : card.selected ? Theme::SUN : isLeft ? BACK_1 : BACK_2;
}

void MatchingController::Update() {
    BaseSkillController::Update();
    const std::optional<Vec2> point = PressedPoint();
    if (!point || cards.empty()) return;
    for (Card& card : cards) {
        // A matched card is done with.
        if (card.matched || !IsHit(card.background->GetObject(), point)) continue;
        // Must be tested before the index: the selected card carries the selected index itself and
        // would otherwise be matched with itself. A second tap on it takes the selection back.
        if (card.selected) {
            card.selected = false;
            selectedCardIndex = -1;
        } else if (selectedCardIndex == card.index) {
            OnCardMatched();
            // The match may have ended the skill and emptied the list, so the loop must not go on.
            return;
        } else if (selectedCardIndex < 0) {
            card.selected = true;
            selectedCardIndex = card.index;
        } else {
            // A wrong partner costs the pairs already found as well, not just the selection.
            ResetCards();
            return;
        }
        Paint(card);
        return;
    }
}

void MatchingController::OnCardMatched() {
    for (Card& card : cards) {
        if (card.index != selectedCardIndex) continue;
        card.selected = false;
        card.matched = true;
        // The picture shrinks away while the plate stays in the matched colour.
        card.pattern->GetObject().ScaleTo(0, SLIDE_SECONDS);
        Paint(card);
    }
    selectedCardIndex = -1;
    // There are two cards to a pair, so ten cards are done after five matches.
    if (++matchedCount == std::ssize(cards) / 2) SkillEnd();
}

void MatchingController::ResetCards() {
    for (Card& card : cards) {
        card.selected = card.matched = false;
        card.pattern->GetObject().ScaleTo(1, SLIDE_SECONDS);
        Paint(card);
    }
    selectedCardIndex = -1;
    matchedCount = 0;
}

void MatchingController::SkillEnd() {
    cards.clear();
    matchedCount = 0;
    selectedCardIndex = -1;
    sliding.Stop();
    // Without a board on screen there is nothing to slide out.
    if (board->IsActiveSelf()) sliding = StartRoutine(SlideOut());
    BaseSkillController::SkillEnd();
}

Routine MatchingController::SlideOut() {
    board->LocalMoveTo({0, BOARD_GONE}, SLIDE_SECONDS);
    co_await Seconds(SLIDE_SECONDS);
    board->SetActive(false);
    // Released after the slide, so a press cannot reach the photo while the board still covers
    // part of it.
    SetPhotoInputBlocked(false);
}

// Ordering

Node OrderingController::View(OrderingController& ordering) {
    Node layouts = Group();
    for (const int count : LAYOUT_SIZES) {
        Node row = Row(24);
        for (int card = 0; card < count; ++card) {
            // The number label has to be the first child, where ShowCards looks for it.
            row.Add(Plate(BACK_1).Size(CARD_SIZE.x, CARD_SIZE.y).Named("orderCard").Add(Heading().Hidden()));
        }
        ordering.cardSetups.emplace_back();
        layouts.Add(Panel()
                        .Size(240 + count * 204, 400)
                        .Add(row)
                        .Named("orderingBoard")
                        .Hidden()
                        .Bind(ordering.cardSetups.back()));
    }
    return layouts;
}

void OrderingController::ApplySkill(int /*skillID*/, int /*casterSeat*/, Callback<int> /*onEnd*/,
                                    float durationMultiplier, int level) {
    // Levels 1, 2 and 3 choose the boards of 4, 6 and 8 cards. Lower levels get the first board
    // and higher ones the last.
    cardSetupIndex = std::clamp(level - 1, 0, static_cast<int>(cardSetups.size()) - 1);
    timeCount = OlderSkillDuration(*this, durationMultiplier);
    ShowCards();
}

void OrderingController::ShowCards() {
    SetPhotoInputBlocked(true);
    for (RoutineHandle& flip : flips) flip.Stop();
    Object& layout = *cardSetups.at(cardSetupIndex);
    std::vector<Ref<Object>> places = layout.Find("orderCard")->Parent()->Children();
    // Shuffles a local list; the cards stay where they are and receive their numbers in the
    // shuffled order.
    Shuffle(places);
    cards.clear();
    nextNumber = 1;
    for (const Ref<Object>& place : places) {
        // The size is read before the new card is added, so numbers start at 1. The value true for
        // flipped means that the back is showing, which is how a card is dealt.
        Card& card =
            cards.emplace_back(Card{static_cast<int>(cards.size()) + 1, true, place, place->Child(0).Get<Label>()});
        card.face->text = std::to_string(card.number);
        card.face->SetActive(false);
        place->Get<Image>()->color = BACK_1;
        place->localScale = Vec3(-1, 1, 1);
    }
    // One handle for each card, as FlipCard uses a card's index for both lists.
    flips.assign(cards.size(), {});
    showing.Stop();
    showing = StartRoutine(TurnAllUp());
}

Routine OrderingController::TurnAllUp() {
    co_await SlideIn(*cardSetups.at(cardSetupIndex));
    // Together with the slide this shows the backs for one second before the numbers appear.
    co_await Seconds(1 - SLIDE_SECONDS);
    for (Card& card : cards) FlipCard(card);
}

void OrderingController::FlipCard(Card& card) {
    // The index follows from the address, so the argument must be an element of cards and not a
    // copy.
    const auto index = static_cast<size_t>(&card - cards.data());
    flips[index].Stop();
    flips[index] = StartRoutine(Flip(index));
}

Routine OrderingController::Flip(size_t index) {
    const float half = FLIP_SECONDS / 2;
    Object& object = *cards[index].object;
    // Read before the first wait; it decides both the new side and the value stored at the end.
    const bool turnsUp = cards[index].flipped;
    Tween::Field(this, object.localScale.x, 0, half);
    co_await Seconds(half);
    // The side is exchanged at zero width, when the card cannot be seen.
    cards[index].face->SetActive(turnsUp);
    object.Get<Image>()->color = turnsUp ? FACE : BACK_1;
    Tween::Field(this, object.localScale.x, 1, half);
    co_await Seconds(half);
    cards[index].flipped = !turnsUp;
}

void OrderingController::Update() {
    BaseSkillController::Update();
    const std::optional<Vec2> point = PressedPoint();
    if (!point || cards.empty()) return;
    for (Card& card : cards) {
        if (!IsHit(*card.object, point)) continue;
        // The game begins with the numbers up. The right card is turned face down and stays so as
        // long as no mistake is made.
        if (card.number == nextNumber && !card.flipped) {
            FlipCard(card);
            // SkillEnd empties the list; the return below leaves the loop before it is used again.
            if (++nextNumber > std::ssize(cards)) SkillEnd();
        } else {
            // A card that is done already counts as wrong too.
            for (Card& other : cards) {
                // Turns the cards that are face down up again, and the order starts over from 1.
                if (other.flipped) FlipCard(other);
            }
            nextNumber = 1;
        }
        return;
    }
}

void OrderingController::SkillEnd() {
    showing.Stop();
    // Running flips look up their card by index after each wait, so they must be stopped before
    // the list is emptied.
    for (RoutineHandle& flip : flips) flip.Stop();
    cards.clear();
    nextNumber = 1;
    const Ref<Object> layout = cardSetups.at(cardSetupIndex);
    // The routine is given the layout itself, so it does not depend on cardSetupIndex while it
    // waits.
    if (layout->IsActiveSelf()) showing = StartRoutine(SlideOut(layout));
    BaseSkillController::SkillEnd();
}

Routine OrderingController::SlideOut(Ref<Object> layout) {
    layout->LocalMoveTo({0, BOARD_ABOVE}, SLIDE_SECONDS);
    co_await Seconds(SLIDE_SECONDS);
    layout->SetActive(false);
    SetPhotoInputBlocked(false);
}

// Colour blocks

Node ImageBlockController::View(ImageBlockController& blocks) {
    blocks.blockColors = {Theme::ROSE, Theme::SUN, Theme::BLUE};
    Node area = Group().Size(DEFAULT_SIZE_XY, DEFAULT_SIZE_XY).Named("imageBlocks").Hidden();
    // Nine blocks are enough for the larger grid; the smaller one hides those it does not need.
    for (int i = 0; i < 9; ++i) {
        blocks.blockImages.emplace_back();
        const auto block = Plate(WHITE, 16).Anchors(Vec2(0), Vec2(0)).Named("imageBlock");
        // With pivot and anchors at the lower left, a block's position is its corner measured from
        // the corner of the area.
        block.GetObject().pivot = Vec2(0);
        area.Add(block.Bind(blocks.blockImages.back()));
    }
    return Group(area.Bind(FIELD(blocks.imageBlockTransform)));
}

void ImageBlockController::ApplySkill(int /*skillID*/, int /*casterSeat*/, Callback<int> /*onEnd*/,
                                      float durationMultiplier, int /*level*/) {
    timeCount = OlderSkillDuration(*this, durationMultiplier);
    isEnding = false;
    SetPhotoInputBlocked(true);
    // A cast during the starting picture or the closing wait must not be followed by what the
    // earlier one had planned.
    running.Stop();
    running = StartRoutine(ShowBlocks());
}

Routine ImageBlockController::ShowBlocks() {
    Object& start = Instantiate(Node(Popping(Spinning(Picture("skills/hint_ring"), 200))).Named("blockStart"),
                                &GameManager::Instance()->board->rightPhoto->GetObject());
    co_await Seconds(START_SECONDS);
    start.Destroy();
    ShowImageBlock();
}

void ImageBlockController::ShowImageBlock() {
    Object& area = *imageBlockTransform;
    area.SetParent(&GameManager::Instance()->board->rightPhoto->GetObject());
    area.anchoredPosition = {};
    area.localScale = Vec3(1);
    area.SetActive(true);

    const int n = BlockCount();
    const int c = color2To3 ? 3 : 2;
    const int k = n / c;
    const int m = n % k;
    Random& random = Shared<Random>();
    valueControl.assign(n, 0);
    // Deals the colours in turn and leaves the remainder to chance. Nine blocks in two colours
    // give k = 4 and m = 1: eight blocks alternate, four of each colour, and the ninth is random.
    // Nine in three colours give m = 0, so three of each.
    for (int i = 0; i < n; ++i) valueControl[i] = i < n - m ? i % c : random.Range(0, c);
    // Mixes the dealt colours, which would otherwise lie in a regular pattern.
    for (int j = 0; j < n; ++j) std::swap(valueControl[j], valueControl[random.Range(0, n)]);
    visibleControl.assign(n, true);

    const int side = is3X3 ? 3 : 2;
    const float size = DEFAULT_SIZE_XY / static_cast<float>(side);
    for (size_t i = 0; i < blockImages.size(); ++i) {
        Image& block = *blockImages[i];
        const int at = static_cast<int>(i);
        block.GetObject().SetActive(at < n);
        if (at >= n) continue;
        block.color = blockColors.at(valueControl[i] % c);
        // Being 8 smaller than its cell and moved in by 4, a block has a gap of 8 to its
        // neighbour.
        block.GetObject().sizeDelta = Vec2(size - 8);
        // Fills column by column from the lower left: on a side of 3, block 5 lies in column 1 and
        // row 2, counted from 0.
        block.GetObject().anchoredPosition = {size * static_cast<float>((at / side) % side) + 4,
                                              size * static_cast<float>(at % side) + 4};
    }
}

void ImageBlockController::Update() {
    BaseSkillController::Update();
    const std::optional<Vec2> point = PressedPoint();
    // The list is empty until the blocks have come and again after the end, and presses during the
    // closing wait are ignored.
    if (!point || isEnding || visibleControl.empty()) return;
    for (int i = 0; i < BlockCount(); ++i) {
        if (!visibleControl[i] || !IsHit(blockImages[i]->GetObject(), point)) continue;
        for (int other = 0; other < BlockCount(); ++other) {
            // Takes the pressed block too, as it shares its own value.
            if (valueControl[other] == valueControl[i]) visibleControl[other] = false;
        }
        UpdateView();
        return;
    }
}

void ImageBlockController::UpdateView() {
    for (int i = 0; i < BlockCount(); ++i) {
        if (visibleControl[i] || !blockImages[i]->IsActive()) continue;
        blockImages[i]->GetObject().SetActive(false);
    }
    if (std::ranges::find(visibleControl, true) != visibleControl.end()) return;
    isEnding = true;
    // Kept in the same handle, so that an end or a new cast before the wait is over cancels this
    // call.
    running = RunAfter(this, END_SECONDS, [this] { SkillEnd(); });
}

void ImageBlockController::SkillEnd() {
    // Also before the blocks have come: they must not come after the end.
    running.Stop();
    imageBlockTransform->SetActive(false);
    // A routine stopped during its first wait does not get to destroy the starting picture, so it
    // is sought by name.
    for (const Ref<Object>& start : GameManager::Instance()->board->rightPhoto->GetObject().Children()) {
        if (start->name == "blockStart") start->Destroy();
    }
    visibleControl.clear();
    SetPhotoInputBlocked(false);
    BaseSkillController::SkillEnd();
}

}  // namespace glintrove
