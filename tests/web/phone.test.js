// The game on emulated phones in headless Chromium: a whole session by touch alone, the
// loupe on the board and the switches' wide bands, pinch zoom, the picture's size and the
// page's controls beside it on many screens, "Play again", a start without a network,
// installability, the screen reader's live region, and the any-key prompts taken by a
// click on the desktop.
'use strict';

const assert = require('node:assert/strict');
const { test } = require('node:test');
const fs = require('fs');
const os = require('os');
const path = require('path');
const {
  serve,
  servedInBrowser,
  WebDir: webDir,
  pause,
  Deadline,
  TestLimit,
  waitInPage,
  waitHere,
  waitsSoFar,
  waitForProgram,
  waitForScreen,
  screenText,
  Awaits,
  waitForLayout,
  overlap,
  canvasPixels,
  storedRecord,
  cents,
} = require('./browser');
const game = require('./game_data');

const dataDir = path.resolve(__dirname, '../../data');
const data = game.loadGameData(dataDir);

// The switches' middles on the screen: the column x 484 to 548, each its band.
const Switches = {
  payoff: [516, 56],
  stats: [516, 116],
  cashOut: [516, 176],
  bet: [516, 236],
  start: [516, 356],
};
const Portrait = {
  width: 390,
  height: 844,
  deviceScaleFactor: 3,
  isMobile: true,
  hasTouch: true,
  isLandscape: false,
};
const Landscape = {
  width: 844,
  height: 390,
  deviceScaleFactor: 3,
  isMobile: true,
  hasTouch: true,
  isLandscape: true,
};

let browser;
let url;
// Every request of this file's pages answered 404, by address.
const notFound = [];

servedInBrowser((started, at) => {
  browser = started;
  url = at;
});

// A page of its own browser context (its own storage), watched for 404s.
async function newPage(context, viewport) {
  const page = await context.newPage();
  await page.setViewport(viewport);
  page.on('response', (response) => {
    if (response.status() === 404) notFound.push(response.url());
  });
  page.on('pageerror', (error) => console.error('page error:', error.message));
  return page;
}

const waitForText = waitForScreen;

async function waitForPixels(page, what, ready) {
  return waitHere(what, async () => {
    const pixels = await canvasPixels(page);
    return ready(pixels) ? pixels : null;
  });
}

const looksOfBoard = (pixels) => Array.from({ length: 80 }, (_, i) => game.cellLook(pixels, data, i + 1));

// Where screen pixel (x, y) lies on the page.
async function pageSpot(page, x, y) {
  const box = await (await page.$('#canvas')).boundingBox();
  return { x: box.x + (x + 0.5) * (box.width / 640), y: box.y + (y + 0.5) * (box.height / 480) };
}

// A tap on screen pixel (x, y); resolves once the program has taken it and waits again,
// unless it is a tap that the program is not told of (one that calls the keyboard up).
async function tap(page, x, y, { taken = true } = {}) {
  const spot = await pageSpot(page, x, y);
  const before = await waitsSoFar(page);
  await page.touchscreen.tap(spot.x, spot.y);
  if (taken) await waitForProgram(page, before, null, `the program to take a tap at ${x}, ${y}`);
}

// A finger resting on (x, y) for 0.7 s, a right click, then lifted.
async function longPress(page, x, y) {
  const spot = await pageSpot(page, x, y);
  const before = await waitsSoFar(page);
  await page.touchscreen.touchStart(spot.x, spot.y);
  await pause(700);
  await page.touchscreen.touchEnd();
  await waitForProgram(page, before, null, `the program to take a long press at ${x}, ${y}`);
}

async function announced(page) {
  return page.$eval('#announcer', (region) => Array.from(region.childNodes, (line) => line.textContent));
}

async function waitForAnnouncement(page, line) {
  await page
    .waitForFunction(
      (wanted) =>
        Array.from(document.getElementById('announcer').childNodes).some(
          (node) => node.textContent === wanted,
        ),
      { timeout: Deadline, polling: 50 },
      line,
    )
    .catch(async () => {
      throw new Error(`no announcement "${line}" in ${JSON.stringify(await announced(page))}`);
    });
}

async function clearAnnouncements(page) {
  await page.$eval('#announcer', (region) => {
    region.textContent = '';
  });
}

// The text field has the focus, so a phone would show its keyboard.
async function waitForTypingField(page) {
  await page.waitForFunction(() => document.activeElement && document.activeElement.id === 'typing', {
    timeout: Deadline,
  });
}

// Types as an on-screen keyboard does: text inserted into the focused field, no keys.
async function typeOnScreen(page, text) {
  for (const character of text) {
    await page.keyboard.sendCharacter(character);
    await pause(30);
  }
}

// The keyboard's Done: an Enter key without a physical key code, as phones send it.
async function pressDone(page) {
  const session = await page.createCDPSession();
  for (const type of ['keyDown', 'keyUp']) {
    await session.send('Input.dispatchKeyEvent', { type, key: 'Enter', code: '', windowsVirtualKeyCode: 13 });
  }
  await session.detach();
}

// The any-key screens after sign-in, each left by a tap once the program waits there for
// a key: the greeting, the instructions.
async function tapThroughToGameScreen(page) {
  const greeting = await waitForText(
    page,
    /Press any key to continue/,
    "the greeting's prompt",
    Awaits.AnyKey,
  );
  await tap(page, 320, 240);
  await waitForText(page, /GAME  INSTRUCTIONS/, 'the instructions', Awaits.AnyKey, greeting);
  await tap(page, 320, 240);
  await waitForText(page, /ACCT\. BAL\./, 'the game screen', Awaits.Command);
}

// What the page shows on a phone before the first key: the touch settings (two fingers
// zoom, nothing scrolls), the picture across the width upright (a number cell of 40 screen
// pixels 24.4 CSS pixels wide) with a passing hint to turn the phone, or across the height
// sideways (32.5 CSS pixels).
async function checkPhonePage(page, viewport) {
  const touchStyle = await page.$eval('#canvas', (canvas) => {
    const style = getComputedStyle(canvas);
    return [style.touchAction, style.userSelect, getComputedStyle(document.body).overflow];
  });
  assert.deepEqual(touchStyle, ['pinch-zoom', 'none', 'hidden']);
  assert.doesNotMatch(
    await page.$eval('meta[name="viewport"]', (meta) => meta.content),
    /user-scalable|maximum-scale/,
  );
  const box = await (await page.$('#canvas')).boundingBox();
  const hinted = await page.$eval('#turn-hint', (hint) => hint.classList.contains('shown'));
  if (viewport.isLandscape) {
    assert.deepEqual([box.y, box.height, box.width / 16], [0, 390, 32.5]);
    assert.equal(hinted, false, 'a hint to turn a phone already turned');
  } else {
    assert.deepEqual([box.x, box.width, box.width / 16], [0, 390, 24.375]);
    assert.equal(hinted, true, 'no hint to turn the phone');
  }
}

