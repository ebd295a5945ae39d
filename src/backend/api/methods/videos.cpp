#include "backend/api/methods/methods.h"
#include "backend/api/rules/calendar.h"
#include "platform/digest.h"

namespace glintrove::backend {
namespace {

constexpr const char* VIEW_ID = "advertisement_transaction_id";
constexpr size_t VIEW_ID_BYTES = 16;

VideoView CallersView(Call& call) {
    const int64_t callerId = call.Caller().account.id;
    const std::optional<VideoView> view = call.database.LoadView(call.arguments.Text(VIEW_ID));
    Require(view && view->accountId == callerId, VIDEO_NOT_WATCHED);
    return *view;
}

void RequireUnderCap(Call& call, const PlacementRow& placement) {
    Require(call.database.WatchedViews(call.Caller().account.id, placement.id, UtcDay(call.now)) < placement.dailyCap,
            DAILY_LIMIT);
}

}  // namespace

void AdvertisementStartVideo(Call& call) {
    const int64_t callerId = call.Caller().account.id;
    const PlacementRow& placement = GetRow(call.tables.placements, call.arguments.Text("advertisement_key"));
    RequireUnderCap(call, placement);
    const VideoView view{RandomHex(VIEW_ID_BYTES), callerId, placement.id};
    call.database.SaveView(view);
    call.response[VIEW_ID] = view.id;
}

void AdvertisementStopVideo(Call& call) {
    using State = VideoView::State;
    VideoView view = CallersView(call);
    const PlacementRow& placement = GetRow(call.tables.placements, view.placement);
    const bool isCompleted = call.arguments.Integer("completed") == 1;
    const bool isFirstReport = view.state == State::Started;
    Require(!isCompleted || view.state != State::Skipped, VIDEO_NOT_WATCHED);

    if (isFirstReport && isCompleted) {
        RequireUnderCap(call, placement);
        view.day = UtcDay(call.now);
        call.Caller().Grant(placement.reward);
        if (!placement.refilledChest.empty())
            AddChest(call.Caller(), GetRow(call.tables.chests, placement.refilledChest));
    }
    if (isFirstReport) {
        view.state = isCompleted ? State::Watched : State::Skipped;
        call.database.SaveView(view);
    }
    // The game repeats its report until it gets an answer, so a repeat succeeds too, and grants nothing.
    call.response = {{"reward_granted", int{isFirstReport && isCompleted}},
                     {"reward", isCompleted ? placement.reward : Reward{}}};
}

bool SpendVideo(Call& call, std::string_view placement) {
    if (call.arguments.Text(VIEW_ID).empty()) return false;
    VideoView view = CallersView(call);
    Require(view.state != VideoView::State::Spent, ALREADY_CLAIMED);
    Require(view.state == VideoView::State::Watched && view.placement == placement, VIDEO_NOT_WATCHED);
    view.state = VideoView::State::Spent;
    call.database.SaveView(view);
    return true;
}

}  // namespace glintrove::backend
