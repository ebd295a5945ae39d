#pragma once

#include <atomic>
#include <cstddef>
#include <string>
#include <string_view>

namespace glintrove::backend {

/// A request's body, held whole until the request is answered. Beyond its first bytes, which the game's own calls do
/// not pass, bodies share one allowance; a body that finds it taken is refused. What a body took of it is given back
/// when the body ends.
class RequestBody {
public:
    static constexpr size_t MOST_BYTES = 512 * 1024;
    static constexpr size_t FREE_BYTES = 16 * 1024;
    static constexpr size_t SHARED_BYTES = 16 << 20;

    /// `shared` counts what every body holds of the allowance, and must outlive this.
    explicit RequestBody(std::atomic<size_t>& shared) : shared(shared) {}
    ~RequestBody() { shared -= taken; }
    RequestBody(const RequestBody&) = delete;
    RequestBody& operator=(const RequestBody&) = delete;

    /// Makes room for a body of `bytes`, as far as the allowance lets it: whether it did.
    bool Reserve(size_t bytes);
    /// Takes in the next bytes of the body: whether they fit.
    bool Take(std::string_view bytes);

    const std::string& Text() const { return text; }

private:
    std::atomic<size_t>& shared;
    size_t taken = 0;
    std::string text;
};

}  // namespace glintrove::backend
