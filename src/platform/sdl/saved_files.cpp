#include "platform/saved_files.h"

namespace eng {

// The store's writes are synced to disk by SQLite before they return.
void keepSavedFiles() {}

}  // namespace eng
