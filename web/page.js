// The page around the game: the picture's zoom, the fullscreen button, and the game itself
// loaded only where the browser runs WebAssembly.
(function () {
  'use strict';
  var canvas = document.getElementById('screen');
  var stage = document.getElementById('stage');

  // The largest whole-number zoom that fits; a screen narrower than the picture shrinks it.
  function fit() {
    var full = document.fullscreenElement === stage;
    var width = full ? window.innerWidth : document.documentElement.clientWidth - 16;
    var height = full ? window.innerHeight : window.innerHeight - 140;
    var controls = document.getElementById('controls');
    if (!full && controls && controls.offsetWidth > 0) {
      // On a touch screen the controls share the page: beside the picture or under it.
      if (window.matchMedia('(orientation: landscape)').matches) {
        width -= controls.offsetWidth + 12;
        height = window.innerHeight - 16;
      } else {
        height -= controls.offsetHeight + 12;
      }
    }
    var zoom = Math.min(width / canvas.width, height / canvas.height);
    zoom = zoom >= 1 ? Math.floor(zoom) : Math.max(zoom, 0.25);
    canvas.style.width = canvas.width * zoom + 'px';
    canvas.style.height = canvas.height * zoom + 'px';
  }
  window.addEventListener('resize', fit);
  window.kvFit = fit;
  document.addEventListener('fullscreenchange', fit);
  fit();

  canvas.addEventListener('contextmenu', function (event) { event.preventDefault(); });

  document.getElementById('fullscreen').addEventListener('click', function (event) {
    event.currentTarget.blur();  // Space and Enter belong to the game, not to the button
    if (window.Module && Module.kvToggleFullscreen) Module.kvToggleFullscreen();
    else if (stage.requestFullscreen) stage.requestFullscreen().catch(function () {});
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
