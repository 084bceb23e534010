/*
 * Asks the page's script to keep the saves, through Module.keepSaves.
 */
#include "platform/saved_files.h"

#include <emscripten.h>

namespace eng {

void keepSavedFiles() {
  EM_ASM({ Module.keepSaves(); });
}

}  // namespace eng
