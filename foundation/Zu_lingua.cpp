/*
 * Defines the one shared language setting, which starts as Italian.
 */
#include "foundation/Zu_lingua.h"

std::int32_t Lingua = 0;
