// The page's own controls in headless Chromium: the sound switch (silence as long as the
// sound, remembered from one visit to the next), help beside the picture, the keyboard's
// way to the controls, and WCAG 2.2 AA for all the page adds, checked by axe-core.
'use strict';

const assert = require('node:assert/strict');
const { test } = require('node:test');
const axe = require('axe-core');
const {
  servedInBrowser,
  Deadline,
  TestLimit,
  waitInPage,
  waitsSoFar,
  waitForProgram,
  waitForScreen,
  Awaits,
  overlap,
} = require('./browser');

const Desktop = { width: 1400, height: 1000 };
const Portrait = {
  width: 390,
  height: 844,
  deviceScaleFactor: 3,
  isMobile: true,
  hasTouch: true,
  isLandscape: false,
};

let browser;
let url;

servedInBrowser((started, at) => {
  browser = started;
  url = at;
});

// A page of a browser context of its own (its own storage), with `prepare` run in it
// before its scripts at every load.
async function newPage(context, viewport, prepare = null) {
  const page = await context.newPage();
  await page.setViewport(viewport);
  page.on('pageerror', (error) => console.error('page error:', error.message));
  if (prepare) await page.evaluateOnNewDocument(prepare);
  return page;
}

// Where screen pixel (x, y) lies on the page.
async function pageSpot(page, x, y) {
  const box = await (await page.$('#canvas')).boundingBox();
  return { x: box.x + (x + 0.5) * (box.width / 640), y: box.y + (y + 0.5) * (box.height / 480) };
}

// A click on screen pixel (x, y), once the program has taken it.
async function clickScreen(page, x, y) {
  const spot = await pageSpot(page, x, y);
  const before = await waitsSoFar(page);
  await page.mouse.click(spot.x, spot.y);
  await waitForProgram(page, before, Awaits.Command, `the click at ${x}, ${y} taken`);
}

// A new player signed in from the keyboard, on the game screen.
async function signIn(page, name) {
  await waitForScreen(page, /ENTER YOUR NAME/, 'the name prompt', Awaits.Line);
  await page.keyboard.type(name);
  await page.keyboard.press('Enter');
  const greeting = await waitForScreen(page, /Press any key to continue/, 'the greeting', Awaits.AnyKey);
  await page.keyboard.press('Enter');
  await waitForScreen(page, /GAME  INSTRUCTIONS/, 'the instructions', Awaits.AnyKey, greeting);
  await page.keyboard.press('Enter');
  await waitForScreen(page, /ACCT\. BAL\./, 'the game screen', Awaits.Command);
}

// Types the name of an empty slot at the name prompt, which is refused with the bell and
// asked for again.
async function refusedName(page) {
  await page.keyboard.type('UNUSED');
  const typed = await waitForScreen(page, /ENTER YOUR NAME: +UNUSED_/, 'the name typed', Awaits.Line);
  await page.keyboard.press('Enter');
  await waitForScreen(page, /ENTER YOUR NAME: +_/, 'the name asked for again', Awaits.Line, typed);
}

// The game's instructions, which "?" asked for on the game screen, left with a key.
async function leaveInstructions(page) {
  await waitForScreen(page, /GAME  INSTRUCTIONS/, 'the instructions over the game screen', Awaits.KeyOrClick);
  await page.keyboard.press('Enter');
  await waitForScreen(page, /ACCT\. BAL\./, 'the game screen again', Awaits.Command);
}

// Cashes out from the game screen and leaves the farewell with a key: the run has ended.
async function cashOut(page) {
  await page.keyboard.press('End');
  await waitForScreen(page, /THANK YOU FOR PLAYING/, 'the farewell', Awaits.AnyKey);
  await page.keyboard.press('Enter');
  await waitInPage(page, 'the end of the game', () => window.vaskkenoEnded !== undefined);
}

// The page's state of its sound switch: the button's, and what the storage holds.
const soundShown = (page) =>
  page.evaluate(() => {
    const button = document.getElementById('sound');
    return [button.getAttribute('aria-pressed'), button.title, localStorage.getItem('vaskkeno/sound')];
  });

