// Benchmarks of the browser version: the size of the script and the wasm, the page's
// whole weight, the time from loading the page to the paint of its first picture (on the
// desktop and on a phone), the processor time of the whole browser (every one of its
// processes) while the game's tab idles in its main loop and for each pointer move over
// it, and the pace of a draw, each beside a yardstick measured in the same run: a page
// with no script, fetching the same files, nineteen ball intervals.
//
// Usage: node tests/web/bench.js BUILD_WEB_DIR [PART...]
// where each PART is one of sizes, load, phone, pointer, pace, idle; all of them by default.
// With VK_BENCH_SUMMARY the budget rows are also added to that file.
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const { serve, launch, BlankPage, pause, canvasPixels } = require('./browser');
const game = require('./game_data');

const Runs = Number(process.env.VK_BENCH_RUNS || 5);
const IdleSeconds = 5;
const SizeBudgetBytes = 1024 * 1024;
const CompressedBudgetBytes = 400 * 1024;
const FirstPaintBudgetMs = 70;
const IdleBudgetRatio = 1.3;
const PointerMoveBudgetRatio = 1.2;

const loadAverage = () =>
  os
    .loadavg()
    .map((load) => load.toFixed(2))
    .join(' ');

// The processor time of every thread of the browser's processes, in nanoseconds: the
// first field of /proc/PID/task/TID/schedstat, for the browser and all its descendants
// (renderers, the GPU, network, storage and audio services). A process that ends during
// a measurement takes its time with it; one that starts counts from its start.
function browserNanoseconds(browser) {
  const parents = new Map();
  for (const name of fs.readdirSync('/proc')) {
    if (!/^[0-9]+$/.test(name)) continue;
    try {
      const stat = fs.readFileSync(`/proc/${name}/stat`, 'utf8');
      parents.set(Number(name), Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]));
    } catch (error) {
      // gone meanwhile
    }
  }
  const tree = new Set([browser.process().pid]);
  for (let grown = true; grown;) {
    grown = false;
    for (const [pid, parent] of parents) {
      if (tree.has(parent) && !tree.has(pid)) {
        tree.add(pid);
        grown = true;
      }
    }
  }
  let total = 0;
  for (const pid of tree) {
    try {
      for (const task of fs.readdirSync(`/proc/${pid}/task`)) {
        total += Number(fs.readFileSync(`/proc/${pid}/task/${task}/schedstat`, 'utf8').split(' ')[0]);
      }
    } catch (error) {
      // gone meanwhile
    }
  }
  return total;
}

// The whole browser's share of one core while `action` runs, and its nanoseconds.
async function browserShare(browser, action) {
  const before = browserNanoseconds(browser);
  const start = process.hrtime.bigint();
  await action();
  const elapsed = Number(process.hrtime.bigint() - start);
  const nanoseconds = browserNanoseconds(browser) - before;
  return { share: nanoseconds / elapsed, nanoseconds };
}

// The rows of the budget table, as `make bench` prints them at its end.
const budgetRows = [];
function budgetRow(figure, values, yardstick, unit, digits, budget, judged, yardstickName) {
  const f = (v) => v.toFixed(digits);
  const range = (v) => `${f(Math.min(...v))} / ${f(median(v))} / ${f(Math.max(...v))} ${unit}`;
  const ratios = values.map((v, i) => v / yardstick[i]);
  const ratio = `${median(ratios).toFixed(2)} (${Math.min(...ratios).toFixed(2)} to ${Math.max(...ratios).toFixed(2)})`;
  const within = judged(median(values), median(ratios));
  budgetRows.push(
    `| ${figure} | ${range(values)} | ${yardstickName}: ${range(yardstick)} | ${ratio} | ${budget}: ${within ? 'within' : 'OVER'} |`,
  );
  return within;
}

function spread(values, digits = 1, unit = '') {
  const sorted = [...values].sort((a, b) => a - b);
  const f = (v) => v.toFixed(digits) + unit;
  return `min ${f(sorted[0])}  median ${f(sorted[Math.floor(sorted.length / 2)])}  max ${f(sorted[sorted.length - 1])}`;
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

function sizes(webDir) {
  const files = ['vaskkeno.js', 'vaskkeno.wasm'].map((name) => fs.readFileSync(path.join(webDir, name)));
  const raw = files.reduce((sum, bytes) => sum + bytes.length, 0);
  const compressed = files.reduce((sum, bytes) => sum + zlib.gzipSync(bytes, { level: 9 }).length, 0);
  console.log(
    `script + wasm: ${(raw / 1024).toFixed(0)} KB (${((raw / SizeBudgetBytes) * 100).toFixed(0)} % of the 1 MB budget)`,
  );
  console.log(
    `  gzip -9:     ${(compressed / 1024).toFixed(0)} KB (${((compressed / CompressedBudgetBytes) * 100).toFixed(0)} % of the 400 KB budget)`,
  );
  return raw <= SizeBudgetBytes && compressed <= CompressedBudgetBytes;
}

// A fresh tab per run, so nothing compiled is kept from the run before.
async function freshPage(browser) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 1400, height: 1000 });
  return { context, page };
}

