#include "../game/pieces/bird.h"
