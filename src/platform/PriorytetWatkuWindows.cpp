/*
 * Uses the below-normal level, which is relative to the process's priority class.
 */
#include "PriorytetWatku.h"

#include <windows.h>

void ObnizPriorytetWatku() {
    ::SetThreadPriority(::GetCurrentThread(), THREAD_PRIORITY_BELOW_NORMAL);
}
