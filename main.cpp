// KALVORA: the program's entry. Everything it does is the front end's.
#include "frontend/Program.h"

int main() { return RunProgram(); }
