/*
 * Runs a routine that rewrites a label every second with the time left, and puts a completion text
 * there at the end. Each pass reads the clock again, so late ticks do not add up.
 */
#include "ui/widgets/timer_text.h"

#include "core/date_time_helper.h"
#include "core/string_extensions.h"
#include "data/tables/data_texts.h"
#include "engine/widgets/label.h"

namespace glintrove {

void TimerText::SetTargetTime(int64_t targetTs) {
    if (!timerText) timerText = Get<Label>();
    countDown.Stop();
    countDown = StartRoutine(CountDown(targetTs));
}

Routine TimerText::CountDown(int64_t targetTs) {
    for (int64_t left = 0; (left = targetTs - DateTimeHelper::GetCurrentTimeStamp()) > 0;) {
        const std::string time = DateTimeHelper::GetFriendlyTimeDisplayForSeconds(left);
        timerText->text = ReplaceAll(DataTexts::GetTextForKey("time_left"), "{0}", time);
        if (timerCompleteShowText) timerCompleteShowText->SetActive(false);
        co_await RealSeconds(1);
    }
    // Reached at once for a target already past, so zero or less is never shown as time left.
    timerText->text = timerCompleteText;
    if (timerCompleteShowText) timerCompleteShowText->SetActive(true);
}

}  // namespace glintrove
