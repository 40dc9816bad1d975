// The game in headless Chromium: sign in, pick, draw, compare with the headless runner,
// and come back after a reload to the same balance.
'use strict';

const assert = require('node:assert/strict');
const { test } = require('node:test');
const { execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const {
  servedInBrowser,
  BlankPage,
  pause,
  Deadline,
  TestLimit,
  waitInPage,
  waitHere,
  waitsSoFar,
  waitForProgram,
  waitForScreen,
  waitForLayout,
  Awaits,
  canvasPixels: pixelsOf,
  storedRecord,
  cents,
} = require('./browser');
const game = require('./game_data');
const { readPalettedPng, readTrueColourPng } = require('./png');

const headless = process.env.VK_HEADLESS || path.resolve(__dirname, '../../build/vaskkeno-headless');
const dataDir = path.resolve(__dirname, '../../data');
const data = game.loadGameData(dataDir);

const PlayerName = 'ALICE';
const Picks = [3, 17, 42, 58, 80];
// A viewport that holds the 640 x 480 screen twice over, but not three times.
const Viewport = { width: 1400, height: 1000 };
const Scale = 2;

let browser;
let url;
let page;

// The canvas's pixels, as RGBA bytes of the 640 x 480 screen.
async function canvasPixels() {
  return pixelsOf(page);
}

async function screenText() {
  return page.evaluate(() => Module.UTF8ToString(Module._vk_web_screen_text()));
}

// Polls the canvas until `ready(pixels)` holds; fails after the deadline with `what`.
async function waitForPixels(what, ready) {
  return waitHere(what, async () => {
    const pixels = await canvasPixels();
    return ready(pixels) ? pixels : null;
  });
}

async function waitForFirstFrame() {
  await page.waitForFunction(() => window.Module && Module.firstFrameMilliseconds !== undefined, {
    timeout: Deadline,
  });
}

// Where screen pixel (x, y) lies on the page.
async function pageSpot(x, y) {
  const box = await (await page.$('#canvas')).boundingBox();
  return { x: box.x + (x + 0.5) * (box.width / 640), y: box.y + (y + 0.5) * (box.height / 480) };
}

// A click on screen pixel (x, y), once the program has taken it and waits again.
async function clickScreen(x, y, button = 'left') {
  const spot = await pageSpot(x, y);
  const before = await waitsSoFar(page);
  await page.mouse.click(spot.x, spot.y, { button });
  await waitForProgram(page, before, null, `the program to take a click at ${x}, ${y}`);
}

// Resolves once `on` has shown its next two frames: what its last events changed is drawn.
const nextFrames = (on = page) =>
  on.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));

// The pointer away from the canvas, so that the game's arrow is not drawn over it.
async function pointerOffCanvas() {
  await page.mouse.move(2, 2);
  await waitInPage(
    page,
    'the arrow taken off the picture',
    () => VkWeb.arrow.drawn === null && !VkWeb.arrow.frame,
  );
}

const looksOfBoard = (pixels) => Array.from({ length: 80 }, (_, i) => game.cellLook(pixels, data, i + 1));
const gameScreenShown = (pixels) => looksOfBoard(pixels).every((look) => look === 'plain');

// Types the name at the prompt and goes on with a key at each screen, once the program
// waits there for it: a returning player with money keeps it (N), then the greeting and
// the instructions.
async function signIn(on, name, { returning }) {
  await waitForScreen(on, /ENTER YOUR NAME/, 'the name prompt', Awaits.Line);
  await on.keyboard.type(name);
  await on.keyboard.press('Enter');
  if (returning) {
    await waitForScreen(on, /<Y\/N>/, 'the offer to reset the balance', Awaits.Answer);
    await on.keyboard.press('n');
  }
  const greeting = await waitForScreen(on, /Press any key to continue/, 'the greeting', Awaits.AnyKey);
  await on.keyboard.press('Enter');
  await waitForScreen(on, /GAME  INSTRUCTIONS/, 'the instructions', Awaits.AnyKey, greeting);
  await on.keyboard.press('Enter');
  await waitForScreen(on, /ACCT\. BAL\./, 'the game screen', Awaits.Command);
}