// A new player's whole visit by touch: the name typed on the screen's keyboard with a
// slip taken back, a tap through the greeting and the instructions, two picks (and one
// taken back), BET up, down by a long press and up again, START, PAYOFF and STATS and
// back, CASH OUT and the farewell. Gives the credits cashed out.
async function newPlayerByTouch(page, viewport, name) {
  await page.goto(url, { waitUntil: 'load', timeout: Deadline });
  await waitForText(page, /ENTER YOUR NAME/, 'the name prompt');
  await waitForTypingField(page);
  await checkPhonePage(page, viewport);
  // The field lies over the prompt's row (row 8 of 30), across the picture.
  const field = await (await page.$('#typing')).boundingBox();
  const canvas = await (await page.$('#canvas')).boundingBox();
  assert.ok(
    Math.abs(field.y - (canvas.y + (7 * canvas.height) / 30)) < 1,
    `field at ${JSON.stringify(field)}`,
  );
  assert.ok(Math.abs(field.width - canvas.width) < 1);
  await typeOnScreen(page, `${name}X`);
  await page.evaluate(() => document.execCommand('delete'));
  await waitForText(page, new RegExp(`ENTER YOUR NAME:  ${name}_`), 'the name as typed');
  await pressDone(page);
  await tapThroughToGameScreen(page);
  assert.notEqual(await page.evaluate(() => document.activeElement.id), 'typing', 'the keyboard stays up');
  await waitForPixels(page, 'the board', (pixels) => looksOfBoard(pixels).every((look) => look === 'plain'));

  for (const n of [5, 44, 61, 61]) {
    const { x, y } = game.cellCentre(n);
    await tap(page, x, y);
  }
  await waitForPixels(page, 'two picks', (pixels) => {
    const looks = looksOfBoard(pixels);
    return looks.every((look, i) => look === ([5, 44].includes(i + 1) ? 'picked' : 'plain'));
  });
  // A finger resting on the picture has the arrow drawn under it, as no cursor shows
  // there; lifted, the arrow goes. Between the board's two blocks a tap does nothing.
  const between = await pageSpot(page, 200, 210);
  const board = await canvasPixels(page);
  await page.touchscreen.touchStart(between.x, between.y);
  await waitForPixels(
    page,
    'the arrow under the finger',
    (pixels) => game.rgbAt(pixels, 200, 210) === '0,0,0' && game.rgbAt(pixels, 201, 212) === '255,255,255',
  );
  await page.touchscreen.touchEnd();
  await waitForPixels(
    page,
    'the board without the arrow',
    (pixels) => game.firstDifference(pixels, board) === null,
  );

  await clearAnnouncements(page);
  await tap(page, ...Switches.bet);
  await waitForAnnouncement(page, 'Bet 2');
  await longPress(page, ...Switches.bet);
  await waitForAnnouncement(page, 'Bet 1');
  await tap(page, ...Switches.bet);
  const bets = async () => (await announced(page)).filter((line) => line.startsWith('Bet'));
  await waitHere('a third bet announced', async () => (await bets()).length >= 3);
  assert.deepEqual(await bets(), ['Bet 2', 'Bet 1', 'Bet 2']);

  await tap(page, ...Switches.start);
  const drawn = await waitForPixels(page, 'twenty balls', (pixels) => {
    for (let ball = 1; ball <= 20; ++ball) if (game.slotColour(pixels, ball) <= 0) return false;
    return true;
  });
  const hits = [5, 44].filter((n) => ['hit', 'drawn'].includes(looksOfBoard(drawn)[n - 1])).length;
  await waitForAnnouncement(
    page,
    hits === 2 ? '2 hits, a win of 30 credits' : `${hits} ${hits === 1 ? 'hit' : 'hits'}, no win`,
  );
  const balls = (await announced(page)).filter((line) => /^Ball \d+: \d+/.test(line));
  assert.equal(balls.length, 20, JSON.stringify(balls));
  assert.match(balls[0], /^Ball 1: \d+/);
  // The tune has played once the game screen takes commands again.
  await waitInPage(page, 'the game screen after the tune', () => Module._vk_web_last_wait_kind() === 5);

  for (const [switchSpot, title] of [
    [Switches.payoff, /NUMBERS  PICKED/],
    [Switches.stats, /GAME  STATISTICS/],
  ]) {
    await tap(page, ...switchSpot);
    await waitForText(page, title, `the screen of ${title.source}`);
    await tap(page, 320, 200);
    await waitForText(page, /ACCT\. BAL\./, 'the game screen again');
  }
  const credits = game.creditsShown(await canvasPixels(page), dataDir);
  assert.equal(credits, hits === 2 ? 228 : 198);
  assert.equal(
    await page.$eval('#turn-hint', (hint) => hint.classList.contains('shown')),
    false,
    'the hint stays',
  );
  await tap(page, ...Switches.cashOut);
  await waitForText(page, /THANK YOU FOR PLAYING/, 'the farewell', Awaits.AnyKey);
  await tap(page, 320, 240, { taken: false });
  await page.waitForFunction(() => window.vaskkenoEnded !== undefined, { timeout: Deadline });
  return credits;
}

// The same player back: the name typed in small letters, the keyboard put away and
// called back by a tap on the prompt (which answers nothing), Y for the reset, and
// straight to CASH OUT.
async function returningPlayerByTouch(page, name) {
  await page.goto(url, { waitUntil: 'load', timeout: Deadline });
  await waitForTypingField(page);
  await typeOnScreen(page, name.toLowerCase());
  await pressDone(page);
  await waitForText(page, /<Y\/N>/, 'the reset offer');
  await waitForTypingField(page);
  await page.evaluate(() => document.activeElement.blur());
  await tap(page, 320, 12 * 16 - 8, { taken: false });
  await waitForTypingField(page);
  assert.match(await screenText(page), /<Y\/N>/);
  await typeOnScreen(page, 'y');
  await tapThroughToGameScreen(page);
  await tap(page, ...Switches.cashOut);
  await waitForText(page, /THANK YOU FOR PLAYING/, 'the farewell', Awaits.AnyKey);
  await tap(page, 320, 240, { taken: false });
  await page.waitForFunction(() => window.vaskkenoEnded !== undefined, { timeout: Deadline });
}

