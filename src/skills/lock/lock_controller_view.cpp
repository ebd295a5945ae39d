/*
 * Builds the lock's visuals and names its pictures. View creates the doors and padlock once and
 * binds them to the fields that the controller animates, while KeyView makes a new key for each
 * place when the keys are laid out.
 */
#include "match/hud/match_effects.h"
#include "skills/lock/lock_controller.h"
#include "ui/kit/kit.h"

namespace glintrove {
namespace {

// One index picks both pictures: 2 gives skills/lock_leaf and skills/key_leaf. The list needs an
// entry for each of the NUMBER_OF_KEYS indices, as at() throws beyond its end.
constexpr std::array EMBLEMS{"heart", "star", "leaf", "moon"};

}  // namespace

std::string LockController::LockPicture(int emblem) {
    return std::string("skills/lock_") + EMBLEMS.at(emblem);
}

std::string LockController::KeyPicture(int emblem) {
    return std::string("skills/key_") + EMBLEMS.at(emblem);
}

std::vector<std::string> LockController::ArtNames() const {
    std::vector<std::string> names;
    for (int emblem = 0; emblem < NUMBER_OF_KEYS; ++emblem) {
        names.push_back(LockPicture(emblem));
        names.push_back(KeyPicture(emblem));
    }
    return names;
}

Node LockController::View(LockController& lock) {
    // Four spots on the left and their mirror images on the right, leaving the middle to the
    // padlock. LayOutKeys uses half of them per lock.
    lock.keyPossibleLocalPos = {{-740, 130}, {-420, 20}, {-740, -130}, {-380, -190},
                                {740, 130},  {420, 20},  {740, -130},  {380, -190}};

    // The padlock hangs on the edge of the left door, which is drawn last.
    const Node padlock = Group(Pulsing(Glow(Theme::SUN, 620), 0.08F, 0.5F).Bind(FIELD(lock.lockHoveringEffect)),
                               Picture("skills/lock_heart").Bind(FIELD(lock.lockImage)),
                               Popping(Picture("skills/cross")).At(0, -60).Bind(FIELD(lock.wrongKeyEffect)),
                               Group(SparkleBurst(26, Theme::SUN, 900)).At(0, -60).Bind(FIELD(lock.correctKeyEffect)),
                               Outlined("lock_find_key", 54).Size(760, 80).At(0, -376))
                             .Size(360, 400)
                             .At(478, 20)
                             .Bind(FIELD(lock.lockArea));
    // The padlock is a child of the left door and travels with it. Its offset of 478 cancels the
    // door's shut position of -478, which puts it in the middle. The whole group starts hidden
    // until ApplyPowerup shows it.
    return Group(Group(Picture("skills/door").Scale(-1, 1).Bind(FIELD(lock.rightDoor)),
                       Picture("skills/door").Bind(FIELD(lock.leftDoor)).Add(padlock))
                     .Bind(FIELD(lock.doorParent))
                     .Hidden());
}

NodeOf<Image> LockController::KeyView(const Sprite& picture) {
    const NodeOf<Image> key =
        Picture().Set(&Image::sprite, picture).Size(picture.Size().x, picture.Size().y).Named("key");
    // The glow must stay the first child, because ShowHeld switches the highlight through
    // Child(0).
    key.Add(Glow(WHITE.WithA(0.45F), 320).Hidden()).With<LockEventTriggerHandler>(*this);
    return key;
}

}  // namespace glintrove
