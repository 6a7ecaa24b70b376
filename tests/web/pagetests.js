// What only the page has, in headless Chromium: the form shown before the program has
// loaded, the worked example by clicks and by taps,
// the keyboard and its menus, a Tools dialog, the chart drawn, opening and saving builds,
// the form kept across a reload, a build in the address, the start with no network, the
// phone's screen and the names screen readers are given.
// COMPCALC_PAGE_FOLDER=build-web/page node --test tests/web/pagetests.js
"use strict";
const assert = require("node:assert/strict");
const fs = require("fs");
const path = require("path");
const {after, before, test} = require("node:test");
const puppeteer = require("puppeteer-core");
const {servefolder, launchchromium} = require("./pageserver.js");

const pagefolder = process.env.COMPCALC_PAGE_FOLDER;
const sessions = path.join(__dirname, "..", "sessions");
let browser, server, address;

before(async () => {
  ({server, address} = await servefolder(pagefolder));
  browser = await launchchromium(puppeteer);
});
after(async () => {
  await browser.close();
  server.close();
});

// A page of its own (its own storage too), the form shown and the program waiting.
async function openpage({viewport = {width: 800, height: 900}, hash = "", before} = {}) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  const errors = [];
  page.on("pageerror", (error) => errors.push(error.message));
  page.errors = errors;
  await page.setViewport(viewport);
  if (before) await before(page);
  await page.goto(address + "index.html" + hash);
  await ready(page);
  page.closeall = () => context.close();
  return page;
}
// The program's own form, once the program waits for input (the one shown first is gone).
async function ready(page) {
  await page.waitForFunction(() => performance.getEntriesByName("compcalc-ready").length > 0 &&
                                   !document.querySelector("section.window.prerendered"));
  await page.waitForFunction(() => document.querySelector('.edit[data-id="701"]').value === ".030");
}
const control = (id) => `section.window [data-id="${id}"]`;
const option = (id) => `section.window [data-id="${id}"] input`;
async function boxtext(page) {
  await page.waitForSelector("dialog.messagebox[open]");
  return page.$eval("dialog.messagebox[open]", (box) => ({
    caption: box.querySelector(".caption").textContent,
    text: box.querySelector(".boxtext").textContent,
  }));
}
async function answerbox(page) {
  await page.click("dialog.messagebox[open] .boxbuttons button");
  await page.waitForFunction(() => !document.querySelector("dialog.messagebox"));
}
// The texts the in-memory runner prints for the usual big twin.
function typicalresults() {
  const lines = fs.readFileSync(path.join(sessions, "typical.out"), "latin1").split("\n");
  return lines.slice(1, 6).join("\n");
}

for (const how of ["click", "tap"]) {
  test(`the worked example by ${how}s shows the results the desktop shows`, async () => {
    const page = await openpage(how === "tap"
      ? {viewport: {width: 390, height: 844, isMobile: true, hasTouch: true, deviceScaleFactor: 3}}
      : {});
    try {
      const press = (selector) => (how === "tap" ? page.tap(selector) : page.click(selector));
      for (const id of [204, 305, 400, 505]) await press(option(id));
      await page.waitForFunction((selector) => document.querySelector(selector).value === "3.875", {}, control(700));
      assert.equal(await page.$eval(option(204), (button) => button.checked), true);
      await press(control(800));
      await page.type(control(800), "30");
      await press(control(1));
      const box = await boxtext(page);
      assert.equal(box.caption, "Calculation Results");
      assert.equal(box.text.replace(/\r/g, ""), typicalresults());
      await answerbox(page);
      assert.deepEqual(page.errors, []);
    } finally {
      await page.closeall();
    }
  });
}