async function signInAndReachGameScreen({ returning }) {
  await waitForFirstFrame();
  await signIn(page, PlayerName, { returning });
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
    const script = [
      `type ${PlayerName}`,
      'key Enter',
      'wait 0.2',
      'key Enter',
      'wait 0.2',
      'key Enter',
      'wait 0.5',
      ...clicks,
      'wait 0.5',
      'snap picks.png',
      '',
    ].join('\n');
    fs.writeFileSync(path.join(dir, 'picks.script'), script);
    execFileSync(headless, ['picks.script'], { cwd: dir, timeout: Deadline });
    return readPalettedPng(path.join(dir, 'picks.png'));
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

servedInBrowser(async (started, at) => {
  browser = started;
  url = at;
  page = await browser.newPage();
  await page.setViewport(Viewport);
  page.on('pageerror', (error) => console.error('page error:', error.message));
  await page.evaluateOnNewDocument(recordSounds);
});

// Runs in the page before its scripts: keeps the length, rate and first samples of every
// sound started through Web Audio, in window.soundsPlayed.
function recordSounds() {
  window.soundsPlayed = [];
  const start = AudioBufferSourceNode.prototype.start;
  AudioBufferSourceNode.prototype.start = function (...args) {
    const samples = this.buffer.getChannelData(0);
    window.soundsPlayed.push({
      seconds: this.buffer.duration,
      rateHz: this.buffer.sampleRate,
      samples: Array.from(samples.subarray(0, 4410)),
    });
    return start.apply(this, args);
  };
}

// How many times a sound's samples change sign: twice its frequency per second.
function signChanges(samples) {
  let changes = 0;
  for (let i = 1; i < samples.length; ++i) if (samples[i] > 0 !== samples[i - 1] > 0) ++changes;
  return changes;
}

// The tests below are steps of one visit, in order.
let picksPixels;
let headlessReference;
let balanceBeforeReload;
let creditsBeforeReload;

test(
  'the game screen fills the page at a whole-number scale, letterboxed, crisp',
  { timeout: TestLimit },
  async () => {
    await page.goto(url, { waitUntil: 'load', timeout: Deadline });
    await signInAndReachGameScreen({ returning: false });
    // The scale follows the window as it changes; below 640 x 480 the picture shrinks to
    // fit, whole.
    // The page's controls take a column 52 pixels wide beside the picture, so a 1920 x 1440
    // window, exactly three times the screen, shows it twice its size; 2024 x 1440 three times.
    const windows = [
      [Viewport.width, Viewport.height, Scale],
      [2024, 1440, 3],
      [1920, 1440, 2],
      [1919, 1440, 2],
      [1920, 1439, 2],
      [700, 500, 1],
      [500, 300, 0.625],
      [Viewport.width, Viewport.height, Scale],
    ];
    for (const [width, height, scale] of windows) {
      await page.setViewport({ width, height });
      await waitForLayout(page, width, height);
      const box = await (await page.$('#canvas')).boundingBox();
      assert.deepEqual([box.width, box.height], [640 * scale, 480 * scale], `window ${width} x ${height}`);
      if (scale > 1)
        assert.deepEqual([box.x, box.y], [(width - 640 * scale) / 2, (height - 480 * scale) / 2]);
    }
    const style = await page.$eval('#canvas', (canvas) => [
      getComputedStyle(canvas).imageRendering,
      getComputedStyle(canvas).cursor,
    ]);
    assert.deepEqual(style, ['pixelated', 'none']);
  },
);

test("the game's keys are kept from the browser, its shortcuts are not", { timeout: TestLimit }, async () => {
  // On the game screen without picks none of these keys changes anything; the arrows
  // and F1 to F3 act there, and are tried with the keyboard alone.
  await page.evaluate(() => {
    window.keysSeen = [];
    window.addEventListener('keydown', (event) => window.keysSeen.push([event.code, event.defaultPrevented]));
  });
  const keys = ['Backspace', 'Space', 'PageDown', 'Home', 'F5', 'F10', 'F11', 'F12'];
  for (const key of keys) await page.keyboard.press(key);
  await page.keyboard.down('Control');
  await page.keyboard.press('KeyF');
  await page.keyboard.up('Control');
  // Tab is the page's: it moves the focus from the picture on to the page's controls.
  await page.keyboard.press('Tab');
  const seen = await page.evaluate(() => window.keysSeen);
  assert.deepEqual(seen, [
    ...keys.map((key) => [key, key !== 'F11' && key !== 'F12']),
    ['ControlLeft', false],
    ['KeyF', false],
    ['Tab', false],
  ]);
  assert.notEqual(await page.evaluate(() => document.activeElement.id), 'canvas');
  await page.focus('#canvas');
});

test(
  'five clicked numbers show the pick mark, as in the headless runner, pixel for pixel',
  { timeout: TestLimit },
  async () => {
    for (const n of Picks) {
      const { x, y } = game.cellCentre(n);
      await clickScreen(x, y);
    }
    await pointerOffCanvas();
    picksPixels = await waitForPixels(
      'five pick marks',
      (pixels) => looksOfBoard(pixels).filter((look) => look === 'picked').length === Picks.length,
    );
    const looks = looksOfBoard(picksPixels);
    for (let n = 1; n <= 80; ++n)
      assert.equal(looks[n - 1], Picks.includes(n) ? 'picked' : 'plain', `number ${n}`);
    const reference = headlessSnapshot();
    headlessReference = reference.rgba;
    const difference = game.firstDifference(picksPixels, reference.rgba);
    assert.equal(
      difference,
      null,
      `first difference from the headless snapshot: ${JSON.stringify(difference)}`,
    );
    assert.match((await screenText()).split('\n')[0], new RegExp(PlayerName));
  },
);

test(
  'the pay-table and statistics screens open over the game screen and give it back',
  { timeout: TestLimit },
  async () => {
    for (const [key, shown] of [
      ['Insert', /NUMBERS  PICKED/],
      ['Escape', /GAME  STATISTICS/],
    ]) {
      await page.keyboard.press(key);
      await page.waitForFunction(
        (pattern) => new RegExp(pattern).test(Module.UTF8ToString(Module._vk_web_screen_text())),
        { timeout: Deadline },
        shown.source,
      );
      await page.keyboard.press('Enter');
      const back = await waitForPixels(
        `the game screen after ${key}`,
        (pixels) => game.firstDifference(pixels, picksPixels) === null,
      );
      assert.equal(game.firstDifference(back, picksPixels), null);
    }
  },
);

// The right button steps the bet down, the left one up, wrapping at both ends; the
// middle button is neither.
test('the right button on BET steps the bet down, the left one up', { timeout: TestLimit }, async () => {
  const betAfter = async (button, bet) => {
    await clickScreen(516, 236, button);
    await pointerOffCanvas();
    await waitForPixels(
      `bet ${bet} after the ${button} button`,
      (pixels) => game.betShown(pixels, dataDir) === bet,
    );
  };
  assert.equal(game.betShown(await canvasPixels(), dataDir), 1);
  await betAfter('right', 4);
  await betAfter('right', 3);
  await clickScreen(516, 236, 'middle');
  await pointerOffCanvas();
  assert.equal(game.betShown(await canvasPixels(), dataDir), 3, 'the middle button changed the bet');
  await betAfter('left', 4);
  await betAfter('left', 1);
});

test('the page shows the canvas scaled up without smoothing', { timeout: TestLimit }, async () => {
  const box = await (await page.$('#canvas')).boundingBox();
  const shot = await page.screenshot({ clip: box, encoding: 'binary', type: 'png' });
  const file = path.join(os.tmpdir(), `vaskkeno-web-shot-${process.pid}.png`);
  fs.writeFileSync(file, shot);
  try {
    const { width, height, rgba } = readTrueColourPng(file);
    assert.deepEqual([width, height], [640 * Scale, 480 * Scale]);
    // Every pixel of the headless runner's picture is a 2 x 2 block of its colour. (The compositor blends the
    // canvas's outermost page pixels with the page around it, so the ring of screen
    // pixels along the edge is left out.)
    for (let y = 1; y < 479; y += 3) {
      for (let x = 1; x < 639; x += 2) {
        const want = headlessReference.subarray((y * 640 + x) * 4, (y * 640 + x) * 4 + 3);
        for (const [dx, dy] of [
          [0, 0],
          [1, 0],
          [0, 1],
          [1, 1],
        ]) {
          const at = ((y * 2 + dy) * width + x * 2 + dx) * 4;
          assert.deepEqual([...rgba.subarray(at, at + 3)], [...want], `screen pixel ${x},${y}`);
        }
      }
    }
  } finally {
    fs.rmSync(file, { force: true });
  }
});

const { rgbAt } = game;
// The arrow drawn into the canvas with its tip at (x, y): the tip is outline (black), the
// pixel one right and two down fill (white).
const arrowAt = (x, y) => (pixels) =>
  rgbAt(pixels, x, y) === '0,0,0' && rgbAt(pixels, x + 1, y + 2) === '255,255,255';

// Where each page's mouse was last moved to, in CSS pixels.
const lastPointer = new Map();

async function pointerAt(x, y) {
  const spot = await pageSpot(x, y);
  await page.mouse.move(spot.x, spot.y);
  lastPointer.set(page, [spot.x, spot.y]);
}

// The game's arrow, tip at the top left: '#' fill (white), 'X' outline (black), '.' none.
const ArrowRows = [
  'X..........',
  'XX.........',
  'X#X........',
  'X##X.......',
  'X###X......',
  'X####X.....',
  'X#####X....',
  'X######X...',
  'X#######X..',
  'X########X.',
  'X#####XXXXX',
  'X##X##X....',
  'X#X.X##X...',
  'XX..X##X...',
  'X....X##X..',
  '.....XXXX..',
];

const canvasCursor = () => page.$eval('#canvas', (canvas) => getComputedStyle(canvas).cursor);

// The cursor over the picture where `on`'s mouse was last moved to: that of the element
// the page shows there.
const cursorUnderPointer = (on = page) =>
  on.evaluate((x, y) => getComputedStyle(document.elementFromPoint(x, y)).cursor, ...lastPointer.get(on));

// The part of the screen where the page lays the arrow's cursor over the picture, in
// screen pixels, edges included; null when it shows none.
const arrowArea = () =>
  page.evaluate(() => {
    const area = document.getElementById('arrow-area');
    if (getComputedStyle(area).display === 'none') return null;
    const box = area.getBoundingClientRect(),
      picture = document.getElementById('canvas').getBoundingClientRect();
    const across = picture.width / 640,
      down = picture.height / 480;
    return [
      Math.round((box.left - picture.left) / across),
      Math.round((box.top - picture.top) / down),
      Math.round((box.right - picture.left) / across) - 1,
      Math.round((box.bottom - picture.top) / down) - 1,
    ];
  });

// Waits for the cursor at the pointer to be one picture with its hot spot at the tip, the
// browser's own pointer hidden where it cannot show the picture; with `scale`, a picture
// of the arrow at that many pixels to an arrow pixel. Returns the picture's pixel ratio,
// size and RGBA pixels.
async function waitForArrowCursor(what, scale = Scale, on = page) {
  const deadline = Date.now() + Deadline;
  for (;;) {
    const style = await cursorUnderPointer(on);
    const match =
      /^(?:url\("(data:image\/png;base64,[^"]+)"\)|image-set\(url\("(data:image\/png;base64,[^"]+)"\) (\d+)(?:x|dppx)\)) 0 0, none$/.exec(
        style,
      );
    if (style !== 'none')
      assert.ok(match, `${what}: the cursor is ${style.slice(0, 40)}...${style.slice(-40)}`);
    const picture = match && {
      ratio: match[3] ? Number(match[3]) : 1,
      ...(await decodedPicture(on, match[1] || match[2])),
    };
    if (picture && picture.width === Math.round(11 * scale)) return picture;
    if (Date.now() > deadline) throw new Error(`timed out waiting for ${what}`);
    await pause(100);
  }
}

