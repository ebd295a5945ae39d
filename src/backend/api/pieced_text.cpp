#include "backend/api/pieced_text.h"

#include <algorithm>
#include <cstring>

namespace glintrove::backend {

void PiecedText::Add(std::string text) {
    AddLasting(owned.emplace_back(std::move(text)));
}

void PiecedText::AddLasting(std::string_view text) {
    if (text.empty()) return;
    pieces.push_back(text);
    size += text.size();
}

size_t PiecedText::Copy(size_t offset, char* into, size_t count) const {
    size_t copied = 0, start = 0;
    for (const std::string_view piece : pieces) {
        if (copied == count) break;
        if (offset < start + piece.size()) {
            const size_t from = offset > start ? offset - start : 0;
            const size_t length = std::min(piece.size() - from, count - copied);
            std::memcpy(into + copied, piece.data() + from, length);
            copied += length;
        }
        start += piece.size();
    }
    return copied;
}

std::string PiecedText::Joined() const {
    std::string text;
    text.reserve(size);
    for (const std::string_view piece : pieces) text += piece;
    return text;
}

}  // namespace glintrove::backend
