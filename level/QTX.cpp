/*
 * The shared pixel font, empty until the front end loads it.
 */
#include "QTX.h"

Font QTX{};
