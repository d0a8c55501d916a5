// The changes of one device's keys or buttons with the moments they came at,
// so that a loop that steps through the time between two polls (a level in
// fixed steps) reads each step's own moment: a press acts in the first step
// at or after it, a hold for the steps it lasted.
#ifndef KALVORA_PLATFORM_INPUT_TIMELINE_H
#define KALVORA_PLATFORM_INPUT_TIMELINE_H

#include <cstddef>
#include <vector>

namespace plat {

class InputTimeline {
public:
    explicit InputTimeline(int count);

    // Starts a poll. Changes of the polls before that no moment has read
    // yet are kept for the next moment read, whatever its share: a press is
    // never lost in a frame that read no moment, unless it is forgotten.
    void BeginPoll();
    // A change that came at `share` of the time the poll covers (0: the
    // poll before, 1: this one). Shares never go back: a change that
    // arrives after a later one counts as at that one's moment.
    void Add(int index, bool down, float share);
    // The state after every change added so far.
    bool Latest(int index) const;

    // Reads on to `share` of the last poll's time: what is down at that
    // moment reads as down, and what went down since the last moment read
    // reads as pressed and down, even if it is up again. The answers hold
    // until the next poll begins.
    void ReadAt(float share);
    bool Down(int index) const;
    bool Pressed(int index) const;
    // Presses that no moment has read are forgotten, those of the last poll
    // included. Its changes still come at their moments, so what is held
    // reads as held (from its moment on, if it went down in the last poll),
    // but none of them reads as a press.
    void ForgetUnreadPresses();

private:
    struct Change {
        int index;
        bool down;
        float share;
    };
    void applyNext();

    std::vector<Change> changes;  // the last poll's, in order
    std::size_t applied = 0;      // how many of them a moment has read
    std::size_t forgotten = 0;    // how many of them make no press
    std::vector<bool> down;       // after the changes applied
    std::vector<bool> wentDown;   // since the last moment read
    std::vector<bool> latest;
    std::vector<bool> readPressed;  // at the last moment read
};

}  // namespace plat

#endif  // KALVORA_PLATFORM_INPUT_TIMELINE_H