// Milliseconds from the start of the navigation to the first paint of the game's first
// picture: the page's first turn after the frame that shows it; and to its put.
async function firstPaint(page, url) {
  await page.goto(url, { waitUntil: 'load', timeout: 30000 });
  await page.waitForFunction(() => window.Module && Module.firstPaintMilliseconds !== undefined, {
    timeout: 30000,
  });
  return await page.evaluate(() => ({
    paint: Module.firstPaintMilliseconds,
    put: Module.firstFrameMilliseconds,
  }));
}

async function firstFrame(browser, url) {
  const { context, page } = await freshPage(browser);
  try {
    return await firstPaint(page, url);
  } finally {
    await context.close();
  }
}

// The yardstick: the same navigation fetching the same two files without running them.
async function fetchOnly(browser, url) {
  const { context, page } = await freshPage(browser);
  try {
    await page.goto(url + BlankPage.slice(1), { timeout: 30000 });
    return await page.evaluate(async () => {
      const start = performance.now();
      await Promise.all(
        ['vaskkeno.js', 'vaskkeno.wasm'].map((name) => fetch(name).then((r) => r.arrayBuffer())),
      );
      return performance.now() - start;
    });
  } finally {
    await context.close();
  }
}

// Plays games with ten picks until one has hits, which then blink until the next game.
async function playUntilHitsBlink(page) {
  const data = game.loadGameData(path.resolve(__dirname, '../../data'));
  const box = await (await page.$('#canvas')).boundingBox();
  const picks = [1, 12, 23, 34, 45, 56, 67, 78, 9, 20];
  for (const n of picks) {
    const { x, y } = game.cellCentre(n);
    await page.mouse.click(box.x + (x + 0.5) * (box.width / 640), box.y + (y + 0.5) * (box.height / 480));
    await pause(100);
  }
  await page.mouse.move(1, 1);
  for (let attempt = 0; attempt < 5; ++attempt) {
    await page.keyboard.press('Space');
    await pause(3500); // twenty balls, the settlement and its tune
    const pixels = await canvasPixels(page);
    if (picks.some((n) => ['hit', 'drawn'].includes(game.cellLook(pixels, data, n)))) return;
  }
  throw new Error('five games without a hit');
}

// Runs in the page before its scripts: notes when each ball's slot (x 141 + 16 b, rows
// 392 to 439) first shows a colour other than the bar's background.
function recordSlots() {
  window.slotShown = [];
  const put = CanvasRenderingContext2D.prototype.putImageData;
  CanvasRenderingContext2D.prototype.putImageData = function (...args) {
    const result = put.apply(this, args);
    if (window.watchSlots) {
      const row = this.getImageData(0, 420, 640, 1).data;
      const background = [row[141 * 4], row[141 * 4 + 1], row[141 * 4 + 2]].join();
      for (let ball = 1; ball <= 20; ++ball) {
        const at = (141 + 16 * ball + 7) * 4;
        if (!window.slotShown[ball] && [row[at], row[at + 1], row[at + 2]].join() !== background) {
          window.slotShown[ball] = performance.now();
        }
      }
    }
    return result;
  };
}

// Seconds from the first ball's slot to the twentieth's in one draw: 19 ball intervals
// of 0.12 s when every wait ends on time.
async function drawPace(browser, url) {
  const { context, page } = await freshPage(browser);
  try {
    await page.evaluateOnNewDocument(recordSlots);
    await openGameScreen(page, url, 'PACE');
    const box = await (await page.$('#canvas')).boundingBox();
    for (const n of [5, 50]) {
      const { x, y } = game.cellCentre(n);
      await page.mouse.click(box.x + (x + 0.5) * (box.width / 640), box.y + (y + 0.5) * (box.height / 480));
      await pause(100);
    }
    await page.evaluate(() => {
      window.watchSlots = true;
    });
    await page.keyboard.press('Space');
    await page.waitForFunction(() => window.slotShown[20] !== undefined, { timeout: 30000 });
    const shown = await page.evaluate(() => window.slotShown);
    return (shown[20] - shown[1]) / 1000;
  } finally {
    await context.close();
  }
}

// Signs in from the greeting as `name`; the game screen is up and its main loop polls.
async function openGameScreen(page, url, name = 'BENCH') {
  await firstPaint(page, url);
  await page.keyboard.type(name);
  for (const key of ['Enter', 'Enter', 'Enter']) {
    await pause(200);
    await page.keyboard.press(key);
  }
  await pause(1000);
}

