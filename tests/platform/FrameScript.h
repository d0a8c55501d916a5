// A script of inputs and checks at chosen frames, run from the platform's
// frame hook while the real loop (a level's, or the whole program's) runs
// untouched.
#ifndef KALVORA_TESTS_PLATFORM_FRAME_SCRIPT_H
#define KALVORA_TESTS_PLATFORM_FRAME_SCRIPT_H

#include <functional>
#include <map>
#include <vector>

// The actions of a script run inside the frame hook of the frame they are
// given for: after the frame was presented and before input is polled, so a
// key set down there reads as pressed in the next frame. Frames count from
// the first hook call after the script was made (or restarted): a loop run
// right after it presents its own first frame as frame 0, and so does a
// program that opens its window then.
class FrameScript {
public:
    // What the script does at its limit frame, if the loop still runs then.
    enum class AtLimit {
        // The loop should have ended by itself: the test fails and the
        // window is asked to close, so a loop that never ends does not hang.
        FAIL_AND_CLOSE,
        // The same for a whole Game, which would take that close for the
        // player's and end the process with status 0: the process aborts.
        FAIL_AND_ABORT,
        // The limit is where the test means the run to stop: the window is
        // asked to close and nothing fails.
        CLOSE,
    };

    explicit FrameScript(long limit = 3000, AtLimit atLimit = AtLimit::FAIL_AND_CLOSE);
    ~FrameScript();
    FrameScript(const FrameScript&) = delete;
    FrameScript& operator=(const FrameScript&) = delete;

    void At(long frame, std::function<void()> action);
    // Runs after every frame's own actions, with the frame's number.
    void Watch(std::function<void(long)> watcher);

    // A key down in `frame`'s hook and up again in the next one.
    void Tap(long frame, int key);
    // A key down in `frame`'s hook and up again `frames` frames later.
    void Hold(long frame, int key, int frames);
    // Taps the keys two frames apart from `frame` on; returns the frame
    // after the last one has acted.
    long TapKeys(long frame, const std::vector<int>& keys);
    // A tap of a button of gamepad 0, which is connected first if it is not.
    void TapButton(long frame, int button);

    // Asks the window to close, once: a request left over would close the
    // next loop at its first frame.
    void Close();

    void SetLimit(long limit, AtLimit atLimit);
    // Forgets every action and watcher and counts from frame 0 again.
    void Clear();
    // Counts from frame 0 again and installs the hook again, for a second
    // run: shutting the window down takes the hook away.
    void Restart();

    // How many frames the script has seen, and the number of the last.
    long frames() const { return count; }
    long lastFrame() const { return count - 1; }

private:
    void run();

    long limit;
    AtLimit atLimit;
    long count = 0;
    bool closing = false;
    std::multimap<long, std::function<void()>> actions;
    std::vector<std::function<void(long)>> watchers;
};

#endif  // KALVORA_TESTS_PLATFORM_FRAME_SCRIPT_H
