#include "pieces/bird.h"
#include "screens/playing_script.h"
