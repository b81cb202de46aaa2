// The page uses the window: on laptops, desktops and phones the picture takes the largest size
// that fits, sharp (the runner's picture scaled by the sharp rule), or at whole zooms after
// Alt+S; the mouse and a tap land on the game pixel they point at.
import assert from 'node:assert/strict';
import {before, test} from 'node:test';

import {canvasRgb, openPage, pagePoint, runnerShots, servedPage, shownRgb,
        waitStatus} from './browser.mjs';

const web = servedPage();

let expected;

before(async () => {
  expected = runnerShots('0 shot title\n');
});

// The runner's picture (640 x 400 RGB) as the rule scales it to width x height: enlarged by the
// whole zoom above with nearest neighbour, then sampled linearly at each pixel's middle.
function sharpScaled(rgb, width, height) {
  const kx = Math.max(1, Math.ceil(width / 640));
  const ky = Math.max(1, Math.ceil(height / 400));
  const ew = 640 * kx;
  const eh = 400 * ky;
  const at = (x, y, c) => {
    x = Math.min(Math.max(x, 0), ew - 1);
    y = Math.min(Math.max(y, 0), eh - 1);
    return rgb[(Math.floor(y / ky) * 640 + Math.floor(x / kx)) * 3 + c];
  };
  const out = Buffer.alloc(width * height * 3);
  for (let y = 0; y < height; ++y) {
    const v = (y + 0.5) * eh / height - 0.5;
    const v0 = Math.floor(v);
    const fv = v - v0;
    for (let x = 0; x < width; ++x) {
      const u = (x + 0.5) * ew / width - 0.5;
      const u0 = Math.floor(u);
      const fu = u - u0;
      for (let c = 0; c < 3; ++c) {
        const top = at(u0, v0, c) * (1 - fu) + at(u0 + 1, v0, c) * fu;
        const bottom = at(u0, v0 + 1, c) * (1 - fu) + at(u0 + 1, v0 + 1, c) * fu;
        out[(y * width + x) * 3 + c] = Math.round(top * (1 - fv) + bottom * fv);
      }
    }
  }
  return out;
}

// Channels further apart than the scaler's rounding (two steps).
function farPixels(a, b) {
  let count = 0;
  for (let i = 0; i < a.length; i += 3)
    if (Math.abs(a[i] - b[i]) > 2 || Math.abs(a[i + 1] - b[i + 1]) > 2 ||
        Math.abs(a[i + 2] - b[i + 2]) > 2)
      ++count;
  return count;
}

async function openTitle(context) {
  const page = await openPage(context);
  await page.goto(web.server.url);
  await waitStatus(page, 's.repaints >= 1');
  return page;
}

// The picture's size on the page in CSS pixels, and the share it takes of the room it had.
async function pictureOnPage(page) {
  return page.evaluate(() => {
    const canvas = document.getElementById('screen');
    const box = canvas.getBoundingClientRect();
    const layout = Module.kvLayout;
    const width = layout.width * box.width / canvas.width;
    const height = layout.height * box.height / canvas.height;
    return {width, height, share: Math.max(width / box.width, height / box.height)};
  });
}

const laptops = [[1280, 800], [1366, 768], [1440, 900], [1536, 864], [1280, 720], [1920, 1080]];

test('on laptop and desktop windows the picture fills the window, sharp', async () => {
  for (const [width, height] of laptops) {
    const page = await openTitle(await web.browser.newContext({viewport: {width, height}}));
    const shown = await pictureOnPage(page);
    // It fills its room in one dimension (the texts lie below it), at least 90 % of the window.
    assert.ok(shown.share > 0.995, `${width}x${height}: the picture fills ${shown.share} of its room`);
    assert.ok(shown.height >= 0.9 * height || shown.width >= 0.9 * width,
              `${width}x${height}: the picture is only ${shown.width} x ${shown.height}`);
    const picture = await shownRgb(page);
    assert.equal(picture.layout.scaling, 'fill');
    assert.equal(farPixels(picture.rgb, sharpScaled(expected.title, picture.width, picture.height)),
                 0, `${width}x${height}: the picture is not the runner's scaled by the sharp rule`);
    assert.deepEqual(page.errors, []);
    await page.context().close();
  }
});

