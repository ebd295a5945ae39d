#include "match/play/continue_offer.h"

#include "match/game_manager.h"

namespace glintrove {

Node ContinueOffer::View(ContinueOffer& /*offer*/) {
    return Group().Fill();
}

void ContinueOffer::Open(bool /*isFree*/) {
    GameManager::Instance()->HandleGameEnd();
}

}  // namespace glintrove
