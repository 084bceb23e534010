#include "screens/playing_script.h"
#include "pieces/bird.h"
