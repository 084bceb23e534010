#pragma once
// Files the program writes to keep beyond the run.

namespace eng {

// Called after each write that must outlast the program. The desktop's files last
// once written; the page's live in memory and are copied into the browser's own
// database, which finishes a moment after this returns.
void keepSavedFiles();

}  // namespace eng
