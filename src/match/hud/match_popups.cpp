/*
 * Shows short-lived notes over the photos: scores, lost hearts, combos, skill tags and a red cross
 * for a tap. Place creates an object and keeps it inside the canvas; Float builds on it for notes
 * that rise, fade and destroy themselves. The cross is a single object that is reused, so
 * ShowRedCross has to stop its earlier animation first.
 */
#include "match/hud/match_popups.h"

#include "data/tables/data_texts.h"
#include "match/hud/match_effects.h"
#include "skills/skill_tag.h"
#include "ui/kit/kit.h"

namespace glintrove {
namespace {

constexpr Vec2 ABOVE_FINGER{0, CANVAS_UNITS_PER_WORLD_UNIT};
constexpr Vec2 ABOVE_SCORE{0, 2 * CANVAS_UNITS_PER_WORLD_UNIT};
constexpr float RISE = 50;
constexpr float FLOAT_SECONDS = 1.2F;
constexpr float FADE_SECONDS = 0.3F;
constexpr double BLINK_SECONDS = 0.1;
constexpr int BLINKS = 3;

}  // namespace

Node MatchPopups::View(MatchPopups& popups) {
    return Group(Picture("match/cross").Bind(FIELD(popups.redCrossIcon)).Hidden()).Fill();
}

Object& MatchPopups::Place(const Node& node, Vec2 point, float headroom) {
    // Over the announcements of a cast, which would hide a tag that the same cast shows.
    GetObject().SetAsLastSibling();
    Object& object = Instantiate(node, &GetObject());
    const Vec2 half = object.Size() / 2.0F;
    // The clamp applies to the centre, hence the half size on each side. A note 90 units high with
    // a headroom of 50 stays 45 + 50 = 95 below the top edge and still fits after rising by 50.
    object.SetCanvasPosition(glm::clamp(point, CANVAS.Min() + half, CANVAS.Max() - half - Vec2(0, headroom)));
    return object;
}

void MatchPopups::Float(const Node& node, Vec2 point) {
    Object& object = Place(Popping(node), point, RISE);
    // Rise and fade run side by side: the fade waits 0.9 seconds and takes 0.3, so both end at
    // 1.2, when the object is destroyed.
    object.MoveYTo(RISE, FLOAT_SECONDS).Relative();
    object.Add<CanvasGroup>()
        .FadeTo(0, FADE_SECONDS)
        .Delay(FLOAT_SECONDS - FADE_SECONDS)
        .OnComplete({&object, &Object::Destroy});
}

void MatchPopups::PopScoreAtPosition(PopScore::ScoreType type, int32_t score, Vec2 point) {
    const NodeOf<PopScore> pop = Compose<PopScore>();
    pop->ShowScore(type, score);
    Float(pop, point + ABOVE_FINGER);
}

void MatchPopups::ShowHeartLoss(Vec2 point) {
    Float(Row(6, Picture("match/heart"), Outlined(Verbatim("-1"), 72, Theme::ROSE)).Size(190, 90).Named("heartLoss"),
          point + ABOVE_FINGER);
}

void MatchPopups::ShowCombo(int32_t count, Vec2 piece) {
    // The third hit in a row is the first to get the larger text and burst.
    const bool isLong = count > 2;
    const std::string text = DataTexts::Format("match_combo", count);
    // Starts half the rise too low, so the text drifts from 25 units below its intended place to
    // 25 above it.
    Float(Outlined(Verbatim(text), isLong ? 54 : 46, Theme::SUN).Size(300, 70).Named("combo"),
          piece - ABOVE_FINGER - Vec2(0, RISE / 2));
    // The sparks live at most 0.7 seconds and are gone before the fade begins at 0.9.
    Float(SparkleBurst(isLong ? 26 : 14, Theme::SUN, isLong ? 900 : 600), piece);
}

void MatchPopups::ShowSkillTag(const std::string& charSkillID, Vec2 point) {
    Place(Compose<SkillTag>(), point).Get<SkillTag>()->SetNormalTagBySkillID(charSkillID);
}

void MatchPopups::ShowSkillTagAtTap(const std::string& charSkillID, Vec2 point) {
    // Twice the height of a floating score, so that the tag does not start on top of it.
    ShowSkillTag(charSkillID, point + ABOVE_SCORE);
}

void MatchPopups::ShowCollectionTagAtTap(const std::string& group, Vec2 point) {
    ShowCollectionTag(group, point + ABOVE_FINGER);
}

void MatchPopups::ShowCollectionTag(const std::string& group, Vec2 point) {
    Place(Compose<SkillTag>(), point).Get<SkillTag>()->SetSpeicialTagBySkillID(group);
}

void MatchPopups::ShowRedCross(Vec2 point) {
    redCrossIcon->SetCanvasPosition(point);
    // Ends a scaling still running from the last cross, which would otherwise work against the new
    // one.
    Tween::KillAllOf(redCrossIcon);
    redCrossIcon->localScale = Vec3(1.5F);
    redCrossIcon->ScaleTo(1, 0.15F);
    // Two blink routines at once would switch the same icon against each other.
    blinking.Stop();
    blinking = StartRoutine(BlinkCross());
}

Routine MatchPopups::BlinkCross() {
    for (int step = 0; step < 2 * BLINKS; ++step) {
        // Even steps show the cross and odd ones hide it. The sixth and last step is odd, so it
        // ends hidden.
        redCrossIcon->SetActive(step % 2 == 0);
        co_await Seconds(BLINK_SECONDS);
    }
}

}  // namespace glintrove