const Sessions = [
  ['held upright, then sideways', Portrait, Landscape, 'BOB'],
  ['held sideways, then upright', Landscape, Portrait, 'ANN'],
];

for (const [how, first, second, name] of Sessions) {
  test(
    `a whole session by touch on a phone ${how}, the second visit a returning player's`,
    { timeout: TestLimit },
    async () => {
      const context = await browser.createBrowserContext();
      try {
        const page = await newPage(context, first);
        const credits = await newPlayerByTouch(page, first, name);
        const visited = await storedRecord(page);
        assert.deepEqual(
          [visited.name, cents(visited.balance), visited.games],
          [name.padEnd(10), cents(-10 + credits * 0.05), 1],
        );
        await page.close();

        const again = await newPage(context, second);
        await returningPlayerByTouch(again, name);
        // Reset to zero, 200 credits bought for 10.00 dollars and sold back for as much.
        const record = await storedRecord(again);
        assert.deepEqual([record.name, cents(record.balance), record.games], [name.padEnd(10), 0, 1]);
      } finally {
        await context.close();
      }
      assert.deepEqual(notFound, []);
    },
  );
}

// A new player signed in by touch, on the game screen.
async function signInByTouch(page, name) {
  await page.goto(url, { waitUntil: 'load', timeout: Deadline });
  await waitForText(page, /ENTER YOUR NAME/, 'the name prompt', Awaits.Line);
  await waitForTypingField(page);
  await typeOnScreen(page, name);
  await pressDone(page);
  await tapThroughToGameScreen(page);
}

// The loupe as the page shows it: its box, the number it names and its cells' size in
// CSS pixels; null while it is hidden.
const loupeShown = (page) =>
  page.evaluate(() => {
    const loupe = document.getElementById('loupe');
    if (loupe.hidden) return null;
    const box = loupe.getBoundingClientRect();
    return {
      x: box.x,
      y: box.y,
      width: box.width,
      height: box.height,
      number: loupe.dataset.number,
      label: loupe.querySelector('.loupe-number').textContent,
      cellPixels: Number(loupe.dataset.cellPixels),
    };
  });

async function waitForLoupe(page, number) {
  return waitHere(`the loupe on ${number}`, async () => {
    const loupe = await loupeShown(page);
    return loupe && loupe.number === number ? loupe : null;
  });
}

// Whether the loupe shows number n's click cell as the program's frame has it, each
// screen pixel of the cell (but its edge, where the loupe frames it) as a block of the
// same colour: gives the first pixel that differs, or null.
const loupeDifference = (page, n) =>
  page.evaluate(
    (cell) => {
      const view = document.querySelector('#loupe canvas');
      const loupe = view.getContext('2d').getImageData(0, 0, view.width, view.height).data;
      const frame = VkWeb.frameImage().data;
      // The loupe's view is three cells across, its left and top edge at the screen pixels
      // that put the finger in its middle, kept on the screen.
      const scale = view.width / 120;
      const finger = VkWeb.arrow;
      const sx = Math.round(Math.min(Math.max(finger.x - 60, 0), 520)),
        sy = Math.round(Math.min(Math.max(finger.y - 60, 0), 360));
      for (let y = cell.top + 3; y < cell.top + 37; ++y) {
        for (let x = cell.left + 3; x < cell.left + 37; ++x) {
          const u = Math.floor((x - sx + 0.5) * scale),
            v = Math.floor((y - sy + 0.5) * scale);
          const at = (v * view.width + u) * 4,
            want = (y * 640 + x) * 4;
          if (
            loupe[at] !== frame[want] ||
            loupe[at + 1] !== frame[want + 1] ||
            loupe[at + 2] !== frame[want + 2]
          ) {
            return {
              x,
              y,
              loupe: [loupe[at], loupe[at + 1], loupe[at + 2]],
              frame: [frame[want], frame[want + 1], frame[want + 2]],
            };
          }
        }
      }
      return null;
    },
    { left: 8 + 40 * ((n - 1) % 10), top: (n <= 40 ? 40 : 60) + 40 * Math.floor((n - 1) / 10) },
  );

const picksOnBoard = (pixels) =>
  looksOfBoard(pixels).flatMap((look, i) => (look === 'picked' ? [i + 1] : []));

test(
  'a finger resting 12 pixels off 23 shows the loupe, slides to 23 and picks it; one slid off the board picks nothing',
  { timeout: TestLimit },
  async () => {
    const context = await browser.createBrowserContext();
    try {
      const page = await newPage(context, Portrait);
      await signInByTouch(page, 'LOU');
      await waitForPixels(page, 'the board', (pixels) => picksOnBoard(pixels).length === 0);
      const middle = await pageSpot(page, game.cellCentre(23).x, game.cellCentre(23).y);
      // 12 CSS pixels right of 23's middle is 24 at this size, where a cell is 24.4 pixels.
      const finger = { x: middle.x + 12, y: middle.y };
      await page.touchscreen.touchStart(finger.x, finger.y);
      const loupe = await waitForLoupe(page, '24');
      assert.equal(loupe.label, '24');
      assert.ok(
        loupe.cellPixels >= 44 && (loupe.width - 12) / 3 >= 44,
        `cells of the loupe: ${JSON.stringify(loupe)}`,
      );
      // Not under the finger, nor under the hand below it, and on the screen.
      assert.ok(
        !overlap(loupe, { x: finger.x - 22, y: finger.y - 22, width: 44, height: 1000 }),
        JSON.stringify(loupe),
      );
      assert.ok(
        loupe.x >= 0 &&
          loupe.y >= 0 &&
          loupe.x + loupe.width <= Portrait.width &&
          loupe.y + loupe.height <= Portrait.height,
      );
      assert.equal(await loupeDifference(page, 24), null);
      await page.touchscreen.touchMove(middle.x, middle.y);
      await waitForLoupe(page, '23');
      assert.equal(await loupeDifference(page, 23), null);
      const before = await waitsSoFar(page);
      await page.touchscreen.touchEnd();
      await waitForProgram(page, before, Awaits.Command, 'the pick taken');
      await waitForPixels(page, '23 picked', (pixels) => picksOnBoard(pixels).join() === '23');
      assert.equal(await loupeShown(page), null, 'the loupe stays after the finger');

      // Slid off the board (onto the frame between the board and the switches), the touch is
      // cancelled, even when the finger comes back.
      const thirtyFour = await pageSpot(page, game.cellCentre(34).x, game.cellCentre(34).y);
      await page.touchscreen.touchStart(thirtyFour.x, thirtyFour.y);
      await waitForLoupe(page, '34');
      const off = await pageSpot(page, 450, 300);
      await page.touchscreen.touchMove(off.x, off.y);
      await waitHere('the loupe gone off the board', async () => (await loupeShown(page)) === null);
      await page.touchscreen.touchMove(thirtyFour.x, thirtyFour.y);
      assert.equal(await loupeShown(page), null);
      await page.touchscreen.touchEnd();
      await tap(page, game.cellCentre(45).x, game.cellCentre(45).y);
      await waitForPixels(page, '45 picked', (pixels) => picksOnBoard(pixels).includes(45));
      assert.deepEqual(picksOnBoard(await canvasPixels(page)), [23, 45]);
    } finally {
      await context.close();
    }
  },
);

