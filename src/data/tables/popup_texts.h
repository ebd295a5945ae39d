#pragma once

#include <string>

namespace glintrove {

struct RPCResponseExtraPopup;

/// The texts of a reply's pop-up in the display language, with its replacements made one after the other.
namespace Extensions {

std::string GetLocalizedTitle(const RPCResponseExtraPopup& popup);
std::string GetLocalizedMessage(const RPCResponseExtraPopup& popup);

}  // namespace Extensions
}  // namespace glintrove