async function decodedPicture(on, source) {
  return on.evaluate(async (source) => {
    const image = new Image();
    image.src = source;
    await image.decode();
    const canvas = document.createElement('canvas');
    canvas.width = image.width;
    canvas.height = image.height;
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    return {
      width: image.width,
      height: image.height,
      rgba: Array.from(context.getImageData(0, 0, image.width, image.height).data),
    };
  }, source);
}

// The cursor's picture is the arrow at `scale` picture pixels to an arrow pixel: each
// arrow pixel's middle has its colour, the rest is transparent.
function assertArrowPicture(picture, scale) {
  assert.deepEqual([picture.width, picture.height], [Math.round(11 * scale), Math.round(16 * scale)]);
  ArrowRows.forEach((row, y) =>
    [...row].forEach((part, x) => {
      const at = (Math.floor((y + 0.5) * scale) * picture.width + Math.floor((x + 0.5) * scale)) * 4;
      const want = { '#': [255, 255, 255, 255], X: [0, 0, 0, 255], '.': [0, 0, 0, 0] }[part];
      assert.deepEqual(picture.rgba.slice(at, at + 4), want, `arrow pixel ${x},${y} at a scale of ${scale}`);
    }),
  );
}

test(
  "the game's arrow is the cursor over the picture, drawn in it where held inside its range, and taken away",
  { timeout: TestLimit },
  async () => {
    await pointerAt(300, 300);
    assertArrowPicture(await waitForArrowCursor('the arrow as the cursor at 300, 300'), Scale);
    assert.equal(
      game.firstDifference(await canvasPixels(), headlessReference),
      null,
      'an arrow in the canvas too',
    );
    // While picking, the pointer stays over the board and the switches: x 8 to 548, y 40 to
    // 379. The whole arrow lies on the screen wherever its tip is there.
    assert.deepEqual(await arrowArea(), [8, 40, 548, 379]);
    await pointerAt(600, 450);
    await waitForPixels('the arrow held at 548, 379', arrowAt(548, 379));
    assert.equal(await cursorUnderPointer(), 'none');
    await pointerAt(2, 10);
    await waitForPixels('the arrow held at 8, 40', arrowAt(8, 40));
    await pointerAt(300, 300);
    await waitForArrowCursor('the arrow as the cursor again');
    await waitForPixels(
      'the arrow gone from the canvas',
      (pixels) => game.firstDifference(pixels, headlessReference) === null,
    );
    await pointerOffCanvas();
    await waitForPixels(
      'the screen without the arrow',
      (pixels) => game.firstDifference(pixels, headlessReference) === null,
    );
  },
);