// Runs in the page before its scripts: counts every sound context made and every sound
// started in one, and notes the moments of the draw: when the space bar went down (before
// the page hands it on), and when the program next waits for a command after the draw.
function recordSoundUse() {
  window.soundUse = { contexts: 0, sounds: 0 };
  const Native = window.AudioContext;
  window.AudioContext = class extends Native {
    constructor(...args) {
      super(...args);
      window.soundUse.contexts += 1;
    }
  };
  for (const Node of [AudioBufferSourceNode, OscillatorNode]) {
    const { start } = Node.prototype;
    Node.prototype.start = function (...args) {
      window.soundUse.sounds += 1;
      return start.apply(this, args);
    };
  }
  window.draw = {};
  window.addEventListener(
    'keydown',
    (event) => {
      if (event.key !== ' ') return;
      const from = Module._vk_web_wait_count();
      window.draw = { pressedAt: performance.now() };
      const watch = setInterval(() => {
        if (Module._vk_web_wait_count() > from + 20 && Module._vk_web_last_wait_kind() === 5) {
          window.draw.endedAt = performance.now();
          clearInterval(watch);
        }
      }, 5);
    },
    true,
  );
}

test(
  'with the sound off nothing reaches the sound, the draw and its tune take their time, and the setting outlives a reload',
  { timeout: TestLimit },
  async () => {
    const context = await browser.createBrowserContext();
    try {
      const page = await newPage(context, Desktop, recordSoundUse);
      await page.goto(url, { waitUntil: 'load', timeout: Deadline });
      await waitForScreen(page, /ENTER YOUR NAME/, 'the name prompt', Awaits.Line);
      // On unless it was turned off, and nothing stored for a player who never touches it.
      assert.deepEqual(await soundShown(page), ['true', 'Sound on', null]);
      await page.click('#sound');
      await waitInPage(
        page,
        'the sound off',
        () => document.getElementById('sound').getAttribute('aria-pressed') === 'false',
      );
      assert.deepEqual(await soundShown(page), ['false', 'Sound off', 'off']);
      // The name of an empty slot is refused with the bell; each hit rings it; the draw
      // ends with a tune.
      await refusedName(page);
      await signIn(page, 'SID');
      for (const [x, y] of [
        [28, 60],
        [68, 60],
      ])
        await clickScreen(page, x, y);
      await page.mouse.move(2, 2);
      await page.keyboard.press('Space');
      await waitInPage(page, 'the draw and its tune over', () => window.draw.endedAt !== undefined);
      // Twenty balls of 0.12 s, counted from the clock's next hundredth after the key, and
      // the shorter of the two tunes, 0.458 s, at the least.
      const draw = await page.evaluate(() => window.draw);
      assert.ok(
        draw.endedAt - draw.pressedAt >= 2400 + 458 - 10,
        `the draw and its tune took ${draw.endedAt - draw.pressedAt} ms`,
      );
      assert.deepEqual(await page.evaluate(() => window.soundUse), { contexts: 0, sounds: 0 });

      await page.reload({ waitUntil: 'load', timeout: Deadline });
      await waitForScreen(page, /ENTER YOUR NAME/, 'the name prompt after the reload', Awaits.Line);
      assert.deepEqual(await soundShown(page), ['false', 'Sound off', 'off']);
      await refusedName(page);
      assert.deepEqual(await page.evaluate(() => window.soundUse), { contexts: 0, sounds: 0 });
      // Switched on, the sound starts at once (the click is a gesture) and is stored.
      await page.click('#sound');
      await waitInPage(page, 'the sound on', () => window.soundUse.contexts === 1);
      assert.deepEqual(await soundShown(page), ['true', 'Sound on', 'on']);
      await refusedName(page);
      await waitInPage(page, "the refusal's bell", () => window.soundUse.sounds >= 2);
    } finally {
      await context.close();
    }
  },
);

