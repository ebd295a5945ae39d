/*
 * Works out stamina and chest counts from the last known amounts and the time since `refTs`.
 * Nothing is written back: each call computes the value anew, so it grows between two profiles
 * without a timer. The time texts build on the same counts.
 */
#include <algorithm>
#include <cmath>

#include "core/date_time_helper.h"
#include "data/player/user.h"
#include "data/stored_items.h"
#include "data/tables/data_chests.h"
#include "data/tables/data_texts.h"
#include "data/tables/settings.h"

namespace glintrove {
namespace {

// A time stamp ahead of the clock counts as no time passed, so a refill can never lower an amount.
double SecondsSince(double timeStamp) {
    return std::max(0.0, static_cast<double>(DateTimeHelper::GetCurrentTimeStamp(true)) - timeStamp);
}

// Both must be above 0 because both serve as divisors: the interval in `Stamina`, the amount in
// `GetStaminaTimeText`.
bool Refills(const SettingsRefillStamina& rule) {
    return rule.refillInterval > 0 && rule.refillAmount > 0;
}

double RefillTimeLeft(const User& user, const std::string& chestId) {
    const auto chest = DataChests::GetItemForKey(chestId);
    const float count = user.GetChestCount(chestId);
    if (!chest || chest->refillInterval <= 0 || count >= static_cast<float>(chest->maxCount)) return -1;
    // The fraction of the count is the progress towards the next chest. A count of 1.25 with an
    // interval of 3600 leaves 0.75 * 3600 = 2700 seconds.
    return (1 - (count - std::trunc(count))) * static_cast<double>(chest->refillInterval);
}

std::string ChestTimeText(double secondsLeft) {
    return secondsLeft > 0 ? DateTimeHelper::GetColonTimeDisplayForSeconds(static_cast<int64_t>(secondsLeft))
                           : DataTexts::GetTextForKey("max");
}

}  // namespace

double User::Stamina() const {
    const SettingsRefillStamina rule = StoredOrEmpty<Settings>(StoreKey::SETTING)->refillStamina;
    const double steps = Refills(rule) ? SecondsSince(refTs) / static_cast<double>(rule.refillInterval) : 0;
    // Steps are fractional: 10 stamina, 450 seconds, an interval of 300 and an amount of 1 give
    // 11.5.
    return std::max(0.0F, static_cast<float>(stamina + steps * static_cast<double>(rule.refillAmount)));
}

std::string User::GetStaminaTimeText() const {
    const auto settings = StoredOrEmpty<Settings>(StoreKey::SETTING);
    const auto maximum = static_cast<double>(settings->userStaminaMax);
    const double current = Stamina();
    // With a maximum of 100, 100.4 reads as full and 101 gives an empty text.
    if (current >= maximum) return current < maximum + 1 ? DataTexts::GetTextForKey("full") : "";

    const SettingsRefillStamina& rule = settings->refillStamina;
    if (!Refills(rule)) return "";
    // An interval of 300 that brings 2 points makes 150 seconds a point, so at 11.5 stamina 75
    // seconds remain.
    const double secondsPerPoint = static_cast<double>(rule.refillInterval) / static_cast<double>(rule.refillAmount);
    return DateTimeHelper::GetColonTimeDisplayForSeconds(
        static_cast<int64_t>((1 - (current - std::trunc(current))) * secondsPerPoint));
}

// Without a profile or a table row the count is 0. A chest without a counter starts from 0.
float User::GetChestCount(const std::string& chestId) const {
    const auto chest = DataChests::GetItemForKey(chestId);
    if (!chest || !status) return 0;

    double count = 0;
    for (const UserChest& counter : status->chestCount) {
        if (counter.key == chestId) count = counter.count;
    }
    if (chest->refillInterval > 0)
        count += static_cast<float>(SecondsSince(refTs)) / static_cast<float>(chest->refillInterval);
    // One chest stored, 5400 seconds and an interval of 3600 give 2.5, which the whole-chest
    // counts cut to 2. The cap at `maxCount` is what makes `RefillTimeLeft` report -1.
    return std::max(0.0F, std::min(static_cast<float>(count), static_cast<float>(chest->maxCount)));
}

int32_t User::GoldenChestCount() const {
    return static_cast<int32_t>(GetChestCount(DataChests::GOLEN_CHEST_ID));
}

int32_t User::FreeChestCount() const {
    return static_cast<int32_t>(GetChestCount(DataChests::FREE_CHEST_ID));
}

double User::GetGoldenChestRefillTimeLeft() const {
    return RefillTimeLeft(*this, DataChests::GOLEN_CHEST_ID);
}

double User::GetFreeChestRefillTimeLeft() const {
    return RefillTimeLeft(*this, DataChests::FREE_CHEST_ID);
}

std::string User::GetGoldenChestTimeText() const {
    return ChestTimeText(GetGoldenChestRefillTimeLeft());
}

std::string User::GetFreeChestTimeText() const {
    return ChestTimeText(GetFreeChestRefillTimeLeft());
}

}  // namespace glintrove
