#include "audio/sound_manager.h"
