// The game as a child process, where its exit is the point: without its
// assets, without a display, and asked to end by a signal.
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/storage/StorageTestSupport.h"

namespace {

// Names the environment keeps out of the child, and what it adds.
struct Environment {
    std::vector<std::string> dropped;
    std::vector<std::string> added;
};

const Environment HEADLESS = {{"SDL_VIDEODRIVER", "SDL_AUDIODRIVER", "SDL_RENDER_DRIVER"},
                              {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy", "SDL_RENDER_DRIVER=software"}};
const Environment NO_DISPLAY = {{"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"}, {"SDL_AUDIODRIVER=dummy"}};

std::vector<std::string> child_environment(const Environment& environment) {
    std::vector<std::string> entries;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        bool drop = false;
        for (const std::string& name : environment.dropped) {
            drop = drop || text.compare(0, name.size() + 1, name + "=") == 0;
        }
        if (!drop) {
            entries.push_back(text);
        }
    }
    entries.insert(entries.end(), environment.added.begin(), environment.added.end());
    return entries;
}

// The game started in the working directory, its standard output and error
// read through pipes.
class Game {
public:
    explicit Game(const Environment& environment) {
        EXPECT_EQ(pipe(out), 0);
        EXPECT_EQ(pipe(err), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
        std::vector<std::string> entries = child_environment(environment);
        std::vector<char*> envp;
        for (std::string& entry : entries) {
            envp.push_back(entry.data());
        }
        envp.push_back(nullptr);
        char program[] = KALVORA_PROGRAM;
        char* argv[] = {program, nullptr};
        EXPECT_EQ(posix_spawn(&pid, program, &actions, nullptr, argv, envp.data()), 0);
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        close(err[1]);
    }
    ~Game() {
        close(out[0]);
        close(err[0]);
    }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Reads standard output until it holds `text`; false after 60 seconds or
    // at its end.
    bool WaitForOutput(const std::string& text) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (stdout_text.find(text) == std::string::npos) {
            if (std::chrono::steady_clock::now() > end || !ReadSome(out[0], stdout_text, 1000)) {
                return false;
            }
        }
        return true;
    }

    void Signal(int signal) { kill(pid, signal); }

    // Reads both pipes to their ends and waits for the exit status; -1 when
    // the game did not exit by itself within 60 seconds (it is killed then).
    int Finish() {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        const bool ended = Drain(out[0], stdout_text, end) && Drain(err[0], stderr_text, end);
        if (!ended) {
            kill(pid, SIGKILL);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        return ended && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string stdout_text;
    std::string stderr_text;

private:
    // Appends what the pipe holds, waiting up to `timeoutMs` for it; false at
    // the pipe's end. A wait that ends with nothing read gives true.
    static bool ReadSome(int fd, std::string& into, int timeoutMs) {
        pollfd wait{fd, POLLIN, 0};
        if (poll(&wait, 1, timeoutMs) <= 0) {
            return true;
        }
        char chunk[4096];
        const ssize_t got = read(fd, chunk, sizeof(chunk));
        if (got <= 0) {
            return false;
        }
        into.append(chunk, static_cast<std::size_t>(got));
        return true;
    }

    // Reads the pipe to its end; false when `end` came first.
    static bool Drain(int fd, std::string& into, std::chrono::steady_clock::time_point end) {
        while (ReadSome(fd, into, 100)) {
            if (std::chrono::steady_clock::now() > end) {
                return false;
            }
        }
        return true;
    }

    int out[2] = {-1, -1};
    int err[2] = {-1, -1};
    pid_t pid = 0;
};

class ProgramExit : public ::testing::Test {
protected:
    void LinkAssets() {
        std::filesystem::create_directory_symlink(std::filesystem::path(KALVORA_SOURCE_DIR) / "Assets", "Assets");
    }

    TempFolder folder;
};

TEST_F(ProgramExit, WithoutAssetsItSaysWhereItLookedAndOpensNothing) {
    Game game(HEADLESS);
    EXPECT_EQ(game.Finish(), 1);

    const std::string assets = (folder.path() / "Assets").string();
    EXPECT_EQ(game.stderr_text, "No Assets folder at " + assets +
                                    ": start the game from the folder that holds Assets/ (the repository's root)\n");
    EXPECT_EQ(game.stdout_text, "") << "no window, no settings read";
    EXPECT_TRUE(folder_files().empty());
}

// A first run, with neither file there yet: the game leaves the folder as it
// found it.
TEST_F(ProgramExit, WithoutADisplayItSaysSoFailsAndWritesNoFile) {
    LinkAssets();
    Game game(NO_DISPLAY);
    EXPECT_NE(game.Finish(), 0);

    // The display libraries SDL tries may add lines of their own before it.
    const std::size_t line = game.stderr_text.find("No display to open a window on (");
    ASSERT_NE(line, std::string::npos) << game.stderr_text;
    EXPECT_NE(game.stderr_text.find("); SDL_VIDEODRIVER=offscreen draws without one\n", line), std::string::npos);
    EXPECT_EQ(game.stdout_text.find("Device initialized"), std::string::npos);
    EXPECT_EQ(folder_files(), std::vector<std::string>{"Assets"});
}

// The window size the start-up line says it used instead of a stored one
// larger than the monitor, as the settings file writes it.
std::string saved_window(const std::string& printed) {
    const std::string using_ = "; using ";
    const std::size_t from = printed.find(using_, printed.find("is larger than the monitor")) + using_.size();
    const std::string size = printed.substr(from, printed.find(',', from) - from);
    const std::size_t by = size.find(" x ");
    return "ScreenWidth=" + size.substr(0, by) + "\nScreenHeight=" + size.substr(by + 3) + "\n";
}

// The settings of the run (here the sound values that replace what the file
// held, and the window size replaced by one the monitor holds) are saved as
// when the window is closed. The program prints warnings and errors only.
TEST_F(ProgramExit, InterruptOrTerminateEndsTheGameWithItsFinalSave) {
    for (int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(signal);
        std::filesystem::remove_all(folder.path());
        std::filesystem::create_directory(folder.path());
        std::filesystem::current_path(folder.path());
        LinkAssets();
        write_file("settings.ini", "[Graphics]\nScreenWidth=100000\nScreenHeight=8000\n[Audio]\nVolume=-5\n");
        Game game(HEADLESS);
        // Said once the window is open and its display known.
        ASSERT_TRUE(
            game.WaitForOutput("settings.ini: [Graphics] a window of 900 x 8000 is larger than the monitor"))
            << game.stdout_text;
        game.Signal(signal);
        EXPECT_EQ(game.Finish(), 0) << game.stderr_text;

        EXPECT_NE(game.stdout_text.find(
                      "WARNING: settings.ini: [Audio] Volume=-5 is not a value it can hold; using 0.15\n"),
                  std::string::npos);
        EXPECT_EQ(game.stdout_text.find("INFO:"), std::string::npos) << game.stdout_text;
        const std::string saved = read_file("settings.ini");
        EXPECT_NE(saved.find(saved_window(game.stdout_text)), std::string::npos) << game.stdout_text << saved;
        EXPECT_EQ(saved.find("ScreenHeight=8000\n"), std::string::npos) << saved;
        EXPECT_NE(saved.find("[Audio]\nVolume=0.15\n"), std::string::npos) << saved;
    }
}

}  // namespace
