#include "PriorytetWatku.h"

#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

void ObnizPriorytetWatku() {
    // On Linux a thread has a nice value of its own.
    ::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), 10);
}

void WczytajMapowanie(const void* poczatek, std::size_t dlugosc) {
    // The mapping starts on a page boundary (QFile::map of offset 0).
    ::madvise(const_cast<void*>(poczatek), dlugosc, MADV_POPULATE_READ);
}