// The whole browser's share of a core with one tab: a page with no script ('blank'), the
// game screen with nothing to do ('game'), after the keys that signed in have woken the
// sound and a second of silence has put it to sleep again, and the game screen while
// hits blink ('blinking'). One pointer move onto the page first, as a player's.
async function idleShare(browser, url, state) {
  const { context, page } = await freshPage(browser);
  try {
    if (state === 'blank') await page.goto(url + BlankPage.slice(1), { timeout: 30000 });
    else await openGameScreen(page, url);
    if (state === 'blinking') await playUntilHitsBlink(page);
    await page.mouse.move(300, 300);
    await pause(3500);
    return (await browserShare(browser, () => pause(IdleSeconds * 1000))).share;
  } finally {
    await context.close();
  }
}

// Milliseconds of processor time of the whole browser per pointer move, the pointer
// moving over the picture about 100 times a second for PointerMoves moves after the page
// has been still for a while: on the game screen ('game'), or on a page with no script
// ('blank'), where it is what the browser itself spends on a move (its input handling,
// the protocol's that moves the pointer, painting the cursor).
const PointerMoves = 200;

async function pointerMoveCost(browser, url, state) {
  const { context, page } = await freshPage(browser);
  try {
    if (state === 'blank') await page.goto(url + BlankPage.slice(1), { timeout: 30000 });
    else await openGameScreen(page, url);
    await page.mouse.move(300, 300);
    await pause(3500);
    const box = (await page.$('#canvas'))
      ? await (await page.$('#canvas')).boundingBox()
      : { x: 0, y: 0, width: 640, height: 480 };
    const { nanoseconds } = await browserShare(browser, async () => {
      for (let i = 0; i < PointerMoves; ++i) {
        const t = i / PointerMoves;
        await page.mouse.move(
          box.x + box.width * (0.1 + 0.8 * t),
          box.y + box.height * (0.3 + 0.4 * Math.sin(t * 20)),
        );
        await pause(10);
      }
    });
    return nanoseconds / 1e6 / PointerMoves;
  } finally {
    await context.close();
  }
}

async function pointerFigures(browser, url) {
  const game = [],
    blank = [];
  for (let run = 0; run < Runs; ++run) {
    for (const state of run % 2 ? ['blank', 'game'] : ['game', 'blank']) {
      (state === 'game' ? game : blank).push(await pointerMoveCost(browser, url, state));
    }
  }
  console.log(
    `one pointer move, the whole browser: ${spread(game, 3, ' ms')}; on a page with no script ${spread(blank, 3, ' ms')}; ratio of medians ${(median(game) / median(blank)).toFixed(2)} (load average ${loadAverage()})`,
  );
  return budgetRow(
    'browser, one pointer move, all processes',
    game,
    blank,
    'ms',
    3,
    `<= ${PointerMoveBudgetRatio}x blank page`,
    (value, ratio) => ratio <= PointerMoveBudgetRatio,
    'a blank page',
  );
}

// The page as a phone loads it: the weight of every file of the site with gzip -9 (the
// script and the wasm alone as the yardstick), and the first frame on an emulated phone.
const PageWeightBudgetBytes = 200 * 1024;
const PhoneFirstFrameBudgetMs = 150;

function pageWeight(webDir) {
  const gzipped = (names) =>
    names.reduce(
      (sum, name) => sum + zlib.gzipSync(fs.readFileSync(path.join(webDir, name)), { level: 9 }).length,
      0,
    );
  const all = gzipped(fs.readdirSync(webDir));
  const code = gzipped(['vaskkeno.js', 'vaskkeno.wasm']);
  console.log(
    `the whole page, every file of the site, gzip -9: ${(all / 1024).toFixed(0)} KB (budget ${PageWeightBudgetBytes / 1024} KB)`,
  );
  console.log(
    `  yardstick, the script and the wasm alone: ${(code / 1024).toFixed(0)} KB; ratio ${(all / code).toFixed(2)}`,
  );
  return all <= PageWeightBudgetBytes;
}

async function phoneFirstFrame(browser, url) {
  const context = await browser.createBrowserContext();
  try {
    const page = await context.newPage();
    await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
    return (await firstPaint(page, url)).paint;
  } finally {
    await context.close();
  }
}

async function phoneFigures(browser, url, webDir) {
  let withinBudget = pageWeight(webDir);
  const frames = [],
    fetches = [];
  for (let run = 0; run < Runs; ++run) {
    frames.push(await phoneFirstFrame(browser, url));
    fetches.push(await fetchOnly(browser, url));
  }
  console.log(
    `load to first paint on a phone (390 x 844 at 3): ${spread(frames, 0, ' ms')} (budget ${PhoneFirstFrameBudgetMs} ms; load average ${loadAverage()})`,
  );
  console.log(
    `  yardstick, fetching the same files: ${spread(fetches, 0, ' ms')}; ratio of medians ${(median(frames) / median(fetches)).toFixed(1)}`,
  );
  withinBudget = withinBudget && median(frames) <= PhoneFirstFrameBudgetMs;
  return withinBudget;
}

