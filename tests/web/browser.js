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
      'Content-Type':
        types[path.extname(file)] || ContentTypes[path.extname(file)] || 'application/octet-stream',
      'Cache-Control': 'no-store',
    });
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () =>
      resolve({ server, url: `http://127.0.0.1:${server.address().port}/` }),
    );
  });
}

function chromiumPath() {
  const candidates = [process.env.CHROMIUM, '/usr/bin/chromium', '/usr/bin/chromium-browser'];
  const found = candidates.find((candidate) => candidate && fs.existsSync(candidate));
  if (!found) throw new Error('Chromium not found (install the chromium package or set CHROMIUM)');
  return found;
}

// The browser build the tests play: VK_WEB_DIR, or build-web/site/ beside the tests.
const WebDir = process.env.VK_WEB_DIR || path.resolve(__dirname, '../../build-web/site');

// For a test file: serves the browser build and starts a browser before its tests, and
// ends both after them. `started(browser, url)` is told of them once they are there, and
// what it sets up in them (it may be async) is done before the first test.
function servedInBrowser(started) {
  const { after, before } = require('node:test');
  let browser;
  let server;
  before(async () => {
    assert.ok(
      fs.existsSync(path.join(WebDir, 'vaskkeno.wasm')),
      `no browser build in ${WebDir} (run make web)`,
    );
    let url;
    ({ server, url } = await serve(WebDir));
    browser = await launch();
    await started(browser, url);
  });
  after(async () => {
    if (browser) await browser.close();
    if (server) server.close();
  });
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

// Resolves after `ms` milliseconds: for the pace of a gesture (a finger resting) and
// between looks at a condition, never in place of one.
const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// How long any test waits for a condition before it fails: long enough for a machine
// loaded on every core, as every wait is for a condition that comes.
const Deadline = 60000;
// A test's own limit, past all the deadlines it may wait for: it stops a test that hangs.
const TestLimit = 10 * Deadline;

// Resolves once `condition(...args)`, run in `page`, gives a true value, and fails
// after the deadline with `what` and, where `describe` gives it, what there is instead.
async function waitInPage(page, what, condition, args = [], describe = null) {
  try {
    return await page.waitForFunction(condition, { timeout: Deadline, polling: 50 }, ...args);
  } catch (error) {
    const found = describe ? await describe().catch(() => '') : '';
    throw new Error(`timed out waiting for ${what}${found ? `: ${found}` : ''} (${error.message})`);
  }
}

// Resolves once `ready()`, run here, gives a value other than false, null or undefined,
// and gives that value; fails after the deadline.
async function waitHere(what, ready) {
  const deadline = Date.now() + Deadline;
  for (;;) {
    const value = await ready();
    if (value !== false && value !== null && value !== undefined) return value;
    if (Date.now() > deadline) throw new Error(`timed out waiting for ${what}`);
    await pause(50);
  }
}

// What the program waits for, as it tells the page (web_bridge.h).
const Awaits = { Time: 0, AnyKey: 1, Answer: 2, Line: 3, KeyOrClick: 4, Command: 5 };

// How many times the program in `page` has waited so far: a test reads it before it
// gives the program something, and then waits for a later wait.
const waitsSoFar = (page) => page.evaluate(() => Module._vk_web_wait_count());

// Resolves once the program has waited again after `after` waits, for `kind` when given
// (an Awaited: 0 the clock, 1 any key, 2 an answer, 3 a line, 4 a key or a click, 5 a
// command): it has taken in what came before and is ready for more.
async function waitForProgram(page, after, kind = null, what = 'the program to wait again') {
  await waitInPage(
    page,
    what,
    (count, wanted) =>
      window.Module &&
      Module._vk_web_wait_count &&
      Module._vk_web_wait_count() > count &&
      (wanted === null || Module._vk_web_last_wait_kind() === wanted),
    [after, kind],
    async () =>
      JSON.stringify(
        await page.evaluate(() => [Module._vk_web_wait_count(), Module._vk_web_last_wait_kind()]),
      ),
  );
}

// The text on the screen of the program in `page`, read back from its pixels.
const screenText = (page) => page.evaluate(() => Module.UTF8ToString(Module._vk_web_screen_text()));

// Resolves once the screen shows `pattern` and, when `kind` is given, the program waits
// there for it after `after` waits: the screen is up and ready for its input. Gives the
// count of the program's waits then.
async function waitForScreen(page, pattern, what, kind = null, after = -1) {
  await waitInPage(
    page,
    what,
    (source, wanted, count) =>
      window.Module &&
      Module._vk_web_screen_text &&
      new RegExp(source).test(Module.UTF8ToString(Module._vk_web_screen_text())) &&
      (wanted === null ||
        (Module._vk_web_last_wait_kind() === wanted && Module._vk_web_wait_count() > count)),
    [pattern.source, kind, after],
    async () => JSON.stringify(await screenText(page)),
  );
  return waitsSoFar(page);
}

// Resolves once the page has laid itself out for a screen of `width` x `height`: the
// picture inside it, and the panel of the page's controls, beside the picture or under
// it, reaching the screen's bottom right corner.
async function waitForLayout(page, width, height) {
  await waitInPage(
    page,
    `the page laid out for ${width} x ${height}`,
    (wide, high) => {
      const view = document.documentElement;
      const picture = document.getElementById('canvas').getBoundingClientRect();
      const panel = document.getElementById('panel').getBoundingClientRect();
      return (
        view.clientWidth === wide &&
        view.clientHeight === high &&
        picture.right <= wide + 0.01 &&
        picture.bottom <= high + 0.01 &&
        Math.abs(panel.right - wide) < 0.1 &&
        Math.abs(panel.bottom - high) < 0.1
      );
    },
    [width, height],
    async () =>
      JSON.stringify(
        await page.evaluate(() => [
          document.documentElement.clientWidth,
          document.documentElement.clientHeight,
          document.getElementById('canvas').getBoundingClientRect().toJSON(),
          document.getElementById('panel').getBoundingClientRect().toJSON(),
        ]),
      ),
  );
}

// Whether two boxes ({ x, y, width, height }) share any area.
const overlap = (a, b) =>
  a.x < b.x + b.width - 0.01 &&
  b.x < a.x + a.width - 0.01 &&
  a.y < b.y + b.height - 0.01 &&
  b.y < a.y + a.height - 0.01;

// The canvas's pixels on `page`, as RGBA bytes of the 640 x 480 screen.
async function canvasPixels(page) {
  const base64 = await page.evaluate(() => {
    const bytes = document.getElementById('canvas').getContext('2d').getImageData(0, 0, 640, 480).data;
    let text = '';
    for (let i = 0; i < bytes.length; i += 0x8000)
      text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    return btoa(text);
  });
  return new Uint8Array(Buffer.from(base64, 'base64'));
}

// Record 1 of the save file as the page has stored it: the signed-in player's name,
// balance and count of games.
async function storedRecord(page) {
  const base64 = await page.evaluate(() => localStorage.getItem('vaskkeno/KENOPLYR.DTR'));
  assert.ok(base64, "no save file in the page's storage");
  const bytes = Buffer.from(base64, 'base64');
  assert.equal(bytes.length, 1166);
  return {
    name: bytes.toString('latin1', 0, 10),
    balance: bytes.readFloatLE(10),
    games: bytes.readInt32LE(14),
  };
}

// Dollars to the cent, as the balance is compared.
const cents = (dollars) => Math.round(dollars * 100) / 100;

module.exports = {
  serve,
  launch,
  WebDir,
  servedInBrowser,
  BlankPage,
  pause,
  Deadline,
  TestLimit,
  waitInPage,
  waitHere,
  waitsSoFar,
  waitForProgram,
  screenText,
  waitForScreen,
  Awaits,
  waitForLayout,
  overlap,
  canvasPixels,
  storedRecord,
  cents,
};