test("the form shows before the program has loaded, and what is done on it is kept", async () => {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  try {
    // The program's code held back until the operator has acted on the form shown first.
    let release;
    const held = new Promise((resolve) => { release = resolve; });
    await page.setRequestInterception(true);
    page.on("request", async (request) => {
      if (request.url().endsWith("compcalc.wasm")) await held;
      request.continue();
    });
    await page.goto(address + "index.html", {waitUntil: "domcontentloaded"});
    await page.waitForSelector('section.window.prerendered [data-id="204"] input');
    assert.equal(await page.$eval('section.window.prerendered [data-id="701"]', (f) => f.value), ".030");
    await page.click('section.window.prerendered [data-id="204"] input');
    await page.click('section.window.prerendered [data-id="305"] input');
    release();
    await ready(page);
    await page.waitForFunction((selector) => document.querySelector(selector).value === "3.875", {}, control(700));
    assert.equal(await page.$eval(option(305), (b) => b.checked), true);
    assert.equal(await page.$eval(control(801), (f) => f.value), "7.440");
  } finally {
    await context.close();
  }
});

test("the keyboard moves the focus, checks options and opens the menus, which show it", async () => {
  const page = await openpage();
  try {
    const focused = () => page.evaluate(() => document.activeElement.closest("[data-id]")?.dataset.id);
    // The program moves the focus once its loop reads the key: wait for the page to show it.
    const focusmoves = (from) => page.waitForFunction((was) =>
      (document.activeElement.closest("[data-id]")?.dataset.id || "") !== was, {}, from || "");
    const start = await focused();
    await page.keyboard.press("Tab");
    await focusmoves(start);
    const first = await focused();
    await page.keyboard.press("Tab");
    await focusmoves(first);
    await page.click(option(201));
    await page.keyboard.press("ArrowDown");
    await page.waitForFunction((selector) => document.querySelector(selector).checked, {}, option(202));
    assert.equal(await focused(), "202");
    // F10 makes the bar active, its mnemonics shown; Escape leaves it.
    await page.keyboard.press("F10");
    await page.waitForSelector("section.window.inmenu .menuitem.highlighted");
    await page.keyboard.press("Escape");
    await page.waitForFunction(() => !document.querySelector("section.window.inmenu"));
    // Alt+T opens Tools; the arrows move through it.
    await page.keyboard.down("Alt");
    await page.keyboard.press("KeyT");
    await page.keyboard.up("Alt");
    await page.waitForSelector(".menu:not([hidden]) button.highlighted");
    const entry = () => page.$eval(".menu:not([hidden]) button.highlighted", (b) => b.textContent);
    const firstentry = await entry();
    await page.keyboard.press("ArrowDown");
    await page.waitForFunction((was) => document.querySelector(".menu:not([hidden]) button.highlighted").textContent !== was, {}, firstentry);
    await page.keyboard.press("Escape");
    await page.keyboard.press("Escape");
    await page.waitForFunction(() => !document.querySelector("section.window.inmenu"));
    assert.deepEqual(page.errors, []);
  } finally {
    await page.closeall();
  }
});

async function choosemenu(page, menu, entry) {
  const items = await page.$$("section.window .menubar .menuholder");
  for (const holder of items) {
    const caption = await holder.$eval(".menuitem", (item) => item.textContent);
    if (caption !== menu) continue;
    await (await holder.$(".menuitem")).click();
    const rows = await holder.$$(".menu button");
    for (const row of rows) {
      if ((await row.evaluate((r) => r.textContent)).startsWith(entry)) return row.click();
    }
  }
  throw new Error("no menu entry " + menu + " > " + entry);
}

test("a Tools dialog opens over the form as a modal <dialog> and closes with Escape", async () => {
  const page = await openpage();
  try {
    await choosemenu(page, "Tools", "Target Compression");
    await page.waitForSelector('dialog.window[open][aria-label="Target Compression"]');
    assert.equal(await page.$eval("dialog.window[open] .caption", (c) => c.textContent), "Target Compression");
    await page.keyboard.press("Escape");
    await page.waitForFunction(() => !document.querySelector('dialog.window[aria-label="Target Compression"]'));
    assert.deepEqual(page.errors, []);
  } finally {
    await page.closeall();
  }
});

