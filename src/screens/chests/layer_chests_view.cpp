/*
 * Builds the chest page from two cards that share the same stand of machine, stock lights and
 * timer. The golden card adds the tickets and the ways to refill. The widgets are bound to the
 * layer's fields, and its Refresh then fills, shows and hides them. The numbers of lights are read
 * from the chest tables once, while the page is built.
 */
#include "data/tables/data_chests.h"
#include "screens/chests/chest_figures.h"
#include "screens/chests/layer_chests.h"
#include "screens/status_header.h"
#include "ui/kit/kit.h"

namespace glintrove {
namespace {

constexpr float CARD_HEIGHT = 830;

Node Lights(int count, const std::string& icon, float size, std::vector<Ref<Object>>& lights) {
    // Each place holds two icons: a faint one that stays and a bright one on top. Only the bright
    // one goes into the list, so switching it off leaves an empty place and the row keeps its
    // width. The list runs in the order of the row, which lets the layer light the first few by
    // index.
    return Row(
        6, Repeat(count, [&](int) {
            return Group(Icon(icon, size).Tint(Theme::INK.WithA(0.18F)), Icon(icon, size).Bind(lights)).Size(size);
        }));
}

/// The chest, its stock and its timer, above whatever opens it.
Node Stand(Color light, Node machine, Node stock, NodeOf<Label> timer) {
    // The well holds the stock on its left and the clock on its right. The timer has a fixed
    // width, so the clock icon doesn't shift as the digits change.
    return Group(
        Glow(light, 620).At(0, 130), machine.At(0, -100).Scale(0.84F),
        Well().Size(540, 92).At(0, -160).Add(
            stock.Anchor(LEFT).At(22, 0), Row(8, Icon("icons/clock", 50), timer.Width(136)).Anchor(RIGHT).At(-16, 0)));
}

Node ChestCard(Tone tone, const Words& title, float width) {
    return Panel()
        .Size(width, CARD_HEIGHT)
        .Add(Raised(tone).Size(520, 110).Anchors(TOP, TOP).Add(Heading(title).Width(460).At(0, 8)));
}

NodeOf<Button> OpenButton() {
    // The position is relative to whatever the button is added to: the card for the free chest,
    // the shifted stand for the golden one.
    return TextButton(Tone::Green, "icons/gift", "open").Size(420, 120).At(0, -300);
}

Node FreeChest(LayerChests& layer) {
    return ChestCard(Tone::Green, "free_chest_name", 620)
        .Add(Stand(Color::Hex(0xb8f5a8), ChestMachine(CHEST_TYPE::FREE).Bind(FIELD(layer.normalMachine)),
                   Lights(DataChests::GetFreeChestMaxCount(), "chests/free", 64, layer.normalChestIndicator),
                   Text().Bind(FIELD(layer.normalChestTimer))),
             OpenButton().Bind(FIELD(layer.normalChestOpenButton)).OnTap(layer, &LayerChests::OnNormalChestOpenTap));
}

Node GoldenChest(LayerChests& layer) {
    // The stand moves 240 to the left to make room for the refill column. The open button and the
    // ticket lights are added to the stand, so they move along with it. They take nearly the same
    // spot, at -300 and -290, which works because Refresh shows only one of them at a time.
    return ChestCard(Tone::Gold, "golden_chest_name", 1100)
        .Named("goldenCard")
        .Add(Stand(Theme::SUN, ChestMachine(CHEST_TYPE::GOLDEN).Bind(FIELD(layer.goldenMachine)),
                   Lights(DataChests::GetGoldenChestMaxCount(), "chests/golden", 64, layer.goldenChestIndicator),
                   Text().Bind(FIELD(layer.goldenChestTimer)))
                 .At(-240, 0)
                 .Add(OpenButton()
                          .Bind(FIELD(layer.goldenChestOpenButton))
                          .OnTap(layer, &LayerChests::OnGoldenChestOpenTap),
                      Lights(DataChests::GetGoldenChestTicketRequirement(), "icons/ticket", 48, layer.ticketIndicator)
                          .At(0, -290)
                          .Bind(FIELD(layer.ticketDisplay))),
             Column(22,
                    Row(16, Icon("icons/ticket", 130), Outlined({}, 88, Theme::SUN).Bind(FIELD(layer.ticketCountText))),
                    Paragraph({}, 430).Height(190).Bind(FIELD(layer.remarkText)),
                    Caption("chest_refill_now").Width(430).Bind(FIELD(layer.refillText)),
                    TextButton(Tone::Gold, Icon("icons/gem", 64), Outlined().Bind(FIELD(layer.gemRefillCostText)))
                        .Size(380, 104)
                        .OnTap(layer, &LayerChests::OnGemRefillGoldenChestTap)
                        .Bind(FIELD(layer.gemRefillButton)),
                    TextButton(Tone::Blue, "icons/video", "watch")
                        .Size(380, 104)
                        .OnTap(layer, &LayerChests::OnAdRefillGoldenChestTap)
                        .Bind(FIELD(layer.adRefillButton)))
                 .At(290, -14));
}

}  // namespace

Node LayerChests::View(LayerChests& layer) {
    // The cards are 620 and 1100 wide with a gap of 50, so the row takes 1770; widening either
    // card moves both, as the row is placed as a whole.
    return Page(Title("chests_title"), BackButton().Named("backButton").OnTap(layer, &LayerChests::Close),
                Group(Row(50, FreeChest(layer), GoldenChest(layer)).At(0, -24)))
        .Add(Compose<StatusHeader>());
}

}  // namespace glintrove
