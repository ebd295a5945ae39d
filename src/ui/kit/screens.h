#pragma once

#include "engine/widgets/layout_group.h"
#include "ui/kit/pictures.h"

namespace glintrove {

// The roots of screens. Each covers its parent and keeps the pointer from what lies beneath.

/// Unseen.
Node Blocker();
/// Darkens what lies beneath.
Node Scrim();

/// A panel that pops in over a scrim, with `title` on a banner across its top edge. The panel is as large as
/// `content` plus a margin. `extras` go on the panel itself, as a `CloseButton()` does.
Node Dialog(NodeOf<Label> title, Node content, const std::vector<Node>& extras = {});

/// A full screen: scenery, a header band with `back` (a `BackButton()`) and `title`, and `content` over the rest.
Node Page(NodeOf<Label> title, Node back, Node content, const std::string& scenery = "kit/page");

/// The panel of a dialog alone, for screens that animate it themselves.
NodeOf<LayoutGroup> TitledPanel(NodeOf<Label> title, Node content);

}  // namespace glintrove
