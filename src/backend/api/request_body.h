#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>

#include "backend/api/body_allowance.h"

namespace glintrove::backend {

/// A request's body, held whole until its call has no more use for it. Beyond its first bytes, which the game's own
/// calls do not pass, bodies share one allowance (`BodyAllowance`); a body that finds no room in it is refused, and
/// one may be let go, its connection ended, to make room for another address's. What a body took of it is given back
/// when the body is let go or ends.
class RequestBody {
public:
    static constexpr size_t MOST_BYTES = 512 * 1024;
    static constexpr size_t FREE_BYTES = 16 * 1024;
    static constexpr size_t SHARED_BYTES = 16 << 20;

    /// `allowance` must outlive this, and `socket`, the connection's of `address`, stay open as long as this lives.
    RequestBody(BodyAllowance& allowance, uint32_t address, int socket)
        : allowance(allowance), address(address), socket(socket) {}
    ~RequestBody() { allowance.Release(*this); }
    RequestBody(const RequestBody&) = delete;
    RequestBody& operator=(const RequestBody&) = delete;

    /// Makes room for a body of `bytes`, as far as the allowance lets it: whether it did.
    bool Reserve(size_t bytes);
    /// Takes in the next bytes of the body: whether they fit.
    bool Take(std::string_view bytes);

    /// Runs `use` on the whole body, unless the body has been let go for another's: whether it ran. Meanwhile the body
    /// is not let go. Any thread may use it.
    template <class Work>
    bool Use(const Work& use) {
        const std::lock_guard lock(mutex);
        if (hasGivenWay) return false;
        use(std::as_const(text));
        return true;
    }
    /// Lets the body go, once its call has no more use for it.
    void Drop();

private:
    friend class BodyAllowance;

    /// Makes room for `bytes`, while holding the body.
    bool Grow(size_t bytes);
    /// Ends the connection and lets the body go, unless it is in use: whether it did. Only the allowance asks, while it
    /// counts.
    bool GiveWay();

    BodyAllowance& allowance;
    const uint32_t address;
    const int socket;
    std::mutex mutex;
    std::string text;
    /// What it holds of the allowance, and whether it was let go for another's: the allowance's to count, and set
    /// while the body is held too.
    size_t taken = 0;
    bool hasGivenWay = false;
};

}  // namespace glintrove::backend