test(
  'a tap anywhere beside a switch presses the nearest switch; a mouse keeps the exact bands',
  { timeout: TestLimit },
  async () => {
    const context = await browser.createBrowserContext();
    try {
      const page = await newPage(context, Landscape);
      await signInByTouch(page, 'SAM');
      await clearAnnouncements(page);
      const bets = async () => (await announced(page)).filter((line) => line.startsWith('Bet'));
      // The gap under BET (its band ends at 257, ERASE's starts at 276), the "+/-" label,
      // and the gap's far right, on the panel's edge.
      for (const [[x, y], bet] of [
        [[516, 262], 'Bet 2'],
        [[593, 236], 'Bet 3'],
        [[636, 264], 'Bet 4'],
      ]) {
        await tap(page, x, y);
        await waitHere(`${bet} after a tap at ${x}, ${y}`, async () => (await bets()).includes(bet));
      }
      // A finger resting in the gap above BET steps it down, as a right click on BET does.
      await longPress(page, 516, 212);
      await waitHere('Bet 3 again', async () => (await bets()).length === 4);
      assert.deepEqual(await bets(), ['Bet 2', 'Bet 3', 'Bet 4', 'Bet 3']);
      // A mouse's click in the same gap presses nothing.
      const gap = await pageSpot(page, 516, 262);
      const before = await waitsSoFar(page);
      await page.mouse.click(gap.x, gap.y);
      await waitForProgram(page, before, Awaits.Command, 'the click taken');
      assert.equal(game.betShown(await canvasPixels(page), dataDir), 3);
      assert.equal((await bets()).length, 4);
    } finally {
      await context.close();
    }
  },
);

test(
  'two fingers on the board zoom the page, picking nothing, and a tap while it is zoomed picks the number under the finger',
  { timeout: TestLimit },
  async () => {
    const context = await browser.createBrowserContext();
    try {
      const page = await newPage(context, Portrait);
      await signInByTouch(page, 'ZOE');
      const before = await page.evaluate(() => [
        window.visualViewport.scale,
        document.getElementById('canvas').style.width,
      ]);
      // Two fingers on the board, spreading apart.
      const session = await page.createCDPSession();
      const middle = await pageSpot(page, game.cellCentre(34).x, game.cellCentre(34).y);
      const fingers = (apart) => [
        { x: middle.x - apart, y: middle.y, id: 1 },
        { x: middle.x + apart, y: middle.y, id: 2 },
      ];
      await session.send('Input.dispatchTouchEvent', {
        type: 'touchStart',
        touchPoints: fingers(20).slice(0, 1),
      });
      await session.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: fingers(20) });
      for (let apart = 30; apart <= 120; apart += 10) {
        await session.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: fingers(apart) });
      }
      await session.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
      await waitInPage(page, 'the page zoomed in', () => window.visualViewport.scale > 1.2);
      // The page is laid out as before and magnified, and the pinch picked nothing.
      assert.equal(await page.evaluate(() => document.getElementById('canvas').style.width), before[1]);
      await waitForPixels(page, 'the board', (pixels) => picksOnBoard(pixels).length === 0);
      // Where number 34, under the pinch, lies in the part of the page shown, which the
      // browser's touches are placed in.
      const spot = await page.evaluate(
        (x, y) => {
          const box = document.getElementById('canvas').getBoundingClientRect(),
            view = window.visualViewport;
          const pageX = box.left + ((x + 0.5) * box.width) / 640,
            pageY = box.top + ((y + 0.5) * box.height) / 480;
          return {
            x: pageX - view.offsetLeft,
            y: pageY - view.offsetTop,
            shown:
              pageX > view.offsetLeft &&
              pageX < view.offsetLeft + view.width &&
              pageY > view.offsetTop &&
              pageY < view.offsetTop + view.height,
          };
        },
        game.cellCentre(34).x,
        game.cellCentre(34).y,
      );
      assert.ok(spot.shown, JSON.stringify(spot));
      const waits = await waitsSoFar(page);
      await page.touchscreen.tap(spot.x, spot.y);
      await waitForProgram(page, waits, Awaits.Command, 'the tap taken');
      await waitForPixels(page, '34 picked', (pixels) => picksOnBoard(pixels).join() === '34');
      await session.detach();
    } finally {
      await context.close();
    }
  },
);

test(
  'upright, the page\'s controls, the game\'s summary and "Tap to continue" stand under the picture',
  { timeout: TestLimit },
  async () => {
    const context = await browser.createBrowserContext();
    try {
      const page = await newPage(context, Portrait);
      await page.goto(url, { waitUntil: 'load', timeout: Deadline });
      await waitForText(page, /ENTER YOUR NAME/, 'the name prompt', Awaits.Line);
      await waitForTypingField(page);
      // No summary until the game gives one, and no "Tap to continue" where a key is typed.
      assert.deepEqual(
        await page.evaluate(() => ['summary', 'continue'].map((id) => document.getElementById(id).hidden)),
        [true, true],
      );
      await typeOnScreen(page, 'TIM');
      await pressDone(page);
      const greeting = await waitForText(page, /Press any key to continue/, 'the greeting', Awaits.AnyKey);
      // The game's summary line, as the game hands it to the page.
      await page.evaluate(() => {
        const line = 'Picks 2, last game 1 hit, credits 198, balance -10.00';
        const bytes = Module._malloc(256);
        stringToUTF8(line, bytes, 256);
        _vk_web_summary(bytes);
      });
      const picture = await (await page.$('#canvas')).boundingBox();
      const controls = await checkControlsBesidePicture(page, 'upright at the greeting');
      for (const id of ['sound', 'help-button', 'fullscreen', 'continue', 'summary']) {
        const control = controls.find((shown) => shown.what === id);
        assert.ok(
          control && control.y >= picture.y + picture.height,
          `${id} under the picture: ${JSON.stringify(controls)}`,
        );
      }
      assert.equal(
        await page.$eval('#summary', (summary) => summary.textContent),
        'Picks 2, last game 1 hit, credits 198, balance -10.00',
      );
      assert.ok(controls.find((shown) => shown.what === 'summary').height < 30, 'the summary on one line');
      assert.equal(await page.$eval('#continue', (button) => button.textContent), 'Tap to continue');
      // The picture's own words stay.
      assert.match(await screenText(page), /<Press any key to continue>/);
      await page.tap('#continue');
      await waitForText(page, /GAME  INSTRUCTIONS/, 'the instructions', Awaits.AnyKey, greeting);
      await page.tap('#continue');
      await waitForText(page, /ACCT\. BAL\./, 'the game screen', Awaits.Command);
      assert.equal(await page.$eval('#continue', (button) => button.hidden), true);
    } finally {
      await context.close();
    }
  },
);

