#pragma once

#include "engine/scene/component.h"

namespace glintrove {

class SampleTableViewController;

// Components that a developer puts into a scene to try one service each. Nothing in the game uses them.

/// The request ids that an app link's query carries in "request_ids": the list as it stands, and its ids. Nothing
/// when the address is not absolute or carries none.
std::optional<std::pair<std::string, std::vector<std::string>>> RequestIdsOf(const std::string& address);

/// Logs the request ids of its app link before its first frame.
class NewBehaviourScript final : public Component {
public:
    std::string url = "https://127.0.0.1/invite?from=7&request_ids=101,102,103&kind=friend";

    void Start() override;
};

/// Starts a tracking session and shares a link or a screenshot to either network; the link to the social network says
/// how it went.
class TestSNSModuleActions final : public Component {
public:
    static constexpr const char* LINK = "https://127.0.0.1/glintrove";
    static constexpr const char* TITLE = "Testing Title";

    void Start() override;
    void PostLinkToSocial();
    void PostLinkToMicroblog();
    void PostScreenshotToSocial();
    void PostScreenshotToMicroblog();
};

/// Gives the sample list a random number of rows, from 2 to 49.
class TestTableViewData final : public Component {
public:
    static constexpr int FEWEST_ROWS = 2, MOST_ROWS = 49;
    Ref<SampleTableViewController> controller;

    void ChangeDataCount();
};

}  // namespace glintrove
