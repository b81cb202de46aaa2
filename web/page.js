// The page around the game: the room the picture gets (window.kvFit, set before the first
// paint), the fullscreen button, the loading bar, the game itself loaded only where the browser
// runs WebAssembly, and the service worker that keeps it for offline play.
(function () {
  'use strict';
  var canvas = document.getElementById('screen');
  var play = document.getElementById('play');

  // The canvas takes all the room the window has (in fullscreen, all the screen), less the
  // touch controls beside or under it; the texts follow below. The game draws the picture into
  // it at the largest size that fits (sharp, or at whole zooms: Alt+S) and tells the canvas's
  // pixels from the picture's itself. Before the game's own listeners, which then find the
  // canvas at its new size.
  window.addEventListener('resize', window.kvFit);
  document.addEventListener('fullscreenchange', window.kvFit);

  canvas.addEventListener('contextmenu', function (event) { event.preventDefault(); });

  document.getElementById('fullscreen').addEventListener('click', function (event) {
    event.currentTarget.blur();  // Space and Enter belong to the game, not to the button
    if (window.Module && Module.kvToggleFullscreen) Module.kvToggleFullscreen();
    else if (play.requestFullscreen) play.requestFullscreen().catch(function () {});
  });

  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    document.getElementById('no-wasm').hidden = false;
    document.body.dataset.phase = 'no-wasm';
    return;
  }

  // The build names each file by its content (korvane2.0123456789ab.wasm) and says so here,
  // with the sizes the loading bar counts against; unbuilt, the names are the plain ones.
  var built = JSON.parse(document.getElementById('kv-files').textContent || '{}');
  var files = built.files || {};
  var sizes = built.sizes || {};
  function locate(name) { return files[name] || name; }

  // The loading bar: the bytes of the program and of DATA that have come so far.
  var loaded = {};
  var bar = document.getElementById('progress');
  var fill = document.getElementById('progress-fill');
  var text = document.getElementById('progress-text');
  function progress(name, bytes) {
    loaded[name] = bytes;
    var done = 0;
    var total = 0;
    Object.keys(sizes).forEach(function (file) {
      total += sizes[file];
      done += Math.min(loaded[file] || 0, sizes[file]);
    });
    if (total <= 0) return;
    var share = done / total;
    fill.style.transform = 'scaleX(' + share.toFixed(3) + ')';
    bar.setAttribute('aria-valuenow', String(Math.round(share * 100)));
    text.textContent = 'Loading Korvane2\u2026 ' + Math.round(done / 1024) + ' of ' +
                       Math.round(total / 1024) + ' KB';
  }

  // The program compiles while it arrives, counted on its way.
  function instantiateWasm(imports, receive) {
    fetch(locate('korvane2.wasm'), {credentials: 'same-origin'}).then(function (response) {
      if (!response.ok) throw new Error('HTTP ' + response.status);
      var reader = response.body.getReader();
      var count = 0;
      var counted = new ReadableStream({
        pull: function (controller) {
          return reader.read().then(function (chunk) {
            if (chunk.done) {
              controller.close();
              return;
            }
            count += chunk.value.length;
            progress('korvane2.wasm', count);
            controller.enqueue(chunk.value);
          });
        },
      });
      return WebAssembly.instantiateStreaming(
          new Response(counted, {headers: {'Content-Type': 'application/wasm'}}), imports);
    }).then(function (result) {
      receive(result.instance, result.module);
    }).catch(function (error) {
      text.textContent = 'Korvane2 could not be loaded: ' + error;
    });
    return {};
  }

  // Once the title is up: the worker that keeps the page's files for the next visit and for
  // play without a network (it never competes with the title's own files).
  function keepOffline() {
    if (!('serviceWorker' in navigator)) return;
    navigator.serviceWorker.register('sw.js').catch(function (error) {
      console.warn('korvane2: no offline copy: ' + error);
    });
  }

  window.Module = {
    canvas: canvas,
    printErr: function (message) { console.warn(message); },
    locateFile: function (name, prefix) { return prefix + locate(name); },
    instantiateWasm: instantiateWasm,
    // DATA's download says "Downloading data... (loaded/total)".
    setStatus: function (status) {
      var numbers = /\((\d+)\/(\d+)\)/.exec(status);
      if (numbers) progress('korvane2.data', Number(numbers[1]));
    },
    kvOnTitle: keepOffline,
  };
  var script = document.createElement('script');
  script.src = locate('korvane2.js');
  document.body.appendChild(script);
})();
