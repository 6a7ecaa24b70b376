// Files on the page: builds live in the program's own folder /builds of its in-memory
// file system. Open Build takes a file through the browser's file picker; Save Build asks
// for a name and hands the written file back to the browser.
"use strict";
var compcalcfiles = (function () {
  const folder = "/builds";
  function prepare(module) {
    module.FS.mkdir(folder);
    module.FS.chdir(folder);
  }
  // The session driver's files, script and working folder.
  function preparesession(module, session) {
    module.FS.mkdir("/work");
    for (const [name, bytes] of Object.entries(session.files))
      module.FS.writeFile("/work/" + name, Uint8Array.from(bytes));
    module.FS.writeFile("/session", Uint8Array.from(session.script));
    module.FS.chdir("/work");
  }
  function startarguments() {
    return [];
  }
  function choose(module, save, proposed, extension) {
    return Promise.resolve(null);
  }
  return {prepare, preparesession, startarguments, choose};
})();
