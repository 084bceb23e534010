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
// Copies still under way, for whoever must wait for them (a test about to reload).
Module.savesPending = 0;