test(
  'the arrow cursor is as large as the picture makes it, sharp at any pixel ratio',
  { timeout: TestLimit },
  async () => {
    // [window, the cursor picture's pixels per arrow pixel]
    const cases = [
      [[1400, 1000], 2],
      [[2024, 1440], 3],
      // Not a whole multiple: 933 x 699 CSS pixels, smooth.
      [[1000, 700], 933 / 640],
    ];
    try {
      for (const [[width, height], scale] of cases) {
        await page.setViewport({ width, height });
        await waitForLayout(page, width, height);
        await pointerAt(300, 300);
        const picture = await waitForArrowCursor(`the cursor in ${width} x ${height}`, scale);
        assert.equal(picture.ratio, 1);
        if (Number.isInteger(scale)) assertArrowPicture(picture, scale);
      }
    } finally {
      await page.setViewport(Viewport);
      await pointerOffCanvas();
    }
    // Two device pixels to a CSS pixel: the picture is 4 device pixels to a screen pixel, and
    // so is the cursor. The browser is told its ratio, so it shows it at the picture's size.
    const context = await browser.createBrowserContext();
    try {
      const sharp = await context.newPage();
      await sharp.setViewport({ ...Viewport, deviceScaleFactor: 2 });
      await sharp.goto(url, { waitUntil: 'load', timeout: Deadline });
      await signIn(sharp, 'BOB', { returning: false });
      const box = await (await sharp.$('#canvas')).boundingBox();
      await sharp.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
      lastPointer.set(sharp, [box.x + box.width / 2, box.y + box.height / 2]);
      const picture = await waitForArrowCursor('the cursor at a pixel ratio of 2', 4, sharp);
      assert.equal(picture.ratio, 2);
      assertArrowPicture(picture, 4);
    } finally {
      await context.close();
    }
  },
);

