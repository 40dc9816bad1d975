// The page's load on hosts that serve the wasm badly: a host that does not know the wasm's
// type still gets the game, compiled from the file's bytes; a site whose wasm is missing
// says on the page that the game could not be loaded, instead of staying black. And the
// order of a load: the first picture's paint before what it does not need.
'use strict';

const assert = require('node:assert/strict');
const { after, before, test } = require('node:test');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { serve, launch, Deadline, TestLimit, waitInPage } = require('./browser');

const webDir = process.env.VK_WEB_DIR || path.resolve(__dirname, '../../build-web');

let browser;

before(async () => {
  assert.ok(
    fs.existsSync(path.join(webDir, 'vaskkeno.wasm')),
    `no browser build in ${webDir} (run make web)`,
  );
  browser = await launch();
});

after(async () => {
  if (browser) await browser.close();
});

// Opens the site served from `directory` in a fresh tab; resolves to the page once the
// game shows its first picture or tells of its end, with what the page said on the way.
async function open(directory, types) {
  const { server, url } = await serve(directory, 0, types);
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  const errors = [];
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(message.text());
  });
  await page.goto(url, { waitUntil: 'load', timeout: Deadline });
  await page.waitForFunction(
    () => window.vaskkenoEnded || (window.Module && Module.firstFrameMilliseconds !== undefined),
    { timeout: Deadline },
  );
  return {
    page,
    errors,
    close: async () => {
      await context.close();
      server.close();
    },
  };
}

test(
  'a host that serves the wasm without its type still starts the game at its sign-in',
  { timeout: TestLimit },
  async () => {
    const { page, close } = await open(webDir, { '.wasm': 'application/octet-stream' });
    try {
      assert.equal(await page.evaluate(() => window.vaskkenoEnded), undefined);
      await waitInPage(page, 'the sign-in screen', () =>
        /ENTER YOUR NAME/.test(Module.UTF8ToString(Module._vk_web_screen_text())),
      );
    } finally {
      await close();
    }
  },
);

test(
  'a site whose wasm is missing says on the page that the game could not be loaded',
  { timeout: TestLimit },
  async () => {
    const site = fs.mkdtempSync(path.join(os.tmpdir(), 'vaskkeno-site-'));
    try {
      for (const name of fs.readdirSync(webDir)) {
        if (name !== 'vaskkeno.wasm') fs.copyFileSync(path.join(webDir, name), path.join(site, name));
      }
      const { page, errors, close } = await open(site);
      try {
        assert.deepEqual(await page.evaluate(() => window.vaskkenoEnded), {
          message: 'The game could not be loaded.',
          stopped: true,
        });
        assert.equal(
          await page.$eval('#note', (note) => note.textContent),
          'The game could not be loaded. (reload the page to start again)',
        );
        assert.ok(
          errors.some((line) => line.includes('vaskkeno.wasm: 404')),
          errors.join('\n'),
        );
      } finally {
        await close();
      }
    } finally {
      fs.rmSync(site, { recursive: true, force: true });
    }
  },
);

// The first picture is painted before the page does what that picture does not need: the
// text field for the name it asks for takes the focus, and the arrow's cursor is made,
// only in the turn after the frame that shows it.
test(
  "the text field and the arrow's cursor follow the first picture's paint",
  { timeout: 60000 },
  async () => {
    const { server, url } = await serve(webDir);
    const context = await browser.createBrowserContext();
    try {
      const page = await context.newPage();
      await page.evaluateOnNewDocument(() => {
        window.addEventListener('focusin', (event) => {
          if (event.target.id === 'typing' && window.fieldFocusedAt === undefined)
            window.fieldFocusedAt = performance.now();
        });
      });
      await page.goto(url, { waitUntil: 'load', timeout: 30000 });
      await page.waitForFunction(
        () => window.fieldFocusedAt !== undefined && document.getElementById('arrow-area').style.cursor,
        { timeout: 30000 },
      );
      const { put, paint, focused } = await page.evaluate(() => ({
        put: Module.firstFrameMilliseconds,
        paint: Module.firstPaintMilliseconds,
        focused: window.fieldFocusedAt,
      }));
      assert.ok(put <= paint, `the paint at ${paint} ms before the put at ${put} ms`);
      assert.ok(focused >= paint, `the field focused at ${focused} ms, before the paint at ${paint} ms`);
      assert.equal(await page.evaluate(() => document.activeElement.id), 'typing');
    } finally {
      await context.close();
      server.close();
    }
  },
);
