// The renderer on a real X server without a GPU (Xvfb, whose GL rasterizes
// on the CPU), as on a machine without graphics hardware or a remote
// desktop: by default the frames are drawn on our software canvas and put
// into the window by X itself, with no GL behind them; the renderers a
// player names through SDL's hints are kept. Skipped where Xvfb is missing.
#include <gtest/gtest.h>

#include <SDL.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "PlatformTestSupport.h"
#include "platform/core.h"

extern char** environ;

namespace {

using platform_test::CapturedStdout;

// An Xvfb of its own, on the first free display number. It does not reset
// when its last client leaves, so the windows a test opens one after another
// all find it; and it ends with the test's process, however that ends, so
// that it never holds the test's output open.
class XServer {
public:
    XServer() {
        int channel[2];
        if (pipe(channel) != 0) return;
        const pid_t parent = getpid();
        pid_ = fork();
        if (pid_ == 0) {
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            if (getppid() != parent) _exit(1);
            close(channel[0]);
            const int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, STDOUT_FILENO);
            dup2(quiet, STDERR_FILENO);
            const std::string fd = std::to_string(channel[1]);
            const char* argv[] = {"Xvfb", "-displayfd", fd.c_str(),  "-noreset", "-screen",
                                  "0",    "320x240x24", "-nolisten", "tcp",      nullptr};
            execvp("Xvfb", const_cast<char**>(argv));
            _exit(127);
        }
        close(channel[1]);
        if (pid_ > 0) display_ = readDisplay(channel[0]);
        close(channel[0]);
    }
    ~XServer() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;
    // ":N", or empty when no server started.
    const std::string& Display() const { return display_; }

private:
    static std::string readDisplay(int fd) {
        std::string number;
        pollfd ready{fd, POLLIN, 0};
        char c = 0;
        while (poll(&ready, 1, 10000) == 1 && read(fd, &c, 1) == 1 && c != '\n') number += c;
        return number.empty() ? "" : ":" + number;
    }
    pid_t pid_ = 0;
    std::string display_;
};

// Sets an environment variable (null: unsets it) and restores it.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        Set(value);
    }
    ~ScopedEnv() { Set(old_ ? old_->c_str() : nullptr); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;
    void Set(const char* value) {
        if (value != nullptr) {
            setenv(name_, value, 1);
        } else {
            unsetenv(name_);
        }
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

class XServerRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (server_.Display().empty()) GTEST_SKIP() << "no Xvfb to run an X server with";
        display_.Set(server_.Display().c_str());
    }
    void TearDown() override { testing_control::ShutdownWindow(); }

    // Opens a window with the player's hints as given (null: unset) and
    // keeps what it logged.
    std::string Open(const char* renderDriver, const char* framebufferAcceleration = nullptr) {
        renderDriver_.Set(renderDriver);
        framebuffer_.Set(framebufferAcceleration);
        const std::string log = CapturedStdout([] { InitWindow(64, 48, "x server"); });
        testing_control::SetFixedFrameTime(platform_test::FRAME_SECONDS);
        return log;
    }

    // A frame of a clear, a filled rectangle and a texture scaled with a
    // see-through texel, read back.
    Image Frame() const {
        const std::vector<unsigned char> texels = {0,   200, 0,   255, 255, 255, 0, 128,
                                                   200, 0,   200, 255, 0,   0,   0, 0};
        platform_test::WritePng(folder_.File("picture.png"), 2, 2, 4, texels);
        const Texture2D texture = LoadTexture(folder_.File("picture.png").c_str());
        Image shown = platform_test::DrawnFrame(
            [&] {
                DrawRectangleV({4, 4}, {10, 6}, RED);
                DrawTexturePro(texture, {0, 0, 2, 2}, {20, 10, 24, 24}, {0, 0}, 0, WHITE);
            },
            BLUE);
        UnloadTexture(texture);
        return shown;
    }

    static bool Logged(const std::string& log, const std::string& line) {
        return log.find(line) != std::string::npos;
    }
    // Whether SDL shows the window's surface through a renderer of its own
    // (a GL texture), rather than X putting our frame into the window.
    static bool SurfaceShownThroughARenderer() { return SDL_GetRenderer(plat::Window()) != nullptr; }

    XServer server_;
    platform_test::TempDir folder_;
    ScopedEnv video_{"SDL_VIDEODRIVER", "x11"};
    ScopedEnv display_{"DISPLAY", nullptr};
    ScopedEnv renderDriver_{"SDL_RENDER_DRIVER", nullptr};
    ScopedEnv framebuffer_{"SDL_FRAMEBUFFER_ACCELERATION", nullptr};
};

TEST_F(XServerRendererTest, ByDefaultASoftwareGlGivesWayToOurCanvasShownWithoutGl) {
    const std::string log = Open(nullptr);
    EXPECT_TRUE(Logged(log, "INFO: RENDER: Drawing in software: opengl on ")) << log;
    EXPECT_TRUE(Logged(log, ", which rasterizes on the CPU\n")) << log;
    EXPECT_TRUE(Logged(log, "INFO:     > Renderer:     software\n")) << log;
    Image byDefault = Frame();
    EXPECT_FALSE(SurfaceShownThroughARenderer());
    EXPECT_EQ(SDL_GL_GetCurrentContext(), nullptr) << "the GL tried is let go";
    testing_control::ShutdownWindow();

    // The same pictures as the software renderer the player asks for.
    EXPECT_TRUE(
        Logged(Open("software"), "INFO: RENDER: Drawing in software: SDL_RENDER_DRIVER is software\n"));
    Image asked = Frame();
    EXPECT_FALSE(SurfaceShownThroughARenderer());
    ASSERT_EQ(byDefault.width, asked.width);
    ASSERT_EQ(byDefault.height, asked.height);
    EXPECT_EQ(std::memcmp(byDefault.data, asked.data, static_cast<size_t>(asked.width) * asked.height * 4),
              0);
    const Color texel = platform_test::PixelAt(asked, 21, 11);
    EXPECT_TRUE(texel.r == 0 && texel.g == 200 && texel.b == 0) << "the texture is drawn";
    UnloadImage(byDefault);
    UnloadImage(asked);
}

TEST_F(XServerRendererTest, AGlRendererThePlayerNamesIsKeptEvenWhereItRasterizesOnTheCpu) {
    const std::string log = Open("opengl");
    EXPECT_TRUE(Logged(log, "INFO: RENDER: Drawing on the GPU: SDL_RENDER_DRIVER is opengl, opengl on "))
        << log;
    EXPECT_TRUE(Logged(log, "INFO:     > Renderer:     opengl\n")) << log;
    Image shown = Frame();
    const struct {
        int x, y;
        Color expected;
    } probes[] = {{1, 1, BLUE}, {6, 6, RED}, {21, 11, Color{0, 200, 0, 255}}, {60, 40, BLUE}};
    for (const auto& p : probes) {
        const Color got = platform_test::PixelAt(shown, p.x, p.y);
        EXPECT_TRUE(got.r == p.expected.r && got.g == p.expected.g && got.b == p.expected.b)
            << p.x << "," << p.y;
    }
    UnloadImage(shown);
}

TEST_F(XServerRendererTest, AFramebufferAccelerationThePlayerSetsIsKept) {
    Open("software", "1");
    Image shown = Frame();
    EXPECT_TRUE(SurfaceShownThroughARenderer());
    UnloadImage(shown);
}

}  // namespace