// Sets the balance of the stored save's record 1 (the last player) to `dollars`.
async function storeBalance(page, dollars) {
  await page.evaluate((value) => {
    const key = 'vaskkeno/KENOPLYR.DTR';
    const bytes = Uint8Array.from(atob(localStorage.getItem(key)), (c) => c.charCodeAt(0));
    new DataView(bytes.buffer).setFloat32(10, value, true);
    localStorage.setItem(key, btoa(String.fromCharCode(...bytes)));
  }, dollars);
}

test(
  'after cash out "Play again" starts a new game in the same page, from sign-in, with the stored account read anew',
  { timeout: TestLimit },
  async () => {
    const context = await browser.createBrowserContext();
    try {
      const page = await newPage(context, Portrait);
      await signInByTouch(page, 'PAM');
      await tap(page, ...Switches.cashOut);
      await waitForText(page, /THANK YOU FOR PLAYING/, 'the farewell', Awaits.AnyKey);
      await tap(page, 320, 240, { taken: false });
      await page.waitForFunction(() => window.vaskkenoEnded !== undefined, { timeout: Deadline });
      // A calm note, and the way to play again, beside the picture on every phone's screen.
      const note = await page.$eval('#note', (shown) => [
        shown.textContent,
        getComputedStyle(shown).backgroundColor,
      ]);
      assert.deepEqual(note, ['The game has ended.', 'rgb(34, 34, 34)']);
      assert.equal(
        await page.$eval('#play-again', (button) => [button.hidden, button.textContent].join()),
        'false,Play again',
      );
      for (const [width, height] of [
        [390, 844],
        [844, 390],
        [360, 640],
        [600, 400],
      ]) {
        await page.setViewport({ ...Portrait, width, height, isLandscape: width > height });
        await waitForLayout(page, width, height);
        const controls = await checkControlsBesidePicture(page, `the end at ${width} x ${height}`);
        assert.ok(
          ['note', 'play-again'].every((id) => controls.some((control) => control.what === id)),
          JSON.stringify(controls),
        );
      }
      await page.setViewport(Portrait);
      // The account changed in the storage meanwhile (by another tab's game) is what the new
      // game finds.
      assert.equal(cents((await storedRecord(page)).balance), 0);
      await storeBalance(page, 123.5);
      await page.tap('#play-again');
      await waitForText(page, /ENTER YOUR NAME/, 'the name prompt again', Awaits.Line);
      assert.equal(await page.evaluate(() => window.vaskkenoEnded), undefined);
      assert.equal(await page.$eval('#note', (shown) => getComputedStyle(shown).display), 'none');
      await waitForTypingField(page);
      await typeOnScreen(page, 'PAM');
      await pressDone(page);
      await waitForText(
        page,
        /Account Balance =\s+123\.50[\s\S]*<Y\/N>/,
        'the stored balance and the offer to reset it',
        Awaits.Answer,
      );
      await typeOnScreen(page, 'n');
      await tapThroughToGameScreen(page);
      assert.match((await screenText(page)).split('\n')[0], /PAM .*113\.50/);
    } finally {
      await context.close();
    }
  },
);

// Expected CSS sizes, worked out by hand: the largest 4:3 inside the screen less the
// page's controls (a column 52 pixels wide beside the picture, or a row 52 high under it,
// whichever leaves the larger picture), on whole device pixels, or the whole multiple
// below it (crisp) where that loses under a twentieth, or where it is already twice the
// picture's size.
const Screens = [
  // width, height, pixel ratio, picture width, height, crisp
  [390, 844, 1, 390, 292, false],
  [390, 844, 2, 390, 292.5, false],
  [390, 844, 3, 390, 877 / 3, false],
  [844, 390, 1, 520, 390, false],
  [844, 390, 2, 520, 390, false],
  [844, 390, 3, 520, 390, false],
  [360, 640, 1, 360, 270, false],
  [360, 640, 2, 360, 270, false],
  [360, 640, 3, 360, 270, false],
  [600, 400, 1, 533, 399, false],
  [600, 400, 2, 533, 399.5, false],
  [600, 400, 3, 1600 / 3, 400, false],
  [1280, 720, 1, 960, 720, false],
  [1280, 720, 2, 960, 720, true],
  [1280, 720, 3, 960, 720, false],
  [1920, 1080, 1, 1280, 960, true],
  [1920, 1080, 2, 1280, 960, true],
  [1920, 1080, 3, 1280, 960, true],
  // Exactly 4:3: the picture gives up the controls' column (before, the fullscreen button
  // lay over the balance's cents).
  [1024, 768, 1, 972, 729, false],
];

// The boxes of the page's controls that are shown (the panel, its buttons and words),
// each with its id or its element's name.
const shownControls = (page) =>
  page.evaluate(() =>
    [document.getElementById('panel'), ...document.querySelectorAll('#panel > *, #panel-buttons > *')]
      .filter((element) => element.getClientRects().length > 0)
      .map((element) => {
        const box = element.getBoundingClientRect();
        return {
          what: element.id || element.tagName,
          x: box.x,
          y: box.y,
          width: box.width,
          height: box.height,
        };
      }),
  );

// Every control shown lies on the page, off the picture.
async function checkControlsBesidePicture(page, where) {
  const picture = await (await page.$('#canvas')).boundingBox();
  const view = await page.evaluate(() => [
    document.documentElement.clientWidth,
    document.documentElement.clientHeight,
  ]);
  const controls = await shownControls(page);
  assert.ok(
    controls.some((control) => control.what === 'sound'),
    `${where}: no sound button in ${JSON.stringify(controls)}`,
  );
  for (const control of controls) {
    const at = `${where}: ${JSON.stringify(control)} beside the picture ${JSON.stringify(picture)}`;
    assert.ok(!overlap(control, picture), at);
    assert.ok(
      control.x >= -0.01 &&
        control.y >= -0.01 &&
        control.x + control.width <= view[0] + 0.01 &&
        control.y + control.height <= view[1] + 0.01,
      at,
    );
  }
  return controls;
}

