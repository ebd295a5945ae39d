#pragma once

#include "data/tables/data_channels.h"
#include "ui/layers/ui_layer.h"
#include "ui/tableview/simple_table_view_cell.h"

namespace glintrove {

class Image;
class Label;
class TableViewBase;

/// A league channel and the score at which it starts.
class UIChannelScore : public SimpleTableViewCell<DataChannel> {
public:
    Ref<Label> channelText, scoreText;
    Ref<Image> card, channelImage;

    static Node View(UIChannelScore& cell);
    void Refresh() override;
};

/// The league channels above the first.
class LayerChannelScore : public UILayer {
public:
    Ref<TableViewBase> tableView;

    static Node View(LayerChannelScore& layer);
    void Awake() override;
};

}  // namespace glintrove
