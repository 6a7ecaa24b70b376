// The fourth runner of the session scripts: the script on standard input played on the
// page in headless Chromium (web/session.html and formsession-page), printing what the
// in-memory runner prints. The working folder's files (the builds a script opens) and the
// arguments go to the page's program as they go to formsession; the files the session left
// in the page's working folder come back to the real one, as the other runners leave them.
// node pagesession.js PAGEFOLDER [ARGUMENT] < x.session
"use strict";
const fs = require("fs");
const puppeteer = require("puppeteer-core");
const {servefolder, launchchromium} = require("./pageserver.js");

async function play(pagefolder, programarguments) {
  const script = fs.readFileSync(0);
  const files = {};
  const folders = [];  // a folder where a build could be, which no file dialog takes
  for (const name of fs.readdirSync(".")) {
    if (fs.statSync(name).isFile()) files[name] = Array.from(fs.readFileSync(name));
    else if (fs.statSync(name).isDirectory()) folders.push(name);
  }
  const {server, address} = await servefolder(pagefolder);
  const browser = await launchchromium(puppeteer);
  try {
    const page = await browser.newPage();
    page.on("pageerror", (error) => process.stderr.write("page: " + error.message + "\n"));
    if (process.env.COMPCALC_PAGE_CONSOLE)
      page.on("console", (message) => process.stderr.write("console: " + message.text() + "\n"));
    await page.evaluateOnNewDocument((session) => { window.compcalcsession = session; },
                                     {script: Array.from(script), files, folders,
                                      arguments: programarguments});
    await page.goto(address + "session.html");
    await page.waitForFunction(() => document.body.dataset.session === "over",
                               {timeout: 50000, polling: 50});
    const printed = await page.evaluate(() => Array.from(Module.FS.readFile("/session.out")));
    process.stdout.write(Buffer.from(printed));
    const left = await page.evaluate(() => {
      const found = {};
      for (const name of Module.FS.readdir("/work")) {
        const path = "/work/" + name;
        if (Module.FS.isFile(Module.FS.stat(path).mode)) found[name] = Array.from(Module.FS.readFile(path));
      }
      return found;
    });
    for (const [name, bytes] of Object.entries(left)) fs.writeFileSync(name, Buffer.from(bytes));
  } finally {
    await browser.close();
    server.close();
  }
}

module.exports = {
  run(pagefolder) {
    play(pagefolder, process.argv.slice(2)).catch((error) => {
      process.stderr.write("pagesession: " + error.message + "\n");
      process.exit(1);
    });
  },
};
