#pragma once

#include "engine/scene/component.h"

namespace glintrove {

/// Whatever a table view can show as a cell.
class TableViewCell : public Component {
public:
    /// The key under which a table view keeps the cell while it is out of sight. With an empty one it goes back to the
    /// UI pool instead.
    virtual std::string ReuseIdentifier() const { return TypeName(typeid(*this)); }
};

}  // namespace glintrove
