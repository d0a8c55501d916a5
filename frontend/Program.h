// The whole program: start-up, the menus (and the levels started from them)
// and the final save.
#ifndef KALVORA_FRONTEND_PROGRAM_H
#define KALVORA_FRONTEND_PROGRAM_H

// Runs until the window is closed or the player leaves the main menu, then
// saves the settings; returns the exit status. The window and the audio
// device stay open for the end of the process.
int RunProgram();

#endif  // KALVORA_FRONTEND_PROGRAM_H
