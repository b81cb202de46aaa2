// The web build in headless Chromium: the same pictures as the headless runner, the menu and a
// game by keys, the close zone, the best-players file across a reload.
import assert from 'node:assert/strict';
import {before, describe, test} from 'node:test';

import {canvasRgb, clickCloseZone, contextWithScaling, differingPixels, holdUntil, openPage,
        runnerShots, selectItem, servedPage, toMenu, waitStatus} from './browser.mjs';

const web = servedPage();

let expected;

before(async () => {
  // Title; first key: the start page once its dissolve has ended; second key: the menu after
  // its first frame (it stays the same while nothing is pressed).
  expected = runnerShots(`
0 shot title
0 press Space
1 shot start
3 press Space
5 shot menu
`);
});

// Whole zooms: the runner's pictures byte for byte (the fill is tested on its own).
async function freshPage() {
  const context =
      await contextWithScaling(web.browser, 'whole', {viewport: {width: 1400, height: 1000}});
  const page = await openPage(context);
  await page.goto(web.server.url);
  await waitStatus(page, 's.repaints >= 1');
  return page;
}

function assertSamePicture(actual, wanted, what) {
  assert.equal(differingPixels(actual, wanted), 0, `${what}: pixels differ from the runner's`);
}

function assertNoConsoleErrors(page) {
  assert.deepEqual(page.errors, [], 'the console shows errors');
}