async function firstFrameFigures(browser, url) {
  const paints = [],
    puts = [],
    fetches = [];
  for (let run = 0; run < Runs; ++run) {
    const { paint, put } = await firstFrame(browser, url);
    paints.push(paint);
    puts.push(put);
    fetches.push(await fetchOnly(browser, url));
  }
  console.log(
    `load to first paint: ${spread(paints, 0, ' ms')} (budget ${FirstPaintBudgetMs} ms; the put before it ${spread(puts, 0, ' ms')}; load average ${loadAverage()})`,
  );
  console.log(
    `  yardstick, fetching the same files: ${spread(fetches, 0, ' ms')}; ratio of medians ${(median(paints) / median(fetches)).toFixed(1)}`,
  );
  return budgetRow(
    'browser load to first paint (not to the put)',
    paints,
    fetches,
    'ms',
    0,
    `<= ${FirstPaintBudgetMs} ms`,
    (value) => value <= FirstPaintBudgetMs,
    'fetching the files',
  );
}

const Parts = ['sizes', 'load', 'phone', 'pointer', 'pace', 'idle'];

async function main() {
  const webDir = path.resolve(process.argv[2] || path.join(__dirname, '../../build-web/site'));
  const asked = process.argv.slice(3);
  const unknown = asked.filter((part) => !Parts.includes(part));
  if (unknown.length > 0) throw new Error(`no such part: ${unknown.join(', ')} (parts: ${Parts.join(', ')})`);
  const wanted = (part) => asked.length === 0 || asked.includes(part);
  console.log(`load average at the start: ${loadAverage()} (${os.cpus().length} processors)`);
  let withinBudget = wanted('sizes') ? sizes(webDir) : true;
  const { server, url } = await serve(webDir);
  const browser = await launch();
  try {
    if (wanted('load')) withinBudget = (await firstFrameFigures(browser, url)) && withinBudget;
    if (wanted('phone')) withinBudget = (await phoneFigures(browser, url, webDir)) && withinBudget;
    if (wanted('pointer')) withinBudget = (await pointerFigures(browser, url)) && withinBudget;

    if (wanted('pace')) {
      const paces = [];
      for (let run = 0; run < Math.min(Runs, 3); ++run) paces.push(await drawPace(browser, url));
      console.log(
        `a draw, first ball to twentieth: ${spread(paces, 3, ' s')}; ratio of the median to 19 x 0.12 s ${(median(paces) / 2.28).toFixed(3)} (load average ${loadAverage()})`,
      );
    }

    if (wanted('idle')) {
      const idle = [],
        blinking = [],
        blank = [];
      // The game's tab and the blank page in turn, each first in every other run.
      for (let run = 0; run < Runs; ++run) {
        for (const state of run % 2 ? ['blank', 'game'] : ['game', 'blank']) {
          (state === 'game' ? idle : blank).push((await idleShare(browser, url, state)) * 100);
        }
        if (run < 3) blinking.push((await idleShare(browser, url, 'blinking')) * 100);
      }
      console.log(
        `the whole browser, a tab idle in the main loop: ${spread(idle, 3, ' %')} of a core; with a page with no script: ${spread(blank, 3, ' %')} (load average ${loadAverage()})`,
      );
      console.log(`  the same while a game's hits blink: ${spread(blinking, 3, ' %')}`);
      withinBudget =
        budgetRow(
          'browser idle tab, all processes',
          idle,
          blank,
          '%',
          3,
          `<= ${IdleBudgetRatio}x blank page`,
          (value, ratio) => ratio <= IdleBudgetRatio,
          'a blank page',
        ) && withinBudget;
    }
  } finally {
    await browser.close();
    server.close();
  }
  console.log(`load average at the end: ${loadAverage()}`);
  if (budgetRows.length > 0) {
    console.log(
      "\n| the browser (headless Chromium) | game min / median / max | yardstick min / median / max | ratio, median (min to max) of the runs' | budget |\n|---|---|---|---|---|",
    );
    console.log(budgetRows.join('\n'));
    if (process.env.VK_BENCH_SUMMARY)
      fs.appendFileSync(process.env.VK_BENCH_SUMMARY, budgetRows.join('\n') + '\n');
  }
  if (!withinBudget) {
    console.log('over budget');
    process.exitCode = 1;
  }
}

if (require.main === module) {
  main().catch((error) => {
    console.error(`browser benchmarks: ${error.message}`);
    process.exitCode = 1;
  });
}

module.exports = { pointerFigures, firstFrameFigures };
