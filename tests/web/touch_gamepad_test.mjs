// The page on a phone (touch emulation, a landscape phone's viewport) and with a gamepad (a
// synthetic one behind the Gamepad API): the same game by other means.
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';

import {launchBrowser, openPage, siteDir, waitStatus} from './browser.mjs';
import {servePage} from './page_server.mjs';

let server;
let browser;

before(async () => {
  server = await servePage(siteDir);
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
  server?.close();
});

// Holds an on-screen button as a finger does until the game has seen it.
async function holdButton(page, key, test) {
  const button = page.locator(`[data-key="${key}"]`);
  await button.dispatchEvent('pointerdown');
  try {
    return await waitStatus(page, test);
  } finally {
    await button.dispatchEvent('pointerup');
  }
}

test('on a phone: a tap is a click, the pad and buttons are keys held while touched', async () => {
  const context = await browser.newContext(
      {viewport: {width: 844, height: 390}, isMobile: true, hasTouch: true});
  const page = await openPage(context);
  await page.goto(server.url);
  await waitStatus(page, 's.repaints >= 1');
  assert.ok(await page.locator('#pad').isVisible(), 'no on-screen pad on a touch screen');
  const picture = await page.locator('#screen').boundingBox();
  const pad = await page.locator('#pad').boundingBox();
  const buttons = await page.locator('#buttons').boundingBox();
  assert.ok(pad.x + pad.width <= picture.x && picture.x + picture.width <= buttons.x,
            'the controls are not beside the picture');
  assert.ok(buttons.x + buttons.width <= 844 && picture.y + picture.height <= 390,
            'the picture does not fit the screen');

  await page.locator('#screen').tap({position: {x: picture.width / 2, y: picture.height / 2}});
  await waitStatus(page, 's.gameState === 6 && s.running');
  await holdButton(page, 'Space', 's.gameState === 2');
  await holdButton(page, 'ArrowDown', 's.menuSelection === 2');
  await holdButton(page, 'ArrowRight', 's.chosenLevel === 2');
  // A button let go before the next frame still counts once: Space is not a held key.
  await page.locator('[data-key="Space"]').dispatchEvent('pointerdown');
  await page.locator('[data-key="Space"]').dispatchEvent('pointerup');
  await waitStatus(page, 's.gameState === 0 && s.level === 2');
  await holdButton(page, 'KeyP', 's.paused');
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('a gamepad: D-pad and stick are arrows, A Space, Start P, Back E', async () => {
  const context = await browser.newContext();
  // A pad the test holds in its hands: buttons and axes set from outside.
  await context.addInitScript(() => {
    const pad = {id: 'test pad', index: 0, connected: true, mapping: 'standard',
                 axes: [0, 0, 0, 0],
                 buttons: Array.from({length: 17}, () => ({pressed: false, value: 0}))};
    window.testPad = pad;
    navigator.getGamepads = () => [pad];
  });
  const page = await openPage(context);
  await page.goto(server.url);
  await waitStatus(page, 's.repaints >= 1');
  await page.evaluate(() => window.dispatchEvent(new Event('gamepadconnected')));
  const setButton = (index, pressed) =>
      page.evaluate(([i, p]) => { window.testPad.buttons[i].pressed = p; }, [index, pressed]);
  const setAxis = (index, value) =>
      page.evaluate(([i, v]) => { window.testPad.axes[i] = v; }, [index, value]);
  const hold = async (set, test) => {
    await set(true);
    try {
      return await waitStatus(page, test);
    } finally {
      await set(false);
      // SDL reads the pad's state when it pumps events, not each change: a release followed
      // at once by the next press would never be seen. Let two timer periods see it released.
      await page.waitForTimeout(150);
    }
  };

  await hold(p => setButton(0, p), 's.gameState === 6 && s.running');
  await hold(p => setButton(0, p), 's.gameState === 2');
  await hold(p => setButton(13, p), 's.menuSelection === 2');          // D-pad down
  await hold(p => setAxis(0, p ? 0.9 : 0), 's.chosenLevel === 2');      // stick right
  await hold(p => setButton(0, p), 's.gameState === 0 && s.level === 2');
  await hold(p => setButton(9, p), 's.paused');                         // Start: P
  await hold(p => setButton(0, p), '!s.paused');                        // any key resumes
  await hold(p => setButton(8, p), 's.gameState === 2');                // Back: E ends it
  assert.deepEqual(page.errors, []);
  await context.close();
});
