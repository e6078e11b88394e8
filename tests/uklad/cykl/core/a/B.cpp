#include "a/B.h"
#include "a/A.h"
