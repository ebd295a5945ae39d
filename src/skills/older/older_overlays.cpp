/*
 * Puts the effects of several skills on this client's screen: objects laid over the right-hand
 * photo, figures crossing a panel, a mirrored photo and player icon, an extra score multiplier,
 * and a tagged object turned by 180 degrees. For the skills, `ApplySkill` works out `timeCount`
 * through `OlderSkillDuration` and then calls the method that shows the effect. What they spawn is
 * held in lists, references or as children, so that `SkillEnd` can find it again. Waves and the
 * flip run as routines whose handles `SkillEnd` stops. Whatever touches the right-hand photo
 * reaches it through `GameManager`, so a match with a board has to exist by then.
 */
#include "skills/older/older_overlays.h"

#include "core/routines/component_routines.h"
#include "data/config/skill_settings.h"
#include "engine/scene/random.h"
#include "engine/scene/time.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"
#include "match/game_manager.h"
#include "match/hud/match_hud.h"
#include "match/hud/player_panel.h"
#include "match/photos/photo_board.h"
#include "platform/log.h"
#include "ui/kit/kit.h"

namespace glintrove {
namespace {

constexpr float MIRRORED = -1;
constexpr float UNMIRRORED = 1;
/// A doll stays this far inside the photo's middle.
constexpr Vec2 DOLL_RANGE{380, 320};

// Nothing here is checked for null: call it only while a match and its board exist. `ShowDoll`
// tests the match before it gets here.
Object& RightPhoto() {
    return GameManager::Instance()->board->rightPhoto->GetObject();
}

// The old tween is killed first, so that two of them never write the same scale. The new one
// starts from the current value, so a turn interrupted at 0.2 goes on from 0.2 without a jump, yet
// still takes the full `seconds`.
void TurnX(Tween& turn, const Tracked* owner, Object& object, float scaleX, float seconds) {
    turn.Kill();
    turn = Tween::Field(owner, object.localScale.x, scaleX, seconds);
}

Node Rain() {
    constexpr int DROPS = 14;
    Node rain = Group(Solid(Color::Hex(0x29405E)).Fill().Set(&Image::color, Color::Hex(0x29405E).WithA(0.35F)),
                      Icon("icons/rain_cloud", 220).Anchors(TOP, TOP).At(0, -40))
                    .Fill();
    Random& random = Shared<Random>();
    for (int drop = 0; drop < DROPS; ++drop) {
        // The range is wider than it is tall and reaches lower than it does high, which leaves the
        // top to the cloud.
        const Vec2 place{random.Range(-420.0F, 420.0F), random.Range(-340.0F, 200.0F)};
        rain.Add(Bobbing(Icon("icons/raindrop", 56), {0, -60}, random.Range(0.6F, 1.2F)).At(place.x, place.y));
    }
    return rain.Named("rain");
}

}  // namespace

// Without settings, or with an empty list, the result is 0 whatever the multiplier. A first entry
// of 8 with a multiplier of 1.5 gives 12 seconds.
float OlderSkillDuration(const BaseSkillController& skill, float durationMultiplier) {
    const auto& settings = skill.skillSettings;
    const float seconds =
        settings && !settings->effectDurationList.empty() ? settings->effectDurationList.front() : 0.0F;
    return seconds * durationMultiplier;
}

// Rain

Node RainController::View(RainController& rain) {
    rain.rainTemplate = Template<>("rain", Rain);
    return Group();
}

void RainController::ApplySkill(int /*skillID*/, int /*casterSeat*/, Callback<int> /*onEnd*/, float durationMultiplier,
                                int /*level*/) {
    timeCount = OlderSkillDuration(*this, durationMultiplier);
    ShowRain();
}

// Rains add up: a second cast lays another one over the first, and `ClearRain` removes them all
// together.
void RainController::ShowRain() {
    existingRains.emplace_back(&rainTemplate.Instantiate(&RightPhoto()));
}

void RainController::SkillEnd() {
    ClearRain();
    BaseSkillController::SkillEnd();
}

void RainController::ClearRain() {
    for (Ref<Object>& rain : existingRains) Discard(rain);
    existingRains.clear();
}

// Running figures

void RunningBackUnitController::Setup(const std::string& sprite, Vec2 from, Vec2 to, float unitsPerSecond) {
    startPosition = from;
    endPosition = to;
    speed = unitsPerSecond;
    if (Image* image = Get<Image>()) image->sprite = Sprite::Named(sprite);
    GetObject().anchoredPosition = from;
    start = true;
}

void RunningBackUnitController::Update() {
    // A figure stands still until `Setup` has given it its ends and speed.
    if (!start) return;
    Vec2& position = GetObject().anchoredPosition;
    position.x += speed * Time::Delta();
    // A long frame may carry the figure past the far side, which counts as arriving.
    const bool isPast = (endPosition.x - position.x) * speed < 0;
    if (isPast || glm::distance(position, endPosition) < ARRIVAL_DISTANCE) position = startPosition;
}

Node RunningBackController::View(RunningBackController& running) {
    running.runningUnit = Template<RunningBackUnitController>(
        "runningUnit", [] { return Picture().Size(140).With<RunningBackUnitController>(); });
    // The panel starts invisible and never blocks raycasts, so taps go through the figures to what
    // lies beneath. Casting changes only the alpha.
    return Group()
        .Fill()
        .With<CanvasGroup>()
        .Set(&CanvasGroup::alpha, 0)
        .Set(&CanvasGroup::blocksRaycasts, false)
        .Bind(FIELD(running.canvasGroup));
}

void RunningBackController::ApplySkill(int /*skillID*/, int /*casterSeat*/, Callback<int> /*onEnd*/,
                                       float durationMultiplier, int /*level*/) {
    ShowRunningBack(durationMultiplier);
}

void RunningBackController::ShowRunningBack(float durationMultiplier) {
    canvasGroup->alpha = 1;
    interval = 1;
    waveCount = totalWave;
    timeCount = OlderSkillDuration(*this, durationMultiplier);
    // The old routine has to stop before a new one starts, since both would count down the same
    // `waveCount`. Figures of the earlier cast stay and keep running.
    waves.Stop();
    waves = StartRoutine(StartWaves());
}

Routine RunningBackController::StartWaves() {
    // One wave comes at once and another after each wait, so `waveCount` counts the waits. A
    // `totalWave` of 5 gives six waves, the last of them five intervals after the first.
    for (GenerateWave(); waveCount > 0; GenerateWave()) {
        --waveCount;
        co_await Seconds(interval);
    }
}

void RunningBackController::GenerateWave() {
    Random& random = Shared<Random>();
    const float side = random.Range(0, 2) == 0 ? 1.0F : -1.0F;
    const Vec2 panel = GetObject().Size();
    for (int unit = 0; unit < unitsPerWave; ++unit) {
        RunningBackUnitController& figure = runningUnit.Instantiate(&GetObject());
        const Vec2 size = figure.GetObject().Size();
        // Half the panel plus half the figure puts both ends just outside the edges: a panel 1000
        // wide and a figure 140 wide give x = 570. The height works the other way round and keeps
        // the whole figure inside, within 330 of the middle for a panel 800 high.
        const float x = panel.x / 2 + size.x / 2;
        const float height = panel.y / 2 - size.y / 2;
        const float y = random.Range(-height, height);
        figure.GetObject().localScale = Vec3(1);
        // `side` sets the start, the end and the sign of the speed together, so a figure always
        // runs towards its end. `RunningBackUnitController::Update` relies on that to notice an
        // arrival.
        figure.Setup(runningBackSprite, {-side * x, y}, {side * x, y}, side * SPEED);
    }
}

void RunningBackController::SkillEnd() {
    BaseSkillController::SkillEnd();
    // The waves stop before the children are destroyed, so that no new figures appear in an
    // emptied panel.
    waves.Stop();
    waveCount = 0;
    canvasGroup->alpha = 0;
    for (const Ref<Object>& figure : GetObject().Children()) figure->Destroy();
}

// Doll

Node AnnoyingDollController::View(AnnoyingDollController& doll) {
    doll.dollTemplate = Template<>("doll", [] { return Node(Rocking(Icon("icons/doll", 170), 12, 1.5F)); });
    return Group();
}

void AnnoyingDollController::ApplySkill(int /*skillID*/, int /*casterSeat*/, Callback<int> /*onEnd*/,
                                        float durationMultiplier, int /*level*/) {
    timeCount = OlderSkillDuration(*this, durationMultiplier);
    ShowDoll();
}

void AnnoyingDollController::ShowDoll() {
    const GameManager* match = GameManager::Instance();
    // `OnPhotoEvent` also comes through here, so a photo cleared once the time is up or the match
    // is over brings no new doll.
    if (timeCount <= 0 || !match || match->gameEnd) return;
    Random& random = Shared<Random>();
    Object& doll = dollTemplate.Instantiate(&RightPhoto());
    doll.anchoredPosition = {random.Range(-DOLL_RANGE.x, DOLL_RANGE.x), random.Range(-DOLL_RANGE.y, DOLL_RANGE.y)};
    existingDolls.emplace_back(&doll);

    HuntingPhotoController* photo = match->GetCurrentHuntingPhoto();
    // The handler sits on one photo at a time. If the current photo is still the same, it stays as
    // it is, since adding it again could make one cleared photo move the doll twice; otherwise it
    // leaves the old photo before it goes to the new one.
    if (!photo || photo == listenedPhoto.Get()) return;
    if (listenedPhoto) listenedPhoto->RemoveHuntingPhotoEvent({this, &AnnoyingDollController::OnPhotoEvent});
    photo->ListenHuntingPhotoEvent({this, &AnnoyingDollController::OnPhotoEvent});
    listenedPhoto = photo;
}

void AnnoyingDollController::OnPhotoEvent(HuntingPhotoEvent event, HuntingPhotoController* /*photo*/) {
    if (event != HuntingPhotoEvent::PhotoCleared) return;
    ClearDoll();
    ShowDoll();
}

void AnnoyingDollController::SkillEnd() {
    // Ended early, the doll must not come back with the next cleared photo.
    timeCount = 0;
    if (listenedPhoto) listenedPhoto->RemoveHuntingPhotoEvent({this, &AnnoyingDollController::OnPhotoEvent});
    listenedPhoto = nullptr;
    ClearDoll();
}

void AnnoyingDollController::ClearDoll() {
    for (Ref<Object>& doll : existingDolls) Discard(doll);
    existingDolls.clear();
}

// Left-right flip

Node LRFlipController::View(LRFlipController& flip) {
    flip.flipEffect = Template<>("lrFlipEffect", [] {
        return Node(Popping(Spinning(Picture("skills/flip_arrows"), 300)))
            .Set(&Object::localEulerAngles, Vec3(0, 0, 90));
    });
    return Group();
}

void LRFlipController::ApplySkill(int /*skillID*/, int /*casterSeat*/, Callback<int> /*onEnd*/,
                                  float durationMultiplier, int /*level*/) {
    rightPhotoTransform = &RightPhoto();
    ShowFlipEffect(durationMultiplier);
}

void LRFlipController::ShowFlipEffect(float durationMultiplier) {
    timeCount = OlderSkillDuration(*this, durationMultiplier);
    Discard(shownEffect);
    shownEffect = &flipEffect.Instantiate(&RightPhoto());
    // A recast during the warning starts the wait again. The turn aims at a fixed scale instead of
    // negating the current one, so a photo that is already mirrored stays mirrored.
    flipping.Stop();
    flipping = StartRoutine(Flip());
}

// The arrows show for 0.8 seconds before the photo begins to turn and go when the turn is done,
// 1.8 seconds after the cast.
Routine LRFlipController::Flip() {
    co_await Seconds(WARNING_SECONDS);
    TurnPhoto(MIRRORED);
    co_await Seconds(TURN_SECONDS);
    Discard(shownEffect);
}

void LRFlipController::TurnPhoto(float scaleX) {
    // Input is off for exactly as long as the turn takes, so no tap lands on a photo that is half
    // turned. This holds for the turn back in `SkillEnd` too.
    GameManager::Instance()->DisableInputForSec(TURN_SECONDS);
    if (rightPhotoTransform) TurnX(photoTurn, this, *rightPhotoTransform, scaleX, TURN_SECONDS);
}

void LRFlipController::SkillEnd() {
    // A flip that is still to come would otherwise mirror the photo after its end.
    flipping.Stop();
    Discard(shownEffect);
    TurnPhoto(UNMIRRORED);
    BaseSkillController::SkillEnd();
}

void LRFlipController::ShowActivatingEffect(int slot) {
    CancelRemoval(slot);
    TurnIcon(slot, MIRRORED);
    RemoveLaterIfComputer(slot);
}

void LRFlipController::RemoveActivatingEffect(int slot) {
    CancelRemoval(slot);
    TurnIcon(slot, UNMIRRORED);
}

// Each slot has a tween of its own, so turning one player's icon leaves the others' turns running.
// A slot without a panel or icon is skipped.
void LRFlipController::TurnIcon(int slot, float scaleX) {
    const PlayerPanel* panel = GameManager::Instance()->hud->PanelAt(slot);
    if (panel && panel->playerIcon) TurnX(iconTurns.at(slot), this, *panel->playerIcon, scaleX, TURN_SECONDS);
}

// Bonus score

Node BonusScoreController::View(BonusScoreController& /*bonus*/) {
    return Group();
}

void BonusScoreController::ApplySkill(int /*skillID*/, int /*casterSeat*/, Callback<int> /*onEnd*/,
                                      float durationMultiplier, int /*level*/) {
    timeCount = OlderSkillDuration(*this, durationMultiplier);
    ApplyEffect();
}

void BonusScoreController::ApplyEffect() {
    // A second application replaces the first rather than adding to it.
    if (std::exchange(isApplied, true)) GameManager::Instance()->RemoveEffectMultiplier(effect);
    effect = EffectMultiplier{};
    effect.extraScoreMultiplier = scoreMultipler;
    GameManager::Instance()->AddEffectMultiplier(effect);
}

void BonusScoreController::SkillEnd() {
    // The flag pairs each addition with one removal; a second end, or one without a cast, does
    // nothing.
    if (!std::exchange(isApplied, false)) return;
    GameManager::Instance()->RemoveEffectMultiplier(effect);
}

// Turned image

void RotateImage::Start() {
    image = Shared<World>().FindTagged("image");
    if (!image) return;
    // Adding and later subtracting 180 keeps whatever angle the object had: 30 becomes 210 and
    // then 30 again.
    image->localEulerAngles[axis] += 180;
    rotated = true;
    Log::Info("Turned {}", image->name);
    reset = RunAfter(this, SECONDS, [this] { resetImage(); });
}

void RotateImage::resetImage() {
    reset.Stop();
    // Both the timer and `OnDestroy` lead here. Clearing `rotated` in the same step as testing it
    // lets the angle be turned back only once.
    if (image && std::exchange(rotated, false)) image->localEulerAngles[axis] -= 180;
}

void RotateImage::OnDestroy() {
    if (rotated) resetImage();
}

}  // namespace glintrove
