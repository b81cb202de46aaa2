// The level editor in the page: made by the pointer and the keys in the game's canvas, kept in
// IndexedDB across a reload, downloaded as a .kvl the game's tools read, shared by a link that
// plays the pack in a new page, and a damaged link that says why.
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {cpSync, mkdtempSync, readFileSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {describe, test} from 'node:test';

import {buildDir, clickCloseZone, contextWithScaling, openPage, pagePoint, servedPage, toMenu,
        waitStatus} from './browser.mjs';

const web = servedPage();

async function freshPage(url = web.server.url) {
  const context =
      await contextWithScaling(web.browser, 'whole', {viewport: {width: 1400, height: 1000},
                                                  acceptDownloads: true});
  const page = await openPage(context);
  await page.goto(url);
  await waitStatus(page, 's.repaints >= 1');
  return page;
}

async function openEditor(page) {
  await page.click('#edit-levels');
  return waitStatus(page, 's.editing && s.repaints >= 1');
}

// The page's point over the middle of the top face of cell (column, row) of the maze, and of a
// palette entry (the floors in two rows of six at the top left, the items in a row below).
function cellPoint(page, column, row) {
  return pagePoint(page, 32 * (column + row) - 32, 16 * (row - column) + 218);
}
function palettePoint(page, index) {
  if (index < 12) return pagePoint(page, 20 + (index % 6) * 34, 70 + Math.floor(index / 6) * 34);
  return pagePoint(page, 20 + (index - 12) * 34, 378);
}
const kExitEntry = 11;
const kHeartEntry = 12;

// The pack as the editor would hand it to the download: its text, or the reason it has none.
function handedPack(page) {
  return page.evaluate(() => {
    const problem = UTF8ToString(_kv_page_hand_pack());
    return problem ? {problem} : {text: new TextDecoder().decode(FS.readFile('/levels/handed.kvl'))};
  });
}

// Waits until the editor's pack has the first row wanted (the page handles a finger's events
// over its next frames).
async function waitForRow(page, row) {
  let last = '';
  for (let tries = 0; tries < 100; ++tries) {
    last = firstRow((await handedPack(page)).text);
    if (last === row) return;
    await page.waitForTimeout(50);
  }
  assert.equal(last, row);
}

function firstRow(text) {
  return text.split('\n').find(line => line.startsWith('|'));
}

// A level made by the pointer and the keys: floor dragged from (2,1) to (4,1), a heart on
// (3,1), the exit on (5,1), a stray floor on (2,2) cleared by the right button, and the name
// "PAGE ONE" typed; saved with S.
async function makeLevel(page) {
  const click = async point => page.mouse.click((await point).x, (await point).y);
  await click(palettePoint(page, 1));
  await waitStatus(page, 's.entry === 1');
  const steps = [[2, 1], [3, 1], [4, 1]];
  let at = await cellPoint(page, ...steps[0]);
  await page.mouse.move(at.x, at.y);
  await page.mouse.down();
  for (const cell of steps.slice(1)) {
    at = await cellPoint(page, ...cell);
    await page.mouse.move(at.x, at.y);
  }
  await page.mouse.up();
  let status = await waitStatus(page, 's.canUndo');
  await click(palettePoint(page, kHeartEntry));
  await click(cellPoint(page, 3, 1));
  await click(palettePoint(page, kExitEntry));
  await waitStatus(page, `s.entry === ${kExitEntry}`);
  await click(cellPoint(page, 5, 1));
  await click(palettePoint(page, 1));
  await click(cellPoint(page, 2, 2));
  const stray = await cellPoint(page, 2, 2);
  await page.mouse.click(stray.x, stray.y, {button: 'right'});
  await page.keyboard.press('KeyN');
  for (let i = 0; i < 8; ++i) await page.keyboard.press('Backspace');
  for (const key of ['KeyP', 'KeyA', 'KeyG', 'KeyE', 'Space', 'KeyO', 'KeyN', 'KeyE', 'Enter'])
    await page.keyboard.press(key);
  status = await waitStatus(page, "s.levelName === 'PAGE ONE'");
  assert.equal(status.modified, true);
  await page.keyboard.press('KeyS');
  return waitStatus(page, '!s.modified');
}

// The holds of a verdict line ("kv-solved 1 FOUND STOP FRAME ... COUNT FRAME KEY ..."), joined
// into runs of one key held over consecutive frames.
function heldRuns(verdict) {
  const numbers = verdict.split(' ').slice(2).map(Number);
  const holds = numbers.slice(13);
  assert.equal(holds.length, numbers[12] * 2, 'the verdict\'s holds are cut');
  const runs = [];
  for (let i = 0; i < holds.length; i += 2) {
    const [frame, key] = [holds[i], holds[i + 1]];
    const last = runs[runs.length - 1];
    if (last && last.key === key && last.to === frame - 1) last.to = frame;
    else runs.push({from: frame, to: frame, key});
  }
  return runs;
}
const kArrows = {37: 'ArrowLeft', 38: 'ArrowUp', 39: 'ArrowRight', 40: 'ArrowDown'};

// Plays a walkthrough's runs of held keys from the level's intro (its frame 1), each key down
// from its first frame to its last as the game counts them.
async function playRuns(page, runs) {
  const intro = await waitStatus(page, 's.gameState === 1');
  const base = intro.frameTicks - 1;
  for (const run of runs) {
    await waitStatus(page, `s.frameTicks - ${base} >= ${run.from} - 1`);
    await page.keyboard.down(kArrows[run.key]);
    await waitStatus(page, `s.frameTicks - ${base} >= ${run.to} || (s.gameState !== 0 && s.gameState !== 1)`);
    await page.keyboard.up(kArrows[run.key]);
  }
  return waitStatus(page, 's.gameState !== 0 && s.gameState !== 1');
}

const kMadeRow = '|#s #. #h #. E. .. .. .. .. ..|';

describe('the level editor in the page', () => {
  test('opens in the canvas by its button, paints by pointer and keys, undoes, and Escape ' +
       'returns to the game', async () => {
    const page = await freshPage();
    const editing = await openEditor(page);
    assert.equal(editing.levelCount, 1, 'a new pack at first');
    assert.ok(await page.locator('#editor-keys').isVisible(), 'the editor\'s keys are not told');
    // The keys: the cursor to (2,1), W chooses the jump pad after plain floor, Space paints.
    await page.keyboard.press('ArrowRight');
    await page.keyboard.press('KeyW');
    await page.keyboard.press('Space');
    await waitStatus(page, 's.canUndo');
    assert.equal(firstRow((await handedPack(page)).text), '|#s ^. .. .. .. .. .. .. .. ..|');
    await page.keyboard.press('KeyZ');
    await waitStatus(page, '!s.canUndo && s.canRedo');
    assert.equal(firstRow((await handedPack(page)).text), '|#s .. .. .. .. .. .. .. .. ..|');

    const made = await makeLevel(page);
    assert.equal(made.levelName, 'PAGE ONE');
    assert.equal(firstRow((await handedPack(page)).text), kMadeRow);
    assert.ok((await handedPack(page)).text.includes('\n|.. .. .. '), 'the right button did not clear');

    // P tries the level with the game's own rules; Escape ends the try, back in the editor.
    await page.keyboard.press('KeyP');
    await waitStatus(page, 's.playing && (s.gameState === 0 || s.gameState === 1)');
    await page.keyboard.press('Escape');
    const back = await waitStatus(page, 's.editing && !s.playing');
    assert.equal(back.levelName, 'PAGE ONE');

    await page.keyboard.press('Escape');
    const game = await waitStatus(page, '!s.editing && s.repaints >= 1');
    assert.equal(game.gameState, -1, 'the game comes back at its title');
    assert.ok(!(await page.locator('#editor-keys').isVisible()));
    assert.deepEqual(page.errors, []);
    await page.context().close();
  });

  test('the pack survives a reload in IndexedDB, downloads as a pack the game reads, is proved ' +
       'by the checker\'s worker, and its link plays it in a new page by that walkthrough',
       async () => {
    const page = await freshPage();
    await openEditor(page);
    await makeLevel(page);
    // V checks: the solver in its own worker; the page draws on meanwhile.
    await page.keyboard.press('v');
    const running = await waitStatus(page, "s.check === 'running'");
    const checked = await waitStatus(page, "s.check === 'found'", 60000);
    assert.ok(checked.repaints > running.repaints, 'the editor stood still while the check ran');
    const verdict = await page.evaluate(() => Module.kvCheck.verdict);
    const runs = heldRuns(verdict);
    assert.equal(checked.checkHolds, runs.reduce((n, run) => n + run.to - run.from + 1, 0));
    assert.ok(checked.checkFrames > 0);
    const kept = (await handedPack(page)).text;
    await page.waitForFunction(() => !KvWeb.flushing && Module.kvFlushes > 0);

    await page.reload();
    await waitStatus(page, 's.repaints >= 1');
    const again = await openEditor(page);
    assert.equal(again.levelName, 'PAGE ONE', 'the kept pack is not the one opened');
    assert.equal((await handedPack(page)).text, kept);

    // The download: the bytes of the pack, which the game's own solver reads and solves.
    const [download] = await Promise.all([page.waitForEvent('download'),
                                          page.click('#download-pack')]);
    assert.equal(download.suggestedFilename(), 'levels.kvl');
    const work = mkdtempSync(join(tmpdir(), 'kv-web-editor-'));
    try {
      const file = join(work, 'levels.kvl');
      await download.saveAs(file);
      assert.equal(readFileSync(file, 'utf8'), kept);
      // In a copy of DATA: the solver keeps the pack's best players beside it.
      cpSync(join(buildDir, 'game', 'DATA'), join(work, 'game', 'DATA'), {recursive: true});
      const judged = execFileSync(join(buildDir, 'bin', 'korvane2-solve'),
                                  ['--levels', file, '--data', join(work, 'game')]).toString();
      assert.match(judged, /\| 1 \| PAGE ONE \| solved \|/);
    } finally {
      rmSync(work, {recursive: true, force: true});
    }

    // The share link: a new browser (no IndexedDB of its own) plays the pack from it.
    await page.click('#share-pack');
    const link = await (await page.waitForFunction(() => Module.kvShareLink)).jsonValue();
    assert.match(link, /#pack=[A-Za-z0-9_-]+$/);
    assert.equal(await page.locator('#share-link').inputValue(), link);
    await page.context().close();

    const shared = await freshPage(link);
    await shared.waitForFunction(() => Module.kvLink && Module.kvLink.state === 'playing');
    await waitStatus(shared, "s.levelName === 'PAGE ONE' && s.levelCount === 1");
    await toMenu(shared);
    await shared.keyboard.press('Enter');
    // The checker's walkthrough, its holds fed as keys: the pack's one level done, the game
    // goes on past it.
    const done = await playRuns(shared, runs);
    assert.equal(done.level, 2, 'the level was not completed');
    assert.deepEqual(shared.errors, []);
    await shared.context().close();
  });

  test('"Edit levels" also opens the editor from the page of a game that has ended', async () => {
    const page = await freshPage();
    await toMenu(page);
    await clickCloseZone(page);
    await openEditor(page);
    await page.click('#edit-levels');  // now "Back to the game"
    const game = await waitStatus(page, '!s.editing && s.repaints >= 1');
    assert.equal(game.gameState, -1);
    assert.deepEqual(page.errors, []);
    await page.context().close();
  });

  test('a link opened while the editor has the canvas brings the game back with its levels',
       async () => {
    const page = await freshPage();
    await openEditor(page);
    const link = await page.evaluate(() => Module.kvEditor.share());
    assert.match(link, /#pack=/);
    await page.evaluate(address => { location.href = address; }, link);
    const game = await waitStatus(page, '!s.editing && s.levelCount === 1');
    assert.equal(game.levelName, 'Level 1');
    assert.deepEqual(page.errors, []);
    await page.context().close();
  });

  test('a damaged kept pack is neither downloaded nor overwritten unasked: the page says why',
       async () => {
    const page = await freshPage();
    const damaged = 'korvane2-levels 1\ntitle T\nauthor A\nlevel X\nstyle 9\n';
    await page.evaluate(text => FS.writeFile('/saved/levels.kvl', text), damaged);
    await page.click('#download-pack');
    assert.match(await page.locator('#pack-note').textContent(),
                 /No download: the kept pack is damaged \(line 5, column \d+: /);
    const opened = await openEditor(page);
    assert.equal(opened.levelName, 'Level 1', 'not a new pack');
    assert.match(await page.locator('#editor-note').textContent(), /The kept pack is damaged/);
    assert.equal(await page.evaluate(() => new TextDecoder().decode(
        FS.readFile('/saved/levels.kvl'))), damaged);
    assert.deepEqual(page.errors, []);
    await page.context().close();
  });

  test('a long check leaves the editor answering, and a new check ends it for its own verdict',
       async () => {
    // The kept pack: a field of crumbling floor whose search takes the solver's whole budget,
    // then a level of one step.
    const rows = level => level.map(row => `|${row.join(' ')}|\n`).join('');
    const field = Array.from({length: 10}, (_, r) => Array.from({length: 10}, (_, c) =>
        r === 0 && c === 0 ? '#s' : r === 9 && c === 9 ? '..' : ':.'));
    const step = Array.from({length: 10}, (_, r) => Array.from({length: 10}, (_, c) =>
        r === 0 && c === 0 ? '#s' : r === 0 && c === 1 ? 'E.' : '..'));
    const pack = 'korvane2-levels 1\ntitle Checks\nauthor Tests\n' +
        `level HARD\nstyle 0\ntime 60\n${rows(field)}level STEP\nstyle 0\ntime 30\n${rows(step)}`;
    const page = await freshPage();
    await page.evaluate(text => FS.writeFile('/saved/levels.kvl', text), pack);
    const opened = await openEditor(page);
    assert.equal(opened.levelName, 'HARD');

    await page.keyboard.press('v');
    const running = await waitStatus(page, "s.check === 'running'");
    await page.keyboard.press('ArrowRight');
    await page.keyboard.press('Space');
    const answered = await waitStatus(
        page, `s.canUndo && s.repaints > ${running.repaints} + 10 && s.check === 'running'`);
    assert.equal(answered.check, 'running', 'the search ended before the editor could be tried');

    await page.keyboard.press('PageDown');
    await waitStatus(page, "s.levelName === 'STEP'");
    await page.keyboard.press('v');
    const found = await waitStatus(page, "s.check === 'found'", 30000);
    assert.ok(found.checkFrames > 0 && found.checkFrames < 40, `${found.checkFrames} frames`);
    assert.equal(await page.evaluate(() => Module.kvCheck.id), 2);
    assert.deepEqual(page.errors, []);
    await page.context().close();
  });

  test('a damaged link says why on the page and the game plays on', async () => {
    const cases = [
      {name: 'not base64url', hash: '#pack=abc$def', reason: /characters a pack link never has/},
      {name: 'not deflated', hash: '#pack=' + Buffer.from('hello there').toString('base64url'),
       reason: /compressed pack is broken/},
      {name: 'too long', hash: '#pack=' + 'A'.repeat(200004), reason: /longer than a pack link/},
    ];
    // A pack the reader refuses, and one that unpacks beyond the reader's bound: deflated by
    // the page's own CompressionStream.
    const page = await freshPage();
    const deflate = text => page.evaluate(async source => {
      const stream = new Blob([source]).stream().pipeThrough(new CompressionStream('deflate-raw'));
      const bytes = new Uint8Array(await new Response(stream).arrayBuffer());
      let binary = '';
      for (const b of bytes) binary += String.fromCharCode(b);
      return btoa(binary).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
    }, text);
    cases.push({name: 'refused by the reader', hash: '#pack=' + await deflate(
                    'korvane2-levels 1\ntitle T\nauthor A\nlevel X\nstyle 9\n'),
                reason: /not one the game reads \(line 5, column \d+: /});
    cases.push({name: 'unpacks too large', hash: '#pack=' + await deflate(' '.repeat(1100000)),
                reason: /more than a pack may hold/});
    await page.context().close();
    for (const {name, hash, reason} of cases) {
      const damaged = await freshPage(web.server.url + hash);
      const link = await (await damaged.waitForFunction(
          () => Module.kvLink && Module.kvLink.state !== 'reading' && Module.kvLink)).jsonValue();
      assert.equal(link.state, 'refused', name);
      assert.match(link.reason, reason, name);
      const note = damaged.locator('#link-note');
      assert.ok(await note.isVisible(), `${name}: the page does not say why`);
      assert.match(await note.textContent(), reason, name);
      // The game is untouched: its own levels, its title.
      await toMenu(damaged);
      const status = await waitStatus(damaged, 's.gameState === 2');
      assert.equal(status.levelCount, 11, name);
      assert.deepEqual(damaged.errors, [], name);
      await damaged.context().close();
    }
  });
});

describe('the level editor on a phone', () => {
  // A finger's path over the picture, through the browser's own touch input.
  async function drag(page, points) {
    const session = await page.context().newCDPSession(page);
    const touch = point => [{x: point.x, y: point.y, id: 1}];
    await session.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: touch(points[0])});
    for (const point of points.slice(1))
      await session.send('Input.dispatchTouchEvent', {type: 'touchMove', touchPoints: touch(point)});
    await session.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
  }
  async function pressButton(page, key) {
    const button = page.locator(`[data-key="${key}"]`);
    await button.dispatchEvent('pointerdown');
    await button.dispatchEvent('pointerup');
  }

  test('a tap chooses and paints, a drag paints a stroke, and the touch controls undo, redo and ' +
       'save', async () => {
    const context = await web.browser.newContext(
        {viewport: {width: 844, height: 390}, isMobile: true, hasTouch: true});
    const page = await openPage(context);
    await page.goto(web.server.url);
    await waitStatus(page, 's.repaints >= 1');
    for (const key of ['KeyZ', 'KeyY', 'KeyS'])
      assert.ok(!(await page.locator(`[data-key="${key}"]`).isVisible()), `${key} in the game`);
    await page.locator('#edit-levels').tap();
    await waitStatus(page, 's.editing && s.repaints >= 1');
    // The picture and the controls, the editor's buttons among them, still fit the screen.
    for (const key of ['KeyZ', 'KeyY', 'KeyS']) {
      const box = await page.locator(`[data-key="${key}"]`).boundingBox();
      assert.ok(box && box.x + box.width <= 844 && box.y + box.height <= 390, `${key} is off screen`);
    }
    const picture = await page.locator('#screen').boundingBox();
    assert.ok(picture.x + picture.width <= 844 && picture.y + picture.height <= 390);

    const exit = await palettePoint(page, kExitEntry);
    await page.touchscreen.tap(exit.x, exit.y);
    await waitStatus(page, `s.entry === ${kExitEntry}`);
    const cell = await cellPoint(page, 5, 1);
    await page.touchscreen.tap(cell.x, cell.y);
    await waitStatus(page, 's.canUndo');
    const floor = await palettePoint(page, 1);
    await page.touchscreen.tap(floor.x, floor.y);
    await waitStatus(page, 's.entry === 1');
    await drag(page, [await cellPoint(page, 2, 1), await cellPoint(page, 3, 1),
                      await cellPoint(page, 4, 1)]);
    await waitForRow(page, '|#s #. #. #. E. .. .. .. .. ..|');

    // The drag is one step: undo takes it back whole, redo brings it again.
    await pressButton(page, 'KeyZ');
    await waitStatus(page, 's.canRedo');
    assert.equal(firstRow((await handedPack(page)).text), '|#s .. .. .. E. .. .. .. .. ..|');
    await pressButton(page, 'KeyY');
    await waitStatus(page, '!s.canRedo');
    assert.equal(firstRow((await handedPack(page)).text), '|#s #. #. #. E. .. .. .. .. ..|');
    await pressButton(page, 'KeyS');
    await waitStatus(page, '!s.modified');
    assert.deepEqual(page.errors, []);
    await context.close();
  });
});
