/*
 * Spawns a pooled ripple at the pointer when a touch begins and returns it to the pool a second
 * later. View registers the template that Update spawns.
 */
#include "ui/widgets/ui_tap_fx.h"

#include "core/pool_helper.h"
#include "engine/input/input.h"
#include "engine/widgets/image.h"

namespace glintrove {
namespace {

// Must outlast RIPPLE_SECONDS, or the effect would be taken away before it has faded out.
constexpr float EFFECT_SECONDS = 1;
constexpr float RIPPLE_SECONDS = 0.4F;

class TapRipple : public Component {
public:
    Ref<Image> ring;

    static Node View(TapRipple& ripple) {
        return Make<Image>().Set(&Image::sprite, Sprite::Named("fx/ring")).Size(110).Bind(ripple.ring);
    }

    void OnSpawned() override {
        // A reused ripple still has the end state of its last play, full size and transparent, so
        // scale and alpha are each reset before their tween starts.
        GetObject().localScale = Vec3(0.2F);
        GetObject().ScaleTo(1, RIPPLE_SECONDS);
        ring->color.a = 1;
        ring->FadeTo(0, RIPPLE_SECONDS).Eased(Ease::InQuad);
    }
};

}  // namespace

Node UITapFx::View(UITapFx& fx) {
    fx.tapFx = TemplateOf<TapRipple>();
    return Group();
}

void UITapFx::Update() {
    const Input& input = Shared<Input>();
    if (input.Touch() != TouchPhase::Began) return;
    Object* effect = PoolHelper::QuickSpawn(PoolType::UI, tapFx, CanvasToWorld(input.Pointer()), Vec3(), &GetObject());
    PoolHelper::QuickDespawn(PoolType::UI, effect, EFFECT_SECONDS);
}

}  // namespace glintrove