test('Alt+S keeps whole zooms, the runner\'s picture byte for byte, remembered', async () => {
  const context = await web.browser.newContext({viewport: {width: 1366, height: 768}});
  let page = await openTitle(context);
  await page.keyboard.press('Alt+KeyS');
  await page.waitForFunction(() => Module.kvLayout.scaling === 'whole');
  let picture = await shownRgb(page);
  assert.equal(picture.width, 640);  // 1366 x 768 holds zoom 1 only
  assert.deepEqual(await canvasRgb(page), expected.title);
  const status = await waitStatus(page, 'true');
  assert.equal(status.running, false, 'Alt+S reached the game');
  await page.close();
  page = await openTitle(context);
  await page.waitForFunction(() => Module.kvLayout && Module.kvLayout.scaling === 'whole');
  await page.keyboard.press('Alt+KeyS');
  await page.waitForFunction(() => Module.kvLayout.scaling === 'fill');
  picture = await shownRgb(page);
  assert.equal(picture.height, 768 - 16);
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('at a fractional scale the mouse lands where it points: the close zone', async () => {
  const page = await openTitle(await web.browser.newContext({viewport: {width: 1366, height: 768}}));
  const {width} = await shownRgb(page);
  assert.notEqual(width % 640, 0, 'not a fractional scale');
  // Just outside the close button (the minimise zone's last column is 610) nothing closes.
  await page.keyboard.press('Space');
  await waitStatus(page, 's.gameState === 6 && s.running');
  const beside = await pagePoint(page, 625, 28);
  await page.mouse.click(beside.x, beside.y);
  await page.waitForTimeout(300);
  assert.notEqual(await page.evaluate(() => document.body.dataset.phase), 'ended');
  const close = await pagePoint(page, 611, 27);
  await page.mouse.click(close.x, close.y);
  await page.waitForFunction(() => document.body.dataset.phase === 'ended');
  assert.deepEqual(page.errors, []);
  await page.context().close();
});

test('the fullscreen button gives the picture the whole screen', async () => {
  const page = await openTitle(await web.browser.newContext({viewport: {width: 1280, height: 720}}));
  await page.locator('#fullscreen').click();
  await page.waitForFunction(() => document.fullscreenElement === document.getElementById('play'));
  await page.waitForFunction(() => Module.kvLayout.height === window.innerHeight *
                                                             (window.devicePixelRatio || 1));
  const shown = await pictureOnPage(page);
  assert.ok(shown.height >= 0.99 * 720, `fullscreen shows ${shown.width} x ${shown.height}`);
  assert.deepEqual(page.errors, []);
  await page.context().close();
});

const phones = [
  {name: 'a small phone', width: 360, height: 780, scale: 3},
  {name: 'a large phone', width: 412, height: 915, scale: 2.625},
];

test('on phones, upright and turned: the picture as large as fits, the pad left, the buttons ' +
     'right, a tap lands where it points', async () => {
  for (const phone of phones)
    for (const turned of [false, true]) {
      const viewport = turned ? {width: phone.height, height: phone.width}
                              : {width: phone.width, height: phone.height};
      const where = `${phone.name} ${turned ? 'turned' : 'upright'}`;
      const page = await openTitle(await web.browser.newContext(
          {viewport, deviceScaleFactor: phone.scale, isMobile: true, hasTouch: true}));
      const screen = await page.locator('#screen').boundingBox();
      const pad = await page.locator('#pad').boundingBox();
      const buttons = await page.locator('#buttons').boundingBox();
      const shown = await pictureOnPage(page);
      if (turned) {
        assert.ok(pad.x + pad.width <= screen.x, `${where}: the pad is not left of the picture`);
        assert.ok(screen.x + screen.width <= buttons.x,
                  `${where}: the buttons are not right of the picture`);
        assert.ok(buttons.x + buttons.width <= viewport.width, `${where}: the buttons stick out`);
        assert.ok(shown.height >= 0.9 * viewport.height,
                  `${where}: the picture is only ${shown.height} of ${viewport.height} high`);
      } else {
        assert.ok(pad.y >= screen.y + screen.height, `${where}: the pad is not under the picture`);
        assert.ok(shown.width >= 0.9 * viewport.width,
                  `${where}: the picture is only ${shown.width} of ${viewport.width} wide`);
      }
      assert.ok(pad.y + pad.height <= viewport.height, `${where}: the pad is below the screen`);
      assert.ok(screen.y + screen.height <= viewport.height &&
                screen.x + screen.width <= viewport.width, `${where}: the canvas sticks out`);
      // The page's own pixels: the picture is drawn for the screen's pixels, sharp.
      const picture = await shownRgb(page);
      assert.equal(farPixels(picture.rgb, sharpScaled(expected.title, picture.width,
                                                      picture.height)),
                   0, `${where}: not the runner's picture scaled by the sharp rule`);
      // A tap beside the close button starts the game; one on it ends it.
      const start = await pagePoint(page, 300, 200);
      await page.touchscreen.tap(start.x, start.y);
      await waitStatus(page, 's.gameState === 6 && s.running');
      const close = await pagePoint(page, 630, 10);
      await page.touchscreen.tap(close.x, close.y);
      await page.waitForFunction(() => document.body.dataset.phase === 'ended');
      assert.deepEqual(page.errors, []);
      await page.context().close();
    }
});