test(
  "the arrow stays over a number redrawn under it, and is cut at the picture's right and bottom edges",
  { timeout: TestLimit },
  async () => {
    const { x, y } = game.cellCentre(Picks[0]);
    const takeBackAndPickAgain = async () => {
      for (let i = 0; i < 2; ++i) {
        const before = await waitsSoFar(page);
        await page.mouse.down();
        await page.mouse.up();
        await waitForProgram(page, before, Awaits.Command, 'the program to take the click');
      }
    };
    // As the cursor, over number 3's middle: the cell is drawn anew twice, no arrow in it.
    await pointerAt(x, y);
    await waitForArrowCursor('the arrow on number 3');
    await takeBackAndPickAgain();
    await waitForPixels(
      'the picks as before, no arrow in them',
      (pixels) => game.firstDifference(pixels, headlessReference) === null,
    );
    // Drawn into the canvas, held at the range's top over number 3 while the mouse is above it.
    await pointerAt(x, 10);
    await waitForPixels('the arrow held on number 3', arrowAt(x, 40));
    await takeBackAndPickAgain();
    await waitForPixels('the arrow held on number 3 after two clicks', arrowAt(x, 40));
    await pointerOffCanvas();
    await waitForPixels(
      'the picks as before, no arrow left',
      (pixels) => game.firstDifference(pixels, headlessReference) === null,
    );

    // The statistics screen lets the pointer reach every pixel of the screen.
    await page.keyboard.press('Escape');
    await page.waitForFunction(
      () => /GAME  STATISTICS/.test(Module.UTF8ToString(Module._vk_web_screen_text())),
      { timeout: Deadline },
    );
    const pixelsBefore = await canvasPixels();
    // The arrow, 11 x 16, is the cursor only where all of it lies on the screen.
    await pointerAt(300, 300);
    await waitForArrowCursor('the arrow as the cursor on the statistics screen');
    assert.deepEqual(await arrowArea(), [0, 0, 629, 464]);
    await pointerAt(636, 472);
    // Rows 3 to 5 of the arrow reach the right edge, row 5's fill in the last column.
    await waitForPixels(
      'the arrow cut at the right edge',
      (pixels) =>
        rgbAt(pixels, 636, 472) === '0,0,0' &&
        rgbAt(pixels, 637, 474) === '255,255,255' &&
        rgbAt(pixels, 639, 477) === '255,255,255',
    );
    assert.equal(await cursorUnderPointer(), 'none');
    await pointerAt(300, 470);
    // Row 9, the last that fits, is the outline's tip and eight of fill.
    await waitForPixels(
      'the arrow cut at the bottom edge',
      (pixels) =>
        rgbAt(pixels, 300, 470) === '0,0,0' &&
        rgbAt(pixels, 300, 479) === '0,0,0' &&
        rgbAt(pixels, 301, 479) === '255,255,255' &&
        rgbAt(pixels, 308, 479) === '255,255,255',
    );
    await pointerOffCanvas();
    await waitForPixels(
      'the statistics screen without the arrow',
      (pixels) => game.firstDifference(pixels, pixelsBefore) === null,
    );
    // Back on the game screen with the mouse still where the arrow was the cursor, now
    // beyond the game screen's range: the arrow is held at the range's corner at once.
    await pointerAt(600, 450);
    await waitForArrowCursor('the arrow as the cursor at 600, 450');
    await page.keyboard.press('Enter');
    await waitForPixels('the arrow held at 548, 379 on the game screen', arrowAt(548, 379));
    assert.equal(await cursorUnderPointer(), 'none');
    await pointerOffCanvas();
    await waitForPixels(
      'the game screen again',
      (pixels) => game.firstDifference(pixels, headlessReference) === null,
    );
  },
);

