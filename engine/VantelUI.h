// The resolution-independent UI layer.
#ifndef KALVORA_ENGINE_VANTELUI_H
#define KALVORA_ENGINE_VANTELUI_H

#include "UIObject.h"
#include "UISprite.h"
#include "UISystem.h"
#include "UIText.h"
#include "raylibx.h"

#endif  // KALVORA_ENGINE_VANTELUI_H