// Runs in the page: records the physical key of every key the page hands to the program.
function recordKeysSent() {
  window.keysSent = [];
  const send = window._vk_web_key;
  window._vk_web_key = function (key, code, modifiers) {
    window.keysSent.push(UTF8ToString(code));
    return send(key, code, modifiers);
  };
}

const pictureBox = async (page) => (await page.$('#canvas')).boundingBox();

test(
  "the help button shows how to play beside the picture, and on the game screen the game's instructions too",
  { timeout: TestLimit },
  async () => {
    const context = await browser.createBrowserContext();
    try {
      const page = await newPage(context, Desktop);
      await page.goto(url, { waitUntil: 'load', timeout: Deadline });
      await signIn(page, 'HAL');
      await page.evaluate(recordKeysSent);
      const picture = await pictureBox(page);
      await page.click('#help-button');
      await waitInPage(page, 'the help shown', () => !document.getElementById('help').hidden);
      // The game is handed F1, as its own key for the instructions, and the picture makes
      // room for the help's text.
      await waitInPage(page, 'F1 handed to the game', () => window.keysSent.join() === 'F1');
      await waitInPage(
        page,
        'a smaller picture',
        (width) => document.getElementById('canvas').getBoundingClientRect().width < width,
        [picture.width],
      );
      const help = await page.$eval('#help', (section) => {
        const box = section.getBoundingClientRect();
        return {
          x: box.x,
          y: box.y,
          width: box.width,
          height: box.height,
          text: section.textContent.replace(/\s+/g, ' '),
        };
      });
      assert.ok(!overlap(help, await pictureBox(page)), JSON.stringify(help));
      assert.equal(
        await page.$eval('#help-button', (button) => button.getAttribute('aria-expanded')),
        'true',
      );
      for (const words of [
        'How to play keno',
        'twenty of the eighty numbers',
        'every picked number that is drawn is a hit',
        'times your bet',
        'PAYOFF (Ins)',
        'START (Space)',
        'The arrow keys move a cursor on the board',
        'typing a number moves it there',
        'Enter picks',
        'F1',
        'F2',
        'F3',
        'A finger resting on the board',
        'On average 90.2 to 92.7 % of what is bet',
        'up to half a point for 2 picks',
        '4 to 6 points for 5 to 10 picks',
        'counting every draw the game can make',
      ]) {
        assert.ok(help.text.includes(words), `the help without "${words}": ${help.text}`);
      }
      await page.click('#help-button');
      await waitInPage(
        page,
        'the help gone and the picture as before',
        (width) =>
          document.getElementById('help').hidden &&
          document.getElementById('canvas').getBoundingClientRect().width === width,
        [picture.width],
      );
      await leaveInstructions(page);
      // Anywhere but the game screen the game is handed nothing: here, the pay table.
      await page.keyboard.press('Insert');
      await waitForScreen(page, /NUMBERS  PICKED/, 'the pay table', Awaits.KeyOrClick);
      await page.evaluate(() => {
        window.keysSent = [];
      });
      await page.click('#help-button');
      await waitInPage(page, 'the help shown again', () => !document.getElementById('help').hidden);
      assert.deepEqual(await page.evaluate(() => window.keysSent), []);
    } finally {
      await context.close();
    }
  },
);

// The focused element's id and how its focus is drawn.
const focused = (page) =>
  page.evaluate(() => {
    const style = getComputedStyle(document.activeElement);
    return [document.activeElement.id, style.outlineStyle, style.outlineWidth, style.outlineColor];
  });

