#!/usr/bin/env python3
"""The page's files as a static host serves them (called by the browser build, web_page.cmake).

  web_site.py sounds BANK OUT BITRATE
      The sound bank for the page: each slot's wave encoded as Ogg Opus by Debian's opusenc
      (the browser decodes it itself), in the bank's own layout. A slot opusenc refuses stays
      silent, as a damaged one would.
  web_site.py site OUT FILE...
      Writes OUT afresh: every FILE under a name that carries its content's hash
      (korvane2.0123456789ab.wasm), except the page itself (index.html) and the service worker
      (sw.js), which keep their names; those two learn the hashed names. Each file is also
      written compressed beside itself (name.gz, by zopfli where it is installed, and name.br
      where brotli is) when that makes it smaller. A file whose hashed name is already in OUT
      keeps the compressed forms it has there: the same name is the same bytes.
"""
import gzip
import hashlib
import json
import os
import shutil
import struct
import subprocess
import sys
import tempfile

SLOTS = 33  # the game's sound slots
UNHASHED = ('index.html', 'sw.js')
MANIFEST = 'manifest.webmanifest'
COUNTED = ('korvane2.wasm', 'korvane2.data')  # what the loading bar counts
NOT_COMPRESSED = ('.png',)  # already compressed


def read_bank(data):
    """Each slot's bytes; a cut record ends the bank, as the game reads it."""
    images, at = [], 0
    for _ in range(SLOTS):
        if at + 4 > len(data):
            break
        (length,) = struct.unpack_from('<i', data, at)
        at += 4
        if length < 0 or at + length > len(data):
            break
        images.append(data[at:at + length])
        at += length
    return images + [b''] * (SLOTS - len(images))


def encode_opus(wave, bitrate, work):
    source = os.path.join(work, 'in.wav')
    target = os.path.join(work, 'out.opus')
    with open(source, 'wb') as f:
        f.write(wave)
    # Constrained VBR: left free, Opus spends half again the rate on the tonal music. A fixed
    # stream serial (opusenc draws one at random) makes the same waves the same bytes, so the
    # bank keeps its hashed name, and browsers their copy, from one build to the next.
    done = subprocess.run(['opusenc', '--quiet', '--cvbr', '--bitrate', str(bitrate), '--comp',
                           '10', '--discard-comments', '--serial', '1', source, target],
                          check=False)
    if done.returncode != 0:
        return b''
    with open(target, 'rb') as f:
        return f.read()


def make_sounds(bank, out, bitrate):
    with open(bank, 'rb') as f:
        images = read_bank(f.read())
    with tempfile.TemporaryDirectory() as work:
        encoded = [encode_opus(image, bitrate, work) if image else b'' for image in images]
    with open(out + '.part', 'wb') as f:
        for image in encoded:
            f.write(struct.pack('<i', len(image)))
            f.write(image)
    os.replace(out + '.part', out)


def hashed_name(name, data):
    stem, ext = os.path.splitext(name)
    return f'{stem}.{hashlib.sha256(data).hexdigest()[:12]}{ext}'


def gzip_bytes(path, data, zopfli):
    """The smaller of gzip -9 and, where installed, zopfli (the same format, a few per cent
    smaller, for browsers and hosts that take gzip but not brotli)."""
    packed = gzip.compress(data, compresslevel=9, mtime=0)
    if zopfli:
        done = subprocess.run([zopfli, '--i1', '-c', path], check=True, stdout=subprocess.PIPE)
        if len(done.stdout) < len(packed):
            packed = done.stdout
    return packed


def compress(path, data, tools, kept):
    """Writes path.gz and path.br where each is smaller than the file; a form kept from the site
    before under the same hashed name (the same bytes) is taken as it is."""
    if path.endswith(NOT_COMPRESSED):
        return
    brotli, zopfli = tools
    makers = {'.gz': lambda: gzip_bytes(path, data, zopfli)}
    if brotli:
        makers['.br'] = lambda: subprocess.run([brotli, '--quality=11', '--stdout', path],
                                               check=True, stdout=subprocess.PIPE).stdout
    name = os.path.basename(path)
    for suffix in ('.gz', '.br'):
        if name + suffix in kept:
            packed = kept[name + suffix]
        elif suffix in makers:
            packed = makers[suffix]()
        else:
            continue
        if len(packed) < len(data):
            write(path + suffix, packed)


