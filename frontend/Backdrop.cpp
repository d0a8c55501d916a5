#include "Backdrop.h"

#include "MenuLayout.h"
#include "storage/settings.h"

namespace {

constexpr float MOUNTAIN_SPEED = 5;
constexpr float MIDDLE_PINES_SPEED = 7;
constexpr float FRONT_PINES_SPEED = 15;

UISprite whole_window(const char* file) {
    return UISprite(file, Vector2{0, 0}, Vector2{W, H}, UIObject::TOP_LEFT, false, 1.0f);
}

// A band of pines along the bottom edge. Built as wide as the window, it
// would count as filling the window and be stretched over all of it (and
// pushed above it) at any other size; as a band it keeps its height and,
// growing with the larger window ratio, always spans the whole width.
UISprite pines(const char* file, float height) {
    UISprite band(file, Vector2{W / 2, H + 10}, Vector2{W, height}, UIObject::BOTTOM_CENTER, false, 1.0f);
    band.fillsScreen = false;
    return band;
}

}  // namespace

Backdrop::Backdrop(int titleBackground)
    : title_background(titleBackground),
      titleBackgrounds{whole_window("Assets/Sprites/bg00.png"), whole_window("Assets/Sprites/bg01.png")},
      retroBackground(whole_window("Assets/Sprites/Titlescreen/Old_background.png")),
      mountain("Assets/Sprites/Titlescreen/03_Mountain.png", Vector2{W / 2, H + 10}, 3.6f, 3.6f,
               UIObject::BOTTOM_CENTER, false, 1.0f),
      frontPines(pines("Assets/Sprites/Titlescreen/01_Fore_Pines.png", 150)),
      middlePines(pines("Assets/Sprites/Titlescreen/02_Mid_Pines.png", 200)) {}

void Backdrop::Draw() {
    if (old_fashioned()) {
        retroBackground.Draw(WHITE);
        return;
    }
    titleBackgrounds[title_background].Draw(WHITE);
    mountain.Draw(WHITE);
    middlePines.Draw(WHITE);
    frontPines.Draw(WHITE);
    scroll(GetFrameTime());
}

// The mountain re-enters from beyond the right edge once it has left on the
// left; the pines' textures repeat, so they scroll without end.
void Backdrop::scroll(float seconds) {
    if (mountain.dest.x + mountain.dest.width >= 0) {
        mountain.Move(Vector2{-MOUNTAIN_SPEED * seconds, 0});
    } else {
        // Moved rather than put in place, so its anchor follows for the next rescale.
        mountain.Move(Vector2{screen_width() + 100 - mountain.dest.x, 0});
    }
    middlePines.source.x += MIDDLE_PINES_SPEED * seconds;
    frontPines.source.x += FRONT_PINES_SPEED * seconds;
}
