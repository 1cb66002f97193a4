#pragma once

// The hand-written base of the generated declaration positions (the totals operation).

#include "shared/statutory/jpkv7/binding/JpkV7Totals.h"
