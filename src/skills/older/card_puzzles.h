#pragma once

#include "skills/base_skill_controller.h"

namespace glintrove {

class Image;
class Label;

// The older puzzles that cover the photos until they are solved. A card or block counts when the finger comes down on
// it. Solving one ends it, and so does `SkillEnd` from outside; either way nothing of it comes later.

/// The canvas point where the finger came down in this frame, if it did.
std::optional<Vec2> PressedPoint();

/// Pairs of cards, one of each pattern on each half of a board: the player taps the two of a pattern to match them.
/// A card of another pattern while one is selected turns the whole board back.
class MatchingController final : public BaseSkillController {
public:
    static Node View(MatchingController& matching);
    static constexpr int PAIR_COUNT = 3;

    struct Card {
        int index = 0;
        bool selected = false;
        bool matched = false;
        Ref<Image> pattern;
        Ref<Image> background;
    };

    Ref<Object> board;
    std::vector<Ref<Image>> leftCardImages, rightCardImages;
    std::vector<std::string> patterns = {"icons/coin", "icons/gem", "icons/ticket"};
    std::vector<Card> cards;
    int selectedCardIndex = -1;
    int matchedCount = 0;

    void ApplySkill(int skillID, int casterSeat, Callback<int> onEnd, float durationMultiplier, int level) override;
    void SkillEnd() override;
    void Update() override;

private:
    void ShowCards();
    void OnCardMatched();
    void ResetCards();
    void Paint(Card& card) const;
    Routine SlideOut();

    RoutineHandle sliding;
};

/// Numbered cards, which the player turns face down in the order 1, 2, 3 …; a wrong one turns them all up again.
/// The level chooses how many.
class OrderingController final : public BaseSkillController {
public:
    static Node View(OrderingController& ordering);
    static constexpr float FLIP_SECONDS = 1;

    struct Card {
        int number = 0;
        /// It shows its back.
        bool flipped = true;
        Ref<Object> object;
        Ref<Label> face;
    };

    /// One for each level, with that many cards.
    std::vector<Ref<Object>> cardSetups;
    std::vector<Card> cards;
    int nextNumber = 1;
    int cardSetupIndex = 0;

    void ApplySkill(int skillID, int casterSeat, Callback<int> onEnd, float durationMultiplier, int level) override;
    void SkillEnd() override;
    void Update() override;

private:
    void ShowCards();
    Routine TurnAllUp();
    void FlipCard(Card& card);
    Routine Flip(size_t card);
    Routine SlideOut(Ref<Object> layout);

    RoutineHandle showing;
    std::vector<RoutineHandle> flips;
};

/// Coloured blocks over the right-hand photo: a tap clears every block of its colour, and the last one ends it.
class ImageBlockController final : public BaseSkillController {
public:
    static Node View(ImageBlockController& blocks);
    static constexpr float DEFAULT_SIZE_XY = 500;
    static constexpr float START_SECONDS = 0.5F;
    static constexpr float END_SECONDS = 0.5F;

    bool is3X3 = false;
    bool color2To3 = false;
    std::vector<Color> blockColors;
    Ref<Object> imageBlockTransform;
    std::vector<Ref<Image>> blockImages;
    std::vector<int> valueControl;
    std::vector<bool> visibleControl;

    void ApplySkill(int skillID, int casterSeat, Callback<int> onEnd, float durationMultiplier, int level) override;
    void SkillEnd() override;
    void Update() override;

    int BlockCount() const { return is3X3 ? 9 : 4; }

private:
    Routine ShowBlocks();
    void ShowImageBlock();
    void UpdateView();

    RoutineHandle running;
    bool isEnding = false;
};

}  // namespace glintrove
