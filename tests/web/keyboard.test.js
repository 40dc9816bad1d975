// A whole visit in the browser with the keyboard alone, no pointer event at all, each key
// pressed once the game has said what the last one did.
'use strict';

const assert = require('node:assert/strict');
const { test } = require('node:test');
const { servedInBrowser, Deadline, storedRecord, cents } = require('./browser');

let browser;
let url;

servedInBrowser((started, at) => {
  browser = started;
  url = at;
});

const said = (page) => page.$$eval('#announcer > *', (lines) => lines.map((line) => line.textContent));

// Presses `key` and waits for the game to say a line that `heard` accepts, after what was
// said before the key; gives that line.
async function pressAndHear(page, key, heard, what) {
  const before = (await said(page)).length;
  await page.keyboard.press(key);
  return waitToHear(page, heard, what, before);
}

async function waitToHear(page, heard, what, from = 0, timeoutMs = Deadline) {
  const deadline = Date.now() + timeoutMs;
  for (;;) {
    const lines = (await said(page)).slice(from);
    const line = lines.find(heard);
    if (line !== undefined) return line;
    if (Date.now() > deadline) throw new Error(`never heard ${what}: ${JSON.stringify(lines)}`);
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
}

const is = (text) => (line) => line === text;
const startsWith = (text) => (line) => line.startsWith(text);

test(
  'a whole visit by the keyboard alone: sign-in, picks by the cursor and typed numbers, a game, the screens, cash out',
  { timeout: 180000 },
  async () => {
    const context = await browser.createBrowserContext();
    try {
      const page = await context.newPage();
      await page.setViewport({ width: 1400, height: 1000 });
      await page.goto(url, { waitUntil: 'load', timeout: Deadline });
      await waitToHear(page, is('Sign in. Welcome to Vask Keno. Enter your name.'), 'the sign-in');
      await page.keyboard.type('kim');
      await pressAndHear(page, 'Enter', is('Welcome KIM. Account balance 0.00 dollars.'), 'the greeting');
      await pressAndHear(page, 'Enter', startsWith('Game instructions.'), 'the instructions');
      await pressAndHear(
        page,
        'Enter',
        is('Game screen. No numbers picked. Bet 1. Credits 200. Balance -10.00 dollars.'),
        'the game screen',
      );

      await pressAndHear(page, 'ArrowRight', is('1'), 'the cursor at 1');
      await pressAndHear(page, 'ArrowRight', is('2'), 'the cursor at 2');
      await pressAndHear(page, 'Enter', is('Picked 2, 1 pick'), 'the first pick');
      await pressAndHear(page, '2', is('2, picked'), 'the cursor at 2 by its number');
      await pressAndHear(page, '3', is('23'), 'the cursor at 23');
      await pressAndHear(page, 'Enter', is('Picked 23, 2 picks'), 'the second pick');
      await pressAndHear(page, 'ArrowDown', is('33'), 'the cursor at 33');
      await pressAndHear(page, 'Enter', is('Picked 33, 3 picks'), 'the third pick');
      let before = (await said(page)).length;
      await page.keyboard.type('+');
      await waitToHear(page, is('Bet 2'), 'the bet up', before);

      // A game: the credits the bet leaves, twenty balls, the result. Keys typed while it runs
      // and its tune plays are thrown away, so F3 is pressed until the game answers it.
      await pressAndHear(page, 'Space', startsWith('Ball 20: '), 'the twentieth ball');
      const result = await waitToHear(
        page,
        (line) => / hits?, (no win|a win of \d+ credits)$/.test(line),
        'the result',
      );
      const deadline = Date.now() + Deadline;
      let state;
      while (state === undefined) {
        before = (await said(page)).length;
        await page.keyboard.press('F3');
        state = await waitToHear(
          page,
          startsWith('Picked 2, 23 and 33. Last game: '),
          'the state',
          before,
          2000,
        ).catch((error) => {
          if (Date.now() > deadline) throw error;
        });
      }
      assert.ok(state.includes(result), `${state} tells of ${result}`);
      const credits = Number(/Credits (\d+)\./.exec(state)[1]);

      for (const [key, screen] of [
        ['Insert', 'Pay table, '],
        ['Escape', 'Game statistics. '],
        ['F1', 'Game instructions.'],
      ]) {
        await pressAndHear(page, key, startsWith(screen), `the screen of ${key}`);
        await pressAndHear(
          page,
          'Enter',
          startsWith('Game screen. Picked 2, 23 and 33. Last game: '),
          `back from ${key}`,
        );
      }
      await pressAndHear(page, 'F2', is('Sound off'), 'the sound switched off');
      await pressAndHear(
        page,
        'End',
        startsWith('KIM, your account has been updated to a new balance of '),
        'the farewell',
      );
      await page.keyboard.press('Enter');
      await page.waitForFunction(() => window.vaskkenoEnded !== undefined, { timeout: Deadline });

      const stored = await storedRecord(page);
      assert.equal(stored.name, 'KIM       ');
      assert.equal(stored.games, 1);
      assert.equal(cents(stored.balance), cents(-10 + credits * 0.05));
    } finally {
      await context.close();
    }
  },
);
