#include "pieces/bird.h"
#include "world/foundation.h"
