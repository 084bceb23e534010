#include "world/foundation.h"
#include "pieces/bird.h"
