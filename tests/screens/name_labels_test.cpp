#include <gmock/gmock.h>

#include "app/menu/game_menu_ui_manager.h"
#include "app/menu/waiting_controller.h"
#include "data/player/user.h"
#include "engine/render/painter.h"
#include "engine/scene/time.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"
#include "match/hud/player_panel.h"
#include "match/hud/start_animation.h"
#include "match/result/versus_result.h"
#include "platform/drawn_characters.h"
#include "screens/account/layer_name_change.h"
#include "screens/friends/friend_node.h"
#include "screens/friends/layer_player_info.h"
#include "screens/private_room/layer_private_match.h"
#include "screens/rankings/ranking_node.h"
#include "support/engine_test.h"
#include "support/live_game.h"
#include "ui/kit/kit.h"

namespace glintrove {
namespace {

std::string Times(int count, std::string_view cluster) {
    std::string text;
    for (int i = 0; i < count; ++i) text += cluster;
    return text;
}

/// Twelve of the widest characters that the shipped faces draw, and an old name of 30 pictures in one cluster.
const std::vector<std::string> WIDEST_NAMES = {
    Times(12, "W"),
    Times(12, "\uFF37"),
    Times(12, "\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466"),
    Times(12, "\u0B95\u0BCC"),
    Times(12, "\u102A"),
    Times(12, "\uFDFD"),
    "\U0001F468" + Times(29, "\u200D\U0001F468"),
};

/// Draws the scene at the size of a window, so that glyphs are drawn at the size a player sees them.
void Draw() {
    Painter::Capture(960, 540);
}

void ExpectWithinItsBox(const Label& label, const std::string& where) {
    const Rect box = label.GetObject().LocalRect(), drawn = label.DrawnRect();
    ASSERT_FALSE(drawn.IsEmpty()) << where;
    constexpr float ROUNDING = 0.01F;
    EXPECT_GE(drawn.x, box.x - ROUNDING) << where;
    EXPECT_LE(drawn.x + drawn.width, box.x + box.width + ROUNDING) << where;
}

using NameLabels = EngineTest;

TEST_F(NameLabels, EveryScreenKeepsTheWidestNameInsideItsLabel) {
    struct Screen {
        std::string name;
        std::function<Node()> view;
        /// The names of the labels that show a player's name.
        std::vector<std::string> labels;
    };
    const std::vector<Screen> screens = {
        {"profile", [] { return Node(Compose<LayerPlayerInfo>()); }, {"playerNameText"}},
        {"room's seats", [] { return Node(Compose<LayerPrivateMatch>()); }, {"playerName"}},
        {"matching seats", [] { return Node(Compose<WaitingController>()); }, {"playerName"}},
        {"versus card", [] { return Node(Compose<UIStartAnimationEvents>()); }, {"names0", "names1"}},
        {"score bar", [] { return Node(PlayerPanel::For(1)); }, {"playerName"}},
        {"result", [] { return Node(Compose<VersusResult>()); }, {"name"}},
        {"rankings", [] { return Node(Compose<RankingNode>()); }, {"playerName"}},
        {"friends", [] { return Node(Compose<FriendNode>()); }, {"playerNameText", "socialNameText"}},
    };
    for (const Screen& screen : screens) {
        Object& root = Instantiate(screen.view());
        std::vector<Label*> labels;
        for (Label* label : root.GetAllInChildren<Label>()) {
            if (std::ranges::find(screen.labels, label->GetObject().name) == screen.labels.end()) continue;
            labels.push_back(label);
        }
        ASSERT_GE(labels.size(), screen.labels.size()) << screen.name;
        for (const std::string& name : WIDEST_NAMES) {
            for (Label* label : labels) label->text = Literal(name);
            Frames(2);
            // A seat that waits for a player hides its name.
            for (Label* label : labels) {
                for (Object* shown = &label->GetObject(); shown; shown = shown->Parent()) shown->SetActive(true);
            }
            Draw();
            for (const Label* label : labels) ExpectWithinItsBox(*label, screen.name + " " + name);
        }
        root.DestroyNow();
    }
}

TEST_F(NameLabels, TheRenameFieldDrawsNothingOfWhatItHoldsOutsideItself) {
    LayerNameChange& layer = Instantiate(Compose<LayerNameChange>());
    InputField& field = *layer.playerNameInputField;
    // Until the dialog has come to rest.
    Frames(2 * FRAMES_PER_SECOND);
    // In a shot at the canvas's own size, where a canvas unit is a pixel.
    const auto shot = [&](const std::string& text) {
        field.SetText(text);
        Frames(2);
        return Painter::Capture(1920, 1080);
    };
    const Bitmap empty = shot("");
    const Rect inside = field.GetObject().CanvasBounds();
    for (const std::string& name : WIDEST_NAMES) {
        const Bitmap typed = shot(name);
        // A name stored before its characters were bound is shown by the labels, but the field takes none of it.
        if (DrawnCharacters::Shipped().DrawsTooWide(name)) {
            EXPECT_EQ(field.Text(), "") << name;
            continue;
        }
        int left = typed.Width(), right = 0;
        for (int y = 0; y < typed.Height(); ++y) {
            for (int x = 0; x < typed.Width(); ++x) {
                if (typed.At(x, y) == empty.At(x, y)) continue;
                left = std::min(left, x);
                right = std::max(right, x + 1);
            }
        }
        ASSERT_LT(left, right) << name;
        EXPECT_GE(static_cast<float>(left) - 960, inside.x) << name;
        EXPECT_LE(static_cast<float>(right) - 960, inside.x + inside.width) << name;
    }
}

class TheLobby : public testing::Test, protected LiveGame {};

TEST_F(TheLobby, KeepsTheWidestNameInsideItsHeader) {
    GameMenuUIManager& menu = *GameMenuUIManager::Instance();
    for (const std::string& name : WIDEST_NAMES) {
        User::Current()->name = name;
        menu.RefreshPlayerStatus();
        robot.Frames(2);
        Draw();
        ExpectWithinItsBox(*menu.playername, name);
    }
}

}  // namespace
}  // namespace glintrove
