/*
 * Drives the real program frame by frame for the front-end tests. SetUp returns every test to one
 * start: an empty working folder with Assets linked in, default settings, no records, the option
 * globals reset, a fixed frame time and a fixed seed. Run hands the queued script to the program,
 * closes it at a chosen frame and then takes the window down. The pixel helpers read the last
 * presented frame, and the free functions build a records file's text and find a picture's main
 * colour.
 */
#include "ProgramTestSupport.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <sstream>
#include <string>
#include <utility>

#include "engine/SeedSource.h"
#include "frontend/Program.h"
#include "frontend/ProgramTesting.h"
#include "platform/testing.h"
#include "storage/DisplayMode.h"
#include "tests/platform/PresentedFrame.h"

namespace tc = testing_control;

namespace {

// One seed for every run, so random draws repeat from test to test.
constexpr std::uint32_t FIXED_SEED = 1;

}  // namespace

void ProgramTest::SetUp() {
    // Tests that loop over cases call SetUp again, so actions queued for the last case are dropped
    // here.
    script.Clear();
    // remove_all takes a symbolic link away, never what it points to.
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        std::filesystem::remove_all(entry.path());
    }
    // A relative link, made in the working folder the program looks for Assets in.
    std::filesystem::create_directory_symlink(std::filesystem::path(KALVORA_SOURCE_DIR) / "Assets", "Assets");
    reset_settings();
    fill_records(0);
    // These option globals live through the whole test process, so each test sets them again.
    RESOLUTION_OPTION = 2;
    OLD_RESOLUTION_OPTION = 2;
    FPS_LIMIT_OPTION = 0;
    DISPLAY_MODE_OPTION = 0;
    // Each frame counts as 1/60 s, so frame 90 after a screen opens is 1.5 s in.
    tc::SetFixedFrameTime(1.0f / 60.0f);
    set_seed_source([] { return FIXED_SEED; });
}

void ProgramTest::TearDown() {
    // An empty function ends the fixed seed once the test is over.
    set_seed_source({});
    fill_records(0);
}

long ProgramTest::SkipIntro() { return script.TapKeys(0, {KEY_SPACE, KEY_SPACE, KEY_SPACE}); }

const FrontEnd& ProgramTest::Front() {
    const FrontEnd* front = RunningFrontEnd();
    // Only valid from a scripted action while RunProgram runs.
    if (front == nullptr) throw std::logic_error("the program is not running");
    return *front;
}

int ProgramTest::Run(long closeAt) {
    script.SetLimit(closeAt, FrameScript::AtLimit::CLOSE);
    // The program opens its window afresh, so the script's frames are the
    // program's own.
    script.Restart();
    const int status = RunProgram();
    // Hook and window are cleared so the next Run opens its window from nothing.
    tc::SetFrameHook({});
    tc::ShutdownWindow();
    return status;
}

int ProgramTest::PixelsOf(Color colour, Rectangle area) { return presented_frame::count_color(area, colour); }

// Order-sensitive hash of the area: print = print·31 + r + 7g + 13b for each pixel. A pixel
// (1,0,0) and then (0,1,0) give 1·31 + 7 = 38. Large areas wrap modulo 2^64.
std::uint64_t ProgramTest::FramePrint(Rectangle area) {
    std::uint64_t print = 0;
    presented_frame::for_each_pixel(area, [&print](Color p) { print = print * 31 + p.r + 7 * p.g + 13 * p.b; });
    return print;
}

std::vector<Color> ProgramTest::Pixels(Rectangle area) {
    std::vector<Color> pixels;
    presented_frame::for_each_pixel(area, [&pixels](Color p) { pixels.push_back(p); });
    return pixels;
}

const std::vector<WindowSize> LAYOUT_SIZES = {{900, 600}, {640, 480},   {800, 600},
                                              {1024, 768}, {1280, 1024}, {1920, 1080}};

std::string records_text(const std::vector<LevelRecords>& levels) {
    std::ostringstream text;
    // Always four mountain sections; levels past the list are written from a default LevelRecords.
    for (int level = 0; level < 4; ++level) {
        const LevelRecords r = level < static_cast<int>(levels.size()) ? levels[level] : LevelRecords{};
        text << "[Mountain " << level + 1 << "]\n"
             << "P1_TOTAL_PTS=" << r.p1Points << "\nP1_TOTAL_SEC=" << r.p1Seconds << "\nP1_HAS_PASSED=" << r.p1Passed
             << "\nP2_TOTAL_PTS=" << r.p2Points << "\nP2_TOTAL_SEC=" << r.p2Seconds << "\nP2_HAS_PASSED=" << r.p2Passed
             << "\n";
    }
    return text.str();
}

// The colour most of a picture's opaque pixels have.
Color commonest_colour(const char* file) {
    Image image = LoadImage(file);
    // Packing below reads four bytes a pixel, so other formats are refused.
    if (image.format != PIXELFORMAT_UNCOMPRESSED_R8G8B8A8) throw std::runtime_error(std::string("not RGBA: ") + file);
    std::map<std::uint32_t, int> counts;
    const auto* pixels = static_cast<const unsigned char*>(image.data);
    for (int i = 0; i < image.width * image.height; ++i) {
        const unsigned char* p = pixels + 4 * i;
        // Only fully opaque pixels count, packed as r<<16 | g<<8 | b.
        if (p[3] == 255) ++counts[p[0] << 16 | p[1] << 8 | p[2]];
    }
    UnloadImage(image);
    // On a tie max_element keeps the first, which is the smallest packed value in the map.
    const auto commonest = std::max_element(counts.begin(), counts.end(),
                                            [](const auto& a, const auto& b) { return a.second < b.second; });
    const std::uint32_t rgb = commonest->first;
    return Color{static_cast<unsigned char>(rgb >> 16), static_cast<unsigned char>(rgb >> 8),
                 static_cast<unsigned char>(rgb), 255};
}
