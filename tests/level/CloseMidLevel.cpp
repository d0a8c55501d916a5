// A child program for the tests: plays the first mountain as the game does,
// lets player 1 catch the goal bird, and closes the window during the
// victory freeze. A level must end the process with status 0 there; if
// Game comes back instead, the program says so with status 3.
#include "actors/Player.h"
#include "engine/VantelUI.h"
#include "level/Game.h"
#include "level/QTX.h"
#include "platform/testing.h"
#include "storage/settings.h"

namespace {

constexpr long CATCH_FRAME = 20;
constexpr long CLOSE_FRAME = 30;

void script(long frame) {
    if (frame == CATCH_FRAME) {
        for (auto& entry : GameSystem::GameObjects["Player"]) {
            entry.second->getComponent<Script, Player>().goalReached = true;
        }
    }
    if (frame == CLOSE_FRAME) testing_control::RequestClose();
}

}  // namespace

int main() {
    default_config();
    InitWindow(900, 600, "close mid-level");
    UISystem::init_UI_system(900, 600);
    QTX = LoadFont("Assets/Fonts/Pixel_QTX.otf");
    testing_control::SetFixedFrameTime(1.0f / 64);
    testing_control::SetFrameHook(script);
    Game(1, 0, 0);
    return 3;
}
