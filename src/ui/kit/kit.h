#pragma once

// All that a view is composed from.

#include "engine/scene/template.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/mask.h"
#include "ui/kit/controls.h"
#include "ui/kit/layout.h"
#include "ui/kit/motion.h"
#include "ui/kit/pictures.h"
#include "ui/kit/screens.h"
#include "ui/kit/text.h"