// The help, opened by its button: the page's text on how to play, beside the picture,
// which gives it room.
async function openHelp(page) {
  await page.click('#help-button');
  await waitInPage(page, 'the help shown', () => !document.getElementById('help').hidden);
}

test(
  "the picture is the largest that fits each screen beside the page's controls, whole, never cropped, never covered",
  { timeout: TestLimit },
  async () => {
    const context = await browser.createBrowserContext();
    try {
      const page = await newPage(context, Portrait);
      await page.goto(url, { waitUntil: 'load', timeout: Deadline });
      await waitForText(page, /ENTER YOUR NAME/, 'the name prompt');
      for (const [width, height, ratio, pictureWidth, pictureHeight, crisp] of Screens) {
        const mobile = width < 1000;
        const pictureWidthIs = (wanted) =>
          waitHere(
            `a picture ${wanted} wide in ${width} x ${height} at ${ratio}`,
            async () => Math.abs((await (await page.$('#canvas')).boundingBox()).width - wanted) < 0.01,
          );
        // Headless Chromium tells the page of no change of the pixel ratio alone: a step
        // through another size makes it look again.
        await page.setViewport({
          width: width + 1,
          height,
          deviceScaleFactor: ratio,
          isMobile: mobile,
          hasTouch: mobile,
        });
        await waitInPage(page, 'the step through another size', (wide) => window.innerWidth === wide, [
          width + 1,
        ]);
        await waitForText(page, /ENTER YOUR NAME/, 'the name prompt');
        await page.setViewport({
          width,
          height,
          deviceScaleFactor: ratio,
          isMobile: mobile,
          hasTouch: mobile,
        });
        // The picture is as wide on the step's screen as on this one: the page must have
        // been laid out for this one before the picture's place is read.
        await waitForLayout(page, width, height);
        await pictureWidthIs(pictureWidth);
        const box = await (await page.$('#canvas')).boundingBox();
        const where = `${width} x ${height} at ${ratio}`;
        assert.ok(Math.abs(box.height - pictureHeight) < 0.01, `${where}: ${JSON.stringify(box)}`);
        assert.ok(
          box.x >= 0 &&
            box.y >= 0 &&
            box.x + box.width <= width + 0.01 &&
            box.y + box.height <= height + 0.01,
          where,
        );
        const rendering = await page.$eval('#canvas', (canvas) => getComputedStyle(canvas).imageRendering);
        assert.equal(rendering, crisp ? 'pixelated' : 'auto', where);
        await checkControlsBesidePicture(page, where);
        // The help's text takes room of its own, and the picture gives it up while it shows.
        await openHelp(page);
        await waitHere(
          `a smaller picture beside the help in ${where}`,
          async () => (await (await page.$('#canvas')).boundingBox()).width <= pictureWidth,
        );
        const withHelp = await checkControlsBesidePicture(page, `${where} with the help`);
        const help = withHelp.find((control) => control.what === 'help');
        assert.ok(
          help && help.width >= 200 && help.height >= 150,
          `${where}: the help in ${JSON.stringify(help)}`,
        );
        await page.click('#help-button');
        await pictureWidthIs(pictureWidth);
      }
    } finally {
      await context.close();
    }
  },
);

test(
  'the page is installable: the manifest, its icons, the favicon and the touch icon load; it asks to keep its storage',
  { timeout: TestLimit },
  async () => {
    // Not in a context of its own: those are incognito, where nothing is installable.
    const context = browser.defaultBrowserContext();
    const page = await newPage(context, Portrait);
    try {
      await page.evaluateOnNewDocument(() => {
        const persist = StorageManager.prototype.persist;
        StorageManager.prototype.persist = function () {
          window.persistenceAsked = true;
          return persist.call(this);
        };
      });
      await page.goto(url, { waitUntil: 'load', timeout: Deadline });
      assert.equal(
        await page.evaluate(() => window.persistenceAsked),
        true,
        'no persistent storage asked for',
      );
      await page.waitForFunction(
        () => navigator.serviceWorker.controller !== null || navigator.serviceWorker.ready,
        { timeout: Deadline },
      );
      const session = await page.createCDPSession();
      const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
      assert.deepEqual(installabilityErrors, []);
      const manifest = await page.evaluate(async () => (await fetch('manifest.webmanifest')).json());
      assert.deepEqual(
        [manifest.name, manifest.short_name, manifest.start_url, manifest.display, manifest.theme_color],
        ['VASK KENO', 'VASK KENO', './', 'fullscreen', '#006dff'],
      );
      const icons = [
        ...manifest.icons.map((icon) => [icon.src, Number(icon.sizes.split('x')[0])]),
        ['favicon.png', 48],
        ['apple-touch-icon.png', 180],
      ];
      assert.deepEqual(
        manifest.icons.map((icon) => icon.purpose),
        ['any', 'any', 'maskable'],
      );
      for (const [src, size] of icons) {
        const shown = await page.evaluate(async (name) => {
          const image = new Image();
          image.src = name;
          await image.decode();
          return [image.naturalWidth, image.naturalHeight];
        }, src);
        assert.deepEqual(shown, [size, size], src);
      }
      assert.equal(await page.$eval('meta[name="theme-color"]', (meta) => meta.content), '#006dff');
    } finally {
      await page.close();
    }
    assert.deepEqual(notFound, []);
  },
);

test(
  'the canvas has a name for screen readers, and the page says what it needs without scripts',
  { timeout: TestLimit },
  async () => {
    const context = await browser.createBrowserContext();
    try {
      const page = await newPage(context, Portrait);
      await page.goto(url, { waitUntil: 'load', timeout: Deadline });
      await waitForText(page, /ENTER YOUR NAME/, 'the name prompt');
      const tree = await page.accessibility.snapshot({ interestingOnly: true });
      // An application, which a screen reader in browse mode hands every key to.
      const find = (node) =>
        node.role === 'application' && /VASK KENO/.test(node.name)
          ? node
          : (node.children || []).map(find).find(Boolean);
      assert.ok(find(tree), `no named application in ${JSON.stringify(tree)}`);
      assert.equal(await page.$eval('#announcer', (region) => region.getAttribute('aria-live')), 'polite');
      await waitForAnnouncement(page, 'Sign in. Welcome to Vask Keno. Enter your name.');
      assert.match(await page.$eval('noscript', (element) => element.textContent), /needs JavaScript/);
    } finally {
      await context.close();
    }
  },
);

