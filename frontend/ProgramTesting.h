// What tests watch of the running program from the frame hook; the game
// itself never includes this header.
#ifndef KALVORA_FRONTEND_PROGRAMTESTING_H
#define KALVORA_FRONTEND_PROGRAMTESTING_H

class FrontEnd;

// The front end while RunProgram runs, else null.
const FrontEnd* RunningFrontEnd();

#endif  // KALVORA_FRONTEND_PROGRAMTESTING_H
