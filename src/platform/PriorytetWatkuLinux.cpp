#include "PriorytetWatku.h"

#include <sys/resource.h>
#include <unistd.h>

void ObnizPriorytetWatku() {
    // On Linux a thread has a nice value of its own.
    ::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), 10);
}
