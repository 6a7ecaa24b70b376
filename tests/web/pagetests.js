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
