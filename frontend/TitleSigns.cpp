/*
 * Builds both signs alike, top-centred 20 px down at scale 2.7, and draws the one the look picks
 * at each call.
 */
#include "TitleSigns.h"

#include "MenuLayout.h"
#include "storage/settings.h"

namespace {

UISprite title_sign(const char* file) {
    return UISprite(file, Vector2{W / 2, 20}, 2.7f, 2.7f, UIObject::TOP_CENTER, false, 0.8f);
}

}  // namespace

TitleSigns::TitleSigns()
    : sign(title_sign("Assets/Sprites/Titlescreen/06_Sign.png")),
      retroSign(title_sign("Assets/Sprites/Titlescreen/Old_03_Sign.png")) {}

void TitleSigns::Draw() { (old_fashioned() ? retroSign : sign).Draw(WHITE); }
