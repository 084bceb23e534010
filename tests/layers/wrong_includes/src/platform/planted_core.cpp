#include "platform/sdl/video_module.h"
#include <world/foundation.h>
#include <vector>
