#include "a/A.h"
#include "a/B.h"
