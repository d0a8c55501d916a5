// The resolution-independent UI layer.
#ifndef KALVORA_ENGINE_VANTELUI_H
#define KALVORA_ENGINE_VANTELUI_H

#include "raylibx.h"
#include "UIObject.h"
#include "UISprite.h"
#include "UISystem.h"
#include "UIText.h"

#endif  // KALVORA_ENGINE_VANTELUI_H
