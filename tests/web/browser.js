// Shared helpers of the browser tests and benchmarks: a local server for build-web/site/ and
// Debian's Chromium, headless, driven through puppeteer-core.
'use strict';

const assert = require('node:assert/strict');
const fs = require('fs');
const http = require('http');
const path = require('path');
const puppeteer = require('puppeteer-core');

const ContentTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript',
  '.wasm': 'application/wasm',
  '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
};

// A page of the server's own with nothing on it, beside the served files: a yardstick.
const BlankPage = '/blank-page-of-the-test-server.html';

// Serves the files of `directory` on 127.0.0.1 at `port`, a free one by default;
// resolves to the server and its address. `types` replaces the content type of the
// extensions it names, as a host that does not know them would send them.
function serve(directory, port = 0, types = {}) {
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    if (name === BlankPage) {
      response.writeHead(200, { 'Content-Type': ContentTypes['.html'] });
      response.end('<!doctype html><title>blank</title>');
      return;
    }
    const file = path.join(directory, name === '/' ? 'index.html' : name);
    if (!file.startsWith(directory) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404);
      response.end();
      return;
    }
    response.writeHead(200, {
      'Content-Type': types[path.extname(file)] || ContentTypes[path.extname(file)] || 'application/octet-stream',
      'Cache-Control': 'no-store',
    });
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => resolve({ server, url: `http://127.0.0.1:${server.address().port}/` }));
  });
}

function chromiumPath() {
  const candidates = [process.env.CHROMIUM, '/usr/bin/chromium', '/usr/bin/chromium-browser'];
  const found = candidates.find((candidate) => candidate && fs.existsSync(candidate));
  if (!found) throw new Error('Chromium not found (install the chromium package or set CHROMIUM)');
  return found;
}

// Starts headless Chromium with a fresh profile (puppeteer makes one and removes it
// when the browser closes); fails with a clear message, never
// hangs, when it cannot start.
async function launch() {
  const args = [
    '--headless=new',
    '--disable-gpu',
    '--no-first-run',
    '--no-default-browser-check',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
  ];
  // Chromium refuses to run as root inside its sandbox.
  if (typeof process.getuid === 'function' && process.getuid() === 0) args.push('--no-sandbox');
  let browser;
  try {
    browser = await puppeteer.launch({
      executablePath: chromiumPath(),
      headless: true,
      ignoreDefaultArgs: ['--headless'],
      args,
      timeout: 30000,
      protocolTimeout: 60000,
    });
  } catch (error) {
    throw new Error(`Chromium could not start: ${error.message}`);
  }
  return browser;
}

// Resolves after `ms` milliseconds.
const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// The canvas's pixels on `page`, as RGBA bytes of the 640 x 480 screen.
async function canvasPixels(page) {
  const base64 = await page.evaluate(() => {
    const bytes = document.getElementById('canvas').getContext('2d').getImageData(0, 0, 640, 480).data;
    let text = '';
    for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    return btoa(text);
  });
  return new Uint8Array(Buffer.from(base64, 'base64'));
}

// Record 1 of the save file as the page has stored it: the signed-in player's name,
// balance and count of games.
async function storedRecord(page) {
  const base64 = await page.evaluate(() => localStorage.getItem('vaskkeno/KENOPLYR.DTR'));
  assert.ok(base64, 'no save file in the page\'s storage');
  const bytes = Buffer.from(base64, 'base64');
  assert.equal(bytes.length, 1166);
  return { name: bytes.toString('latin1', 0, 10), balance: bytes.readFloatLE(10), games: bytes.readInt32LE(14) };
}

// Dollars to the cent, as the balance is compared.
const cents = (dollars) => Math.round(dollars * 100) / 100;

module.exports = { serve, launch, BlankPage, pause, canvasPixels, storedRecord, cents };