test(
  'the space bar draws twenty numbers, marked on the board and in the ball bar',
  { timeout: TestLimit },
  async () => {
    const text = await screenText();
    balanceBeforeReload = balanceShown(text);
    await page.evaluate(() => {
      window.soundsPlayed = [];
    });
    const before = await waitsSoFar(page);
    await page.keyboard.press('Space');
    const done = await waitForPixels('twenty ball slots', (pixels) => {
      for (let ball = 1; ball <= 20; ++ball) if (game.slotColour(pixels, ball) <= 0) return false;
      return true;
    });
    // The settlement has shown its message and played its tune once the game screen takes
    // commands again, after the twenty balls' waits.
    await waitForProgram(page, before + 20, Awaits.Command, 'the game screen after the draw and its tune');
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
    assert.ok(
      slots.every((c) => c === game.HitSlotColour || c === game.MissSlotColour),
      `slot colours ${slots}`,
    );
    assert.equal(
      slots.filter((c) => c === game.HitSlotColour).length,
      hits,
      `hit slots ${slots}, hits ${hits}`,
    );
    // Each hit rang the bell, a 0.04 s square wave at 880 Hz, and the game ended with a tune.
    await page.waitForFunction((bells) => window.soundsPlayed.length > bells, { timeout: Deadline }, hits);
    const sounds = await page.evaluate(() => window.soundsPlayed);
    const bells = sounds.filter((sound) => Math.abs(sound.seconds - 0.04) < 0.001);
    assert.equal(bells.length, hits, `sounds ${JSON.stringify(sounds.map((s) => s.seconds))}`);
    for (const bell of bells)
      assert.ok(Math.abs(signChanges(bell.samples) - 2 * 880 * 0.04) <= 2, 'the bell is not 880 Hz');
    assert.equal(sounds.filter((sound) => sound.seconds > 0.1).length, 1, 'no tune, or more than one');
    creditsBeforeReload = game.creditsShown(pixels, dataDir);
    balanceBeforeReload = balanceShown(await screenText());
  },
);

test(
  'after a reload the same player signs in to the balance left before it',
  { timeout: TestLimit },
  async () => {
    assert.equal(typeof creditsBeforeReload, 'number', 'the credits display was not read');
    await page.reload({ waitUntil: 'load', timeout: Deadline });
    // Closing the tab settled the account as a quit does: the credits went back into it.
    const left = cents(balanceBeforeReload + creditsBeforeReload * 0.05);
    const stored = await storedRecord(page);
    assert.deepEqual([stored.name, cents(stored.balance), stored.games], [PlayerName.padEnd(10), left, 1]);
    await signInAndReachGameScreen({ returning: true });
    // Signing in buys the first 200 credits again, for 10.00 dollars.
    assert.equal(
      balanceShown(await screenText()),
      cents(left - 10),
      `${balanceBeforeReload} dollars and ${creditsBeforeReload} credits before the reload`,
    );
  },
);

