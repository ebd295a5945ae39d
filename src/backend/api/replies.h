#pragma once

#include <filesystem>
#include <memory>
#include <string_view>
#include <utility>

#include "backend/api/pieced_text.h"

struct MHD_Response;

namespace glintrove::backend {

/// A reply for the library to send, freed when the last of those that queued it lets go.
using Reply = std::unique_ptr<MHD_Response, void (*)(MHD_Response*)>;

/// `text`, copied, of `type` when there is one. Throws `std::bad_alloc` when the library has no room for it, as do the
/// others.
Reply Text(std::string_view text, const char* type);
/// A call's answer, copied a piece at a time as the peer takes it: the records of the catalogue in it are shared by
/// every reply that carries them.
Reply AnswerReply(PiecedText text);
/// The bundle `name` of `folder`, or the one range of it that the Range header `range` asks for, read a piece at a
/// time from its file; and the status that goes with it.
std::pair<unsigned, Reply> AssetReply(const std::filesystem::path& folder, std::string_view name, const char* range);

}  // namespace glintrove::backend