def write(path, data):
    with open(path, 'wb') as f:
        f.write(data)


def make_site(out, files):
    contents = {}
    for path in files:
        with open(path, 'rb') as f:
            contents[os.path.basename(path)] = f.read()
    # The manifest names the icons, so its own name follows from theirs; the page and the
    # worker name everything and keep their names.
    hashed = {name: hashed_name(name, data) for name, data in contents.items()
              if name not in UNHASHED and name != MANIFEST}
    if MANIFEST in contents:
        contents[MANIFEST] = rename_in_manifest(contents[MANIFEST].decode(), hashed).encode()
        hashed[MANIFEST] = hashed_name(MANIFEST, contents[MANIFEST])
    # The page finds its files through this table (page.js reads it) and counts the loading
    # bar against the sizes; the service worker keeps the files, and its own version follows
    # from them: a new build is a new worker.
    table = json.dumps({'files': hashed,
                        'sizes': {name: len(contents[name]) for name in COUNTED if name in contents}},
                       sort_keys=True)
    version = hashlib.sha256(table.encode()).hexdigest()[:12]
    if 'index.html' in contents:
        page = rename_references(contents['index.html'].decode(), hashed)
        empty = '<script id="kv-files" type="application/json">{}</script>'
        if empty not in page:
            raise SystemExit('web_site.py: index.html has no empty kv-files table')
        contents['index.html'] = page.replace(
            empty, f'<script id="kv-files" type="application/json">{table}</script>').encode()
    if 'sw.js' in contents:
        worker = contents['sw.js'].decode()
        for line in ("const FILES = [];", "const VERSION = 'unbuilt';"):
            if line not in worker:
                raise SystemExit(f'web_site.py: sw.js has no line "{line}"')
        worker = worker.replace("const FILES = [];",
                                f"const FILES = {json.dumps(sorted(hashed.values()))};")
        worker = worker.replace("const VERSION = 'unbuilt';", f"const VERSION = '{version}';")
        contents['sw.js'] = worker.encode()
    kept = previous_compressed(out)
    shutil.rmtree(out, ignore_errors=True)
    os.makedirs(out)
    tools = (shutil.which('brotli'), shutil.which('zopfli'))
    for name, data in contents.items():
        path = os.path.join(out, hashed.get(name, name))
        write(path, data)
        compress(path, data, tools, kept)


def previous_compressed(out):
    """The compressed files of the site written before, by name (zopfli takes seconds for
    DATA, which seldom changes)."""
    kept = {}
    if not os.path.isdir(out):
        return kept
    for entry in os.listdir(out):
        if entry.endswith(('.gz', '.br')) and entry[:-3] not in UNHASHED:
            with open(os.path.join(out, entry), 'rb') as f:
                kept[entry] = f.read()
    return kept


def rename_in_manifest(manifest, hashed):
    for name, target in hashed.items():
        manifest = manifest.replace(f'"src": "{name}"', f'"src": "{target}"')
    return manifest


def rename_references(page, hashed):
    # The page names its own files in its attributes: src="page.js", href="page.css".
    for name, target in hashed.items():
        for attribute in ('src', 'href'):
            page = page.replace(f'{attribute}="{name}"', f'{attribute}="{target}"')
    return page


def main(argv):
    if len(argv) == 5 and argv[1] == 'sounds':
        make_sounds(argv[2], argv[3], int(argv[4]))
    elif len(argv) >= 4 and argv[1] == 'site':
        make_site(argv[2], argv[3:])
    else:
        sys.stderr.write(__doc__)
        return 2
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
