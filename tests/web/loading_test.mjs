// The page as it arrives: on a slow line (1.6 Mbit/s, 150 ms, through the DevTools protocol)
// the title within 3 s, at most 350 KB before it, and nothing on the page moving however it
// arrives; the sound bank after the title, heard once switched on, with no audio running while
// the sound is off; after one visit the page plays without a network; a new build is the page
// of the next start.
import assert from 'node:assert/strict';
import {cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {createServer, request as httpRequest} from 'node:http';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {describe, test} from 'node:test';
import {PNG} from 'pngjs';

import {arrival, holdUntil, openPage, recordLayoutShifts, selectItem, servedPage, siteDir,
        slowLine, toMenu, waitStatus} from './browser.mjs';
import {servePage} from './page_server.mjs';

const web = servedPage();

// A page of a fresh browser context, opened at `url` (the served site unless told) and waited
// on until the title is up.
async function pageAtTitle(url = web.server.url) {
  const context = await web.browser.newContext({viewport: {width: 1280, height: 800}});
  const page = await openPage(context);
  await page.goto(url);
  await waitStatus(page, 's.repaints >= 1');
  return {context, page};
}

// Until the service worker has the page in its hands, every file kept.
function workerInCharge(page) {
  return page.waitForFunction(() => navigator.serviceWorker.controller !== null, null,
                              {timeout: 10000});
}

// A host in front of the served site that sends the page itself in two pieces, the second
// `holdMs` after the first, which ends with `breakAfter`; every other file as the site sends it.
async function pageInPieces(breakAfter, holdMs) {
  const site = new URL(web.server.url);
  const host = createServer((request, response) => {
    const isPage = request.url === '/' || request.url === '/index.html';
    const headers = {...request.headers, host: site.host};
    if (isPage) headers['accept-encoding'] = 'identity';  // to be cut where the text says
    const ask = httpRequest({host: site.hostname, port: site.port, path: request.url,
                             method: request.method, headers}, answer => {
      if (!isPage) {
        response.writeHead(answer.statusCode, answer.headers);
        answer.pipe(response);
        return;
      }
      const chunks = [];
      answer.on('data', chunk => chunks.push(chunk));
      answer.on('end', () => {
        const text = Buffer.concat(chunks).toString();
        const at = text.indexOf(breakAfter) + breakAfter.length;
        const sent = {...answer.headers};
        delete sent['content-length'];  // the length of the whole; it now comes in pieces
        response.writeHead(answer.statusCode, sent);
        response.write(text.slice(0, at));
        setTimeout(() => response.end(text.slice(at)), holdMs);
      });
    });
    request.pipe(ask);
  });
  await new Promise(resolve => host.listen(0, '127.0.0.1', resolve));
  return {url: `http://127.0.0.1:${host.address().port}/`, close: () => host.close()};
}

// The page's own start on this machine without a slow line: from its files' last byte to the
// title, which is the machine's CPU and not the line (and grows with the machine's load).
async function startWithoutThrottle() {
  const {context, page} = await pageAtTitle();
  const fast = await page.evaluate(arrival);
  await context.close();
  return fast.title - fast.lastByte;
}

describe('the page as it arrives', () => {
  test('on a slow line: the title within 3 s, at most 350 KB before it, no layout shift',
       async () => {
         const startMs = await startWithoutThrottle();
         const context = await web.browser.newContext({viewport: {width: 1280, height: 800}});
         const page = await openPage(context);
         await page.addInitScript(recordLayoutShifts);
         const protocol = await context.newCDPSession(page);
         await protocol.send('Network.enable');
         await protocol.send('Network.emulateNetworkConditions', slowLine);
         // What the page shows while it loads, sampled on the way: the bar where the picture
         // will be, with its bytes.
         const progress = [];
         await page.goto(web.server.url, {waitUntil: 'commit'});
         for (let i = 0; i < 200; ++i) {
           const seen = await page.evaluate(() => {
             const text = document.getElementById('progress-text');
             if (!text) return '';  // not parsed yet
             return document.body.dataset.phase === 'loading' ? text.textContent : null;
           });
           if (seen === null) break;
           progress.push(seen);
           await page.waitForTimeout(50);
         }
         await waitStatus(page, 's.repaints >= 1', 10000);
         const {title, bytes, lastByte} = await page.evaluate(arrival);
         // Everything the title needs is in within the goal, and the title follows as soon as
         // this machine's CPU allows (on an idle machine that is about 0.3 s; on a shared one
         // it may be seconds, which no page can help).
         assert.ok(lastByte <= 3000, `the title's files came after ${lastByte.toFixed(0)} ms`);
         assert.ok(title <= Math.max(3000, lastByte + 1.5 * startMs + 250),
                   `the title came after ${title.toFixed(0)} ms (files in after ` +
                   `${lastByte.toFixed(0)} ms, the start alone takes ${startMs.toFixed(0)} ms)`);
         assert.ok(bytes <= 350 * 1024, `${bytes} bytes came before the title`);
         assert.ok(progress.some(text => / \d+ of \d+ KB$/.test(text)),
                   `the bar never said how far it was: ${progress.join(' | ')}`);
         // The sound bank comes later and is not among them.
         const sounds = await page.waitForFunction(
             () => Module.kvSounds.state === 'arrived' && Module.kvSounds, null,
             {timeout: 20000});
         assert.ok((await sounds.jsonValue()).arrivedMs > title,
                   'the sounds came before the title');
         await page.waitForTimeout(300);
         assert.deepEqual(await page.evaluate(() => window.kvLayoutShifts), [], 'the page moved');
         assert.deepEqual(page.errors, []);
         await context.close();
       });

  // A browser paints what has come of the page while the rest is on its way: wherever the page
  // breaks off, the picture's box is not shown at another size or place first.
  test('arriving in pieces, whatever the break, nothing on the page moves', async () => {
    const screens = {laptop: {viewport: {width: 1280, height: 800}},
                     phone: {viewport: {width: 844, height: 390}, isMobile: true, hasTouch: true}};
    const text = readFileSync(join(siteDir, 'index.html'), 'utf8');
    for (const breakAfter of ['</canvas>', '<div id="controls">', '<p id="keys"'])
      for (const [screen, options] of Object.entries(screens)) {
        assert.ok(text.includes(breakAfter), `the page has no ${breakAfter}`);
        const host = await pageInPieces(breakAfter, 400);
        const context = await web.browser.newContext(options);
        try {
          const page = await openPage(context);
          await page.addInitScript(recordLayoutShifts);
          await page.goto(host.url);
          await waitStatus(page, 's.repaints >= 1');
          await page.waitForTimeout(300);
          assert.deepEqual(await page.evaluate(() => window.kvLayoutShifts), [],
                           `the page moved (${screen}, broken off after ${breakAfter})`);
          assert.deepEqual(page.errors, []);
        } finally {
          await context.close();
          host.close();
        }
      }
  });

  test('the sound comes after the title; no audio runs while it is off; switched on, it plays',
       async () => {
         const {context, page} = await pageAtTitle();
         const sounds = await (await page.waitForFunction(
             () => Module.kvSounds.decodedMs && Module.kvSounds, null, {timeout: 20000}))
                            .jsonValue();
         assert.ok(sounds.askedMs >= await page.evaluate(() => Module.kvTitleMs),
                   'the sounds were asked for before the title was up');
         assert.ok(sounds.decoded >= 20, `only ${sounds.decoded} sounds decoded`);
         // Keys are gestures that would allow sound, but the sound is off: no audio context.
         await toMenu(page);
         assert.equal(await page.evaluate(() => KvWeb.audio), null, 'audio with the sound off');
         // Switched on in the menu: the menu's music loops on the one voice.
         await selectItem(page, 5);
         await page.keyboard.press('Enter');
         await waitStatus(page, 's.soundEnabled');
         await page.waitForFunction(() => KvWeb.audio && KvWeb.audio.state === 'running' &&
                                          KvWeb.voice && KvWeb.voice.source, null,
                                    {timeout: 5000});
         assert.deepEqual(await page.evaluate(() => ({id: KvWeb.voice.id, loop: KvWeb.voice.loop,
                                                      seconds: KvWeb.voice.source.buffer.duration})),
                          {id: 20, loop: true, seconds: await page.evaluate(
                              () => KvWeb.sounds[20].duration)});
         // Off again: the audio sleeps once the moment has passed.
         await page.keyboard.press('Enter');
         await waitStatus(page, '!s.soundEnabled');
         await page.waitForFunction(() => KvWeb.audio.state === 'suspended', null,
                                    {timeout: 5000});
         assert.deepEqual(page.errors, []);
         await context.close();
       });

  test('after one visit the page plays without a network, with its saves and sounds',
       async () => {
    const {context, page} = await pageAtTitle();
    // The worker has kept every file once it is active and the page is in its hands.
    await page.evaluate(() => navigator.serviceWorker.ready);
    await workerInCharge(page);
    await page.waitForFunction(() => Module.kvSounds.state === 'arrived', null, {timeout: 20000});
    // A level chosen and the sound switched on are saved in IndexedDB.
    await toMenu(page);
    await holdUntil(page, 'ArrowDown', 's.menuSelection === 2');
    await holdUntil(page, 'ArrowRight', 's.chosenLevel === 2');
    await selectItem(page, 5);
    await page.keyboard.press('Enter');
    await waitStatus(page, 's.soundEnabled');
    await page.waitForFunction(() => Module.kvFlushes > 0 && !KvWeb.flushing, null,
                               {timeout: 10000});

    await context.setOffline(true);
    await page.reload();
    const restored = await waitStatus(page, 's.repaints >= 1');
    assert.equal(restored.chosenLevel, 2, 'the chosen level (IndexedDB) after going offline');
    assert.equal(restored.soundEnabled, true, 'the sound switch after going offline');
    await toMenu(page);
    await page.keyboard.press('Enter');
    await waitStatus(page, 's.gameState === 0 && s.level === 1');
    // The sound bank came from the worker's copy too: the level's sounds are heard.
    await page.waitForFunction(() => Module.kvSounds.decodedMs, null, {timeout: 10000});
    assert.ok(await page.evaluate(() => KvWeb.sounds.filter(Boolean).length) >= 20);
    assert.deepEqual(page.errors, []);
    await context.close();
  });
});

// What a phone installing the page reads: the manifest's icons, the plain ones and the maskable
// ones Android crops to its own shape, each served as a PNG of the size the manifest claims
// (a maskable one opaque: the crop must never show a see-through corner) and kept by the
// worker for a phone that installs while offline.
test('the manifest\'s icons, plain and maskable, are served as PNGs of their sizes and kept',
     async () => {
  const {context, page} = await pageAtTitle();
  await workerInCharge(page);
  const manifestUrl =
      await page.evaluate(() => document.querySelector('link[rel="manifest"]').href);
  const manifest = await (await fetch(manifestUrl)).json();
  const icons = manifest.icons.map(icon => ({...icon, url: new URL(icon.src, manifestUrl).href}));
  assert.deepEqual(icons.map(icon => `${icon.purpose} ${icon.sizes}`).sort(),
                   ['any 192x192', 'any 512x512', 'maskable 192x192', 'maskable 512x512']);
  for (const icon of icons) {
    const response = await fetch(icon.url);
    assert.equal(response.status, 200, icon.src);
    assert.equal(response.headers.get('content-type'), icon.type, icon.src);
    const png = PNG.sync.read(Buffer.from(await response.arrayBuffer()));
    assert.equal(`${png.width}x${png.height}`, icon.sizes, icon.src);
    if (icon.purpose === 'maskable') {
      const seeThrough = png.data.filter((byte, at) => at % 4 === 3 && byte !== 255).length;
      assert.equal(seeThrough, 0, `${icon.src}: pixels not opaque`);
    }
  }
  const kept = await page.evaluate(
      urls => Promise.all(urls.map(url => caches.match(url).then(hit => hit?.status ?? null))),
      icons.map(icon => icon.url));
  assert.deepEqual(kept, icons.map(() => 200), 'the worker keeps every icon of the manifest');
  assert.deepEqual(page.errors, []);
  await context.close();
});

// A new build put on the host while a game runs: its worker takes over the caches, but the
// running game keeps its page and files; the next start of the page is the new build.
test('a new build is the page of the next start, never of the game in play', async () => {
  const site = mkdtempSync(join(tmpdir(), 'kv-web-site-'));
  const server = await servePage(site);
  // The page and its worker are the two files a build rewrites under their own names.
  const build = (title, version) => {
    for (const name of ['index.html', 'sw.js'])
      for (const packed of ['.gz', '.br']) rmSync(join(site, name + packed), {force: true});
    const page = readFileSync(join(siteDir, 'index.html'), 'utf8');
    writeFileSync(join(site, 'index.html'),
                  page.replace('<title>Korvane2</title>', `<title>${title}</title>`));
    const worker = readFileSync(join(siteDir, 'sw.js'), 'utf8');
    const next = worker.replace(/const VERSION = '[^']*';/, `const VERSION = '${version}';`);
    assert.notEqual(next, worker, 'the worker names its version');
    writeFileSync(join(site, 'sw.js'), next);
  };
  const cacheNames = page => page.evaluate(() => caches.keys());
  try {
    cpSync(siteDir, site, {recursive: true});
    build('Korvane2', 'first');
    const {context, page} = await pageAtTitle(server.url);
    await workerInCharge(page);
    await page.waitForFunction(() => Module.kvSounds.state === 'arrived', null, {timeout: 20000});
    await toMenu(page);
    await page.keyboard.press('Enter');
    await waitStatus(page, 's.gameState === 0 && s.level === 1');
    await page.evaluate(() => { window.kvSamePage = true; });

    build('Korvane2 next', 'next');
    await page.evaluate(() => navigator.serviceWorker.getRegistration().then(r => r.update()));
    // The new worker is in charge: only its caches are left.
    // (Asked again and again from here: a predicate that returns a promise would count as met
    // at once in waitForFunction.)
    const inCharge = () => page.evaluate(async () => {
      const keys = await caches.keys();
      const registration = await navigator.serviceWorker.getRegistration();
      return keys.length === 1 && keys[0] === 'korvane2-next' && !registration.installing &&
             navigator.serviceWorker.controller?.state === 'activated';
    });
    for (const start = Date.now(); !(await inCharge());) {
      assert.ok(Date.now() - start < 20000, 'the new worker did not take over');
      await new Promise(resolve => setTimeout(resolve, 100));
    }
    // The game in play goes on in the page it began in.
    const during = await waitStatus(page, 's.gameState === 0');
    const later = await waitStatus(page, `s.frameTicks > ${during.frameTicks}`);
    assert.equal(later.level, 1);
    assert.equal(await page.evaluate(() => window.kvSamePage === true && document.title),
                 'Korvane2');

    assert.deepEqual(page.errors, []);
    await page.close();

    // The next start is the new build, from the new worker's cache even without a network.
    await context.setOffline(true);
    const next = await openPage(context);
    await next.goto(server.url);
    await waitStatus(next, 's.repaints >= 1');
    assert.equal(await next.title(), 'Korvane2 next');
    assert.deepEqual(await cacheNames(next), ['korvane2-next']);
    assert.deepEqual(next.errors, []);
    await context.close();
  } finally {
    server.close();
    rmSync(site, {recursive: true, force: true});
  }
});
