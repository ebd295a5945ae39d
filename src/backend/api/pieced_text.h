#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace glintrove::backend {

/// A text kept in pieces, some of them held elsewhere for longer than it, so that a long piece that many texts share
/// is never copied into each. Moving it keeps its pieces where they are.
class PiecedText {
public:
    void Add(std::string text);
    /// `text` must outlive this.
    void AddLasting(std::string_view text);

    size_t Size() const { return size; }
    /// Copies up to `count` bytes from `offset` on: how many it copied.
    size_t Copy(size_t offset, char* into, size_t count) const;
    std::string Joined() const;

private:
    std::deque<std::string> owned;
    std::vector<std::string_view> pieces;
    size_t size = 0;
};

}  // namespace glintrove::backend
