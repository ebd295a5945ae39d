#pragma once

#include "engine/scene/node.h"

namespace glintrove {

class Image;
class ParticleSystem;

/// The ring around a found piece. Unseen until then.
class CorrectMark final : public Component {
public:
    static Node View(CorrectMark& mark);

    /// Pops up in the colour of the finder's screen slot, which its tag then names.
    void Show(int finderSlot);

private:
    Ref<Object> body;
    Ref<Image> ring;
    Ref<ParticleSystem> sparkles;
};

}  // namespace glintrove
