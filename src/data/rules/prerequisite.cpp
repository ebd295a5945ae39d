#include "data/rules/prerequisite.h"

namespace glintrove {

MemberList PrerequisiteUserLevelUpEntry::Members() {
    return {{"level", level}, {"time", time}};
}

MemberList Prerequisite::Members() {
    return {{"gender", gender},
            {"level", level},
            {"user_bind", userBind},
            {"channel", channel},
            {"winner", winner},
            {"character_count", characterCount},
            {"power_up_count", powerUpCount},
            {"since_register", sinceRegister},
            {"since_level_up", sinceLevelUp},
            {"since_tutorial_completed", sinceTutorialCompleted},
            {"tutorial_completed", tutorialCompleted},
            {"trade_limit_overall", tradeLimitOverall},
            {"trade_count_overall", tradeCountOverall},
            {"trade_limit_daily", tradeLimitDaily},
            {"trade_count_daily", tradeCountDaily},
            {"iap_limit_overall", iapLimitOverall},
            {"iap_count_overall", iapCountOverall},
            {"iap_limit_daily", iapLimitDaily},
            {"iap_count_daily", iapCountDaily},
            {"game_lose_daily", gameLoseDaily},
            {"use_banner_id", useBannerId},
            {"user_invite", userInvite},
            {"stage", stage},
            {"remain_time", remainTime}};
}

}  // namespace glintrove
