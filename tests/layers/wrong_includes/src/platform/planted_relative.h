#include "../pieces/bird.h"