test(
  'on the desktop a click goes on from the any-key screens, no focus ring is drawn over the picture, fullscreen on request',
  { timeout: TestLimit },
  async () => {
    const context = await browser.createBrowserContext();
    try {
      const page = await newPage(context, { width: 1400, height: 1000 });
      await page.goto(url, { waitUntil: 'load', timeout: Deadline });
      await waitForText(page, /ENTER YOUR NAME/, 'the name prompt');
      await page.keyboard.type('CAROL');
      await page.keyboard.press('Enter');
      for (const title of [/Press any key to continue/, /GAME  INSTRUCTIONS/]) {
        await waitForText(page, title, title.source);
        const spot = await pageSpot(page, 320, 300);
        await page.mouse.click(spot.x, spot.y);
      }
      await waitForText(page, /ACCT\. BAL\./, 'the game screen');
      await page.mouse.move(2, 2);
      const outline = await page.$eval('#canvas', (canvas) => {
        canvas.focus();
        return getComputedStyle(canvas).outlineStyle;
      });
      assert.equal(outline, 'none');
      // The click that left the instructions picked nothing.
      await waitForPixels(page, 'the board', (pixels) =>
        looksOfBoard(pixels).every((look) => look === 'plain'),
      );
      // The page's fullscreen button, and Alt+Enter, switch fullscreen on and off.
      await page.click('#fullscreen');
      await page.waitForFunction(() => document.fullscreenElement !== null, { timeout: Deadline });
      await page.keyboard.down('Alt');
      await page.keyboard.press('Enter');
      await page.keyboard.up('Alt');
      await page.waitForFunction(() => document.fullscreenElement === null, { timeout: Deadline });
      await waitForText(page, /ACCT\. BAL\./, 'the game screen, Alt+Enter not taken as a key');
    } finally {
      await context.close();
    }
  },
);

// Copies the site into a scratch folder, which a test may then change as a new build.
function copyOfSite() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'vaskkeno-site-'));
  for (const name of fs.readdirSync(webDir)) fs.copyFileSync(path.join(webDir, name), path.join(dir, name));
  return dir;
}

async function stopServing(served) {
  served.closeAllConnections();
  await new Promise((resolve) => served.close(resolve));
}

test(
  'after one visit the game starts and plays without a network, and a new build replaces the old',
  { timeout: TestLimit },
  async () => {
    const dir = copyOfSite();
    let served = null;
    const context = await browser.createBrowserContext();
    try {
      let site = await serve(dir);
      served = site.server;
      const port = Number(new URL(site.url).port);
      const page = await newPage(context, { width: 1400, height: 1000 });
      await page.goto(site.url, { waitUntil: 'load', timeout: Deadline });
      const cacheNames = () => page.evaluate(async () => (await caches.keys()).sort());
      await page
        .waitForFunction(
          async () => (await navigator.serviceWorker.ready) && navigator.serviceWorker.controller !== null,
          { timeout: Deadline },
        )
        .catch(async () => {
          await page.reload({ waitUntil: 'load' });
        });
      await page.waitForFunction(async () => (await caches.keys()).length === 1, { timeout: Deadline });
      const [firstCache] = await cacheNames();
      assert.match(firstCache, /^vaskkeno-[0-9a-f]{16}$/);

      await stopServing(served);
      served = null;
      await page.reload({ waitUntil: 'load', timeout: Deadline });
      await waitForText(page, /ENTER YOUR NAME/, 'the name prompt offline');
      await page.keyboard.type('DAVE');
      await page.keyboard.press('Enter');
      await waitForText(page, /Press any key to continue/, 'the greeting offline');
      await page.keyboard.press('Enter');
      await waitForText(page, /GAME  INSTRUCTIONS/, 'the instructions offline');
      await page.keyboard.press('Enter');
      await waitForText(page, /ACCT\. BAL\./, 'the game screen offline');
      for (const n of [12, 34]) {
        const { x, y } = game.cellCentre(n);
        const spot = await pageSpot(page, x, y);
        const before = await waitsSoFar(page);
        await page.mouse.click(spot.x, spot.y);
        await waitForProgram(page, before, Awaits.Command, `the program to take the click on ${n}`);
      }
      await page.mouse.move(2, 2);
      await page.keyboard.press('Space');
      await waitForPixels(page, 'twenty balls offline', (pixels) => game.slotColour(pixels, 20) > 0);

      // A new build: another page and another service worker on the same address.
      const sw = fs.readFileSync(path.join(dir, 'service-worker.js'), 'utf8');
      fs.writeFileSync(
        path.join(dir, 'service-worker.js'),
        sw.replace(/vaskkeno-[0-9a-f]{16}/, 'vaskkeno-0123456789abcdef'),
      );
      const html = fs.readFileSync(path.join(dir, 'index.html'), 'utf8');
      fs.writeFileSync(
        path.join(dir, 'index.html'),
        html.replace('<title>', '<meta name="build" content="second">\n<title>'),
      );
      site = await serve(dir, port);
      served = site.server;
      await page.reload({ waitUntil: 'load', timeout: Deadline });
      assert.equal(
        await page.$eval('meta[name="build"]', (meta) => meta.content).catch(() => null),
        'second',
      );
      await page
        .waitForFunction(
          async () => JSON.stringify(await caches.keys()) === '["vaskkeno-0123456789abcdef"]',
          { timeout: Deadline },
        )
        .catch(async () => {
          throw new Error(`caches ${JSON.stringify(await cacheNames())}`);
        });
      await stopServing(served);
      served = null;
      await page.reload({ waitUntil: 'load', timeout: Deadline });
      assert.equal(
        await page.$eval('meta[name="build"]', (meta) => meta.content).catch(() => null),
        'second',
      );
      await waitForText(page, /ENTER YOUR NAME/, 'the new build offline');
    } finally {
      await context.close();
      if (served) await stopServing(served);
      fs.rmSync(dir, { recursive: true, force: true });
    }
  },
);

// Runs in the page before its scripts: a phone's sound, which starts only a minute after
// the gesture that asks for it, and a record of every sound queued.
function slowSoundStart() {
  window.soundsQueued = [];
  const start = AudioBufferSourceNode.prototype.start;
  AudioBufferSourceNode.prototype.start = function (...args) {
    window.soundsQueued.push({ seconds: this.buffer.duration, state: this.context.state });
    return start.apply(this, args);
  };
  const Native = window.AudioContext;
  window.AudioContext = class extends Native {
    constructor(...args) {
      super(...args);
      super.suspend();
    }
    resume() {
      return new Promise((resolve) => setTimeout(resolve, 60000)).then(() => super.resume());
    }
  };
}

