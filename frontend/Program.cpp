#include "Program.h"

#include <random>

#include "BehaviorUtils.h"
#include "FrameBound.h"
#include "FrontEnd.h"
#include "QTX.h"
#include "UISystem.h"
#include "frame_clock.h"
#include "settings.h"

namespace {

const FrontEnd* running = nullptr;

// Sets `running` for the front end's lifetime.
class Running {
public:
    explicit Running(const FrontEnd& front) { running = &front; }
    ~Running() { running = nullptr; }
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;
};

void tear_down(TitleMusic& music) {
    save_config();
    music.Unload();
    UnloadFont(QTX);
    UISystem::RemoveAll();
}

}  // namespace

const FrontEnd* RunningFrontEnd() { return running; }

int RunProgram() {
    // No frame, however long it really took, simulates more than this.
    SetMaxFrameTime(kMaxFrameSeconds);
    // Picks one of the two title backgrounds; seeded like the actors' draws,
    // so a test can choose it.
    std::mt19937 roll(next_seed());
    std::uniform_int_distribution<int> titleBackground(0, 1);

    init_config();
    UISystem::init_UI_system(900, 600);
    TitleMusic music;
    QTX = LoadFont("Assets/Fonts/Pixel_QTX.otf");

    FrontEnd front(music, titleBackground(roll));
    const Running watched(front);
    front.LayOut();
    while (!WindowShouldClose()) {
        if (!front.Frame()) break;
    }
    tear_down(music);
    return 0;
}
