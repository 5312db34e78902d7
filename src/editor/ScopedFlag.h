#pragma once
// ScopedFlag lives in platform/ScopedFlag.h; this path still finds it.
#include "platform/ScopedFlag.h"
