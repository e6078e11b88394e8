#pragma once

#include <cstddef>

// Lowers the calling thread's priority, so that background work (the search cache) gives way
// to the window and to other programs.
void ObnizPriorytetWatku();

// Asks the system to map a read-only file mapping's pages at once, to be read through in a
// moment: cheaper than a page fault per piece. Nothing happens where it is not offered.
void WczytajMapowanie(const void* poczatek, std::size_t dlugosc);
