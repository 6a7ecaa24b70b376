// The page's side of the web backend (webbackend.cpp): each dialog a window of elements
// placed in the Windows form's pixels, its menu bar, message boxes and modal dialogs as
// <dialog>s, the chart on a <canvas>, and the operator's input handed to the program,
// which posts it to its queue. Loaded before the program; the program calls it through
// the global compcalcpage.
"use strict";
var compcalcpage = (function () {
  const kinds = ["groupbox", "radiobutton", "edit", "label", "pushbutton", "defpushbutton", "custom"];
  const groupstartflag = 1, tabstopflag = 2;
  const views = new Map();    // a window's handle: {element, kind, dialog, id, caption}
  const windows = new Map();  // a dialog's handle: {frame, client, menus, owner, modal}
  let mirroring = 0;          // the program's own changes being shown: not the operator's
  let waking = null;          // resolves the program's wait for input
  let program = null;         // the module, once it runs

  // ---- Text: the program's 8-bit characters, one byte each ----
  function latin1(pointer) {
    const heap = program.HEAPU8;
    let text = "";
    for (let at = pointer; heap[at] !== 0; ++at) text += String.fromCharCode(heap[at]);
    return text;
  }
  // A text of the page handed to the program; characters beyond 8 bits become '?'.
  function withtext(text, use) {
    const bytes = program._malloc(text.length + 1);
    for (let i = 0; i < text.length; ++i) {
      const code = text.charCodeAt(i);
      program.HEAPU8[bytes + i] = code < 256 ? code : 63;
    }
    program.HEAPU8[bytes + text.length] = 0;
    try { use(bytes); } finally { program._free(bytes); }
  }
  // "&Calculate": the caption shown with its mnemonic underlined; "&&" is an ampersand.
  function showcaption(element, caption) {
    element.textContent = "";
    for (let i = 0; i < caption.length; ++i) {
      if (caption[i] === "&" && i + 1 < caption.length) {
        ++i;
        if (caption[i] !== "&") {
          const mnemonic = document.createElement("u");
          mnemonic.textContent = caption[i];
          element.appendChild(mnemonic);
          continue;
        }
      }
      element.appendChild(document.createTextNode(caption[i]));
    }
  }
  // The caption as one would say it: no mnemonic mark, no trailing colon.
  function spoken(caption) {
    let text = "";
    for (let i = 0; i < caption.length; ++i) {
      if (caption[i] === "&" && ++i === caption.length) break;
      text += caption[i];
    }
    return text.replace(/[: ]+$/, "");
  }
  function mnemonicof(caption) {
    const at = caption.replace(/&&/g, "").indexOf("&");
    return at >= 0 && at + 1 < caption.length ? caption.replace(/&&/g, "")[at + 1].toUpperCase() : "";
  }

  // ---- Waking the program's loop once the operator did something ----
  // A timer rather than a microtask: the browser undoes a cancelled radio click only
  // after the click's own microtasks, and the program's answer must come after that.
  function wake() {
    const resolve = waking;
    waking = null;
    if (resolve) setTimeout(resolve, 0);
  }
  function waitforinput() {
    // The first wait: the form is shown and takes input (the benchmarks read this mark).
    if (performance.getEntriesByName("compcalc-ready").length === 0) performance.mark("compcalc-ready");
    if (typeof compcalcfiles !== "undefined") compcalcfiles.idle();  // builds written, the form kept
    if (replayearly()) return Promise.resolve();
    return new Promise((resolve) => { waking = resolve; });
  }

  // ---- The form shown before the program runs (web/prerender.cpp) ----
  // What the operator does on it is kept, and done again on the program's form once the
  // program waits for input: clicks on options and buttons, and the fields' texts.
  let prerendered = document.querySelector("section.window.prerendered");
  const early = [];
  function earlyclick(event) {
    const element = event.target.closest && event.target.closest("section.prerendered [data-id]");
    if (!element) return;
    const radio = element.classList.contains("radiobutton") && event.target.tagName === "INPUT";
    const button = element.classList.contains("pushbutton") || element.classList.contains("defpushbutton");
    if (radio || button) early.push({id: Number(element.dataset.id)});
  }
  function earlyinput(event) {
    const field = event.target;
    if (field.closest && field.closest("section.prerendered") && field.classList.contains("edit"))
      early.push({id: Number(field.dataset.id), text: field.value});
  }
  if (prerendered) {
    // What the page itself caught before this script was in (index.html), then the rest.
    for (const event of window.compcalcearly || []) (event.type === "click" ? earlyclick : earlyinput)(event);
    window.compcalcearly = null;
    prerendered.addEventListener("click", earlyclick);
    prerendered.addEventListener("input", earlyinput);
  }
  function replayearly() {
    if (early.length === 0) return false;
    const main = [...windows.entries()].find(([, window]) => !window.modal);
    if (!main) return false;
    const handles = new Map();
    for (const [handle, view] of views) if (view.dialog === main[0]) handles.set(view.id, handle);
    for (const action of early.splice(0)) {
      const handle = handles.get(action.id);
      if (handle === undefined) continue;
      if (action.text === undefined) program._webclick(handle);
      else withtext(action.text, (bytes) => program._webtyped(handle, bytes));
    }
    return true;
  }
  function operator(action) {
    if (!program) return;
    action();
    wake();
  }

  // ---- Dialogs ----
  // sizeable: the program lays the dialog out again at any size it is given.
  function createdialog(dialog, owner, caption, width, height, menus, sizeable) {
    const modal = owner !== 0;
    const frame = document.createElement(modal ? "dialog" : "section");
    frame.className = "window";
    frame.setAttribute("aria-label", spoken(caption));
    if (!modal) frame.setAttribute("role", "dialog");
    const title = document.createElement("div");
    title.className = "titlebar";
    const name = document.createElement("h1");
    name.className = "caption";
    name.textContent = caption;
    title.appendChild(name);
    const close = document.createElement("button");
    close.className = "closebox";
    close.type = "button";
    close.textContent = "\u00d7";
    close.setAttribute("aria-label", "Close");
    close.tabIndex = -1;
    close.addEventListener("click", () => operator(() => program._webclosebox(dialog)));
    title.appendChild(close);
    frame.appendChild(title);
    const bar = buildmenubar(dialog, menus);
    if (bar) {
      // The window menu opens from the title bar, as the system's does.
      const first = bar.element.firstChild;
      if (first && first.querySelector(".windowmenu")) {
        first.querySelector(".windowmenu").setAttribute("role", "button");  // outside the bar
        title.insertBefore(first, name);
      }
      if (bar.element.childElementCount > 0) frame.appendChild(bar.element);
    }
    const client = document.createElement("div");
    client.className = "client";
    client.style.width = width + "px";
    client.style.height = height + "px";
    frame.appendChild(client);
    frame.addEventListener("cancel", (event) => event.preventDefault());  // Escape is the program's
    if (!modal && prerendered) {
      prerendered.remove();  // the program's own form takes the place of the one shown first
      prerendered = null;
    }
    windows.set(dialog, {frame, client, caption: name, menus: bar, owner, modal, groups: [],
                         natural: {width, height}, sizeable: Boolean(sizeable), zoom: 1});
    views.set(dialog, {element: frame, kind: "dialog", dialog});
    (document.getElementById("desktop") || document.body).appendChild(frame);
  }

  function addcontrol(dialog, control, kind, id, caption, x, y, width, height, flags) {
    const window = windows.get(dialog);
    const type = kinds[kind];
    let element, focusable;
    if (type === "groupbox") {
      element = document.createElement("div");
      element.setAttribute("role", "group");
      element.setAttribute("aria-label", spoken(caption));
      const legend = document.createElement("span");
      legend.className = "legend";
      showcaption(legend, caption);
      element.appendChild(legend);
      window.groups.push({x, y, width, height, name: spoken(caption)});
    } else if (type === "radiobutton") {
      element = document.createElement("label");
      focusable = document.createElement("input");
      focusable.type = "radio";
      const text = document.createElement("span");
      showcaption(text, caption);
      element.append(focusable, text);
      focusable.addEventListener("click", (event) => {
        event.preventDefault();  // the program checks the button, as the dialog manager does
        if (!focusable.disabled) operator(() => program._webclick(control));
      });
    } else if (type === "edit") {
      element = focusable = document.createElement("input");
      element.type = "text";
      element.setAttribute("inputmode", "decimal");
      element.autocomplete = "off";
      element.spellcheck = false;
      element.addEventListener("input", () => {
        const text = element.value;
        operator(() => withtext(text, (bytes) => program._webtyped(control, bytes)));
      });
    } else if (type === "label") {
      element = document.createElement("div");
      showcaption(element, caption);
    } else if (type === "pushbutton" || type === "defpushbutton") {
      element = focusable = document.createElement("button");
      element.type = "button";
      showcaption(element, caption);
      element.addEventListener("click", (event) => {
        event.preventDefault();
        operator(() => program._webclick(control));
      });
    } else {
      element = focusable = document.createElement("canvas");
      element.setAttribute("role", "img");
      element.setAttribute("aria-label", spoken(caption) || "Chart");
      element.tabIndex = (flags & tabstopflag) ? 0 : -1;
    }
    element.classList.add("control", type);
    element.dataset.id = id;  // the control's id, as the program and its tests name it
    element.style.left = x + "px";
    element.style.top = y + "px";
    element.style.width = width + "px";
    element.style.height = height + "px";
    if (focusable) {
      focusable.dataset.window = control;
      if (focusable !== element) focusable.setAttribute("aria-label", spoken(caption));
      focusable.addEventListener("focus", () => {
        if (mirroring === 0) operator(() => program._webfocused(control));
      });
    }
    const view = {element, focusable, kind: type, dialog, id, caption, x, y, width, height};
    views.set(control, view);
    window.client.appendChild(element);
    if (type === "edit") nameedit(window, view);
    if (type === "radiobutton") groupradio(window, view, (flags & groupstartflag) !== 0);
    if (type === "custom") sizecanvas(view);
  }

  // An edit's name for screen readers, as the desktop window gives it: the label before
  // it, or the option it belongs to within its group.
  function nameedit(window, view) {
    const before = [...views.values()].filter((v) => v.dialog === view.dialog && v !== view && v.kind !== "dialog");
    const previous = before[before.length - 1];
    const around = window.groups.filter((g) => view.x >= g.x && view.y >= g.y &&
      view.x + view.width <= g.x + g.width && view.y + view.height <= g.y + g.height);
    const group = around.length ? around[around.length - 1].name : "";
    let name = group;
    if (previous && previous.kind === "label") name = spoken(previous.caption);
    if (previous && previous.kind === "radiobutton") {
      const option = spoken(previous.caption);
      name = group ? group + ", " + option.charAt(0).toLowerCase() + option.slice(1) : option;
    }
    if (name) view.element.setAttribute("aria-label", name);
  }
  // Radio buttons of one group share a name, so a browser keeps one checked of them.
  function groupradio(window, view, starts) {
    if (starts || window.radiogroup === undefined) window.radiogroup = (window.radiogroup || 0) + 1;
    view.focusable.name = "group" + view.dialog + "-" + window.radiogroup;
  }

  function showdialog(dialog, visible, focus) {
    const window = windows.get(dialog);
    if (!window) return;
    if (!visible) {
      ++mirroring;
      try {
        if (window.modal && window.frame.open) window.frame.close();
      } finally { --mirroring; }
      window.frame.hidden = true;
      return;
    }
    window.frame.hidden = false;
    if (window.modal && !window.frame.open) window.frame.showModal();
    document.body.classList.add("running");
    placefocus(focus);
    scaletoscreen();  // the dialog fitted to the screen, its targets widened
  }

  function placefocus(control) {
    const view = views.get(control);
    const target = view && view.focusable;
    if (!target || document.activeElement === target) return;
    ++mirroring;
    try { target.focus({preventScroll: true}); } finally { --mirroring; }
  }

  function updatecontrol(control, text, checked, enabled, visible, selectionstart, selectionend) {
    const view = views.get(control);
    if (!view) return;
    const element = view.element;
    ++mirroring;
    try {
      if (view.kind === "edit") {
        if (element.value !== text) element.value = text;
        if (document.activeElement === element) element.setSelectionRange(selectionstart, selectionend);
        element.disabled = !enabled;
      } else if (view.kind === "radiobutton") {
        view.focusable.checked = checked;
        view.focusable.disabled = !enabled;
        element.classList.toggle("disabled", !enabled);
      } else if (view.kind === "pushbutton" || view.kind === "defpushbutton") {
        element.disabled = !enabled;
        if (text !== view.caption) { view.caption = text; showcaption(element, text); }
      } else if (view.kind === "label" || view.kind === "groupbox") {
        if (text !== view.caption) {
          view.caption = text;
          showcaption(view.kind === "label" ? element : element.firstChild, text);
        }
        element.classList.toggle("disabled", !enabled);
      }
      element.hidden = !visible;
    } finally { --mirroring; }
  }

  function placecontrol(control, x, y, width, height) {
    const view = views.get(control);
    if (!view || (view.x === x && view.y === y && view.width === width && view.height === height)) return;
    Object.assign(view, {x, y, width, height});
    Object.assign(view.element.style, {left: x + "px", top: y + "px", width: width + "px", height: height + "px"});
    if (view.kind === "custom") sizecanvas(view);
    const window = windows.get(view.dialog);
    if (window && !window.frame.hidden) widentargets(window);
  }

  function updatedialog(dialog, caption, focus) {
    const window = windows.get(dialog);
    if (!window) return;
    window.caption.textContent = caption;
    if (!window.frame.hidden && activedialog() === dialog) placefocus(focus);
  }

  function destroydialog(dialog) {
    const window = windows.get(dialog);
    if (!window) return;
    for (const [handle, view] of views) if (view.dialog === dialog) views.delete(handle);
    ++mirroring;
    try {
      if (window.modal && window.frame.open) window.frame.close();
      window.frame.remove();
    } finally { --mirroring; }
    windows.delete(dialog);
    if (windows.size === 0) document.body.classList.add("ended");
  }

  // The innermost dialog shown: the one the keyboard is for.
  function activedialog() {
    let active = 0;
    for (const [handle, window] of windows) if (!window.frame.hidden) active = handle;
    return active;
  }

  // ---- Menus ----
  function buildmenubar(dialog, menus) {
    if (!menus.length) return null;
    const element = document.createElement("div");
    element.className = "menubar";
    element.setAttribute("role", "menubar");
    const items = [];
    menus.forEach((menu, index) => {
      const item = document.createElement("button");
      item.type = "button";
      item.className = "menuitem";
      item.tabIndex = -1;
      item.setAttribute("role", "menuitem");
      item.setAttribute("aria-haspopup", "menu");
      if (menu.windowmenu) {
        item.classList.add("windowmenu");
        item.setAttribute("aria-label", "Window menu");
      } else {
        showcaption(item, menu.caption);
      }
      const list = document.createElement("div");
      list.className = "menu";
      list.setAttribute("role", "menu");
      list.hidden = true;
      const entries = menu.entries.map((entry) => {
        const row = document.createElement(entry.caption ? "button" : "hr");
        if (entry.caption) {
          row.type = "button";
          row.tabIndex = -1;
          row.setAttribute("role", "menuitem");
          const [label, accelerator] = entry.caption.split("\t");
          const name = document.createElement("span");
          showcaption(name, label);
          row.appendChild(name);
          if (accelerator) {
            const keys = document.createElement("span");
            keys.className = "accelerator";
            keys.textContent = accelerator;
            row.appendChild(keys);
          }
          row.disabled = !entry.enabled;
          row.addEventListener("click", () => {
            closemenus(dialog);
            operator(() => {
              program._webmenuleft(dialog);
              program._webmenuitem(dialog, entry.message, entry.command);
            });
          });
        }
        list.appendChild(row);
        return row;
      });
      item.addEventListener("click", () => {
        const open = list.hidden;
        closemenus(dialog);
        list.hidden = !open;
        item.classList.toggle("open", open);
        operator(() => program._webmenuleft(dialog));
      });
      const holder = document.createElement("div");
      holder.className = "menuholder";
      holder.append(item, list);
      element.appendChild(holder);
      items.push({item, list, entries, menu});
    });
    return {element, items};
  }
  function closemenus(dialog) {
    const window = windows.get(dialog);
    if (!window || !window.menus) return;
    for (const m of window.menus.items) {
      m.list.hidden = true;
      m.item.classList.remove("open", "highlighted");
      m.entries.forEach((row) => row.classList && row.classList.remove("highlighted"));
    }
  }
  // The menu as the keyboard has it: the bar item highlighted, its menu open or not, and
  // the entry highlighted in it.
  function menustate(dialog, active, item, open, entry) {
    const window = windows.get(dialog);
    if (!window || !window.menus) return;
    closemenus(dialog);
    window.frame.classList.toggle("inmenu", active);
    if (!active) return;
    const m = window.menus.items[item];
    if (!m) return;
    m.item.classList.add("highlighted");
    if (open) {
      m.list.hidden = false;
      m.item.classList.add("open");
      const row = m.entries[entry];
      if (row && row.classList) row.classList.add("highlighted");
    }
  }
  document.addEventListener("mousedown", (event) => {
    for (const [dialog, window] of windows) {
      if (window.menus && !window.menus.element.contains(event.target)) closemenus(dialog);
    }
  });

  // ---- Keys: those the program's dialog manager takes, as the keyboard gives them ----
  const virtualkeys = {Tab: 0x09, Enter: 0x0d, Escape: 0x1b, F10: 0x79, Alt: 0x12, " ": 0x20,
                       ArrowLeft: 0x25, ArrowUp: 0x26, ArrowRight: 0x27, ArrowDown: 0x28};
  function windowofkey(event) {
    const dialog = activedialog();
    const target = event.target && event.target.dataset ? Number(event.target.dataset.window) : 0;
    const view = views.get(target);
    return view && view.dialog === dialog ? target : dialog;
  }
  function takenkey(event, window, inmenu) {
    const plain = !event.ctrlKey && !event.altKey && !event.metaKey;
    const key = event.key;
    if (key === "Tab") return event.ctrlKey || event.altKey ? 0 : 0x09;
    if (key === "Enter" || key === "Escape") return plain || inmenu ? virtualkeys[key] : 0;
    if (key === "F10" || key === "Alt") return virtualkeys[key];
    const letter = /^Key[A-Z]$/.test(event.code) ? event.code.charCodeAt(3) : 0;
    if (letter && (event.altKey || inmenu)) return letter;
    const view = views.get(window);
    const edit = view && view.kind === "edit";
    if ((edit || view.kind === "dialog") && !inmenu) return 0;
    if (key === " " && !inmenu) return 0x20;
    return key.startsWith("Arrow") ? virtualkeys[key] : 0;
  }
  function chordkey(event) {
    if (!event.ctrlKey) return 0;
    const m = /^(Key([A-Z])|Digit([0-9]))$/.exec(event.code);
    if (!m) return 0;
    const letter = m[2] || m[3];
    if (!event.altKey && !event.shiftKey && "CVXAZY".includes(letter)) return 0;  // the edit's own
    return letter.charCodeAt(0);
  }
  function keyevent(event, down) {
    if (!program || windows.size === 0) return;
    if (event.target && event.target.closest && event.target.closest(".messagebox,.filedialog")) return;
    const window = windowofkey(event);
    if (!window) return;
    const dialog = views.get(window).dialog;
    const inmenu = windows.get(dialog).frame.classList.contains("inmenu");
    const chord = chordkey(event);
    if (chord) {
      event.preventDefault();
      if (down) operator(() => program._webchord(window, chord, event.shiftKey, event.altKey));
      return;
    }
    const key = takenkey(event, window, inmenu);
    if (!key) {
      if (inmenu) event.preventDefault();  // while the menu has the keys, nothing else does
      return;
    }
    event.preventDefault();
    const shift = key === 0x09 && event.shiftKey;
    operator(() => program._webkey(window, key, down, shift, event.altKey && key !== 0x12, down && event.repeat));
  }
  document.addEventListener("keydown", (event) => keyevent(event, true), true);
  document.addEventListener("keyup", (event) => keyevent(event, false), true);

  // ---- Clipboard: the browser's, as far as the page may use it ----
  let clipboardtext = null;
  function setclipboard(text) {
    clipboardtext = text;
    if (navigator.clipboard && navigator.clipboard.writeText)
      navigator.clipboard.writeText(text.replace(/\r\n/g, "\n")).catch(() => {});
  }
  document.addEventListener("paste", (event) => {
    const text = event.clipboardData ? event.clipboardData.getData("text/plain") : "";
    if (program) withtext(text, (bytes) => program._webclipboardtext(bytes));
  }, true);
  document.addEventListener("copy", () => {
    const text = String(window.getSelection ? window.getSelection() : "") ||
      (document.activeElement && document.activeElement.value !== undefined
        ? document.activeElement.value.substring(document.activeElement.selectionStart, document.activeElement.selectionEnd) : "");
    if (program && text) withtext(text, (bytes) => program._webclipboardtext(bytes));
  }, true);

  // ---- Message boxes ----
  const buttonnames = {1: "OK", 2: "Cancel", 3: "Abort", 4: "Retry", 5: "Ignore", 6: "Yes", 7: "No"};
  const iconnames = {0x10: "error", 0x20: "question", 0x30: "warning", 0x40: "information"};
  // A box's text as the desktop's Ctrl+C copies it: caption, text and buttons between rules.
  function copiedbox(caption, text, buttons) {
    const rule = "---------------------------\n";
    const names = buttons.map((button) => (buttonnames[button] || "OK") + "   ").join("");
    return rule + caption + "\n" + rule + text.replace(/\r\n/g, "\n") + "\n" + rule + names + "\n" + rule;
  }
  function iscopykey(event) {
    return event.ctrlKey && !event.altKey && !event.metaKey && !event.shiftKey &&
      (event.code === "KeyC" || event.key === "Insert");
  }
  // press: the button a driver of the page presses once the box shows, 0 to leave the box
  // with no answer, or -1 to wait for the operator.
  function messagebox(owner, caption, text, icon, buttons, escape, press) {
    return new Promise((resolve) => {
      const box = document.createElement("dialog");
      box.className = "window messagebox";
      box.setAttribute("role", icon === 0x10 || icon === 0x30 ? "alertdialog" : "dialog");
      box.setAttribute("aria-label", caption);
      const title = document.createElement("div");
      title.className = "titlebar";
      const name = document.createElement("h1");
      name.className = "caption";
      name.textContent = caption;
      title.appendChild(name);
      const body = document.createElement("div");
      body.className = "boxbody";
      if (iconnames[icon]) {
        const symbol = document.createElement("div");
        symbol.className = "icon " + iconnames[icon];
        symbol.setAttribute("aria-hidden", "true");
        body.appendChild(symbol);
      }
      const message = document.createElement("p");
      message.className = "boxtext";
      message.textContent = text.replace(/\r\n/g, "\n");
      body.appendChild(message);
      const row = document.createElement("div");
      row.className = "boxbuttons";
      const answer = (button) => {
        // The browser gives the focus back as the box closes: the program does that itself.
        ++mirroring;
        try {
          box.close();
          box.remove();
        } finally { --mirroring; }
        resolve(button);
      };
      for (const button of buttons) {
        const press = document.createElement("button");
        press.type = "button";
        press.textContent = buttonnames[button] || "OK";
        press.dataset.button = button;
        press.addEventListener("click", () => answer(button));
        row.appendChild(press);
      }
      box.addEventListener("keydown", (event) => {
        if (!iscopykey(event)) return;
        event.preventDefault();  // the whole box, not what happens to be selected in it
        setclipboard(copiedbox(caption, text, buttons));
      });
      box.addEventListener("cancel", (event) => {
        event.preventDefault();
        if (escape) answer(escape);
      });
      box.append(title, body, row);
      document.body.appendChild(box);
      box.showModal();
      row.firstChild.focus();
      if (press !== -1) {
        setTimeout(() => {
          const button = row.querySelector('[data-button="' + press + '"]');
          if (button) button.click(); else answer(press);
        }, 0);
      }
    });
  }

  // ---- Files: the page's own folder in the program's file system ----
  function choosefile(save, proposed, extension) {
    return compcalcfiles.choose(program, save, proposed, extension);
  }

  // ---- The chart's drawing on its canvas, at the screen's pixel ratio ----
  let painting = null;
  function sizecanvas(view) {
    const ratio = window.devicePixelRatio || 1;
    view.element.width = Math.round(view.width * ratio);
    view.element.height = Math.round(view.height * ratio);
  }
  function colourof(colourref) {
    return "rgb(" + (colourref & 255) + "," + ((colourref >> 8) & 255) + "," + ((colourref >> 16) & 255) + ")";
  }
  function beginpaint(handle) {
    const view = views.get(handle);
    painting = null;
    if (!view || view.kind !== "custom") return;
    const ratio = window.devicePixelRatio || 1;
    if (view.element.width !== Math.round(view.width * ratio)) sizecanvas(view);
    const context = view.element.getContext("2d");
    context.setTransform(view.element.width / view.width, 0, 0, view.element.height / view.height, 0, 0);
    context.font = "11px " + getComputedStyle(document.body).fontFamily;
    context.textBaseline = "top";
    painting = context;
  }
  function endpaint() { painting = null; }
  function polyline(points, colour, width) {
    if (!painting || points.length < 2) return;
    painting.strokeStyle = colourof(colour);
    painting.lineWidth = Math.max(1, width);
    painting.beginPath();
    // A one-pixel pen runs through the pixels' centres.
    const half = Math.max(1, width) % 2 ? 0.5 : 0;
    painting.moveTo(points[0] + half, points[1] + half);
    for (let i = 2; i < points.length; i += 2) painting.lineTo(points[i] + half, points[i + 1] + half);
    painting.stroke();
  }
  function fillrect(left, top, right, bottom, colour) {
    if (!painting) return;
    painting.fillStyle = colourof(colour);
    painting.fillRect(left, top, right - left, bottom - top);
  }
  function text(x, y, shown, width, height, colour, opaque, background) {
    if (!painting) return;
    if (opaque) fillrect(x, y, x + width, y + height, background);
    painting.fillStyle = colourof(colour);
    painting.fillText(shown, x, y + 1);
  }

  // ---- The phone: the form scaled as a whole to the screen's width ----
  function scaletoscreen() {
    const desktop = document.getElementById("desktop");
    if (!desktop) return;
    const main = [...windows.values()].find((w) => !w.modal);
    const client = main ? main.client : prerendered && prerendered.querySelector(".client");
    if (!client) return;
    // The form's own width: its client area, the frame's borders and the desktop's margin.
    const natural = parseFloat(client.style.width) + 4 + 8;
    const room = document.documentElement.clientWidth;
    const scale = natural > room ? room / natural : 1;
    document.documentElement.style.setProperty("--scale", String(scale));
    for (const [dialog, window] of windows) {
      if (window.frame.hidden) continue;
      if (window.modal) fitdialog(dialog, window, scale);
      widentargets(window, scale);
    }
  }
  const touchscreen = () => window.matchMedia("(pointer: coarse)").matches;
  // A modal dialog fits the screen: on a touch screen one the program lays out at any size
  // fills it (the chart, readable when the phone is turned), and one too large for the
  // screen is shown smaller as a whole, as the form is.
  function fitdialog(dialog, window, scale) {
    const screenwidth = document.documentElement.clientWidth / scale;
    const screenheight = document.documentElement.clientHeight / scale;
    // The frame round the client area, in the form's pixels (compcalc.css: the window's
    // borders and its title bar; a modal dialog has no menu bar). Measured on the screen it
    // would be rounded to whole device pixels.
    const chromewidth = 2 * 2, chromeheight = 2 * 2 + 18;
    let width = parseFloat(window.client.style.width), height = parseFloat(window.client.style.height);
    if (window.sizeable && touchscreen()) {
      width = Math.max(window.natural.width, Math.floor(screenwidth - chromewidth));
      height = Math.max(window.natural.height, Math.floor(screenheight - chromeheight));
      if (width !== parseFloat(window.client.style.width) || height !== parseFloat(window.client.style.height)) {
        window.client.style.width = width + "px";
        window.client.style.height = height + "px";
        operator(() => program._webresized(dialog, width, height));
      }
    }
    window.zoom = Math.min(1, screenwidth / (width + chromewidth), screenheight / (height + chromeheight));
    window.frame.style.zoom = window.zoom < 1 ? String(window.zoom) : "";
  }

  // ---- Touch: a radio button or push button takes taps round it too ----
  // Its box (the caption is part of it) widened by an invisible margin towards the size a
  // finger needs, up to halfway to its neighbours, so no control takes another's taps and
  // the form does not move (compcalc.css).
  const fingersize = 44;  // the screen's pixels
  function widentargets(window, scale) {
    if (scale === undefined) scale = parseFloat(document.documentElement.style.getPropertyValue("--scale")) || 1;
    const targets = [], others = [];
    for (const view of views.values()) {
      if (view.dialog === undefined || view.kind === "dialog" || view.kind === "groupbox" || view.element.hidden) continue;
      if (windows.get(view.dialog) !== window) continue;
      const box = {left: view.x, top: view.y, right: view.x + view.width, bottom: view.y + view.height};
      others.push({view, box});
      if (view.kind === "radiobutton" || view.kind === "pushbutton" || view.kind === "defpushbutton") targets.push({view, box});
    }
    const clientwidth = parseFloat(window.client.style.width), clientheight = parseFloat(window.client.style.height);
    const wanted = fingersize / (scale * window.zoom);
    const style = (view, side, value) => view.element.style.setProperty("--reach-" + side, Math.max(0, value) + "px");
    for (const {view, box} of targets) {
      if (!touchscreen()) {
        for (const side of ["left", "top", "right", "bottom"]) view.element.style.removeProperty("--reach-" + side);
        continue;
      }
      const across = Math.max(0, (wanted - (box.right - box.left)) / 2);
      const down = Math.max(0, (wanted - (box.bottom - box.top)) / 2);
      let left = Math.min(across, box.left), right = Math.min(across, clientwidth - box.right);
      let top = Math.min(down, box.top), bottom = Math.min(down, clientheight - box.bottom);
      // A neighbour in a row or column with this one, on whichever side its centre is.
      const gap = (from, to) => Math.max(0, (to - from) / 2);
      for (const other of others) {
        if (other.view === view) continue;
        const o = other.box;
        const row = o.top < box.bottom + bottom && o.bottom > box.top - top;
        const column = o.left < box.right + right && o.right > box.left - left;
        const leftof = o.left + o.right < box.left + box.right, aboveof = o.top + o.bottom < box.top + box.bottom;
        if (row && !column) {
          if (leftof) left = Math.min(left, gap(o.right, box.left));
          else right = Math.min(right, gap(box.right, o.left));
        } else if (column && !row) {
          if (aboveof) top = Math.min(top, gap(o.bottom, box.top));
          else bottom = Math.min(bottom, gap(box.bottom, o.top));
        } else if (row && column) {  // the boxes meet already: no reach towards it
          if (leftof && o.right <= box.left + 1) left = 0;
          if (!leftof && o.left >= box.right - 1) right = 0;
          if (aboveof) top = Math.min(top, gap(o.bottom, box.top));
          else bottom = Math.min(bottom, gap(box.bottom, o.top));
        }
      }
      style(view, "left", left);
      style(view, "right", right);
      style(view, "top", top);
      style(view, "bottom", bottom);
    }
  }
  window.addEventListener("resize", scaletoscreen);
  scaletoscreen();  // the form shown first, on a phone

  return {
    latin1, createdialog, addcontrol, showdialog, updatecontrol, placecontrol, updatedialog, destroydialog,
    menustate, setclipboard, messagebox, waitforinput, choosefile, beginpaint, endpaint,
    polyline, fillrect, text, activedialog,
    views, windows, wake,
    // The module, before it runs the program.
    attach(module) { program = module; },
    clipboard() { return clipboardtext; },
    // A session played on the page is over: its driver reads what it printed.
    sessionover() { document.body.dataset.session = "over"; },
  };
})();
