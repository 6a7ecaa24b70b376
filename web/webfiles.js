// Files on the page. Builds live in the program's folder /builds of its in-memory file
// system: Open Build takes a file through the browser's file picker and puts it there;
// Save Build and Save As write there, and each file the program wrote goes back to the
// browser once its loop waits again: through the File System Access API where the browser
// has it (so Save writes the same file again), as a download elsewhere. A build in the
// page's address (#build=TEXT) opens at start, and the form as the operator left it is
// kept in the page's storage and shown again at the next start.
"use strict";
var compcalcfiles = (function () {
  const folder = "/builds";
  const keptform = "compcalc.form";
  let module = null;
  const handles = new Map();   // a build's path: the browser's file it was saved to
  const written = new Map();   // a build's path: its time as last seen, to find new writes
  let started = false;

  function prepare(program) {
    module = program;
    module.FS.mkdir(folder);
    module.FS.chdir(folder);
    const shared = sharedbuild();
    if (shared !== null) {
      module.FS.writeFile(folder + "/Shared.ccbuild", shared);
      remember(folder + "/Shared.ccbuild");
    }
  }
  // The build in the address: #build= and the build file's text, as a link shares it.
  function sharedbuild() {
    const match = /^#build=(.*)$/s.exec(location.hash);
    if (!match) return null;
    try { return decodeURIComponent(match[1]); } catch (e) { return null; }
  }
  function startarguments() {
    return sharedbuild() !== null ? [folder + "/Shared.ccbuild"] : [];
  }

  // The session driver's files, script and working folder.
  function preparesession(program, session) {
    module = program;
    module.FS.mkdir("/work");
    for (const name of session.folders || []) module.FS.mkdir("/work/" + name);
    for (const [name, bytes] of Object.entries(session.files))
      module.FS.writeFile("/work/" + name, Uint8Array.from(bytes));
    module.FS.writeFile("/session", Uint8Array.from(session.script));
    module.FS.chdir("/work");
  }

  function remember(path) {
    try { written.set(path, module.FS.stat(path).mtime.getTime()); } catch (e) { written.delete(path); }
  }

  // The program's loop waits: the first time, the form kept from the last visit is shown
  // (unless the address brought a build); every time, the builds it wrote go out.
  function idle() {
    if (!module || !module._webformtext) return;
    if (!started) {
      started = true;
      const kept = localStorage.getItem(keptform);
      if (kept && sharedbuild() === null) {
        const bytes = module._malloc(kept.length + 1);
        writelatin1(kept, bytes);
        module._webshowformtext(bytes);
        module._free(bytes);
      }
    }
    sendwritten();
    keepform();
  }
  function writelatin1(text, at) {
    for (let i = 0; i < text.length; ++i) module.HEAPU8[at + i] = text.charCodeAt(i) & 255;
    module.HEAPU8[at + text.length] = 0;
  }
  function keepform() {
    const text = module._webformtext();
    if (text) localStorage.setItem(keptform, compcalcpage.latin1(text));
  }

  function sendwritten() {
    let names;
    try { names = module.FS.readdir(folder); } catch (e) { return; }
    for (const name of names) {
      if (name === "." || name === "..") continue;
      const path = folder + "/" + name;
      const stat = module.FS.stat(path);
      if (!module.FS.isFile(stat.mode)) continue;
      const time = stat.mtime.getTime();
      if (written.get(path) === time) continue;
      written.set(path, time);
      send(path, name, module.FS.readFile(path));
    }
  }
  async function send(path, name, bytes) {
    const handle = handles.get(path);
    if (handle) {
      try {
        const stream = await handle.createWritable();
        await stream.write(bytes);
        await stream.close();
        return;
      } catch (e) { /* the browser refused: the build comes as a download instead */ }
    }
    const link = document.createElement("a");
    link.href = URL.createObjectURL(new Blob([bytes], {type: "text/plain"}));
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  }

  // A file dialog: the path in /builds the program is to read or write, or null.
  function choose(program, save, proposed, extension) {
    module = program;
    return save ? choosesave(proposed, extension) : chooseopen(extension);
  }
  function plainname(name, extension) {
    let plain = name.replace(/^.*[\\/]/, "").replace(/[^\x20-\x7e\xa0-\xff]/g, "_") || "Build";
    if (extension && !/\.[^.]+$/.test(plain)) plain += "." + extension;
    return plain;
  }
  function chooseopen(extension) {
    return new Promise((resolve) => {
      const picker = document.createElement("input");
      picker.type = "file";
      if (extension) picker.accept = "." + extension;
      picker.addEventListener("change", async () => {
        const file = picker.files && picker.files[0];
        if (!file) { resolve(null); return; }
        const path = folder + "/" + plainname(file.name, "");
        module.FS.writeFile(path, new Uint8Array(await file.arrayBuffer()));
        remember(path);
        resolve(path);
      });
      picker.addEventListener("cancel", () => resolve(null));
      picker.click();
    });
  }
  async function choosesave(proposed, extension) {
    const suggested = plainname(proposed || "Build", extension);
    if (window.showSaveFilePicker) {
      try {
        const handle = await window.showSaveFilePicker({suggestedName: suggested});
        const path = folder + "/" + plainname(handle.name, extension);
        handles.set(path, handle);
        return path;
      } catch (e) {
        if (e && e.name === "AbortError") return null;
        // Not allowed here (no gesture, a frame): ask for the name on the page instead.
      }
    }
    const name = await askname(suggested);
    return name === null ? null : folder + "/" + plainname(name, extension);
  }
  // The name a download is saved under, in a box of the page's.
  function askname(suggested) {
    return new Promise((resolve) => {
      const box = document.createElement("dialog");
      box.className = "window messagebox filedialog";
      box.setAttribute("aria-label", "Save As");
      box.innerHTML = '<div class="titlebar"><h1 class="caption">Save As</h1></div>' +
        '<form method="dialog" class="boxbody"><label>File name: <input name="name" autocomplete="off"></label></form>' +
        '<div class="boxbuttons"><button type="button" value="ok">Save</button><button type="button" value="cancel">Cancel</button></div>';
      const field = box.querySelector("input");
      field.value = suggested;
      const done = (name) => { box.close(); box.remove(); resolve(name); };
      box.querySelector('[value="ok"]').addEventListener("click", () => done(field.value.trim() || null));
      box.querySelector('[value="cancel"]').addEventListener("click", () => done(null));
      box.querySelector("form").addEventListener("submit", (event) => { event.preventDefault(); done(field.value.trim() || null); });
      box.addEventListener("cancel", (event) => { event.preventDefault(); done(null); });
      document.body.appendChild(box);
      box.showModal();
      field.select();
    });
  }

  window.addEventListener("pagehide", () => { if (module && module._webformtext) keepform(); });
  return {prepare, preparesession, startarguments, choose, idle};
})();
