// The saves' folder is the browser's database (IDBFS), read in before the program
// starts; platform/web/saved_files.cpp writes it back after every save.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('saves');
  FS.syncfs(true, function (failed) {
    if (failed) console.warn('saves: the browser holds none it can read (' + failed + ')');
    removeRunDependency('saves');
  });
});
// Copies the page's changed files into the browser's database, after each save
// (platform/web/saved_files.cpp). One copy at a time: a file changed or removed
// while one runs (SQLite's log at closing) would spoil it, so another follows.
// Under way and done are counted for whoever must wait (a test about to reload).
Module.savesPending = 0;
Module.savesKept = 0;
Module.keepSaves = function () {
  if (Module.savesPending) {
    Module.savesAgain = true;
    return;
  }
  Module.savesPending = 1;
  FS.syncfs(false, function (failed) {
    Module.savesPending = 0;
    if (Module.savesAgain) {
      Module.savesAgain = false;
      Module.keepSaves();
    } else if (failed) {
      console.warn('saves: the browser did not keep them (' + failed + ')');
    } else {
      Module.savesKept++;
    }
  });
};
