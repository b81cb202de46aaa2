// Measures the web build in headless Chromium for docs/performance.md ("The page as it
// arrives" and "The browser build"):
//   KV_BUILD_DIR=build KV_WEB_SITE=build-web/site node tests/web/measure.mjs [seconds]
// - the site's files, raw and as sent (gzip, brotli);
// - bytes and time to the title on a slow line (1.6 Mbit/s, 150 ms) and a fast one (9 Mbit/s,
//   60 ms), throttled through the DevTools protocol, three fresh loads each (KV_LOADS), the
//   sound bank's arrival, and the layout shift with what moved;
// - renderer CPU (the DevTools protocol's per-process CPU time) for `seconds` each: a blank
//   page, the browser's own cost of a 55 ms loop (a timer alone, and a timer changing a small
//   square of a canvas on each tick), the menu, and play standing still, in the same browser
//   one after the other;
// - the cost of play frames on level 9 (the game's own work inside RunFrame, waits left out)
//   as a share of the 55 ms tick.
// With KV_SCALING=whole (or fill, the default) the page keeps that scaling; the window is
// 1280 x 720. KV_MEASURE=cpu,frames (any of files, loading, cpu, frames) measures only those.
// The CPU of each state is taken after KV_SETTLE seconds in it (5 unless told): the browser
// compiles the program's busy functions again, optimised, in the background for a few seconds
// after they first run, once a visit.
import {readdirSync, statSync} from 'node:fs';
import {join} from 'node:path';

import {arrival, contextWithScaling, fastLine, holdUntil, launchBrowser, openPage,
        recordLayoutShifts, siteDir, slowLine, toMenu, waitStatus} from './browser.mjs';
import {servePage} from './page_server.mjs';

const seconds = Number(process.argv[2] ?? 20);
const settleMs = Number(process.env.KV_SETTLE ?? 5) * 1000;
const loads = Number(process.env.KV_LOADS ?? 3);
const parts = (process.env.KV_MEASURE ?? 'files,loading,cpu,frames').split(',');
const server = await servePage(siteDir);
const browser = await launchBrowser();
const kb = bytes => (bytes / 1024).toFixed(1) + ' KB';

function siteFiles() {
  const rows = {};
  for (const name of readdirSync(siteDir)) {
    const plain = name.replace(/\.(gz|br)$/, '');
    const row = rows[plain] ??= {raw: 0, gz: 0, br: 0};
    row[name.endsWith('.gz') ? 'gz' : name.endsWith('.br') ? 'br' : 'raw'] =
        statSync(join(siteDir, name)).size;
  }
  console.log('site files: name, raw, gzip, brotli (a missing one: sent raw)');
  for (const [name, row] of Object.entries(rows).sort())
    console.log(`  ${name}  ${row.raw}  ${row.gz || '-'}  ${row.br || '-'}`);
}

// Bytes on the wire (transfer sizes, headers included) of the page and the files that had come
// by the title, and the title's time from the navigation's start.
async function loadOnce(line) {
  const context = await browser.newContext({viewport: {width: 1280, height: 720}});
  const page = await openPage(context);
  await page.addInitScript(recordLayoutShifts);
  const protocol = await context.newCDPSession(page);
  await protocol.send('Network.enable');
  await protocol.send('Network.emulateNetworkConditions', line);
  await page.goto(server.url, {waitUntil: 'commit'});
  await waitStatus(page, 's.repaints >= 1', 60000);
  await page.waitForFunction(() => Module.kvSounds.decodedMs, null, {timeout: 60000});
  const result = {...await page.evaluate(arrival),
                  ...await page.evaluate(() => ({soundsArrived: Module.kvSounds.arrivedMs,
                                                 soundsDecoded: Module.kvSounds.decodedMs,
                                                 shifts: window.kvLayoutShifts}))};
  await context.close();
  return result;
}

async function loading() {
  for (const [name, line] of [['1.6 Mbit/s, 150 ms', slowLine], ['9 Mbit/s, 60 ms', fastLine]]) {
    const runs = [];
    for (let run = 0; run < loads; ++run) runs.push(await loadOnce(line));
    console.log(`${name}:`);
    for (const r of runs)
      console.log(`  title ${r.title.toFixed(0)} ms after ${kb(r.bytes)}; sounds arrived ` +
                  `${r.soundsArrived.toFixed(0)} ms, decoded ${r.soundsDecoded.toFixed(0)} ms; ` +
                  `all ${kb(r.all)}; layout shift ` +
                  `${r.shifts.reduce((sum, shift) => sum + shift.score, 0)}`);
    for (const r of runs)
      for (const shift of r.shifts)
        for (const moved of shift.moved) console.log(`    moved at ${shift.at} ms: ${moved}`);
  }
}

// CPU time of every renderer (and of all the browser's processes) over `seconds`, as a share
// of one core. Only one page is open at a time. Besides the page's own renderer, Chromium runs
// one for its own interface and may give the service worker another, so the busiest renderer
// (the page's, while a game runs) is told apart.
async function cpuShare(protocol) {
  const sample = async () => (await protocol.send('SystemInfo.getProcessInfo')).processInfo;
  // Processes of pages closed just before have ended by then.
  await new Promise(resolve => setTimeout(resolve, 2000));
  const before = await sample();
  await new Promise(resolve => setTimeout(resolve, seconds * 1000));
  const after = await sample();
  let renderer = 0;
  let busiest = 0;
  let all = 0;
  for (const process of after) {
    // Only processes that lived through the whole time: a spare renderer the browser starts
    // meanwhile would count its whole life.
    const earlier = before.find(p => p.id === process.id);
    if (!earlier) continue;
    const used = process.cpuTime - earlier.cpuTime;
    all += used;
    if (process.type === 'renderer') {
      renderer += used;
      busiest = Math.max(busiest, used);
    }
  }
  const share = value => (value / seconds * 100).toFixed(2) + ' %';
  return `renderer ${share(renderer)} (the busiest ${share(busiest)}), all processes ${share(all)}`;
}

