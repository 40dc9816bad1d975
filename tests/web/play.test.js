// The game in headless Chromium: sign in, pick, draw, compare with the headless runner,
// and come back after a reload to the same balance.
'use strict';

const assert = require('node:assert/strict');
const { after, before, test } = require('node:test');
const { execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { serve, launch } = require('./browser');
const game = require('./game_data');

const webDir = process.env.VK_WEB_DIR || path.resolve(__dirname, '../../build-web');
const headless = process.env.VK_HEADLESS || path.resolve(__dirname, '../../build/vaskkeno-headless');
const dataDir = path.resolve(__dirname, '../../data');
const data = game.loadGameData(dataDir);

const PlayerName = 'ALICE';
const Picks = [3, 17, 42, 58, 80];
// A viewport that holds the 640 x 480 screen twice over, but not three times.
const Viewport = { width: 1400, height: 1000 };
const Scale = 2;

let browser;
let server;
let url;
let page;

const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// The canvas's pixels, as RGBA bytes of the 640 x 480 screen.
async function canvasPixels() {
  const base64 = await page.evaluate(() => {
    const canvas = document.getElementById('canvas');
    const bytes = canvas.getContext('2d').getImageData(0, 0, 640, 480).data;
    let text = '';
    for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    return btoa(text);
  });
  return new Uint8Array(Buffer.from(base64, 'base64'));
}

async function screenText() {
  return page.evaluate(() => Module.UTF8ToString(Module._vk_web_screen_text()));
}

// Polls the canvas until `ready(pixels)` holds; fails after `timeoutMs` with `what`.
async function waitForPixels(what, ready, timeoutMs = 15000) {
  const deadline = Date.now() + timeoutMs;
  for (;;) {
    const pixels = await canvasPixels();
    if (ready(pixels)) return pixels;
    if (Date.now() > deadline) throw new Error(`timed out waiting for ${what}`);
    await pause(100);
  }
}

async function waitForFirstFrame() {
  await page.waitForFunction(() => window.Module && Module.firstFrameMilliseconds !== undefined, { timeout: 15000 });
}

// Where screen pixel (x, y) lies on the page.
async function pageSpot(x, y) {
  const box = await (await page.$('#canvas')).boundingBox();
  return { x: box.x + (x + 0.5) * (box.width / 640), y: box.y + (y + 0.5) * (box.height / 480) };
}

async function clickScreen(x, y) {
  const spot = await pageSpot(x, y);
  await page.mouse.click(spot.x, spot.y);
}

// The pointer away from the canvas, so that the game's arrow is not drawn over it.
async function pointerOffCanvas() {
  await page.mouse.move(2, 2);
  await pause(100);
}

const looksOfBoard = (pixels) => Array.from({ length: 80 }, (_, i) => game.cellLook(pixels, data, i + 1));
const gameScreenShown = (pixels) => looksOfBoard(pixels).every((look) => look === 'plain');

// Types the name; a returning player with money keeps it (N); then the greeting and the
// instructions each take a key.
async function signInAndReachGameScreen({ returning }) {
  await waitForFirstFrame();
  await page.keyboard.type(PlayerName);
  await page.keyboard.press('Enter');
  for (const key of returning ? ['n', 'Enter', 'Enter'] : ['Enter', 'Enter']) {
    await pause(200);
    await page.keyboard.press(key);
  }
  await pointerOffCanvas();
  return waitForPixels('the game screen', gameScreenShown);
}

function balanceShown(text) {
  const match = /BAL\.\s+(-?\d+\.\d\d)/.exec(text.split('\n')[0]);
  assert.ok(match, `no balance on the status row: ${JSON.stringify(text.split('\n')[0])}`);
  return Number(match[1]);
}

// The reference: the same steps in the headless runner, in a fresh directory.
function headlessSnapshot() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'vaskkeno-web-test-'));
  try {
    for (const name of fs.readdirSync(dataDir).filter((n) => n.endsWith('.DTB'))) {
      fs.copyFileSync(path.join(dataDir, name), path.join(dir, name));
    }
    const clicks = Picks.map((n) => {
      const { x, y } = game.cellCentre(n);
      return `click ${x} ${y}\nwait 0.1`;
    });
    const script = [`type ${PlayerName}`, 'key Enter', 'wait 0.2', 'key Enter', 'wait 0.2', 'key Enter', 'wait 0.5',
      ...clicks, 'wait 0.5',
      'snap picks.png', ''].join('\n');
    fs.writeFileSync(path.join(dir, 'picks.script'), script);
    execFileSync(headless, ['picks.script'], { cwd: dir, timeout: 30000 });
    return game.readPalettedPng(path.join(dir, 'picks.png'));
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

before(async () => {
  assert.ok(fs.existsSync(path.join(webDir, 'vaskkeno.wasm')), `no browser build in ${webDir} (run make web)`);
  ({ server, url } = await serve(webDir));
  browser = await launch();
  page = await browser.newPage();
  await page.setViewport(Viewport);
  page.on('pageerror', (error) => console.error('page error:', error.message));
});

after(async () => {
  if (browser) await browser.close();
  if (server) server.close();
});

// The tests below are steps of one visit, in order.
let picksPixels;
let balanceBeforeReload;
let creditsBeforeReload;

test('the game screen fills the page at a whole-number scale, letterboxed, crisp', { timeout: 60000 }, async () => {
  await page.goto(url, { waitUntil: 'load', timeout: 30000 });
  await signInAndReachGameScreen({ returning: false });
  const box = await (await page.$('#canvas')).boundingBox();
  assert.deepEqual([box.width, box.height], [640 * Scale, 480 * Scale]);
  assert.deepEqual([box.x, box.y], [(Viewport.width - 640 * Scale) / 2, (Viewport.height - 480 * Scale) / 2]);
  const style = await page.$eval('#canvas', (canvas) => [getComputedStyle(canvas).imageRendering, getComputedStyle(canvas).cursor]);
  assert.deepEqual(style, ['pixelated', 'none']);
});

test('five clicked numbers show the pick mark, as in the headless runner, pixel for pixel', { timeout: 60000 }, async () => {
  for (const n of Picks) {
    const { x, y } = game.cellCentre(n);
    await clickScreen(x, y);
    await pause(100);
  }
  await pointerOffCanvas();
  picksPixels = await waitForPixels('five pick marks', (pixels) =>
    looksOfBoard(pixels).filter((look) => look === 'picked').length === Picks.length);
  const looks = looksOfBoard(picksPixels);
  for (let n = 1; n <= 80; ++n) assert.equal(looks[n - 1], Picks.includes(n) ? 'picked' : 'plain', `number ${n}`);
  const reference = headlessSnapshot();
  const difference = game.firstDifference(picksPixels, reference.rgba);
  assert.equal(difference, null, `first difference from the headless snapshot: ${JSON.stringify(difference)}`);
  assert.match((await screenText()).split('\n')[0], new RegExp(PlayerName));
});

test('the page shows the canvas scaled up without smoothing', { timeout: 30000 }, async () => {
  const box = await (await page.$('#canvas')).boundingBox();
  const shot = await page.screenshot({ clip: box, encoding: 'binary', type: 'png' });
  const file = path.join(os.tmpdir(), `vaskkeno-web-shot-${process.pid}.png`);
  fs.writeFileSync(file, shot);
  if (process.env.VK_KEEP_SHOT) fs.copyFileSync(file, process.env.VK_KEEP_SHOT);
  try {
    const { width, height, rgba } = readTrueColourPng(file);
    assert.deepEqual([width, height], [640 * Scale, 480 * Scale]);
    // Every screen pixel is a 2 x 2 block of its own colour. (The compositor blends the
    // canvas's outermost page pixels with the page around it, so the ring of screen
    // pixels along the edge is left out.)
    for (let y = 1; y < 479; y += 3) {
      for (let x = 1; x < 639; x += 2) {
        const want = picksPixels.subarray((y * 640 + x) * 4, (y * 640 + x) * 4 + 3);
        for (const [dx, dy] of [[0, 0], [1, 0], [0, 1], [1, 1]]) {
          const at = ((y * 2 + dy) * width + x * 2 + dx) * 4;
          assert.deepEqual([...rgba.subarray(at, at + 3)], [...want], `screen pixel ${x},${y}`);
        }
      }
    }
  } finally {
    fs.rmSync(file, { force: true });
  }
});

test('the space bar draws twenty numbers, marked on the board and in the ball bar', { timeout: 60000 }, async () => {
  const text = await screenText();
  balanceBeforeReload = balanceShown(text);
  await page.keyboard.press('Space');
  const done = await waitForPixels('twenty ball slots', (pixels) => {
    for (let ball = 1; ball <= 20; ++ball) if (game.slotColour(pixels, ball) <= 0) return false;
    return true;
  }, 20000);
  await pause(300);  // the settlement shows its message and plays its tune
  const pixels = await canvasPixels();
  const looks = looksOfBoard(pixels);
  const marked = looks.flatMap((look, i) => (look === 'drawn' || look === 'hit' ? [i + 1] : []));
  assert.equal(marked.length, 20, `drawn markers on ${marked}`);
  for (let n = 1; n <= 80; ++n) {
    const allowed = Picks.includes(n) ? ['picked', 'hit', 'drawn'] : ['plain', 'drawn'];
    assert.ok(allowed.includes(looks[n - 1]), `number ${n} shows ${looks[n - 1]}`);
  }
  const hits = marked.filter((n) => Picks.includes(n)).length;
  const slots = Array.from({ length: 20 }, (_, i) => game.slotColour(done, i + 1));
  assert.ok(slots.every((c) => c === game.HitSlotColour || c === game.MissSlotColour), `slot colours ${slots}`);
  assert.equal(slots.filter((c) => c === game.HitSlotColour).length, hits, `hit slots ${slots}, hits ${hits}`);
  creditsBeforeReload = game.creditsShown(pixels, dataDir);
  balanceBeforeReload = balanceShown(await screenText());
});

test('after a reload the same player signs in to the balance left before it', { timeout: 60000 }, async () => {
  await page.reload({ waitUntil: 'load', timeout: 30000 });
  await signInAndReachGameScreen({ returning: true });
  const shown = balanceShown(await screenText());
  // Signing in buys the first 200 credits again, for 10.00 dollars.
  const left = balanceBeforeReload;
  assert.equal(shown, Math.round((left - 10) * 100) / 100,
    `balance ${shown} after the reload; ${left} and ${creditsBeforeReload} credits before it`);
});

// A PNG screenshot of Chromium: 8-bit RGB or RGBA, not interlaced.
function readTrueColourPng(file) {
  const zlib = require('zlib');
  const bytes = fs.readFileSync(file);
  let at = 8;
  let width = 0, height = 0, channels = 0;
  const chunks = [];
  while (at < bytes.length) {
    const length = bytes.readUInt32BE(at);
    const type = bytes.toString('latin1', at + 4, at + 8);
    const body = bytes.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      channels = body[9] === 6 ? 4 : 3;
      assert.equal(body[8], 8);
    } else if (type === 'IDAT') chunks.push(body);
    at += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(chunks));
  const stride = width * channels;
  const rows = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    for (let i = 0; i < stride; ++i) {
      const value = raw[y * (stride + 1) + 1 + i];
      const left = i >= channels ? rows[y * stride + i - channels] : 0;
      const up = y > 0 ? rows[(y - 1) * stride + i] : 0;
      const upLeft = i >= channels && y > 0 ? rows[(y - 1) * stride + i - channels] : 0;
      let predictor = 0;
      if (filter === 1) predictor = left;
      else if (filter === 2) predictor = up;
      else if (filter === 3) predictor = (left + up) >> 1;
      else if (filter === 4) {
        const p = left + up - upLeft;
        const [pa, pb, pc] = [Math.abs(p - left), Math.abs(p - up), Math.abs(p - upLeft)];
        predictor = pa <= pb && pa <= pc ? left : pb <= pc ? up : upLeft;
      }
      rows[y * stride + i] = (value + predictor) & 0xff;
    }
  }
  const rgba = new Uint8Array(width * height * 4);
  for (let p = 0; p < width * height; ++p) rgba.set([rows[p * channels], rows[p * channels + 1], rows[p * channels + 2], 255], p * 4);
  return { width, height, rgba };
}
