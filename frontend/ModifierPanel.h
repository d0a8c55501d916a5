// The choices of the level select's modifier panel: no modifier, sudden
// death with its time limit, or speed run, and what a level is started with.
#ifndef KALVORA_FRONTEND_MODIFIERPANEL_H
#define KALVORA_FRONTEND_MODIFIERPANEL_H

#include <string>

// The modifier as the panel offers it. A level takes its own encoding, an
// int made from this one and the time limit (LevelModifier), so neither can
// be handed over for the other.
enum class ModifierOption : int { NO_MOD = 0, SUDDEN_DEATH = 1, SPEED_RUN = 2 };

class ModifierPanel {
public:
    bool open = false;
    ModifierOption modifier = ModifierOption::NO_MOD;
    // A multiple of 5, from 0 to one hour.
    int suddenDeathSeconds = 0;
    // "START!" was chosen for a sudden death without time.
    bool warningShown = false;

    // A sudden death needs a time above zero.
    bool CanStart() const;
    // Whether the level may start now; shows the warning when it may not.
    bool Start();
    // The next (+1) or previous (-1) modifier.
    void CycleModifier(int step);
    // Five seconds more or less of sudden death, within 0 and one hour; only
    // a sudden death has a time.
    void AddTime();
    void RemoveTime();
    // Closing forgets the choices.
    void Close();

    // The modifier in the level's own encoding: -1 none, 0 a speed run, or
    // the seconds of a sudden death.
    int LevelModifier() const;

    std::string ModifierName() const;
    // The time limit as hours, minutes and seconds, or that none is needed.
    std::string TimeText() const;
    bool HasTime() const;
};

#endif  // KALVORA_FRONTEND_MODIFIERPANEL_H