async function rendererCpu() {
  const protocol = await browser.newBrowserCDPSession();
  const bareContext = await browser.newContext({viewport: {width: 1280, height: 720}});
  // A page of its own for each (a page's content set again keeps the old script's timers).
  const bare = async (title, html) => {
    const page = await bareContext.newPage();
    await page.setContent(html);
    const cpu = await cpuShare(protocol);
    const ticks = await page.evaluate(() => window.ticks);
    console.log(`CPU, ${title}: ${cpu}` + (ticks === undefined ? '' : ` (${ticks} ticks)`));
    await page.close();
  };
  await bare('blank page', '<!doctype html><title>blank</title><p>blank</p>');
  // What the browser itself costs for a loop like the game's, with none of the game's work: a
  // 55 ms timer alone, and the same timer changing one 8 x 8 square of a canvas as large as the
  // game's on every tick (in play the stars change the picture on every frame).
  const tick = change => `<!doctype html><title>floor</title>
      <canvas id="c" width="1264" height="704" style="display: block"></canvas><script>
      window.ticks = 0;
      const context = document.getElementById('c').getContext('2d', {alpha: false,
                                                                      desynchronized: true});
      const square = context.createImageData(8, 8);
      (function tick() {
        const n = ++window.ticks;
        if (${change}) {
          square.data.fill(n % 256);
          context.putImageData(square, (n * 37) % 1256, (n * 53) % 696);
        }
        setTimeout(tick, 55);
      })();</script>`;
  await bare('a page with only a 55 ms timer', tick(false));
  await bare('the timer changing an 8 x 8 square each tick', tick(true));
  await bareContext.close();

  const page = await openPage(
      await contextWithScaling(browser, process.env.KV_SCALING ?? 'fill',
                               {viewport: {width: 1280, height: 720}}));
  await page.goto(server.url);
  await waitStatus(page, 's.repaints >= 1');
  await page.waitForFunction(() => Module.kvSounds.decodedMs, null, {timeout: 20000});
  await toMenu(page);
  await page.waitForTimeout(settleMs);
  console.log(`CPU, the menu: ${await cpuShare(protocol)}`);
  await page.keyboard.press('Enter');
  await waitStatus(page, 's.gameState === 0');
  await page.waitForTimeout(settleMs);
  console.log(`CPU, play standing still: ${await cpuShare(protocol)}`);
  await page.context().close();
}

async function playFrames() {
  const page = await openPage(await contextWithScaling(browser, process.env.KV_SCALING ?? 'fill'));
  await page.goto(server.url);
  await waitStatus(page, 's.repaints >= 1');
  console.log(`picture: ${JSON.stringify(await page.evaluate(() => Module.kvLayout))}`);
  await toMenu(page);
  await holdUntil(page, 'ArrowDown', 's.menuSelection === 2');
  for (let level = 2; level <= 9; ++level)
    await holdUntil(page, 'ArrowRight', `s.chosenLevel === ${level}`);
  await page.keyboard.press('Enter');
  await waitStatus(page, 's.gameState === 0 && s.level === 9');
  await page.evaluate(() => {
    Module.kvFrameCosts = [];
    Module.kvFrameStates = [];
  });
  // Walk about: a step one way and back, then a pause, over and over.
  const arrows = ['ArrowRight', 'ArrowLeft', 'ArrowDown', 'ArrowUp'];
  const end = Date.now() + seconds * 1000;
  for (let i = 0; Date.now() < end; ++i) {
    await page.keyboard.down(arrows[i % 4]);
    await page.waitForTimeout(120);
    await page.keyboard.up(arrows[i % 4]);
    await page.waitForTimeout(400);
  }
  const status = await waitStatus(page, 'true');
  // Play frames only: a fall or the clock may end the game before the time is up.
  const costs = await page.evaluate(
      () => Module.kvFrameCosts.filter((_, i) => Module.kvFrameStates[i] === 0));
  costs.sort((a, b) => a - b);
  const at = q => costs[Math.min(costs.length - 1, Math.floor(q * costs.length))];
  const mean = costs.reduce((a, b) => a + b, 0) / costs.length;
  const share = ms => `${ms.toFixed(3)} ms (${(ms / 55 * 100).toFixed(2)} % of 55 ms)`;
  console.log(`level 9 play frames: ${costs.length} (game state at the end ${status.gameState})`);
  console.log(`  mean ${share(mean)}`);
  console.log(`  median ${share(at(0.5))}`);
  console.log(`  95th percentile ${share(at(0.95))}`);
  console.log(`  max ${share(costs[costs.length - 1])}`);
  if (page.errors.length) console.log(`console errors: ${page.errors.join(' | ')}`);
  await page.context().close();
}

try {
  if (parts.includes('files')) siteFiles();
  if (parts.includes('loading')) await loading();
  if (parts.includes('cpu')) await rendererCpu();
  if (parts.includes('frames')) await playFrames();
} finally {
  await browser.close();
  server.close();
}
