// A flag that flips once a second, for prompts that blink.
#ifndef KALVORA_FRONTEND_BLINKER_H
#define KALVORA_FRONTEND_BLINKER_H

class Blinker {
public:
    explicit Blinker(bool shown) : shown(shown) {}

    // Counts the frame's time; flips the flag when a period is up.
    void Update(float seconds);
    // Back to the start of a period with the flag as given.
    void Reset(bool shownAgain);

    bool shown;
    float timer = 0.0f;
    static constexpr float PERIOD = 1.0f;
};

#endif  // KALVORA_FRONTEND_BLINKER_H
