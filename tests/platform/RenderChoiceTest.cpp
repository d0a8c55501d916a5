// Which renderer draws: the GPU's where there is one; our software canvas
// headless, when asked, or where the GL rasterizes on the CPU. And the
// accelerated renderer, where this machine has one (named, so a software GL
// counts), drawing, presenting and reading back frames.
#include <gtest/gtest.h>

#include <stb_image.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "PlatformTestSupport.h"
#include "platform/render_choice.h"

namespace {

using platform_test::CapturedStdout;
using platform_test::PixelAt;
using plat::RendererKind;

// Renderer strings as a GPU driver would report them; the table below pairs each with a vendor
// string and whether it must count as hardware.
const char* const INTEL = "Mesa Intel(R) UHD Graphics 620 (KBL GT2)";
const char* const NVIDIA = "NVIDIA GeForce GTX 1060/PCIe/SSE2";
const char* const AMD = "AMD Radeon RX 580 Series";

// Each GL pair is checked two ways: IsSoftwareRasterizer must return the opposite of its hardware
// flag, and ChooseRenderer must pick, for every hint, the kind the hint table gives for hardware
// or for software GL.
TEST(RendererChoiceTest, HardwareGlKeepsTheGpuSoftwareGlDrawsOnOurCanvasUnlessThePlayerNamedOne) {
    const struct {
        const char* glRenderer;
        const char* glVendor;
        bool hardware;
    } gls[] = {
        {INTEL, "Intel", true},
        {NVIDIA, "NVIDIA Corporation", true},
        {AMD, "ATI Technologies Inc.", true},
        {"AMD Radeon Graphics (renoir, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", "AMD", true},
        {"llvmpipe (LLVM 15.0.6, 256 bits)", "Mesa", false},
        {"softpipe", "Mesa/X.org", false},
        {"Software Rasterizer", "Mesa Project", false},
        {"SwiftShader Device (Subzero)", "Google Inc.", false},
        {"Google SwiftShader", "Google Inc.", false},
        {"GDI Generic", "Microsoft Corporation", false},
        {"Microsoft Basic Render Driver", "Microsoft Corporation", false},
        {"Apple Software Renderer", "Apple Computer, Inc.", false},
        {"Mesa DRI swrast", "Mesa Project", false},
    };
    // A null hint and an empty one behave alike. A named GL driver keeps the accelerated renderer
    // even over a software GL. The software hint gives software in both columns and is matched
    // without regard to case, as "software" and "Software" show.
    const struct {
        const char* hint;  // SDL_RENDER_DRIVER
        RendererKind onHardware;
        RendererKind onSoftware;
    } hints[] = {
        {nullptr, RendererKind::ACCELERATED, RendererKind::SOFTWARE},
        {"", RendererKind::ACCELERATED, RendererKind::SOFTWARE},
        {"opengl", RendererKind::ACCELERATED, RendererKind::ACCELERATED},  // the player's choice holds
        {"opengles2", RendererKind::ACCELERATED, RendererKind::ACCELERATED},
        {"software", RendererKind::SOFTWARE, RendererKind::SOFTWARE},
        {"Software", RendererKind::SOFTWARE, RendererKind::SOFTWARE},
    };
    for (const auto& gl : gls) {
        EXPECT_EQ(plat::IsSoftwareRasterizer(gl.glRenderer, gl.glVendor), !gl.hardware) << gl.glRenderer;
        for (const auto& h : hints) {
            plat::RenderFacts facts;
            facts.videoDriver = "x11";
            facts.renderDriverHint = h.hint;
            facts.acceleratedDrivers = true;
            // Setting madeRenderer to opengl marks a renderer that already exists, so the choice
            // is judged by the GL renderer and vendor strings rather than made beforehand.
            facts.madeRenderer = "opengl";
            facts.glRenderer = gl.glRenderer;
            facts.glVendor = gl.glVendor;
            const plat::RenderChoice choice = plat::ChooseRenderer(facts);
            EXPECT_EQ(choice.kind, gl.hardware ? h.onHardware : h.onSoftware)
                << gl.glRenderer << " / " << (h.hint != nullptr ? h.hint : "(unset)");
            // The reason text must quote the GL renderer string, so a log line shows which string
            // was judged.
            EXPECT_NE(choice.why.find(gl.glRenderer), std::string::npos) << choice.why;
        }
    }
}

// madeRenderer and the GL strings stay unset here, so only the video driver, the hint and whether
// accelerated drivers exist decide. The offscreen and dummy drivers fall to software unless a GL
// driver is named. A software hint, or no accelerated driver, gives software on any video driver.
TEST(RendererChoiceTest, BeforeARendererIsMadeSoftwareHeadlessWhenAskedOrWithoutAnAcceleratedDriver) {
    const struct {
        const char *video;
        const char *hint;
        bool accelerated;
        RendererKind expected;
    } cases[] = {
        {"x11", nullptr, true, RendererKind::ACCELERATED},  // made, then judged by its GL
        {"wayland", "", true, RendererKind::ACCELERATED},
        {"x11", "software", true, RendererKind::SOFTWARE},
        {"kmsdrm", "SOFTWARE", true, RendererKind::SOFTWARE},
        {"wayland", nullptr, false, RendererKind::SOFTWARE},
        {"offscreen", nullptr, true, RendererKind::SOFTWARE},
        {"dummy", "", true, RendererKind::SOFTWARE},
        {"offscreen", "opengl", true, RendererKind::ACCELERATED},  // named, so tried
    };
    for (const auto &c : cases) {
        plat::RenderFacts facts;
        facts.videoDriver = c.video;
        facts.renderDriverHint = c.hint;
        facts.acceleratedDrivers = c.accelerated;
        EXPECT_EQ(plat::ChooseRenderer(facts).kind, c.expected)
            << c.video << " / " << (c.hint != nullptr ? c.hint : "(unset)") << " / " << c.accelerated;
    }
}

TEST(RendererChoiceTest,
     ARendererThatIsNotGlIsKeptAndOnlyDriversWithTheirOwnFramebufferShowTheCanvasStraight) {
    plat::RenderFacts facts;
    facts.videoDriver = "windows";
    facts.acceleratedDrivers = true;
    // A renderer that is not GL has no GL strings to judge, so nothing marks it as software and
    // the choice stays accelerated.
    facts.madeRenderer = "direct3d11";  // no GL strings to judge it by
    EXPECT_EQ(plat::ChooseRenderer(facts).kind, RendererKind::ACCELERATED);

    // The "x11" and "X11" entries show that video driver names match without regard to case; a
    // null name counts as having no framebuffer of its own.
    for (const char* video : {"x11", "X11", "windows", "offscreen", "dummy"}) {
        EXPECT_TRUE(plat::HasOwnWindowFramebuffer(video)) << video;
    }
    // These show a window's surface only through a renderer.
    for (const char* video : {"wayland", "kmsdrm", "cocoa", static_cast<const char*>(nullptr)}) {
        EXPECT_FALSE(plat::HasOwnWindowFramebuffer(video)) << (video != nullptr ? video : "(none)");
    }
}

// Opens the window with SDL_RENDER_DRIVER as given (null: unset) and keeps
// what InitWindow logged.
class RendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The old value is copied into previous_ because the pointer getenv returns may not
        // survive a later setenv.
        const char *previous = std::getenv("SDL_RENDER_DRIVER");
        hadHint_ = previous != nullptr;
        if (hadHint_) previous_ = previous;
    }
    void TearDown() override {
        // The window is shut before the variable is restored, so a test that skips part way still
        // leaves no window open for the next test.
        testing_control::ShutdownWindow();
        if (hadHint_) {
            setenv("SDL_RENDER_DRIVER", previous_.c_str(), 1);
        } else {
            unsetenv("SDL_RENDER_DRIVER");
        }
    }
    // The hint must be in the environment before InitWindow, since the renderer is chosen while
    // the window opens; the captured stdout is what DrawsWith searches.
    std::string Open(const char *hint, int width = 40, int height = 30) {
        if (hint != nullptr) {
            setenv("SDL_RENDER_DRIVER", hint, 1);
        } else {
            unsetenv("SDL_RENDER_DRIVER");
        }
        const std::string log = CapturedStdout([&] { InitWindow(width, height, "renderer"); });
        testing_control::SetFixedFrameTime(platform_test::FRAME_SECONDS);
        return log;
    }
    static bool DrawsWith(const std::string &log, const std::string &renderer) {
        // Matching the whole log line, trailing newline included, keeps a name that is only a
        // prefix of the logged renderer from matching.
        return log.find("INFO:     > Renderer:     " + renderer + "\n") != std::string::npos;
    }

    bool hadHint_ = false;
    std::string previous_;
};

