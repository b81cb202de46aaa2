// The page's static host, as docs/web-hosting.md describes one: each file goes out in the
// smallest encoding the browser accepts among those the build wrote beside it (name.br,
// name.gz), with its own type; names that carry their content's hash are kept for a year and
// never asked again, the others (the page, the service worker) are asked again every time.
//   node scripts/page-server.mjs SITE [PORT]   serves SITE on http://127.0.0.1:PORT/
// Only 127.0.0.1, and nothing outside SITE whatever the request says.
import {createServer} from 'node:http';
import {readFile, stat} from 'node:fs/promises';
import {extname, join, normalize, sep} from 'node:path';
import {fileURLToPath} from 'node:url';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
  '.data': 'application/octet-stream',
  '.sf': 'application/octet-stream',
};

// name.0123456789ab.ext: the build's content-hashed names.
export const hashedName = /\.[0-9a-f]{12}\.[a-z0-9]+$/;

export function cacheControl(path) {
  return hashedName.test(path) ? 'public, max-age=31536000, immutable' : 'no-cache';
}

async function isFile(path) {
  try {
    return (await stat(path)).isFile();
  } catch {
    return false;
  }
}

// The file to send for a request and its encoding: br before gzip before none, each only when
// the browser lists it and the build wrote it.
async function chooseEncoding(file, acceptEncoding) {
  const accepted = (acceptEncoding ?? '').split(',').map(part => part.split(';')[0].trim());
  for (const [encoding, suffix] of [['br', '.br'], ['gzip', '.gz']])
    if (accepted.includes(encoding) && await isFile(file + suffix))
      return {path: file + suffix, encoding};
  return {path: file, encoding: null};
}

// Serves siteDir; `log`, when given, hears every request's path and the bytes sent.
export async function servePage(siteDir, port = 0, log = null) {
  const root = normalize(siteDir + sep);
  const server = createServer(async (request, response) => {
    let path;
    try {
      path = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
    } catch {
      response.writeHead(400).end();
      return;
    }
    const file = normalize(join(root, path.endsWith('/') ? path + 'index.html' : path));
    if (!file.startsWith(root) || !await isFile(file)) {
      response.writeHead(file.startsWith(root) ? 404 : 403).end();
      return;
    }
    try {
      const chosen = await chooseEncoding(file, request.headers['accept-encoding']);
      const body = await readFile(chosen.path);
      const headers = {
        'Content-Type': types[extname(file)] ?? 'application/octet-stream',
        'Content-Length': body.length,
        'Cache-Control': cacheControl(file),
        'Vary': 'Accept-Encoding',
        'X-Content-Type-Options': 'nosniff',
      };
      if (chosen.encoding) headers['Content-Encoding'] = chosen.encoding;
      response.writeHead(200, headers);
      response.end(request.method === 'HEAD' ? undefined : body);
      if (log) log(path, body.length);
    } catch {
      response.writeHead(500).end();
    }
  });
  await new Promise(resolve => server.listen(port, '127.0.0.1', resolve));
  return {url: `http://127.0.0.1:${server.address().port}/`, close: () => server.close()};
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [site, port] = process.argv.slice(2);
  if (!site) {
    console.error('usage: node scripts/page-server.mjs SITE [PORT]');
    process.exit(2);
  }
  const served = await servePage(site, Number(port ?? 8000));
  console.log(`Korvane2 in the browser: ${served.url}  (Ctrl+C stops the server)`);
}
