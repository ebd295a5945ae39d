#pragma once

#include "ui/layers/ui_layer.h"

namespace glintrove {

class Label;
class UISpawner;

/// One entry of the news board, as tall as its text.
class NoticeNode : public UINode {
public:
    static Node View(NoticeNode& node);

    void Init(const std::string& titleKey, const std::string& contentKey);

private:
    Ref<Label> noticeText;
};

/// The server's news, from the top down. It closes by itself when there is none.
class LayerNotice : public UILayer {
public:
    static Node View(LayerNotice& layer);

    void OnSpawned() override;
    void OnDespawned() override;

private:
    void OnNews(const std::string& key, DataUpdateEvent event, const StoredRecord& record);

    Ref<UISpawner> spawnerNoticeNode;
    Ref<Object> noticeNodeContainerRect;
    Ref<Label> remarkText;
};

}  // namespace glintrove
