#include <world/foundation.h>
#include <vector>
#include "platform/sdl/video_module.h"
