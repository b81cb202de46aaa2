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
