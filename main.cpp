// KALVORA: the program's entry. Everything it does is the front end's.
#include "Program.h"

int main() { return RunProgram(); }