// The browser's clipboard, stood in for: what the page writes to it is kept.
async function fakeclipboard(page) {
  await page.evaluateOnNewDocument(() => {
    window.copied = [];
    Object.defineProperty(navigator, "clipboard", {
      value: {writeText: async (text) => { window.copied.push(text); }},
    });
  });
}

test("the chart is drawn on its canvas at the screen's pixel ratio, its table copied", async () => {
  const page = await openpage({viewport: {width: 800, height: 900, deviceScaleFactor: 2},
                               before: fakeclipboard});
  try {
    for (const id of [204, 305, 400, 505]) await page.click(option(id));
    await page.click(control(800));
    await page.type(control(800), "30");
    await choosemenu(page, "Tools", "Intake Closing Chart");
    await page.waitForSelector("dialog.window[open] canvas");
    await page.waitForFunction(() => {
      const canvas = document.querySelector("dialog.window[open] canvas");
      const pixels = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
      let inked = 0;
      for (let i = 0; i < pixels.length; i += 4) if (pixels[i] < 128 && pixels[i + 3] > 0) ++inked;
      return inked > 200;
    }, {timeout: 10000});
    const sizes = await page.$eval("dialog.window[open] canvas", (c) => [c.width, c.clientWidth]);
    assert.equal(sizes[0], Math.round(sizes[1] * 2));
    await page.screenshot({path: path.join(pagefolder, "..", "page-chart.png")});
    // Copy Table puts the table on the browser's clipboard, as the desktop's.
    const printed = fs.readFileSync(path.join(sessions, "tools-chart.out"), "latin1").split("\n")
      .find((line) => line.startsWith("clipboard "));
    await page.click('dialog.window[open] [data-id="1510"]');
    await page.waitForFunction(() => window.copied.length === 1);
    const table = await page.evaluate(() => window.copied[0]);
    assert.equal(JSON.stringify(table), printed.slice("clipboard ".length));  // the same escapes
  } finally {
    await page.closeall();
  }
});

// Ctrl+C in a box copies it whole, as the desktop's boxes do: caption, text and buttons
// between rules, whatever is selected in it.
const rule = "---------------------------\n";
const evobuild = () => fs.readFileSync(path.join(sessions, "builds", "evo.ccbuild"), "latin1");
for (const box of [
  {name: "the results", hash: "", show: async (page) => {
    for (const id of [204, 305, 400, 505]) await page.click(option(id));
    await page.click(control(800));
    await page.type(control(800), "30");
    await page.click(control(1));
  }, copied: () => rule + "Calculation Results\n" + rule + typicalresults() + "\n" + rule + "OK   \n" + rule},
  {name: "a question", hash: "#build=" + encodeURIComponent(evobuild()), show: async (page) => {
    await page.waitForFunction((selector) => document.querySelector(selector).value === "30", {}, control(800));
    await page.click(control(800));
    await page.type(control(800), "1");
    await page.click("section.window .closebox");
  }, copied: () => rule + "Engine Compression Calculator\n" + rule + "Save changes to Shared.ccbuild?\n" + rule +
                   "Yes   No   Cancel   \n" + rule},
]) {
  test(`Ctrl+C in ${box.name} box puts the box's text on the browser's clipboard`, async () => {
    const page = await openpage({hash: box.hash, before: fakeclipboard});
    try {
      await box.show(page);
      await boxtext(page);
      await page.evaluate(() => {  // a part of it selected: the copy is still the whole box
        getSelection().selectAllChildren(document.querySelector("dialog.messagebox[open] .caption"));
      });
      await page.keyboard.down("Control");
      await page.keyboard.press("KeyC");
      await page.keyboard.up("Control");
      await page.waitForFunction(() => window.copied.length === 1);
      assert.equal(await page.evaluate(() => window.copied[0]), box.copied());
      assert.ok(await page.$("dialog.messagebox[open]"), "the box stays open");
      assert.deepEqual(page.errors, []);
    } finally {
      await page.closeall();
    }
  });
}

