// Shared pieces of the browser tests: Debian's chromium through playwright-core, the page's
// status, the canvas read back, and the headless runner's pictures of the same steps.
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {cpSync, mkdtempSync, readFileSync, rmSync} from 'node:fs';
import {after, before} from 'node:test';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {chromium} from 'playwright-core';
import {PNG} from 'pngjs';

import {servePage} from './page_server.mjs';

export const buildDir = process.env.KV_BUILD_DIR;
export const siteDir = process.env.KV_WEB_SITE;
if (!buildDir || !siteDir) throw new Error('KV_BUILD_DIR and KV_WEB_SITE must be set');

// A test file's page and browser: the built site served as a player's host sends it and one
// Chromium, started before the file's tests and closed after them (web.server.url, web.browser).
export function servedPage() {
  const web = {server: null, browser: null};
  before(async () => {
    web.server = await servePage(siteDir);
    web.browser = await launchBrowser();
  });
  after(async () => {
    await web.browser?.close();
    web.server?.close();
  });
  return web;
}

export async function launchBrowser() {
  const args = ['--mute-audio'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return chromium.launch({executablePath: process.env.KV_CHROMIUM ?? '/usr/bin/chromium',
                          headless: true, args});
}

// A slow mobile line (1.6 Mbit/s, 150 ms), as the DevTools protocol throttles it (bytes per
// second), and a fast one (9 Mbit/s, 60 ms).
export const slowLine = {offline: false, latency: 150, downloadThroughput: 1.6e6 / 8,
                         uploadThroughput: 0.75e6 / 8};
export const fastLine = {offline: false, latency: 60, downloadThroughput: 9e6 / 8,
                         uploadThroughput: 9e6 / 8};

// Every layout shift from the first paint on, as the browser scores it, with what moved from
// where to where (x, y, width, height): for page.addInitScript, read as window.kvLayoutShifts.
export function recordLayoutShifts() {
  window.kvLayoutShifts = [];
  new PerformanceObserver(list => {
    const rect = r => [r.x, r.y, r.width, r.height].map(Math.round).join(' ');
    for (const entry of list.getEntries())
      if (!entry.hadRecentInput)
        window.kvLayoutShifts.push({score: entry.value, at: Math.round(entry.startTime),
                                    moved: entry.sources.map(source => (
                                        `${source.node?.id || source.node?.nodeName} from ` +
                                        `${rect(source.previousRect)} to ` +
                                        `${rect(source.currentRect)}`))});
  }).observe({type: 'layout-shift', buffered: true});
}

// For page.evaluate once the title is up: the bytes that crossed the network for the page and
// every file that had come by the title, when the last of them had come, the title's time (all
// from the navigation's start), and the bytes of every file so far.
export function arrival() {
  const title = Module.kvTitleMs;
  const page = performance.getEntriesByType('navigation')[0];
  let bytes = page.transferSize;
  let lastByte = page.responseEnd;
  let all = bytes;
  for (const entry of performance.getEntriesByType('resource')) {
    all += entry.transferSize;
    if (entry.responseEnd <= title) {
      bytes += entry.transferSize;
      lastByte = Math.max(lastByte, entry.responseEnd);
    }
  }
  return {title, bytes, lastByte, all};
}

// A page whose console errors and uncaught exceptions are collected for the end of the test.
export async function openPage(context) {
  const page = await context.newPage();
  page.errors = [];
  page.on('console', message => {
    if (message.type() === 'error') page.errors.push(message.text());
  });
  page.on('pageerror', error => page.errors.push(String(error)));
  return page;
}

// Waits until the game's published status satisfies the test, and returns it.
export async function waitStatus(page, test, timeout = 20000) {
  const handle = await page.waitForFunction(
      source => {
        const status = window.Module && Module.kvStatus;
        return status && new Function('s', 'return ' + source)(status) ? status : null;
      },
      test, {timeout, polling: 20});
  return handle.jsonValue();
}

// A browser context whose page keeps the given scaling ('fill' or 'whole') in its local
// settings from the start.
export async function contextWithScaling(browser, scaling, options = {}) {
  const context = await browser.newContext(options);
  await context.addInitScript(value => localStorage.setItem('korvane2.scaling', value), scaling);
  return context;
}

// The part of the canvas the picture lies in (where the game says it put it), as RGB bytes,
// with its size: {width, height, rgb, layout}.
export async function shownRgb(page) {
  const shown = await page.evaluate(() => {
    const canvas = document.getElementById('screen');
    const layout = Module.kvLayout;
    const rgba = canvas.getContext('2d')
                     .getImageData(layout.left, layout.top, layout.width, layout.height).data;
    const rgb = new Uint8Array(rgba.length / 4 * 3);
    for (let i = 0, j = 0; i < rgba.length; i += 4) {
      rgb[j++] = rgba[i];
      rgb[j++] = rgba[i + 1];
      rgb[j++] = rgba[i + 2];
    }
    let text = '';
    for (let i = 0; i < rgb.length; i += 0x8000)
      text += String.fromCharCode.apply(null, rgb.subarray(i, i + 0x8000));
    return {layout, base64: btoa(text)};
  });
  return {width: shown.layout.width, height: shown.layout.height, layout: shown.layout,
          rgb: Buffer.from(shown.base64, 'base64')};
}

// The picture as the page shows it at a whole zoom, one pixel per game pixel, as RGB bytes.
export async function canvasRgb(page) {
  const shown = await shownRgb(page);
  const zoom = shown.width / 640;
  if (!Number.isInteger(zoom) || shown.height !== 400 * zoom)
    throw new Error(`the picture is ${shown.width} x ${shown.height}, no whole zoom`);
  const rgb = Buffer.alloc(640 * 400 * 3);
  for (let y = 0; y < 400; ++y)
    for (let x = 0; x < 640; ++x)
      shown.rgb.copy(rgb, (y * 640 + x) * 3, ((y * zoom) * shown.width + x * zoom) * 3,
                     ((y * zoom) * shown.width + x * zoom) * 3 + 3);
  return rgb;
}

// The page's point (for the mouse, a tap) over the middle of the game's pixel (x, y).
export async function pagePoint(page, x, y) {
  const box = await page.locator('#screen').boundingBox();
  const {layout, canvasWidth, canvasHeight} = await page.evaluate(() => {
    const canvas = document.getElementById('screen');
    return {layout: Module.kvLayout, canvasWidth: canvas.width, canvasHeight: canvas.height};
  });
  return {x: box.x + (layout.left + (x + 0.5) * layout.width / 640) * box.width / canvasWidth,
          y: box.y + (layout.top + (y + 0.5) * layout.height / 400) * box.height / canvasHeight};
}

// A click on the window's close zone, as a player ends the game there; the page says it ended.
export async function clickCloseZone(page) {
  const close = await pagePoint(page, 625, 12);
  await page.mouse.click(close.x, close.y);
  await page.waitForFunction(() => document.body.dataset.phase === 'ended');
}

// Runs the headless runner on a fresh copy of the native game folder (no best-players file,
// as in a browser that never saw the page) and returns each shot's RGB bytes by name.
export function runnerShots(script) {
  const work = mkdtempSync(join(tmpdir(), 'kv-web-shots-'));
  try {
    cpSync(join(buildDir, 'game', 'DATA'), join(work, 'game', 'DATA'), {recursive: true});
    rmSync(join(work, 'game', 'DATA', 'one.cfg'), {force: true});
    const names = [];
    const lines = script.trim().split('\n').map(line => line.replace(/shot (\S+)$/, (_, name) => {
      names.push(name);
      return `shot ${join(work, name + '.png')}`;
    }));
    execFileSync(join(buildDir, 'bin', 'korvane2-run'), ['--data', join(work, 'game'), '-'],
                 {input: lines.join('\n') + '\n'});
    const shots = {};
    for (const name of names) {
      const png = PNG.sync.read(readFileSync(join(work, name + '.png')));
      const rgb = Buffer.alloc(png.width * png.height * 3);
      for (let i = 0, j = 0; i < png.data.length; i += 4) {
        rgb[j++] = png.data[i];
        rgb[j++] = png.data[i + 1];
        rgb[j++] = png.data[i + 2];
      }
      shots[name] = rgb;
    }
    return shots;
  } finally {
    rmSync(work, {recursive: true, force: true});
  }
}

// How many pixels differ, for a message that says how far apart two pictures are.
export function differingPixels(a, b) {
  if (a.length !== b.length) return -1;
  let count = 0;
  for (let i = 0; i < a.length; i += 3)
    if (a[i] !== b[i] || a[i + 1] !== b[i + 1] || a[i + 2] !== b[i + 2]) ++count;
  return count;
}

// A held key, as a player holds it: down, kept until the game has seen it, then up.
export async function holdUntil(page, key, test) {
  await page.keyboard.down(key);
  try {
    return await waitStatus(page, test);
  } finally {
    await page.keyboard.up(key);
  }
}

// From the title through the start page into the menu, its first frame run.
export async function toMenu(page) {
  await page.keyboard.press('Space');
  await waitStatus(page, 's.gameState === 6 && s.running');
  await page.keyboard.press('Space');
  const entered = await waitStatus(page, 's.gameState === 2');
  // The menu's own frame has run once it is drawn as it stays.
  await waitStatus(page, `s.gameState === 2 && s.frameTicks > ${entered.frameTicks}`);
}

// Moves the menu's highlight down to `item`.
export async function selectItem(page, item) {
  for (let guard = 0; guard < 8; ++guard) {
    const status = await waitStatus(page, 's.gameState === 2');
    if (status.menuSelection === item) return;
    await holdUntil(page, 'ArrowDown', `s.menuSelection !== ${status.menuSelection}`);
  }
  assert.fail(`menu item ${item} was never highlighted`);
}
