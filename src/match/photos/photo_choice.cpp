/*
 * Gathers from the game's state what the rules of piece choice need, and passes the result through
 * the room. The photo names are chosen first, the loaded photos then go to SelectPieces, and
 * WriteToRoom stores its selection for FromRoom to read back. Solo play takes the selected stage,
 * versus the player's channel.
 */
#include "match/photos/photo_choice.h"

#include "data/config/game_settings.h"
#include "data/tables/data_channels.h"
#include "data/tables/data_stages.h"
#include "engine/assets/preferences.h"
#include "engine/render/texture.h"
#include "match/global_game_controller.h"
#include "match/net/net_message.h"
#include "match/net/net_session.h"
#include "match/photos/image_utility_helper.h"
#include "match/photos/piece_factory.h"

namespace glintrove::PhotoChoice {
namespace {

std::string PreferenceKey(size_t slot) {
    return fmt::format("SelectedPhotoName{}", slot);
}

std::vector<std::string> CandidatePhotos() {
    const GlobalGameController& global = *GlobalGameController::GetInstance();
    if (global.IsSolo()) return {global.selectedStage->assetKey};
    const ChannelSetting& channels = GameSettings::GetInstance()->channelSetting;
    const auto channel = User::Current()->channel;
    auto photos = channel ? channels.GetPhotosByChannelName(channel->key) : std::vector<std::string>();
    // Without a channel, or with one that has no photos, the first configured channel steps in;
    // with none configured the list stays empty.
    if (photos.empty() && !channels.items.empty()) photos = channels.GetPhotosAtChannel(channels.items[0].channelName);
    return photos;
}

}  // namespace

std::vector<std::string> GetNotPlayedPhotoDataNameList(int photoCount) {
    std::vector<std::string> candidates = CandidatePhotos();
    // Turns asset keys into data names: "park" becomes "park_data".
    for (std::string& name : candidates) name += "_data";

    Preferences& preferences = Shared<Preferences>();
    // One preference per slot: a count of 3 uses SelectedPhotoName0 to SelectedPhotoName2.
    std::vector<std::string> remembered(photoCount);
    for (size_t slot = 0; slot < remembered.size(); ++slot)
        remembered[slot] = preferences.GetString(PreferenceKey(slot));
    // `remembered` goes in as stored last time and is saved again only after the choice, for the
    // next match to read.
    std::vector<std::string> chosen = ChooseNotPlayedPhotos(candidates, remembered, Shared<Random>());
    for (size_t slot = 0; slot < remembered.size(); ++slot)
        preferences.SetString(PreferenceKey(slot), remembered[slot]);
    return chosen;
}

PhotoSelection SelectPieces(const std::vector<LoadedPhoto>& photos, const VersusPieceCounts& counts) {
    std::vector<PhotoToPlay> toPlay;
    toPlay.reserve(photos.size());
    for (const LoadedPhoto& photo : photos) {
        // Refers to the element of `photos`, not to a copy, so the test may be called only while
        // that vector lives.
        const auto isVaried = [&photo](const NetRect& rect) {
            return ImageUtilityHelper::ShowsDetail(rect, photo.picture->Pixels());
        };
        toPlay.push_back({photo.dataName, photo.data, photo.atlas->Size(), isVaried});
    }

    const GlobalGameController& global = *GlobalGameController::GetInstance();
    if (!global.IsSolo()) {
        return SelectVersusPieces(toPlay, PieceFactory::Stock(User::Current()->GetChannelIdx()), Shared<Random>(),
                                  counts);
    }
    const DataStage& stage = *global.selectedStage;
    // Solo uses the first photo alone, so `photos` must not be empty.
    return SelectSoloPieces(toPlay.front(), DistributionForStage(stage.level, stage.order), Shared<Random>());
}

void WriteToRoom(PhotoSelection selection) {
    const NetValues lists = PackArguments(std::move(selection));
    // The i-th list goes under the i-th key, so the fields of `PhotoSelection` and the keys must
    // keep the same order. A list beyond the ninth would make at() throw.
    for (size_t i = 0; i < lists.size(); ++i)
        Net().SetRoomProperty(std::string(RoomKeys::PHOTO_SELECTION.at(i)), lists[i]);
}

std::optional<PhotoSelection> FromRoom() {
    if (!Net().InRoom()) return std::nullopt;
    const NetProperties& properties = Net().Room()->properties;
    NetValues lists;
    for (const std::string_view key : RoomKeys::PHOTO_SELECTION) {
        // An absent list is left out, not replaced by an empty one, so UnpackArguments gets fewer
        // than nine until all are written.
        if (const auto list = properties.find(key); list != properties.end()) lists.push_back(list->second);
    }
    return UnpackArguments<PhotoSelection>(lists);
}

}  // namespace glintrove::PhotoChoice
