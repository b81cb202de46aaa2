// Takes the page's pictures into docs/screenshots: a 1280 x 800 laptop window, and two phones
// upright and turned, each on the main menu; and the level editor opened by its button, a
// few cells painted, in the laptop window and on a turned phone.
//   KV_BUILD_DIR=build KV_WEB_SITE=build-web/site node tests/web/screen_shots.mjs OUT_FOLDER
import {join} from 'node:path';

import {launchBrowser, openPage, toMenu, waitStatus} from './browser.mjs';
import {servePage} from './page_server.mjs';

const out = process.argv[2];
const screens = [
  {name: 'page_1280x800', viewport: {width: 1280, height: 800}},
  {name: 'page_phone_360x780_upright', viewport: {width: 360, height: 780}, phone: 3},
  {name: 'page_phone_360x780_turned', viewport: {width: 780, height: 360}, phone: 3},
  {name: 'page_phone_412x915_upright', viewport: {width: 412, height: 915}, phone: 2.625},
  {name: 'page_phone_412x915_turned', viewport: {width: 915, height: 412}, phone: 2.625},
  {name: 'page_editor_1280x800', viewport: {width: 1280, height: 800}, editor: true},
  {name: 'page_editor_phone_844x390_turned', viewport: {width: 844, height: 390}, phone: 3,
   editor: true},
];

// The editor opened, the cursor walked along the first row painting plain floor, a jump pad
// chosen and painted, the pointer left over a cell.
async function showEditor(page) {
  await page.locator('#edit-levels').click();
  await waitStatus(page, 's.editing && s.repaints >= 1');
  for (let step = 0; step < 4; ++step) {
    await page.keyboard.press('ArrowRight');
    await page.keyboard.press('Space');
  }
  await page.keyboard.press('KeyW');
  await page.keyboard.press('ArrowDown');
  await page.keyboard.press('Space');
  await waitStatus(page, 's.canUndo');
}
const server = await servePage(process.env.KV_WEB_SITE);
const browser = await launchBrowser();
try {
  for (const screen of screens) {
    const options = {viewport: screen.viewport};
    if (screen.phone)
      Object.assign(options, {deviceScaleFactor: screen.phone, isMobile: true, hasTouch: true});
    const context = await browser.newContext(options);
    const page = await openPage(context);
    await page.goto(server.url);
    await waitStatus(page, 's.repaints >= 1');
    if (screen.editor) await showEditor(page);
    else await toMenu(page);
    await page.waitForTimeout(500);
    await page.screenshot({path: join(out, screen.name + '.png')});
    if (page.errors.length) console.log(`${screen.name}: ${page.errors.join(' | ')}`);
    await context.close();
  }
} finally {
  await browser.close();
  server.close();
}
