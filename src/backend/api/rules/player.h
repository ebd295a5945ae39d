#pragma once

#include "backend/api/rules/account.h"
#include "backend/api/rules/tables.h"

namespace glintrove::backend {

/// An account at one moment, and the rules that change it. A rule that is not met throws `Refusal`.
class Player {
public:
    /// Starts a new day for the account if one has begun.
    Player(Account account, const Tables& tables, double now);

    /// A player who has just registered.
    static Player New(int64_t id, const Tables& tables, double now);

    /// Moves stamina and the chest stocks up to the present. Comes before any change.
    void Refill();

    bool Meets(const Prerequisite& prerequisite) const;
    void Pay(const Requirement& price);
    void Grant(const Reward& reward);

    /// Checks the product's conditions and limits, takes its price and hands it over.
    void Buy(const ProductRow& product);

    /// Adds to one of the counters that statistics, missions and achievements read.
    void Tally(const char* counter, int64_t amount = 1);

    const Tables& tables;
    double now;
    Account account;

private:
    void GainExp(int64_t exp);
    void GainChannelScore(int64_t score);
    void GainItem(const ItemCount& item);
    void OpenWhatTheLevelAllows();
};

}  // namespace glintrove::backend
