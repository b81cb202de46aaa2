// The page around the game: the room the picture gets, the fullscreen button, and the game
// itself loaded only where the browser runs WebAssembly.
(function () {
  'use strict';
  var canvas = document.getElementById('screen');
  var play = document.getElementById('play');

  // The canvas takes all the room the window has (in fullscreen, all the screen), less the
  // touch controls beside or under it; the texts follow below. The game draws the picture into
  // it at the largest size that fits (sharp, or at whole zooms: Alt+S) and tells the canvas's
  // pixels from the picture's itself.
  function fit() {
    var full = document.fullscreenElement === play;
    // The layout viewport's own size: a phone's browser widens innerWidth and innerHeight to
    // whatever the page's content takes, which would feed the canvas's size back into itself.
    var root = document.documentElement;
    var width = full ? window.innerWidth : root.clientWidth - 16;
    var height = full ? window.innerHeight : root.clientHeight - 16;
    if (document.body.classList.contains('touch')) {
      if (window.matchMedia('(orientation: landscape)').matches) {
        // The pad left of the picture and the buttons right of it, under the two thumbs.
        width -= document.getElementById('pad').offsetWidth +
                 document.getElementById('buttons').offsetWidth + 24;
      } else {
        height -= document.getElementById('controls').offsetHeight + 12;
      }
    }
    canvas.style.width = Math.max(Math.floor(width), 64) + 'px';
    canvas.style.height = Math.max(Math.floor(height), 40) + 'px';
  }
  // Before the game's own listeners, which then find the canvas at its new size.
  window.addEventListener('resize', fit);
  document.addEventListener('fullscreenchange', fit);
  window.kvFit = fit;
  fit();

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
  window.Module = {
    canvas: canvas,
    printErr: function (text) { console.warn(text); },
  };
  var script = document.createElement('script');
  script.src = 'korvane2.js';
  document.body.appendChild(script);
})();
