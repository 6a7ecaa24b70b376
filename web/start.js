// Starts the program once the page's scripts are in: its module's set-up, the program's
// own script, and the service worker that keeps every file for a start with no network.
"use strict";
var Module = {arguments: compcalcfiles.startarguments(),
              preRun: [function () { compcalcfiles.prepare(Module); }]};
compcalcpage.attach(Module);
(function () {
  const program = document.createElement("script");
  program.src = "compcalc.js";
  document.body.appendChild(program);
  // A page opened from a file has no worker.
  if ("serviceWorker" in navigator && location.protocol !== "file:")
    navigator.serviceWorker.register("serviceworker.js").catch(() => {});
})();