// The browser's save picker, stood in for: each write to the chosen file is kept.
async function fakesavepicker(page) {
  await page.evaluateOnNewDocument(() => {
    window.savedwrites = [];
    window.showSaveFilePicker = async (options) => ({
      name: options.suggestedName,
      async createWritable() {
        const parts = [];
        return {
          async write(bytes) { parts.push(new TextDecoder("latin1").decode(bytes)); },
          async close() { window.savedwrites.push(parts.join("")); },
        };
      },
    });
  });
}

test("Save writes the build to the file the browser chose, again on Ctrl+S, and Open reads one", async () => {
  const page = await openpage({before: fakesavepicker});
  try {
    await page.click(option(204));
    await choosemenu(page, "File", "Save Build As");
    await page.waitForFunction(() => window.savedwrites.length === 1);
    const saved = await page.evaluate(() => window.savedwrites[0]);
    assert.match(saved, /^Engine Compression Calculator build, format 1\n/);
    assert.match(saved, /\nbore = 3\.875\n/);
    await page.click(option(202));
    await page.focus(control(800));
    await page.keyboard.down("Control");
    await page.keyboard.press("KeyS");
    await page.keyboard.up("Control");
    await page.waitForFunction(() => window.savedwrites.length === 2);
    assert.match(await page.evaluate(() => window.savedwrites[1]), /\nbore = 3\.563\n/);

    const [chooser] = await Promise.all([page.waitForFileChooser(), choosemenu(page, "File", "Open Build")]);
    await chooser.accept([path.join(sessions, "builds", "evo.ccbuild")]);
    await page.waitForFunction((selector) => document.querySelector(selector).value === "30", {}, control(800));
    assert.equal(await page.$eval(option(505), (b) => b.checked), true);
    assert.deepEqual(page.errors, []);
  } finally {
    await page.closeall();
  }
});

test("the form as the operator left it is there again after a reload", async () => {
  const page = await openpage();
  try {
    await page.click(option(305));
    await page.click(control(800));
    await page.type(control(800), "42");
    await page.waitForFunction(() => (localStorage.getItem("compcalc.form") || "").includes('cam.intakeclose = "42"'));
    await page.reload();
    await ready(page);
    await page.waitForFunction((selector) => document.querySelector(selector).value === "42", {}, control(800));
    assert.equal(await page.$eval(option(305), (b) => b.checked), true);
    assert.equal(await page.$eval(control(801), (f) => f.value), "7.440");
  } finally {
    await page.closeall();
  }
});

test("a build in the page's address opens at start", async () => {
  const text = fs.readFileSync(path.join(sessions, "builds", "evo.ccbuild"), "latin1");
  const page = await openpage({hash: "#build=" + encodeURIComponent(text)});
  try {
    await page.waitForFunction((selector) => document.querySelector(selector).value === "30", {}, control(800));
    assert.equal(await page.$eval(option(204), (b) => b.checked), true);
  } finally {
    await page.closeall();
  }
});

test("after the first visit the page starts with no network", async () => {
  const page = await openpage();
  try {
    await page.evaluate(async () => {
      await navigator.serviceWorker.ready;
      if (!navigator.serviceWorker.controller)
        await new Promise((resolve) => navigator.serviceWorker.addEventListener("controllerchange", resolve));
    });
    // Every file fetched once under the worker, so its cache holds them all.
    await page.reload();
    await ready(page);
    await page.setOfflineMode(true);
    await page.reload();
    await ready(page);
    await page.click(option(204));
    await page.waitForFunction((selector) => document.querySelector(selector).value === "3.875", {}, control(700));
  } finally {
    await page.closeall();
  }
});

