// The page's level tools: "Edit levels" gives the canvas to the level editor (and takes it back
// for the game), the pack's download, and a link that carries the pack.
(function () {
  'use strict';
  function wire(id, action) {
    var button = document.getElementById(id);
    if (!button) return;
    button.addEventListener('click', function (event) {
      event.currentTarget.blur();  // the keys belong to the game or the editor, not the button
      if (window.Module && Module.kvEditor) Module.kvEditor[action]();
    });
  }
  wire('edit-levels', 'toggle');
  wire('download-pack', 'download');
  wire('share-pack', 'share');
  var field = document.getElementById('share-link');
  if (field) field.addEventListener('focus', function () { field.select(); });
})();

// A finger on the picture paints in the editor as the mouse does: the browser's own mouse events
// follow only a tap, so a drag is handed on as the mouse's press, moves and release. In the game
// (and on the caption's buttons, which controls.js takes) the browser's events stay.
(function () {
  'use strict';
  var canvas = document.getElementById('screen');
  var finger = null;  // the touch being followed
  function mouse(type, touch) {
    var target = type === 'mouseup' ? window : canvas;
    target.dispatchEvent(new MouseEvent(type, {clientX: touch.clientX, clientY: touch.clientY,
                                               bubbles: true, cancelable: true, button: 0}));
  }
  function find(list) {
    for (var i = 0; i < list.length; ++i)
      if (list[i].identifier === finger) return list[i];
    return null;
  }
  canvas.addEventListener('touchstart', function (event) {
    if (!document.body.classList.contains('editing') || event.defaultPrevented ||
        event.touches.length !== 1)
      return;
    event.preventDefault();
    finger = event.changedTouches[0].identifier;
    mouse('mousedown', event.changedTouches[0]);
  }, {passive: false});
  canvas.addEventListener('touchmove', function (event) {
    var touch = finger === null ? null : find(event.changedTouches);
    if (!touch) return;
    event.preventDefault();
    mouse('mousemove', touch);
  }, {passive: false});
  function end(event) {
    var touch = finger === null ? null : find(event.changedTouches);
    if (!touch) return;
    finger = null;
    mouse('mouseup', touch);
  }
  canvas.addEventListener('touchend', end);
  canvas.addEventListener('touchcancel', end);
})();
