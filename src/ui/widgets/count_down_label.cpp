/*
 * Runs a label's countdown as a routine that compares the target with the current time on each
 * tick, then hides the object and calls back. A new target stops the old routine first, so that
 * two never write the same label.
 */
#include "ui/widgets/count_down_label.h"

#include "core/date_time_helper.h"
#include "core/string_extensions.h"
#include "engine/widgets/label.h"

namespace glintrove {

void CountDownLabel::SetTargetTime(int64_t targetTs, Callback<> onDone) {
    SetActive(true);
    loopRoutine.Stop();
    loopRoutine = StartRoutine(CountDown(targetTs, std::move(onDone)));
}

Routine CountDownLabel::CountDown(int64_t targetTs, Callback<> onDone) {
    co_await EndOfFrame();
    const Ref<Label> timerText = Get<Label>();
    // The time left is read anew each round, so late ticks do not add up. A target already past
    // skips the loop, and no text is written.
    for (int64_t left = 0; (left = targetTs - DateTimeHelper::GetCurrentTimeStamp()) > 0;) {
        timerText->text = ReplaceAll(format, "{0}", DateTimeHelper::GetColonTimeDisplayForSeconds(left));
        co_await RealSeconds(1);
    }
    // Hidden first, so that the callback may start the next count.
    SetActive(false);
    onDone();
}

void CountDownToUniverisalTime(Object& label, int64_t targetTs, Callback<> onDone) {
    auto* counter = label.Get<CountDownLabel>();
    (counter ? *counter : label.Add<CountDownLabel>()).SetTargetTime(targetTs, std::move(onDone));
}

}  // namespace glintrove