test(
  'from the keyboard, "Play again" takes the focus when the game ends, and every control is reached by Tab with its focus shown',
  { timeout: TestLimit },
  async () => {
    const context = await browser.createBrowserContext();
    try {
      const page = await newPage(context, Desktop);
      await page.goto(url, { waitUntil: 'load', timeout: Deadline });
      await signIn(page, 'KAY');
      await cashOut(page);
      const ring = ['solid', '2px', 'rgb(255, 255, 255)'];
      assert.deepEqual(await focused(page), ['play-again', ...ring]);
      for (const id of ['fullscreen', 'help-button', 'sound']) {
        await page.keyboard.down('Shift');
        await page.keyboard.press('Tab');
        await page.keyboard.up('Shift');
        assert.deepEqual(await focused(page), [id, ...ring]);
      }
      // Pressed from the keyboard, a control keeps the focus: Enter opens the help.
      await page.keyboard.press('Tab');
      await page.keyboard.press('Enter');
      await waitInPage(page, 'the help shown', () => !document.getElementById('help').hidden);
      assert.deepEqual(await focused(page), ['help-button', ...ring]);
      await page.keyboard.press('Enter');
      await waitInPage(page, 'the help gone', () => document.getElementById('help').hidden);
      for (let i = 0; i < 2; ++i) await page.keyboard.press('Tab');
      assert.deepEqual(await focused(page), ['play-again', ...ring]);
      await page.keyboard.press('Enter');
      await waitForScreen(page, /ENTER YOUR NAME/, 'the sign-in screen again', Awaits.Line);
      // The new game has the keys, and the focus is where a new page has it at the name
      // prompt: in the text field of a phone's keyboard.
      assert.equal((await focused(page))[0], 'typing');
      await signIn(page, 'KIT');
    } finally {
      await context.close();
    }
  },
);

// The rules of WCAG 2.0 to 2.2, levels A and AA, that axe-core checks.
const WcagTags = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22a', 'wcag22aa'];

// What axe-core finds against those rules on the page as it stands: each violation's
// rule and the elements it names.
async function accessibilityViolations(page) {
  if (!(await page.evaluate(() => typeof window.axe !== 'undefined')))
    await page.addScriptTag({ content: axe.source });
  const { violations, passes } = await page.evaluate(
    (tags) =>
      window.axe.run(document, { runOnly: { type: 'tag', values: tags } }).then((result) => ({
        violations: result.violations.map((violation) => ({
          rule: violation.id,
          nodes: violation.nodes.map((node) => node.target.join(' ')),
        })),
        passes: result.passes.length,
      })),
    WcagTags,
  );
  assert.ok(passes > 0, 'axe-core checked nothing');
  return violations;
}

test(
  'axe-core finds no violation of WCAG 2.2 A or AA on the page: at sign-in, at an any-key screen upright with the summary, with the help open, at the end',
  { timeout: TestLimit },
  async () => {
    const context = await browser.createBrowserContext();
    try {
      const page = await newPage(context, Desktop);
      await page.goto(url, { waitUntil: 'load', timeout: Deadline });
      await waitForScreen(page, /ENTER YOUR NAME/, 'the name prompt', Awaits.Line);
      assert.deepEqual(await accessibilityViolations(page), [], 'at sign-in');
      await signIn(page, 'AXE');
      await page.click('#help-button');
      await waitInPage(page, 'the help shown', () => !document.getElementById('help').hidden);
      assert.deepEqual(await accessibilityViolations(page), [], 'with the help open');
      await page.click('#help-button');
      await leaveInstructions(page);
      await cashOut(page);
      assert.deepEqual(await accessibilityViolations(page), [], 'at the end');
    } finally {
      await context.close();
    }
    // A phone's browser of its own: one tab at a time plays.
    const phoneContext = await browser.createBrowserContext();
    try {
      const phone = await newPage(phoneContext, Portrait);
      await phone.goto(url, { waitUntil: 'load', timeout: Deadline });
      await waitForScreen(phone, /ENTER YOUR NAME/, 'the name prompt upright', Awaits.Line);
      await phone.keyboard.type('AXE');
      await phone.keyboard.press('Enter');
      await waitForScreen(phone, /Press any key to continue/, 'the greeting upright', Awaits.AnyKey);
      await phone.evaluate(() => {
        const bytes = Module._malloc(256);
        stringToUTF8('Picks 0, credits 200, balance -10.00', bytes, 256);
        _vk_web_summary(bytes);
      });
      assert.deepEqual(await phone.$eval('#continue', (button) => button.hidden), false);
      assert.deepEqual(await accessibilityViolations(phone), [], 'upright at the greeting');
    } finally {
      await phoneContext.close();
    }
  },
);
