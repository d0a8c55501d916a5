/*
 * Holds the modifier choice and the sudden-death time in plain fields. Each change clears the
 * start warning, and Start sets it only when a sudden death has no time. LevelModifier folds the
 * choice into one int for the level.
 */
#include "ModifierPanel.h"

#include <array>

#include "engine/raylibx.h"

namespace {

constexpr int MODIFIER_COUNT = 3;
constexpr int TIME_STEP = 5;
constexpr int LONGEST_TIME = 3600;

const std::array<const char*, MODIFIER_COUNT> MODIFIER_NAMES = {"NO MOD", "SUDDEN DEATH", "SPEED RUN"};

}  // namespace

bool ModifierPanel::HasTime() const {
    return modifier == ModifierOption::SUDDEN_DEATH;
}

bool ModifierPanel::CanStart() const {
    return !HasTime() || suddenDeathSeconds > 0;
}

bool ModifierPanel::Start() {
    warningShown = !CanStart();
    return !warningShown;
}

void ModifierPanel::CycleModifier(int step) {
    warningShown = false;
    modifier = static_cast<ModifierOption>(mod(static_cast<int>(modifier) + step, MODIFIER_COUNT));
}

void ModifierPanel::AddTime() {
    // A step adds only below the hour, so 3595 goes to 3600 and stops there. Times stay multiples
    // of 5 because they start at 0.
    if (HasTime() && suddenDeathSeconds < LONGEST_TIME) {
        warningShown = false;
        suddenDeathSeconds += TIME_STEP;
    }
}

void ModifierPanel::RemoveTime() {
    if (HasTime() && suddenDeathSeconds > 0) {
        warningShown = false;
        suddenDeathSeconds -= TIME_STEP;
    }
}

void ModifierPanel::Close() {
    *this = ModifierPanel{};
}

int ModifierPanel::LevelModifier() const {
    switch (modifier) {
    case ModifierOption::SUDDEN_DEATH: return suddenDeathSeconds;
    case ModifierOption::SPEED_RUN: return 0;
    case ModifierOption::NO_MOD: break;
    }
    // NO_MOD falls out of the switch to -1.
    return -1;
}

std::string ModifierPanel::ModifierName() const {
    return MODIFIER_NAMES[static_cast<int>(modifier)];
}

std::string ModifierPanel::TimeText() const {
    return HasTime() ? seconds_to_time(suddenDeathSeconds, false) : "NO CONFIG NEEDED";
}
