// A static server of the page's folder on 127.0.0.1, at a port the system picks, for the
// browser tests; and headless Chromium as they start it.
"use strict";
const fs = require("fs");
const http = require("http");
const path = require("path");

const types = {".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm",
               ".css": "text/css", ".json": "application/json", ".webmanifest": "application/manifest+json",
               ".svg": "image/svg+xml", ".png": "image/png"};

// Resolves to {server, address} once it listens.
function servefolder(folder, port = 0) {
  folder = path.resolve(folder);
  const server = http.createServer((request, response) => {
    const wanted = decodeURIComponent(new URL(request.url, "http://host").pathname);
    const file = path.join(folder, wanted === "/" ? "index.html" : wanted);
    if (!file.startsWith(folder + path.sep)) {  // nothing outside the folder
      response.writeHead(403).end();
      return;
    }
    fs.readFile(file, (error, data) => {
      if (error) {
        response.writeHead(404).end();
        return;
      }
      response.writeHead(200, {"Content-Type": types[path.extname(file)] || "application/octet-stream",
                               "Cache-Control": "no-cache"});
      response.end(data);
    });
  });
  return new Promise((resolve) => {
    server.listen(port, "127.0.0.1", () => {
      resolve({server, address: "http://127.0.0.1:" + server.address().port + "/"});
    });
  });
}

// Debian's chromium, headless; as root it runs only without its sandbox.
function launchchromium(puppeteer, extra = {}) {
  return puppeteer.launch(Object.assign({
    executablePath: process.env.COMPCALC_CHROMIUM || "/usr/bin/chromium",
    headless: true,
    args: ["--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage", "--no-first-run",
           "--disable-extensions", "--mute-audio"],
  }, extra));
}

module.exports = {servefolder, launchchromium};