test(
  'the first beep, right after the first key, is kept while the sound starts',
  { timeout: TestLimit },
  async () => {
    const context = await browser.createBrowserContext();
    try {
      const page = await newPage(context, { width: 1400, height: 1000 });
      await page.evaluateOnNewDocument(slowSoundStart);
      await page.goto(url, { waitUntil: 'load', timeout: Deadline });
      await waitForText(page, /ENTER YOUR NAME/, 'the name prompt');
      // The name of an empty slot is refused with a beep.
      await page.keyboard.type('UNUSED');
      await page.keyboard.press('Enter');
      await page
        .waitForFunction(() => window.soundsQueued.some((sound) => Math.abs(sound.seconds - 0.04) < 0.001), {
          timeout: Deadline,
        })
        .catch(async () => {
          throw new Error(
            `no beep queued: ${JSON.stringify(await page.evaluate(() => window.soundsQueued))}`,
          );
        });
      const beep = (await page.evaluate(() => window.soundsQueued)).find(
        (sound) => Math.abs(sound.seconds - 0.04) < 0.001,
      );
      assert.equal(beep.state, 'suspended');
    } finally {
      await context.close();
    }
  },
);

// Runs in the page before its scripts: a record of the sound context's resumes and
// suspends and of every sound queued, each with the context's state and clock then, and
// of every sound that played to its end.
function recordSoundContext() {
  window.soundEvents = [];
  const note = (what, context, extra = {}) =>
    window.soundEvents.push({ what, state: context.state, time: context.currentTime, ...extra });
  const { resume, suspend } = AudioContext.prototype;
  AudioContext.prototype.resume = function (...args) {
    note('resume', this);
    return resume.apply(this, args);
  };
  AudioContext.prototype.suspend = function (...args) {
    note('suspend', this);
    return suspend.apply(this, args);
  };
  const { start } = AudioBufferSourceNode.prototype;
  AudioBufferSourceNode.prototype.start = function (when = 0, ...rest) {
    note('start', this.context, { when, seconds: this.buffer.duration });
    this.addEventListener('ended', () => note('ended', this.context, { seconds: this.buffer.duration }));
    return start.call(this, when, ...rest);
  };
}

test(
  'the sound sleeps after a second of silence, and its first note after is resumed before it is queued and sounds',
  { timeout: TestLimit },
  async () => {
    const context = await browser.createBrowserContext();
    try {
      const page = await newPage(context, { width: 1400, height: 1000 });
      await page.evaluateOnNewDocument(recordSoundContext);
      await page.goto(url, { waitUntil: 'load', timeout: Deadline });
      await waitForText(page, /ENTER YOUR NAME/, 'the name prompt');
      // The first key starts the sound, and the refused name beeps.
      await page.keyboard.type('UNUSED');
      await page.keyboard.press('Enter');
      const soundEvents = () => page.evaluate(() => window.soundEvents);
      await page.waitForFunction(
        () => window.soundEvents.some((e) => e.what === 'ended' && Math.abs(e.seconds - 0.04) < 0.001),
        { timeout: Deadline },
      );
      // Asleep once nothing has sounded for a second.
      await page
        .waitForFunction(() => window.soundEvents.some((e) => e.what === 'suspend'), { timeout: Deadline })
        .catch(async () => {
          throw new Error(`never suspended: ${JSON.stringify(await soundEvents())}`);
        });
      await page.waitForFunction(() => VkWeb.audio.state === 'suspended', { timeout: Deadline });
      // A sound the program plays with no gesture before it: the bell's 0.04 s.
      const before = (await soundEvents()).length;
      await page.evaluate(() => {
        const count = 1764;
        const samples = Module._malloc(count * 2);
        for (let i = 0; i < count; ++i) HEAP16[(samples >> 1) + i] = i % 50 < 25 ? 8000 : -8000;
        _vk_web_play(samples, count, 44100);
      });
      await page
        .waitForFunction(
          (from) => window.soundEvents.slice(from).some((e) => e.what === 'ended'),
          { timeout: Deadline },
          before,
        )
        .catch(async () => {
          throw new Error(`the note did not sound: ${JSON.stringify((await soundEvents()).slice(before))}`);
        });
      const after = (await soundEvents()).slice(before);
      const resumed = after.findIndex((e) => e.what === 'resume');
      const queued = after.findIndex((e) => e.what === 'start');
      assert.ok(resumed >= 0 && resumed < queued, `resumed before it was queued: ${JSON.stringify(after)}`);
      // Queued at the context's own clock, which stood still while it slept: not late.
      assert.ok(Math.abs(after[queued].when - after[queued].time) < 0.001, JSON.stringify(after[queued]));
    } finally {
      await context.close();
    }
  },
);

test(
  "a word composed by the phone's keyboard reaches the game once, when it is committed",
  { timeout: TestLimit },
  async () => {
    const context = await browser.createBrowserContext();
    try {
      const page = await newPage(context, Portrait);
      await page.goto(url, { waitUntil: 'load', timeout: Deadline });
      await waitForText(page, /ENTER YOUR NAME/, 'the name prompt');
      await waitForTypingField(page);
      const session = await page.createCDPSession();
      for (const text of ['Z', 'ZO', 'ZOE']) {
        await session.send('Input.imeSetComposition', {
          text,
          selectionStart: text.length,
          selectionEnd: text.length,
        });
        await pause(30);
      }
      await session.send('Input.insertText', { text: 'ZOE' });
      await session.detach();
      await waitForText(page, /ENTER YOUR NAME:  ZOE_/, 'the committed word');
      await pressDone(page);
      await waitForText(page, /Welcome ZOE !!!/, 'the greeting');
    } finally {
      await context.close();
    }
  },
);

test('the folder for a static host holds the page and what it loads, nothing else', () => {
  assert.deepEqual(fs.readdirSync(webDir).sort(), [
    'apple-touch-icon.png',
    'favicon.png',
    'icon-192.png',
    'icon-512.png',
    'icon-maskable-512.png',
    'index.html',
    'manifest.webmanifest',
    'save_lock.js',
    'service-worker.js',
    'vaskkeno.js',
    'vaskkeno.wasm',
  ]);
  // The service worker keeps every one of them, under a name of this build's own.
  const worker = fs.readFileSync(path.join(webDir, 'service-worker.js'), 'utf8');
  assert.match(worker, /const CacheName = 'vaskkeno-[0-9a-f]{16}';/);
  const kept = /const Files = '(.*)'\.split\(' '\);/.exec(worker)[1].split(' ');
  assert.deepEqual(
    kept.sort(),
    ['./', ...fs.readdirSync(webDir).filter((name) => name !== 'service-worker.js')].sort(),
  );
});
