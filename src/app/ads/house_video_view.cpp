/*
 * Lays out the house commercial: a blocker with the meadow, the product and its boasts, under a
 * countdown, a skip button and a progress bar. The bound fields are the ones `HouseVideo` writes
 * to: the pictures on spawning, the bar and the seconds in each update. That is why the countdown
 * starts here without text. The skip button only closes the layer, and `OnDisable` then reports
 * the video as not watched unless its time was already up.
 */
#include "app/ads/house_video.h"
#include "ui/kit/kit.h"

namespace glintrove {
namespace {

constexpr int SORTING_ORDER = 6000;

/// One of the product's virtues, which pops in when its turn has come.
Node Boast(const std::string& icon, const Words& words, float delay) {
    // The delay is put on the whole row, so icon and words pop in together.
    return Popping(Row(18, Icon(icon, 96), Outlined(words, 54)), delay);
}

}  // namespace

Node HouseVideo::View(HouseVideo& video) {
    // The boasts' delays of 1, 2.2 and 3.4 are 1.2 apart and below `SECONDS`; keep them so if the
    // length changes.
    return Blocker()
        .SortingOrder(SORTING_ORDER)
        .Add(Picture().Fill().Bind(FIELD(video.meadow)), Rays(WHITE.WithA(0.5F), 1300).At(-440, 20),
             Rocking(Bobbing(Picture().At(-440, -10).Bind(FIELD(video.product)), {0, 22}, 1.1F), 7, 2.2F),
             Pulsing(Outlined("house_ad_product", 130, Theme::SUN).At(360, 270).Width(960)),
             Flush(LEFT, Column(26, Boast("icons/bubbles", "house_ad_boast_1", 1),
                                Boast("icons/eyes", "house_ad_boast_2", 2.2F),
                                Boast("icons/sparkles", "house_ad_boast_3", 3.4F)))
                 .At(380, -50),
             Plate(Theme::NIGHT.WithA(0.7F), 40)
                 .Anchor(TOP_LEFT)
                 .At(36, -36)
                 .Size(330, 80)
                 .Add(Text("house_ad_mark", 34, WHITE).At(-36, 0).Width(210),
                      Text({}, 44, Theme::SUN).At(120, 0).Bind(FIELD(video.timeText))),
             TextButton(Tone::Cream, "icons/skip", "skip")
                 .Anchor(TOP_RIGHT)
                 .At(-36, -30)
                 .Size(260, 100)
                 .Named("skipButton")
                 .OnTap(video, &HouseVideo::Close),
             Outlined("house_ad_remark", 32).Anchor(BOTTOM).At(0, 84),
             ProgressBar(BarFill(Theme::SUN).Bind(FIELD(video.progressBar))).Anchor(BOTTOM).At(0, 36).Size(1840, 30));
}

}  // namespace glintrove
