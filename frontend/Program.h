// The whole program: start-up, the menus (and the levels started from them)
// and the final save.
#ifndef KALVORA_FRONTEND_PROGRAM_H
#define KALVORA_FRONTEND_PROGRAM_H

class FrontEnd;

// Runs until the window is closed (or SIGINT or SIGTERM asks to) or the
// player leaves the main menu, then saves the settings; returns the exit
// status: 1 at once, before any window opens, when the working directory
// holds no Assets folder. The window and the audio
// device stay open for the end of the process.
int RunProgram();

// The front end while RunProgram runs, else null: for tests that watch the
// program from the frame hook.
const FrontEnd* RunningFrontEnd();

#endif  // KALVORA_FRONTEND_PROGRAM_H
