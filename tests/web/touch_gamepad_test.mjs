// The page on a phone (touch emulation, a landscape phone's viewport) and with a gamepad (a
// synthetic one behind the Gamepad API): the same game by other means.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {holdUntil, openPage, pagePoint, servedPage, toMenu, waitStatus} from './browser.mjs';

const web = servedPage();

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
  const context = await web.browser.newContext(
      {viewport: {width: 844, height: 390}, isMobile: true, hasTouch: true});
  const page = await openPage(context);
  await page.goto(web.server.url);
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
  const context = await web.browser.newContext();
  // A pad the test holds in its hands: buttons and axes set from outside.
  await context.addInitScript(() => {
    const pad = {id: 'test pad', index: 0, connected: true, mapping: 'standard',
                 axes: [0, 0, 0, 0],
                 buttons: Array.from({length: 17}, () => ({pressed: false, value: 0}))};
    window.testPad = pad;
    navigator.getGamepads = () => [pad];
  });
  const page = await openPage(context);
  await page.goto(web.server.url);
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
  const context = await web.browser.newContext();
  const page = await openPage(context);
  await page.goto(web.server.url);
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
  const context = await web.browser.newContext(
      {viewport: {width: 844, height: 390}, isMobile: true, hasTouch: true});
  const page = await openPage(context);
  await page.goto(web.server.url);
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
  const context = await web.browser.newContext(
      {viewport: {width: 844, height: 390}, isMobile: true, hasTouch: true});
  const page = await openPage(context);
  await page.goto(web.server.url);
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
  const context = await web.browser.newContext(
      {viewport: {width: 844, height: 390}, isMobile: true, hasTouch: true});
  const page = await openPage(context);
  await page.goto(web.server.url);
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
  const context = await web.browser.newContext(
      {viewport: {width: 844, height: 390}, isMobile: true, hasTouch: true});
  const page = await openPage(context);
  await page.goto(web.server.url);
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

// The page keeps its best players in IndexedDB (the folder /saved, as Emscripten's IDBFS keeps
// it, one record a file under its path). Once the page has kept the table it starts with, its
// ten scores are set below zero in that very file (results at byte 300, 16 bytes a slot, the
// score first, little-endian), so that it stays the page's own and every result beats it.
async function keepATableEveryResultBeats(context) {
  const page = await openPage(context);
  await page.goto(web.server.url);
  await page.waitForFunction(() => window.Module && Module.kvFlushes >= 1);
  await page.evaluate(() => new Promise((resolve, reject) => {
    const open = indexedDB.open('/saved');
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const transaction = open.result.transaction('FILE_DATA', 'readwrite');
      const store = transaction.objectStore('FILE_DATA');
      const read = store.get('/saved/one.cfg');
      read.onsuccess = () => {
        const entry = read.result;
        if (!entry || !entry.contents || entry.contents.length < 720) {
          reject(new Error('the page kept no best-players file'));
          return;
        }
        const bytes = entry.contents;
        const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
        for (let slot = 0; slot < 10; ++slot)
          view.setBigInt64(300 + 16 * slot, BigInt(-1000 * (slot + 1)), true);
        store.put(entry, '/saved/one.cfg');
      };
      transaction.oncomplete = () => resolve();
      transaction.onerror = () => reject(transaction.error);
    };
  }));
  await page.close();
}

// From the menu, a game on level 1 ended at once by E: its result goes to name entry, where the
// page has focused the name field for the phone's keyboard. The name offered (the table's last)
// is erased first.
async function toNameEntry(page) {
  for (let guard = 0; guard < 8; ++guard) {
    const menu = await waitStatus(page, 's.gameState === 2');
    if (menu.menuSelection === 1) break;
    await holdUntil(page, 'ArrowUp', `s.menuSelection !== ${menu.menuSelection}`);
  }
  await page.keyboard.press('Enter');
  // Keys pressed while the level comes in are forgotten: E waits for the play's own frames.
  const play = await waitStatus(page, 's.gameState === 0 && s.level === 1');
  await waitStatus(page, `s.gameState === 0 && s.frameTicks > ${play.frameTicks + 1}`);
  await page.keyboard.press('KeyE');
  const entry = await waitStatus(page, 's.gameState === 5');
  await page.waitForFunction(() => document.body.classList.contains('naming') &&
                                   document.activeElement.id === 'name-field');
  for (let i = 0; i < entry.name.length; ++i) await page.keyboard.press('Backspace');
  await waitStatus(page, 's.name === ""');
}

// The phone's keyboard writes into the field as it does, then sends an Enter whose code is
// empty (a virtual key has no place on a keyboard).
async function typeInTheField(page, steps) {
  await page.evaluate(steps => {
    const field = document.getElementById('name-field');
    for (const [event, value] of steps) {
      if (event === 'compositionstart' || event === 'compositionend') {
        field.dispatchEvent(new CompositionEvent(event, {data: value}));
        continue;
      }
      field.value = value;
      field.dispatchEvent(new InputEvent('input', {
        inputType: event === 'compose' ? 'insertCompositionText' : 'insertText',
        isComposing: event === 'compose', data: value}));
    }
  }, steps);
}

async function enterWithoutCode(page) {
  await page.evaluate(() => {
    const field = document.getElementById('name-field');
    for (const type of ['keydown', 'keyup'])
      field.dispatchEvent(new KeyboardEvent(type, {key: 'Enter', code: '', bubbles: true,
                                                   cancelable: true}));
  });
}

test('a phone\'s keyboard enters names as typed: committed at once, composed, Enter without a code',
     async () => {
       const context = await web.browser.newContext(
           {viewport: {width: 844, height: 390}, isMobile: true, hasTouch: true});
       await keepATableEveryResultBeats(context);
       const page = await openPage(context);
       await page.goto(web.server.url);
       await waitStatus(page, 's.repaints >= 1');
       await toMenu(page);

       // "ann", then "a7" committed at once.
       await toNameEntry(page);
       await typeInTheField(page, [['insert', 'ann'], ['insert', 'anna7']]);
       assert.equal((await waitStatus(page, 's.name.length >= 5')).name, 'ANNA7');
       await enterWithoutCode(page);
       assert.equal((await waitStatus(page, 's.gameState === 3')).filed, 'ANNA7');
       await page.waitForFunction(() => !document.body.classList.contains('naming'));

       // A composing keyboard's guesses a, an, ann, anna, then its commit.
       await page.keyboard.press('Space');  // the best players back to the menu
       await toNameEntry(page);
       await typeInTheField(page, [['compositionstart', ''], ['compose', 'a'], ['compose', 'an'],
                                   ['compose', 'ann'], ['compose', 'anna'],
                                   ['compositionend', 'anna']]);
       assert.equal((await waitStatus(page, 's.name.length >= 4')).name, 'ANNA');
       await enterWithoutCode(page);
       const filed = await waitStatus(page, 's.gameState === 3');
       assert.equal(filed.filed, 'ANNA');
       assert.deepEqual(page.errors, []);
       await context.close();
     });
