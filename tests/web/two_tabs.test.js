// Two tabs of the game: the second waits, saying so, while the first plays; when the first
// closes, the second starts by itself from the save the first left, and nothing the first
// stored is rolled back.
'use strict';

const assert = require('node:assert/strict');
const { test } = require('node:test');
const { servedInBrowser, Deadline, TestLimit, waitInPage, waitForScreen, Awaits } = require('./browser');

let browser;
let url;

servedInBrowser((started, at) => {
  browser = started;
  url = at;
});

// A new player: the name, the greeting's key and the instructions' key, on to the game.
async function signInNewPlayer(page, name) {
  // A tab in the background has its timers held back, which the game's waits run on.
  await page.bringToFront();
  await page.waitForFunction(() => window.Module && Module.firstFrameMilliseconds !== undefined, {
    timeout: Deadline,
  });
  await waitForScreen(page, /ENTER YOUR NAME/, 'the name prompt');
  await page.keyboard.type(name);
  await page.keyboard.press('Enter');
  const greeting = await waitForScreen(page, /Press any key to continue/, 'the greeting', Awaits.AnyKey);
  await page.keyboard.press('Enter');
  await waitForScreen(page, /GAME  INSTRUCTIONS/, 'the instructions', Awaits.AnyKey, greeting);
  await page.keyboard.press('Enter');
  await waitForScreen(page, /ACCT\. BAL\./, 'the game screen');
}

// The names and balances (to the cent) of the records of the stored save file.
async function storedPlayers(page) {
  const base64 = await page.evaluate(() => localStorage.getItem('vaskkeno/KENOPLYR.DTR'));
  assert.ok(base64, "no save file in the page's storage");
  const bytes = Buffer.from(base64, 'base64');
  assert.equal(bytes.length, 1166);
  const players = [];
  for (let n = 0; n < 10; ++n) {
    const name = bytes.toString('latin1', n * 106, n * 106 + 10);
    if (name !== 'UNUSED    ') players.push([name, Math.round(bytes.readFloatLE(n * 106 + 10) * 100) / 100]);
  }
  return players;
}

test(
  'a second tab waits for the first, then plays from what the first stored',
  { timeout: TestLimit },
  async () => {
    const context = await browser.createBrowserContext();
    try {
      const first = await context.newPage();
      await first.goto(url, { waitUntil: 'load', timeout: Deadline });
      await first.waitForFunction(() => window.Module && Module.firstFrameMilliseconds !== undefined, {
        timeout: Deadline,
      });

      const second = await context.newPage();
      await second.goto(url, { waitUntil: 'load', timeout: Deadline });
      await waitInPage(second, 'the second tab to say it waits', () => window.vaskkenoWaiting === true);
      // Waiting: it says so, and its program has not run (no frame drawn, nothing read).
      assert.equal(await second.evaluate(() => window.vaskkenoWaiting), true);
      assert.equal(await second.evaluate(() => Module.firstFrameMilliseconds), undefined);
      assert.match(await second.$eval('#waiting', (note) => note.textContent), /open in another tab/);

      await signInNewPlayer(first, 'ALICE');
      // On the game screen: 200 credits bought for 10.00 dollars, stored at once.
      assert.deepEqual(await storedPlayers(first), [['ALICE     ', -10]]);
      assert.equal(await second.evaluate(() => window.vaskkenoWaiting), true);
      assert.equal(await second.evaluate(() => Module.firstFrameMilliseconds), undefined);

      // Closing the first tab settles its account (the credits go back) and lets the lock go.
      await first.close({ runBeforeUnload: true });
      await second.waitForFunction(() => window.vaskkenoWaiting === false, { timeout: Deadline });
      assert.equal(await second.$eval('#waiting', (note) => getComputedStyle(note).display), 'none');
      await signInNewPlayer(second, 'BOB');
      // The second tab started from the first one's save: ALICE as she left, behind BOB.
      assert.deepEqual(await storedPlayers(second), [
        ['BOB       ', -10],
        ['ALICE     ', 0],
      ]);
    } finally {
      await context.close();
    }
  },
);