test("on a phone's screen the form fits its width, with the decimal keypad for fields", async () => {
  const page = await openpage({viewport: {width: 390, height: 844, isMobile: true, hasTouch: true, deviceScaleFactor: 3}});
  try {
    const widths = await page.evaluate(() => [document.documentElement.scrollWidth,
                                              document.querySelector("section.window").getBoundingClientRect().right]);
    assert.ok(widths[0] <= 390 && widths[1] <= 390, "wider than the screen: " + widths);
    assert.equal(await page.$eval(control(800), (f) => f.getAttribute("inputmode")), "decimal");
    await page.screenshot({path: path.join(pagefolder, "..", "page-phone.png")});
  } finally {
    await page.closeall();
  }
});

const phone = {width: 390, height: 844, isMobile: true, hasTouch: true, deviceScaleFactor: 3};

test("on a phone radio buttons and push buttons take taps on their caption and round them, never a neighbour's", async () => {
  const page = await openpage({viewport: phone});
  try {
    // Each target as the screen has it: from its centre outwards, as far as a tap still reaches it.
    const areas = await page.evaluate(() => {
      const reach = (element, x, y, dx, dy) => {
        let n = 0;
        while (n < 400 && element.contains(document.elementFromPoint(x + dx * (n + 1), y + dy * (n + 1)))) ++n;
        return n;
      };
      const targets = "section.window .radiobutton, section.window .pushbutton, section.window .defpushbutton";
      return [...document.querySelectorAll(targets)].map((element) => {
        const box = element.getBoundingClientRect();
        const x = box.left + box.width / 2, y = box.top + box.height / 2;
        return {id: element.dataset.id, box: {left: box.left, top: box.top, right: box.right, bottom: box.bottom},
                centre: element.contains(document.elementFromPoint(x, y)),
                hit: {left: x - reach(element, x, y, -1, 0), right: x + reach(element, x, y, 1, 0),
                      top: y - reach(element, x, y, 0, -1), bottom: y + reach(element, x, y, 0, 1)}};
      });
    });
    assert.ok(areas.length > 20);
    for (const {id, box, centre, hit} of areas) {
      assert.ok(centre, id + ": its centre takes another's taps");
      // Its whole box, the caption's room too, up to a neighbour the form draws over its
      // edge (the options of a column overlap by a pixel or two).
      const over = areas.filter((other) => other.id !== id && other.box.left < box.right && other.box.right > box.left &&
                                           other.box.top > box.top && other.box.top < box.bottom);
      const bottom = Math.min(box.bottom, ...over.map((other) => other.box.top));
      assert.ok(hit.left <= box.left + 2 && hit.right >= box.right - 2 && hit.top <= box.top + 2 && hit.bottom >= bottom - 2,
                id + ": " + JSON.stringify({box, hit}));
    }
    // With room round them, the last option of a column and Calculate reach beyond their box.
    for (const id of ["208", "603", "1"]) {
      const {box, hit} = areas.find((area) => area.id === id);
      assert.ok(hit.bottom - hit.top >= box.bottom - box.top + 8, id + ": " + JSON.stringify({box, hit}));
    }
    // A tap just below an option's box checks it, one just above Calculate presses it.
    const below = areas.find((area) => area.id === "208").box;
    await page.touchscreen.tap(below.left + 20, below.bottom + 4);
    await page.waitForFunction((selector) => document.querySelector(selector).checked, {}, option(208));
    const calculate = areas.find((area) => area.id === "1").box;
    await page.touchscreen.tap(calculate.left + 20, calculate.top - 3);
    await boxtext(page);
    // The box within the screen, its button a finger's size.
    const [frame, button] = await page.$eval("dialog.messagebox[open]", (box) =>
      [box.getBoundingClientRect().toJSON(), box.querySelector(".boxbuttons button").getBoundingClientRect().toJSON()]);
    assert.ok(frame.left >= 0 && frame.right <= 390 && frame.top >= 0 && frame.bottom <= 844, JSON.stringify(frame));
    assert.ok(button.height >= 44, JSON.stringify(button));
    await answerbox(page);
    // A Tools dialog wider than the form is shown within the screen.
    await choosemenu(page, "Tools", "Target Compression");
    await page.waitForSelector("dialog.window[open]");
    const tool = await page.$eval("dialog.window[open]", (d) => d.getBoundingClientRect().toJSON());
    assert.ok(tool.left >= 0 && tool.right <= 390 && tool.top >= 0 && tool.bottom <= 844, JSON.stringify(tool));
    assert.deepEqual(page.errors, []);
  } finally {
    await page.closeall();
  }
});

