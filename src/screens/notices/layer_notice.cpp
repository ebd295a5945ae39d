/*
 * Shows the news entries as a scrolling column of cards. Each spawn puts up a loading text and
 * requests the news; OnNews then replaces that text with cards, reports an error or closes the
 * layer.
 */
#include "screens/notices/layer_notice.h"

#include "data/store_keys.h"
#include "data/tables/data_texts.h"
#include "data/tables/news.h"
#include "ui/kit/kit.h"
#include "ui/nodes/ui_spawner.h"

namespace glintrove {
namespace {

// Sets both the wrap width of an entry and the size of the well around it: 1000 + 120 = 1120.
constexpr float TEXT_WIDTH = 1000;
constexpr float ENTRY_GAP = 10;

}  // namespace

Node NoticeNode::View(NoticeNode& node) {
    // The card floats, so it takes no part in the layout and only fills the space behind the text.
    // The text and the padding alone decide the height.
    return Column(0, Floating(Card().Fill()), Flush(LEFT, Paragraph({}, TEXT_WIDTH)).Bind(FIELD(node.noticeText)))
        .Set(&LayoutGroup::padding, Insets(36, 28));
}

void NoticeNode::Init(const std::string& titleKey, const std::string& contentKey) {
    noticeText->text = fmt::format("<color=#f0436e>{}</color>\n{}", DataTexts::GetTextForKey(titleKey),
                                   DataTexts::GetTextForKey(contentKey));
}

Node LayerNotice::View(LayerNotice& layer) {
    // The spawner is hidden so that it takes no room among the entries.
    const auto entries = Column(ENTRY_GAP, Spawner<NoticeNode>().Hidden().Bind(FIELD(layer.spawnerNoticeNode)))
                             .Bind(FIELD(layer.noticeNodeContainerRect));
    return Dialog(Title("lobby_news"),
                  Well()
                      .Size(TEXT_WIDTH + 120, 640)
                      .Add(VerticalScroll(entries).Fill({6, 16}), Text().Bind(FIELD(layer.remarkText))),
                  {CloseButton().Named("closeButton").OnTap(layer, &UILayer::Close)});
}

void LayerNotice::OnSpawned() {
    UILayer::OnSpawned();
    remarkText->text = DataTexts::GetTextForKey("lobby_loading");
    // Back to the top, because the layer may have been scrolled when it was last open.
    noticeNodeContainerRect->anchoredPosition = Vec2(0);
    GetDataWithNotificationHandler(StoreKey::NEWS, DataActuality::FiveMinutes, {this, &LayerNotice::OnNews});
}

void LayerNotice::OnDespawned() {
    DespawnChildren(*noticeNodeContainerRect);
    UILayer::OnDespawned();
}

void LayerNotice::OnNews(const std::string&, DataUpdateEvent event, const StoredRecord& record) {
    const auto news = record ? record->GetModel<News>() : nullptr;
    // The error is shown only if there is no news at all; with a stored copy at hand, that copy is
    // displayed even on an error. Without either, the loading text stays.
    if (!news && event == DataUpdateEvent::DataError) remarkText->text = DataTexts::GetTextForKey("error_no_answer");
    if (!news) return;
    if (news->items.empty()) return Close();

    remarkText->text.clear();
    // The handler can run more than once while the layer is open, and without this the entries
    // would be listed twice.
    DespawnChildren(*noticeNodeContainerRect);
    for (const NewsEntry& entry : news->items) spawnerNoticeNode->Spawn<NoticeNode>().Init(entry.title, entry.content);
}

}  // namespace glintrove
