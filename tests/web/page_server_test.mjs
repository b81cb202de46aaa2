// The page's static host (scripts/page-server.mjs) on a small site of its own: the encoding the
// request accepts among those written beside a file, the type of the file itself, a year for
// hashed names and revalidation for the rest, nothing outside the site.
import assert from 'node:assert/strict';
import {request} from 'node:http';
import {mkdirSync, mkdtempSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {after, before, test} from 'node:test';

import {servePage} from './page_server.mjs';

let root;
let server;

before(async () => {
  root = mkdtempSync(join(tmpdir(), 'kv-page-server-'));
  const site = join(root, 'site');
  mkdirSync(site);
  const files = {
    'index.html': 'page', 'index.html.gz': 'page gzip',
    'korvane2.0123456789ab.wasm': 'wasm', 'korvane2.0123456789ab.wasm.gz': 'wasm gzip',
    'korvane2.0123456789ab.wasm.br': 'wasm brotli',
    'icon-32.0123456789ab.png': 'png',
    'sw.js': 'worker',
  };
  for (const [name, text] of Object.entries(files)) writeFileSync(join(site, name), text);
  writeFileSync(join(root, 'secret.txt'), 'outside');
  server = await servePage(site);
});

after(() => {
  server?.close();
  rmSync(root, {recursive: true, force: true});
});

function get(path, acceptEncoding) {
  return new Promise((resolve, reject) => {
    const headers = acceptEncoding === undefined ? {} : {'Accept-Encoding': acceptEncoding};
    // The path exactly as written: no client-side normalising of "..".
    const asked = request(server.url.replace(/\/$/, '') + '/', {headers, path}, response => {
      let body = '';
      response.on('data', chunk => { body += chunk; });
      response.on('end', () => resolve({status: response.statusCode, headers: response.headers,
                                        body}));
    });
    asked.on('error', reject);
    asked.end();
  });
}

const year = 'public, max-age=31536000, immutable';
const cases = [
  {path: '/korvane2.0123456789ab.wasm', accept: 'gzip, deflate, br', body: 'wasm brotli',
   encoding: 'br', type: 'application/wasm', cache: year},
  {path: '/korvane2.0123456789ab.wasm', accept: 'gzip;q=1.0, deflate', body: 'wasm gzip',
   encoding: 'gzip', type: 'application/wasm', cache: year},
  {path: '/korvane2.0123456789ab.wasm', accept: undefined, body: 'wasm', encoding: undefined,
   type: 'application/wasm', cache: year},
  {path: '/', accept: 'br, gzip', body: 'page gzip', encoding: 'gzip',
   type: 'text/html; charset=utf-8', cache: 'no-cache'},
  {path: '/icon-32.0123456789ab.png', accept: 'br, gzip', body: 'png', encoding: undefined,
   type: 'image/png', cache: year},
  {path: '/sw.js', accept: 'br', body: 'worker', encoding: undefined,
   type: 'text/javascript; charset=utf-8', cache: 'no-cache'},
];

test('each file in the encoding asked for, with its own type and caching', async () => {
  for (const c of cases) {
    const got = await get(c.path, c.accept);
    const what = `${c.path} with Accept-Encoding ${c.accept}`;
    assert.equal(got.status, 200, what);
    assert.equal(got.body, c.body, what);
    assert.equal(got.headers['content-encoding'], c.encoding, what);
    assert.equal(got.headers['content-type'], c.type, what);
    assert.equal(got.headers['cache-control'], c.cache, what);
    assert.equal(got.headers.vary, 'Accept-Encoding', what);
  }
});

test('nothing outside the site and nothing that is not there', async () => {
  for (const path of ['/../secret.txt', '/%2e%2e/secret.txt', '/..%2fsecret.txt'])
    assert.ok([403, 404].includes((await get(path, 'gzip')).status), path);
  assert.equal((await get('/missing.js', 'gzip')).status, 404);
  assert.equal((await get('/%zz', 'gzip')).status, 400);
});
