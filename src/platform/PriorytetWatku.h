#pragma once

// Lowers the calling thread's priority, so that background work (the search cache) gives way
// to the window and to other programs.
void ObnizPriorytetWatku();
