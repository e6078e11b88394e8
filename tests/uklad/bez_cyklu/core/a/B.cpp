#include "a/B.h"
