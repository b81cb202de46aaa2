// Measures the web build in headless Chromium for docs/performance.md: the time from
// navigation to the title, and the cost of play frames on level 9 (the game's own work inside
// RunFrame, waits left out) as a share of the 55 ms tick.
//   KV_BUILD_DIR=build KV_WEB_SITE=build-web/site node tests/web/measure.mjs [seconds]
// With KV_SCALING=whole (or fill, the default) the page keeps that scaling; Playwright's window
// is 1280 x 720.
import {contextWithScaling, holdUntil, launchBrowser, openPage, siteDir, waitStatus} from
    './browser.mjs';
import {servePage} from './page_server.mjs';

const seconds = Number(process.argv[2] ?? 20);
const server = await servePage(siteDir);
const browser = await launchBrowser();
try {
  const titles = [];
  for (let run = 0; run < 5; ++run) {
    const page = await openPage(await browser.newContext());
    await page.goto(server.url);
    await waitStatus(page, 's.repaints >= 1');
    titles.push(await page.evaluate(() => Module.kvTitleMs));
    await page.context().close();
  }
  titles.sort((a, b) => a - b);
  console.log(`navigation to title, ms (5 loads): ${titles.map(t => t.toFixed(0)).join(' ')}`);

  const page = await openPage(await contextWithScaling(browser, process.env.KV_SCALING ?? 'fill'));
  await page.goto(server.url);
  await waitStatus(page, 's.repaints >= 1');
  console.log(`picture: ${JSON.stringify(await page.evaluate(() => Module.kvLayout))}`);
  await page.keyboard.press('Space');
  await waitStatus(page, 's.gameState === 6 && s.running');
  await page.keyboard.press('Space');
  await waitStatus(page, 's.gameState === 2');
  await holdUntil(page, 'ArrowDown', 's.menuSelection === 2');
  for (let level = 2; level <= 9; ++level)
    await holdUntil(page, 'ArrowRight', `s.chosenLevel === ${level}`);
  await page.keyboard.press('Enter');
  await waitStatus(page, 's.gameState === 0 && s.level === 9');
  await page.evaluate(() => {
    Module.kvFrameCosts.length = 0;
    Module.kvFrameStates.length = 0;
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
} finally {
  await browser.close();
  server.close();
}