describe('the page in Chromium', () => {
  test('title, start page and menu are the runner\'s pictures', async () => {
    const page = await freshPage();
    assertSamePicture(await canvasRgb(page), expected.title, 'title');

    await page.keyboard.press('Space');
    await waitStatus(page, 's.gameState === 6 && s.running');
    assertSamePicture(await canvasRgb(page), expected.start, 'start page');

    await page.keyboard.press('Space');
    const entered = await waitStatus(page, 's.gameState === 2');
    await waitStatus(page, `s.gameState === 2 && s.frameTicks > ${entered.frameTicks}`);
    assertSamePicture(await canvasRgb(page), expected.menu, 'menu');
    assertNoConsoleErrors(page);
    await page.context().close();
  });

  test('keys move the menu, Crack Level previews and starts its level, Start starts level 1',
       async () => {
         const page = await freshPage();
         await toMenu(page);
         const menu = await canvasRgb(page);
         await holdUntil(page, 'ArrowDown', 's.menuSelection === 2');
         await holdUntil(page, 'ArrowRight', 's.chosenLevel === 2');
         await holdUntil(page, 'ArrowRight', 's.chosenLevel === 3');
         await waitStatus(page, 's.gameState === 2');
         assert.ok(differingPixels(await canvasRgb(page), menu) > 1000,
                   'Crack Level shows no preview of its level');
         await page.keyboard.press('Enter');
         await waitStatus(page, 's.gameState === 0 && s.level === 3');

         await page.keyboard.press('KeyE');  // ends the game: back to the menu
         await waitStatus(page, 's.gameState === 2');
         await holdUntil(page, 'ArrowUp', 's.menuSelection === 1');
         await page.keyboard.press('Enter');
         await waitStatus(page, 's.gameState === 0 && s.level === 1');
         // A loss of focus pauses the game in play, as on the desktop.
         await page.evaluate(() => window.dispatchEvent(new Event('blur')));
         await waitStatus(page, 's.paused');
         assertNoConsoleErrors(page);
         await page.context().close();
       });

  test('the sound switch and the chosen level survive a reload, the file intact', async () => {
    const page = await freshPage();
    const readFile = () => page.evaluate(() => Array.from(FS.readFile('/saved/one.cfg')));
    await toMenu(page);
    await holdUntil(page, 'ArrowDown', 's.menuSelection === 2');
    for (let level = 2; level <= 4; ++level)
      await holdUntil(page, 'ArrowRight', `s.chosenLevel === ${level}`);
    await selectItem(page, 5);
    const flushes = await page.evaluate(() => Module.kvFlushes);
    // The sounds come after the title; switched on before, the music would be a silent slot.
    await page.waitForFunction(() => Module.kvSounds.decodedMs, null, {timeout: 20000});
    await page.keyboard.press('Enter');
    await waitStatus(page, 's.soundEnabled');
    // Switched on, the menu's music loops through Web Audio on the one voice.
    const voice = await (await page.waitForFunction(() => KvWeb.voice && KvWeb.voice.source && {
      id: KvWeb.voice.id, loop: KvWeb.voice.loop, heard: !!KvWeb.voice.source,
      state: KvWeb.audio && KvWeb.audio.state}, null, {timeout: 5000})).jsonValue();
    assert.deepEqual(voice, {id: 20, loop: true, heard: true, state: 'running'});
    await page.waitForFunction(count => Module.kvFlushes > count && !KvWeb.flushing, flushes);
    const saved = await readFile();
    assert.equal(saved.length, 720);
    assert.equal(saved[460], 1, 'sound switch in the file');
    assert.equal(saved[461], 4, 'chosen level in the file');

    await page.reload();
    const restored = await waitStatus(page, 's.repaints >= 1');
    assert.equal(restored.soundEnabled, true, 'sound after the reload');
    assert.equal(restored.chosenLevel, 4, 'chosen level after the reload');
    // Read back as the page's own file, sorted and saved again at start-up: the same results,
    // switch and level (the names' filler is drawn afresh by every save).
    const again = await readFile();
    assert.equal(again.length, 720);
    assert.deepEqual(again.slice(300, 465), saved.slice(300, 465));
    assertNoConsoleErrors(page);
    await page.context().close();
  });

  test('the close zone ends the game and a key starts it again', async () => {
    const page = await freshPage();
    await toMenu(page);
    await clickCloseZone(page);
    assert.ok(await page.locator('#ended').isVisible(), 'no word that the game has ended');
    await page.keyboard.press('Space');
    const again = await waitStatus(page, 's.run === 2 && s.repaints >= 1');
    assert.equal(again.gameState, -1);
    assertSamePicture(await canvasRgb(page), expected.title, 'title after a restart');
    assertNoConsoleErrors(page);
    await page.context().close();
  });
  test('a level pack chosen with the picker, dropped on the picture, or the Extra button', async () => {
    const page = await freshPage();
    let pack = 'korvane2-levels 1\ntitle Web pack\nauthor Tests\n';
    for (const name of ['Web one', 'Web two', 'Web three']) {
      pack += `level ${name}\nstyle 2\ntime 30\n|#s E. .. .. .. .. .. .. .. ..|\n`;
      for (let row = 2; row <= 10; ++row) pack += '|.. .. .. .. .. .. .. .. .. ..|\n';
    }
    await page.setInputFiles('#levels-file',
        {name: 'web.kvl', mimeType: 'text/plain', buffer: Buffer.from(pack)});
    let status = await waitStatus(page, 's.levelCount === 3');
    assert.equal(status.levelName, 'Web one');
    // A file that is no pack changes nothing.
    await page.setInputFiles('#levels-file',
        {name: 'notes.txt', mimeType: 'text/plain', buffer: Buffer.from('korvane2-levels 1\n')});
    await page.waitForTimeout(300);
    status = await waitStatus(page, 's.levelCount === 3');
    assert.equal(status.levelName, 'Web one');
    // The pack that comes with the page.
    await page.click('#play-extra');
    status = await waitStatus(page, "s.levelName === 'First Light'");
    assert.equal(status.levelCount, 11);
    // Dropped on the picture.
    await page.evaluate((text) => {
      const transfer = new DataTransfer();
      transfer.items.add(new File([text], 'dropped.kvl'));
      document.getElementById('stage').dispatchEvent(
          new DragEvent('drop', {dataTransfer: transfer, bubbles: true, cancelable: true}));
    }, pack.replace('Web one', 'Dropped one'));
    status = await waitStatus(page, "s.levelName === 'Dropped one'");
    assert.equal(status.levelCount, 3);
    // And the game plays it: Start begins its first level.
    await toMenu(page);
    await page.keyboard.press('Enter');
    status = await waitStatus(page, 's.gameState === 0');
    assert.equal(status.levelName, 'Dropped one');
    assertNoConsoleErrors(page);
    await page.context().close();
  });
});
