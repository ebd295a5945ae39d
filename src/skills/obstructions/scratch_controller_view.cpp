/*
 * Builds the two looks of the paint: the animated spray, and the blot that takes its place and
 * carries the rubbing component and a pulsing hint.
 */
#include "engine/animation/skeleton_graphic.h"
#include "skills/obstructions/rubbable_picture.h"
#include "skills/obstructions/scratch_controller.h"
#include "ui/kit/kit.h"

namespace glintrove {

NodeOf<SkeletonGraphic> ScratchController::SprayView() {
    using enum BoneProperty;
    // Serves as centre and pivot, so the can grows and swings about its own middle and not about
    // the blot's.
    constexpr Vec2 CAN{210, -110};
    // "Big" takes the blot up at the scale of 0.45 where "Spray" leaves it, so there is no jump
    // between them. It ends at scale 1, the size at which the still blot replaces it.
    return Make<SkeletonGraphic>(
               SkeletonData{
                   .bones = {{.name = "blot", .sprite = Sprite::Named("skills/blot")},
                             {.name = "can", .sprite = Sprite::Named("skills/spray_can"), .centre = CAN, .pivot = CAN}},
                   .animations = {{"Spray",
                                   {{"can", Scale, {{0, 0}, {0.15F, 1, Ease::OutBack}}},
                                    {"can", Rotation, {{0, 0}, {0.1F, -14}, {0.2F, 14}, {0.3F, -10}, {0.4F, 6}}},
                                    {"blot", Scale, {{0.3F, 0}, {0.75F, 0.45F}}}}},
                                  {"Big",
                                   {{"can", X, {{0, 0}, {0.3F, 160}}},
                                    {"can", Alpha, {{0, 1}, {0.3F, 0}}},
                                    {"blot", Scale, {{0, 0.45F}, {0.4F, 1, Ease::OutBack}}}}}}})
        .Named("spray");
}

NodeOf<RubbablePicture> ScratchController::BlotView() {
    // A larger value makes a smaller finger: 160000 pixels at scale 1 give a radius of 32.
    constexpr int RADIUS_DIVISOR = 5000;
    return Picture("skills/blot")
        .Named("blot")
        .Add(Pulsing(Outlined("paint_rub_off", 54).Size(360, 80), 0.06F, 0.6F))
        .With<RubbablePicture>(RADIUS_DIVISOR);
}

}  // namespace glintrove
