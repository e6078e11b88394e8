#include "okno/Akcje.h"
