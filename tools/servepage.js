// Serves the page's folder on 127.0.0.1 until stopped, printing its address.
// node tools/servepage.js FOLDER [PORT]
"use strict";
const path = require("path");
const {servefolder} = require(path.join(__dirname, "..", "tests", "web", "pageserver.js"));

const [folder, port] = process.argv.slice(2);
servefolder(folder, Number(port || 8080)).then(({address}) => {
  process.stdout.write("The calculator's page: " + address + " (Ctrl+C stops it)\n");
});