test(
  'a reload in the middle of a draw lets the game finish and count first',
  { timeout: TestLimit },
  async () => {
    for (const n of Picks) {
      const { x, y } = game.cellCentre(n);
      await clickScreen(x, y);
    }
    await page.keyboard.press('Space');
    await waitForPixels(
      'the draw under way',
      (pixels) => game.slotColour(pixels, 1) > 0 && game.slotColour(pixels, 20) <= 0,
    );
    await page.reload({ waitUntil: 'load', timeout: Deadline });
    const stored = await storedRecord(page);
    assert.equal(stored.games, 2, 'the interrupted game was not counted');
  },
);

test(
  'cashing out stores the account, and the page says the game has ended',
  { timeout: TestLimit },
  async () => {
    await signInAndReachGameScreen({ returning: true });
    const balance = balanceShown(await screenText());
    await pointerAt(300, 300);
    await waitForArrowCursor('the arrow at 300, 300');
    await page.keyboard.press('End');
    await page.waitForFunction(
      () => /THANK YOU FOR PLAYING/.test(Module.UTF8ToString(Module._vk_web_screen_text())),
      { timeout: Deadline },
    );
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => window.vaskkenoEnded !== undefined, { timeout: Deadline });
    // The game hid its arrow on the way out, and the page's own pointer has taken over: the
    // last picture has no arrow, however the pointer moves over it.
    assert.equal(await canvasCursor(), 'default');
    assert.equal(await arrowArea(), null);
    const last = await canvasPixels();
    await pointerAt(200, 200);
    await nextFrames();
    const moved = await canvasPixels();
    assert.equal(game.firstDifference(moved, last), null);
    assert.notEqual(rgbAt(moved, 301, 302), '255,255,255');
    assert.notEqual(rgbAt(moved, 201, 202), '255,255,255');
    assert.deepEqual(await page.evaluate(() => window.vaskkenoEnded), {
      message: 'The game has ended.',
      stopped: false,
    });
    assert.ok(await page.$eval('#note', (note) => getComputedStyle(note).display !== 'none'));
    // 200 fresh credits at 0.05 dollars go back into the account.
    assert.equal(cents((await storedRecord(page)).balance), cents(balance + 10));
  },
);

test(
  'storage that refuses the save file stops the game with the device error, told on the page in red; Play again once there is room',
  { timeout: TestLimit },
  async () => {
    const context = await browser.createBrowserContext();
    try {
      const full = await context.newPage();
      // Before the page's scripts run, the storage is filled to its quota.
      await full.evaluateOnNewDocument(() => {
        for (let size = 1 << 20; size >= 16; size >>= 1) {
          try {
            for (let i = 0; ; ++i) localStorage.setItem(`filler-${size}-${i}`, 'x'.repeat(size));
          } catch (error) {
            // full at this size; go on with smaller pieces
          }
        }
      });
      await full.goto(url, { waitUntil: 'load', timeout: Deadline });
      await full.waitForFunction(() => window.vaskkenoEnded !== undefined, { timeout: Deadline });
      assert.deepEqual(await full.evaluate(() => window.vaskkenoEnded), {
        message: 'Device I/O error',
        stopped: true,
      });
      assert.deepEqual(
        await full.$eval('#note', (note) => [note.textContent, getComputedStyle(note).backgroundColor]),
        ['Device I/O error', 'rgb(136, 0, 0)'],
      );
      // With room made, the page plays again from the sign-in screen, with a new save file.
      await full.evaluate(() =>
        Object.keys(localStorage)
          .filter((key) => key.startsWith('filler-'))
          .forEach((key) => localStorage.removeItem(key)),
      );
      await full.click('#play-again');
      await waitForScreen(full, /ENTER YOUR NAME/, 'the sign-in screen', Awaits.Line);
      assert.equal(
        Buffer.from(await full.evaluate(() => localStorage.getItem('vaskkeno/KENOPLYR.DTR')), 'base64')
          .length,
        1166,
      );
    } finally {
      await context.close();
    }
  },
);