// The share of a canvas's pixels that are dark: the chart's lines and texts.
async function chartinked(page) {
  await page.waitForFunction(() => {
    const canvas = document.querySelector("dialog.window[open] canvas");
    const pixels = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
    let inked = 0;
    for (let i = 0; i < pixels.length; i += 4) if (pixels[i] < 128 && pixels[i + 3] > 0) ++inked;
    return inked > 200;
  }, {timeout: 10000});
}

test("on a phone turned sideways the chart fills the screen, drawn again at its new size", async () => {
  const page = await openpage({viewport: phone});
  try {
    for (const id of [204, 305, 400, 505]) await page.tap(option(id));
    await choosemenu(page, "Tools", "Intake Closing Chart");
    await page.waitForSelector("dialog.window[open] canvas");
    await chartinked(page);
    // Upright, the chart is wider than the screen: shown smaller as a whole, within it.
    const within = await page.$eval("dialog.window[open]", (d) => d.getBoundingClientRect().toJSON());
    assert.ok(within.left >= -1 && within.right <= 391 && within.top >= -1 && within.bottom <= 845, JSON.stringify(within));
    const upright = await page.$eval("dialog.window[open] canvas", (c) => c.clientWidth);
    await page.setViewport({...phone, width: 844, height: 390});
    await page.waitForFunction((was) => document.querySelector("dialog.window[open] canvas").clientWidth > was, {}, upright);
    await chartinked(page);
    const [frame, canvas] = await page.$eval("dialog.window[open]", (d) => {
      const c = d.querySelector("canvas");
      return [d.getBoundingClientRect().toJSON(), {width: c.width, height: c.height, shown: c.getBoundingClientRect().toJSON()}];
    });
    // The screen filled, to a pixel's rounding.
    assert.ok(frame.left >= -1 && frame.top >= -1 && frame.right <= 845 && frame.bottom <= 391, JSON.stringify(frame));
    assert.ok(frame.width >= 842 && frame.height >= 388, "the screen filled: " + JSON.stringify(frame));
    assert.ok(canvas.shown.width > 760 && canvas.shown.height > 250, JSON.stringify(canvas.shown));
    assert.equal(canvas.width, Math.round(canvas.shown.width * 3));  // at the screen's pixels
    // Copy Table and Close moved along: within the screen still.
    const buttons = await page.$$eval("dialog.window[open] button.control", (list) => list.map((b) => b.getBoundingClientRect().bottom));
    for (const bottom of buttons) assert.ok(bottom <= 390, "a button off the screen: " + bottom);
    await page.screenshot({path: path.join(pagefolder, "..", "page-chart-landscape.png")});
    assert.deepEqual(page.errors, []);
  } finally {
    await page.closeall();
  }
});

test("axe-core finds no accessibility violation on the form, a message box or a Tools dialog", async () => {
  const page = await openpage();
  try {
    const axe = fs.readFileSync(require.resolve("axe-core/axe.min.js"), "utf8");
    await page.addScriptTag({content: axe});
    const check = async (what) => {
      const violations = await page.evaluate(async () =>
        (await axe.run(document)).violations.map((v) => v.id + ": " + v.nodes.map((n) => n.target.join(" ")).join(", ")));
      assert.deepEqual(violations, [], what);
    };
    await check("the form");
    await page.click(control(1));
    await boxtext(page);
    await check("an error box");
    await answerbox(page);
    await choosemenu(page, "Tools", "Cranking");
    await page.waitForSelector("dialog.window[open]");
    await check("a Tools dialog");
  } finally {
    await page.closeall();
  }
});
