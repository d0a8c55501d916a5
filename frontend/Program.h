// The whole program: start-up, the menus (and the levels started from them)
// and the final save.
#ifndef KALVORA_FRONTEND_PROGRAM_H
#define KALVORA_FRONTEND_PROGRAM_H

// Runs until the window is closed (or SIGINT or SIGTERM asks to) or the
// player leaves the main menu, then saves the settings; returns the exit
// status: 1 at once, before any window opens, when the working directory
// holds no Assets folder. The window and the audio
// device stay open for the end of the process.
int RunProgram();

#endif  // KALVORA_FRONTEND_PROGRAM_H