// A save file the storage holds damaged (the wrong length, text that is not base64, an
// empty entry) is kept as the desktop keeps one: under the first free backup name,
// exactly as it was stored, and never replaced; the game goes on with a new save file.
test(
  'a damaged save in the storage is kept under the first free backup name, never replaced',
  { timeout: TestLimit },
  async () => {
    const damaged = [
      ['500 bytes', Buffer.from('a'.repeat(500), 'latin1').toString('base64')],
      ['text that is not base64', 'this is not a save file!'],
      ['an empty entry', ''],
      ['1167 bytes', Buffer.from('k'.repeat(1167), 'latin1').toString('base64')],
    ];
    const backups = ['BAK', 'BA1', 'BA2', 'BA3'];
    const context = await browser.createBrowserContext();
    try {
      const visit = await context.newPage();
      // The storage is set on a page of the same address before the game's first load.
      await visit.goto(url + BlankPage.slice(1), { timeout: Deadline });
      for (const [i, [what, entry]] of damaged.entries()) {
        await visit.evaluate((text) => localStorage.setItem('vaskkeno/KENOPLYR.DTR', text), entry);
        await visit.goto(url, { waitUntil: 'load', timeout: Deadline });
        await visit.waitForFunction(() => window.Module && Module.firstFrameMilliseconds !== undefined, {
          timeout: Deadline,
        });
        const stored = await visit.evaluate(() =>
          Object.fromEntries(
            Object.keys(localStorage)
              .filter((key) => key.startsWith('vaskkeno/'))
              .map((key) => [key, localStorage.getItem(key)]),
          ),
        );
        for (const [j, [, kept]] of damaged.slice(0, i + 1).entries())
          assert.equal(stored[`vaskkeno/KENOPLYR.${backups[j]}`], kept, `${what}: the backup ${backups[j]}`);
        assert.equal(stored[`vaskkeno/KENOPLYR.${backups[i + 1]}`], undefined, `${what}: a backup too many`);
        assert.equal(
          Buffer.from(stored['vaskkeno/KENOPLYR.DTR'], 'base64').length,
          1166,
          `${what}: no new save file`,
        );
        await visit.goto(url + BlankPage.slice(1), { timeout: Deadline });
      }
    } finally {
      await context.close();
    }
  },
);

// Letters with marks reach the game as their plain letters, as on the desktop, through
// the page's own key path (keydown events that name the character typed); a character
// with no Latin form is refused with the bell. The name is cut to its ten places.
test(
  'a name in letters with marks is stored in their plain letters, a character with none beeps',
  { timeout: 60000 },
  async () => {
    const context = await browser.createBrowserContext();
    try {
      const visit = await context.newPage();
      await visit.evaluateOnNewDocument(recordSounds);
      await visit.goto(url, { waitUntil: 'load', timeout: 30000 });
      await visit.waitForFunction(() => window.Module && Module.firstFrameMilliseconds !== undefined, {
        timeout: 30000,
      });
      await visit.evaluate(() => {
        for (const key of Array.from('Jos\u00e9 \u00d1and\u00fa-M\u00fcller\u65e5')) {
          window.dispatchEvent(new KeyboardEvent('keydown', { key, bubbles: true, cancelable: true }));
        }
      });
      await visit.waitForFunction(
        () =>
          /ENTER YOUR NAME: {2}Jose Nandu-Muller_/.test(Module.UTF8ToString(Module._vk_web_screen_text())),
        { timeout: 15000 },
      );
      // The ideograph, the last key, rings the bell as the program reads it.
      await waitInPage(visit, 'the bell of the ideograph', () =>
        window.soundsPlayed.some((sound) => Math.abs(sound.seconds - 0.04) < 0.001),
      );
      const bells = await visit.evaluate(
        () => window.soundsPlayed.filter((sound) => Math.abs(sound.seconds - 0.04) < 0.001).length,
      );
      assert.equal(bells, 1);
      await visit.keyboard.press('Enter');
      await visit.waitForFunction(
        () => /Welcome JOSE NANDU !!!/.test(Module.UTF8ToString(Module._vk_web_screen_text())),
        { timeout: 15000 },
      );
      // The welcome and then the instructions, each once the program waits for its key.
      await waitInPage(
        visit,
        'the welcome waiting for a key',
        (kind) => Module._vk_web_last_wait_kind() === kind,
        [Awaits.AnyKey],
      );
      const welcomed = await waitsSoFar(visit);
      await visit.keyboard.press('Enter');
      await waitForProgram(visit, welcomed, Awaits.AnyKey, 'the instructions waiting for a key');
      await visit.keyboard.press('Enter');
      // The first credits bought write the new player's record.
      await visit.waitForFunction(
        () => atob(localStorage.getItem('vaskkeno/KENOPLYR.DTR') || '').startsWith('JOSE'),
        { timeout: 15000 },
      );
      assert.equal((await storedRecord(visit)).name, 'JOSE NANDU');
    } finally {
      await context.close();
    }
  },
);
