#include "edytor/Panel.h"
#include "okno/Akcje.h"
