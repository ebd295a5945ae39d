#pragma once

#include <string>
#include <vector>

namespace glintrove {

/// The invitation ids in the "request_ids" of a launching link. They become paths of graph queries, so any with
/// other characters than letters, digits and "_" are left out.
std::vector<std::string> RequestIdsOfLink(const std::string& url);

/// Brings the social network's client up, and keeps the invitations of the launching link for the account's binding.
void InitSocialNetwork();

}  // namespace glintrove
