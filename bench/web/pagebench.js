// The page against a plain HTML page of the same form (its controls and texts as the page
// lays them out, no program), each loaded afresh in headless Chromium many times: first
// paint, ready for input (and the program's own start), a calculate press until its box is
// painted, and the bytes a
// first visit loads, gzipped. Builds the plain page beside the page first.
// node bench/web/pagebench.js build-web/page [RUNS]
"use strict";
const fs = require("fs");
const path = require("path");
const zlib = require("zlib");
const puppeteer = require(path.join(__dirname, "..", "..", "tests", "web", "node_modules", "puppeteer-core"));
const {servefolder, launchchromium} = require(path.join(__dirname, "..", "..", "tests", "web", "pageserver.js"));

const pagefolder = path.resolve(process.argv[2] || "build-web/page");
const runs = Number(process.argv[3] || 15);
const plainfolder = path.join(pagefolder, "..", "plainpage");

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

// The plain page: the form's elements as the page shows them once started, and its style.
async function buildplain(browser, address) {
  const page = await browser.newPage();
  await page.goto(address + "index.html");
  await page.waitForFunction(() => performance.getEntriesByName("compcalc-ready").length > 0);
  const form = await page.$eval("#desktop", (desktop) => desktop.outerHTML);
  await page.close();
  fs.mkdirSync(plainfolder, {recursive: true});
  fs.copyFileSync(path.join(pagefolder, "compcalc.css"), path.join(plainfolder, "compcalc.css"));
  fs.writeFileSync(path.join(plainfolder, "index.html"),
    '<!doctype html>\n<html lang="en"><head><meta charset="utf-8">' +
    '<meta name="viewport" content="width=device-width, initial-scale=1">' +
    '<title>Engine Compression Calculator</title><link rel="stylesheet" href="compcalc.css">' +
    "</head><body class=\"running\">" + form + "</body></html>\n");
}

async function measure(browser, url, isprogram) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  const client = await page.createCDPSession();
  await client.send("Network.setCacheDisabled", {cacheDisabled: true});
  await page.goto(url, {waitUntil: "load"});
  if (isprogram) await page.waitForFunction(() => performance.getEntriesByName("compcalc-ready").length > 0);
  await page.waitForFunction(() => performance.getEntriesByType("paint").length > 0, {timeout: 5000}).catch(() => {});
  const times = await page.evaluate(() => {
    const paints = performance.getEntriesByType("paint");
    const paint = paints.find((p) => p.name === "first-contentful-paint") || paints[0];
    // Ready for input: the document's form takes input from domInteractive on (the page
    // keeps what is done on the form shown first and hands it to the program); and when
    // the page's program itself first waits for input.
    const program = performance.getEntriesByName("compcalc-ready")[0];
    return {paint: paint ? paint.startTime : NaN,
            ready: performance.getEntriesByType("navigation")[0].domInteractive,
            program: program ? program.startTime : NaN};
  });
  let press = NaN;
  if (isprogram) {
    press = await page.evaluate(() => new Promise((resolve) => {
      const start = performance.now();
      const seen = new MutationObserver(() => {
        if (!document.querySelector("dialog.messagebox")) return;
        seen.disconnect();
        // The frame that paints it: its callbacks run just before its paint.
        requestAnimationFrame(() => resolve(performance.now() - start));
      });
      seen.observe(document.body, {childList: true});
      document.querySelector('section.window [data-id="1"]').click();
    }));
  }
  await context.close();
  return Object.assign(times, {press});
}

function gzipped(folder, names) {
  return names.reduce((sum, name) => sum + zlib.gzipSync(fs.readFileSync(path.join(folder, name)), {level: 9}).length, 0);
}

(async () => {
  const {server, address} = await servefolder(path.dirname(pagefolder));
  const browser = await launchchromium(puppeteer);
  try {
    const pageaddress = address + path.basename(pagefolder) + "/";
    await buildplain(browser, pageaddress);
    const program = [], plain = [];
    for (let i = 0; i < runs; ++i) {
      program.push(await measure(browser, pageaddress + "index.html", true));
      plain.push(await measure(browser, address + "plainpage/index.html", false));
    }
    const firstvisit = ["index.html", "compcalc.css", "webpage.js", "webfiles.js", "start.js", "compcalc.js",
                        "compcalc.wasm", "manifest.webmanifest", "serviceworker.js", "icon.svg", "icon-192.png"];
    const figures = {
      runs,
      firstpaint: {page: median(program.map((m) => m.paint)), plain: median(plain.map((m) => m.paint))},
      ready: {page: median(program.map((m) => m.ready)), plain: median(plain.map((m) => m.ready))},
      programready: median(program.map((m) => m.program)),
      press: median(program.map((m) => m.press)),
      firstvisitgzip: gzipped(pagefolder, firstvisit),
      plaingzip: gzipped(plainfolder, ["index.html", "compcalc.css"]),
    };
    figures.firstpaint.ratio = figures.firstpaint.page / figures.firstpaint.plain;
    figures.ready.ratio = figures.ready.page / figures.ready.plain;
    process.stdout.write(JSON.stringify(figures, null, 2) + "\n");
  } finally {
    await browser.close();
    server.close();
  }
})().catch((error) => { process.stderr.write(error.stack + "\n"); process.exit(1); });