TEST_F(RendererTest, HeadlessWindowsDrawInSoftwareWithOrWithoutTheHint) {
    // Both passes run headless, so the log must name the software renderer with the hint and
    // without it; each window is shut before the next Open.
    for (const char *hint : {"software", static_cast<const char *>(nullptr)}) {
        EXPECT_TRUE(DrawsWith(Open(hint), "software")) << (hint != nullptr ? hint : "(unset)");
        testing_control::ShutdownWindow();
    }
}

TEST_F(RendererTest, AnAcceleratedRendererDrawsPresentsResizesAndReadsBack) {
    platform_test::TempDir dir;
    const std::filesystem::path previous = std::filesystem::current_path();
    // Both the F12 screenshot and the GIF are written to the current directory, so they land in
    // the temporary one; the old directory is put back before the skip and at the end.
    std::filesystem::current_path(dir.path());  // where F12 saves
    const std::string log = Open("opengl");
    // Without a usable accelerated renderer, InitWindow falls back to software and must log the
    // warning; the rest of the test then skips.
    if (DrawsWith(log, "software")) {
        EXPECT_NE(log.find("WARNING: RENDER: No accelerated renderer"), std::string::npos);
        std::filesystem::current_path(previous);
        GTEST_SKIP() << "no accelerated renderer on this machine";
    }
    std::vector<unsigned char> texels;
    // Four opaque green texels make a 2 x 2 texture, drawn scaled to 8 x 8 at (20, 10).
    for (int i = 0; i < 4; ++i) texels.insert(texels.end(), {0, 200, 0, 255});
    platform_test::WritePng(dir.File("green.png"), 2, 2, 4, texels);
    const Texture2D green = LoadTexture(dir.File("green.png").c_str());
    const auto frame = [&] {
        BeginDrawing();
        ClearBackground(BLUE);
        DrawRectangleV({4, 4}, {6, 6}, RED);
        DrawTexturePro(green, {0, 0, 2, 2}, {20, 10, 8, 8}, {0, 0}, 0, WHITE);
        EndDrawing();
    };
    // Drawing at two window sizes checks that the read back follows a resize. Probe (6, 6) lies in
    // the red square over 4..9, (23, 13) in the green square over 20..27 by 10..17, and (30, 25)
    // outside both shapes at either size.
    for (const Vector2 size : {Vector2{40, 30}, Vector2{64, 48}}) {
        SetWindowSize(static_cast<int>(size.x), static_cast<int>(size.y));
        frame();
        Image shown = testing_control::GetLastFrame();
        ASSERT_EQ(shown.width, static_cast<int>(size.x));
        ASSERT_EQ(shown.height, static_cast<int>(size.y));
        const struct {
            int x, y;
            Color expected;
        } probes[] = {{1, 1, BLUE}, {6, 6, RED}, {23, 13, Color{0, 200, 0, 255}}, {30, 25, BLUE}};
        for (const auto &p : probes) {
            const Color got = PixelAt(shown, p.x, p.y);
            EXPECT_TRUE(got.r == p.expected.r && got.g == p.expected.g && got.b == p.expected.b && got.a == 255)
                << p.x << "," << p.y << " at " << size.x << " wide";
        }
        UnloadImage(shown);
    }
    // F12 reads the frame back from the GPU too.
    testing_control::SetKey(KEY_F12, true);
    // One frame with F12 held saves screenshot000.png; its pixel (6, 6) must carry the red
    // square's red channel at the 64 wide size.
    frame();
    testing_control::SetKey(KEY_F12, false);
    int width = 0;
    int height = 0;
    int channels = 0;
    unsigned char *saved = stbi_load("screenshot000.png", &width, &height, &channels, 4);
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(width, 64);
    const Color red = RED;
    EXPECT_EQ(saved[(6 * width + 6) * 4], red.r);
    stbi_image_free(saved);

    // So does the GIF recorder (Control+F12), every tenth frame.
    testing_control::SetKey(KEY_LEFT_CONTROL, true);
    // Two taps of Control+F12, each followed by twelve frames; the check below uses thresholds
    // rather than exact values because a GIF stores colours through a palette.
    for (int tap = 0; tap < 2; ++tap) {
        testing_control::SetKey(KEY_F12, true);
        frame();
        testing_control::SetKey(KEY_F12, false);
        for (int i = 0; i < 12; ++i) frame();
    }
    testing_control::SetKey(KEY_LEFT_CONTROL, false);
    unsigned char *recorded = stbi_load("screenrec002.gif", &width, &height, &channels, 4);
    ASSERT_NE(recorded, nullptr) << stbi_failure_reason();
    EXPECT_EQ(width, 64);
    const unsigned char *square = &recorded[(6 * width + 6) * 4];
    const unsigned char *background = &recorded[(1 * width + 1) * 4];
    EXPECT_TRUE(square[0] > 200 && square[2] < 100) << "red square";
    EXPECT_TRUE(background[2] > 200 && background[0] < 100) << "blue background";
    stbi_image_free(recorded);
    UnloadTexture(green);
    std::filesystem::current_path(previous);
}

}  // namespace
