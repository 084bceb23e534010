#include "platform/saved_files.h"

#include <emscripten.h>

namespace eng {

// Copies the changed files of the page's memory into the browser's database. Copies
// overlap harmlessly; each takes whatever is newest when it runs.
void keepSavedFiles() {
  EM_ASM({
    Module.savesPending++;
    FS.syncfs(false, function(failed) {
      Module.savesPending--;
      if (failed) console.warn('saves: the browser did not keep them (' + failed + ')');
    });
  });
}

}  // namespace eng
