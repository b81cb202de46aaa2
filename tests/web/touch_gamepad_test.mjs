// The page on a phone (touch emulation, a landscape phone's viewport) and with a gamepad (a
// synthetic one behind the Gamepad API): the same game by other means.
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';

import {launchBrowser, openPage, pagePoint, siteDir, waitStatus} from './browser.mjs';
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

test('two key taps 10 ms apart each act once, in order', async () => {
  const context = await browser.newContext();
  const page = await openPage(context);
  await page.goto(server.url);
  await waitStatus(page, 's.repaints >= 1');
  await page.locator('#screen').focus();
  await page.keyboard.press('Space');
  await waitStatus(page, 's.gameState === 6 && s.running');
  await page.keyboard.press('Space');
  await waitStatus(page, 's.gameState === 2');
  await page.keyboard.press('ArrowDown');
  await page.waitForTimeout(10);
  await page.keyboard.press('ArrowDown');
  await waitStatus(page, 's.menuSelection === 3');
  await page.waitForTimeout(300);
  assert.equal((await page.evaluate(() => Module.kvStatus)).menuSelection, 3);
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('Tab moves the focus and starts nothing; the controls are buttons with names', async () => {
  const context = await browser.newContext(
      {viewport: {width: 844, height: 390}, isMobile: true, hasTouch: true});
  const page = await openPage(context);
  await page.goto(server.url);
  await waitStatus(page, 's.repaints >= 1');
  await page.locator('#screen').focus();
  await page.keyboard.press('Tab');
  assert.notEqual(await page.evaluate(() => document.activeElement.id), 'screen');
  await page.waitForTimeout(200);
  assert.equal((await page.evaluate(() => Module.kvStatus)).running, false);
  assert.equal(await page.locator('#controls[aria-hidden]').count(), 0);
  for (const name of ['Up', 'Left', 'Right', 'Down', 'Pause (P)', 'Backspace'])
    assert.equal(await page.getByRole('button', {name, exact: true}).count(), 1, name);
  await context.close();
});

// The phone's name field hands the game what it gains and loses, in order; a composing keyboard
// is heard only when it commits, and its Enter whatever its code.
test('the name field sends its differences and the composed text', async () => {
  const context = await browser.newContext(
      {viewport: {width: 844, height: 390}, isMobile: true, hasTouch: true});
  const page = await openPage(context);
  await page.goto(server.url);
  await waitStatus(page, 's.repaints >= 1');
  const typed = await page.evaluate(() => {
    const heard = [];
    window.addEventListener('keydown', e => heard.push(e.code), true);
    const field = document.getElementById('name-field');
    const input = (value, type, composing) => {
      field.value = value;
      field.dispatchEvent(new InputEvent('input', {inputType: type || 'insertText',
                                                   isComposing: !!composing}));
    };
    input('ann');
    input('anna7');  // "a7" committed at once
    field.dispatchEvent(new CompositionEvent('compositionstart'));
    for (const guess of ['anna7b', 'anna7be', 'anna7bel'])
      input(guess, 'insertCompositionText', true);
    field.dispatchEvent(new CompositionEvent('compositionend'));
    input('anna7be', 'deleteContentBackward');
    return heard;
  });
  assert.deepEqual(typed, ['KeyA', 'KeyN', 'KeyN', 'KeyA', 'Digit7', 'KeyB', 'KeyE', 'KeyL',
                           'Backspace']);
  await context.close();
});

test('on a phone the close button asks once before it ends a game in play', async () => {
  const context = await browser.newContext(
      {viewport: {width: 844, height: 390}, isMobile: true, hasTouch: true});
  const page = await openPage(context);
  await page.goto(server.url);
  await waitStatus(page, 's.repaints >= 1');
  const box = await page.locator('#screen').boundingBox();
  await page.locator('#screen').tap({position: {x: box.width / 2, y: box.height / 2}});
  await waitStatus(page, 's.gameState === 6 && s.running');
  await holdButton(page, 'Space', 's.gameState === 2');
  await holdButton(page, 'Space', 's.gameState === 0');
  // A finger a little below and right of the close button's centre, below its 28 game pixels,
  // wherever the layout put the picture in the canvas.
  const below = await pagePoint(page, 611 + 14, 28);
  const finger = {x: below.x - box.x + 8, y: below.y - box.y + 5};
  await page.locator('#screen').tap({position: finger});
  assert.ok(await page.locator('#touch-notice').isVisible(), 'no question asked');
  await page.locator('#screen').tap({position: finger});
  await page.waitForFunction(() => document.body.dataset.phase === 'ended');
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('on a phone the close button\'s question goes unanswered: the game plays on', async () => {
  const context = await browser.newContext(
      {viewport: {width: 844, height: 390}, isMobile: true, hasTouch: true});
  const page = await openPage(context);
  await page.goto(server.url);
  await waitStatus(page, 's.repaints >= 1');
  const box = await page.locator('#screen').boundingBox();
  await page.locator('#screen').tap({position: {x: box.width / 2, y: box.height / 2}});
  await waitStatus(page, 's.gameState === 6 && s.running');
  await holdButton(page, 'Space', 's.gameState === 2');
  await holdButton(page, 'Space', 's.gameState === 0');
  const centre = await pagePoint(page, 611 + 14, 14);
  await page.locator('#screen').tap({position: {x: centre.x - box.x, y: centre.y - box.y}});
  assert.ok(await page.locator('#touch-notice').isVisible(), 'no question asked');
  await page.locator('#touch-notice').waitFor({state: 'hidden', timeout: 10000});
  const status = await page.evaluate(() => Module.kvStatus);
  assert.equal(status.gameState, 0);
  assert.equal(await page.evaluate(() => document.body.dataset.phase), 'running');
  await context.close();
});
