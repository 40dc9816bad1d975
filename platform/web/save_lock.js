// One tab at a time plays with the save: the page takes a Web Lock named for the save file
// and holds it as long as the page lives, and only then loads the game. A second tab says
// that the game is open in another tab, and starts by itself once that tab has closed (the
// browser lets its lock go then), reading the save as the first tab left it. So no tab
// ever writes the save without the lock.
(function () {
  'use strict';
  var LockName = 'vaskkeno/KENOPLYR.DTR';
  var Waiting = 'VASK KENO is open in another tab; it starts here when that tab is closed.';

  function startGame() {
    var script = document.createElement('script');
    script.src = 'vaskkeno.js';
    document.body.appendChild(script);
  }

  function showWaiting(shown) {
    var note = document.getElementById('waiting');
    if (!note && shown) {
      note = document.createElement('div');
      note.id = 'waiting';
      note.setAttribute('role', 'status');
      note.style.cssText = 'position: fixed; left: 0; right: 0; top: 0; padding: 0.5em; text-align: center; ' +
                           'font: 16px sans-serif; color: #fff; background: #008;';
      note.textContent = Waiting;
      document.body.appendChild(note);
    }
    if (note) note.style.display = shown ? 'block' : 'none';
    window.vaskkenoWaiting = shown;
  }

  // Held until the page goes: the promise never settles.
  function holdAndStart() {
    showWaiting(false);
    startGame();
    return new Promise(function () {});
  }

  // A browser without Web Locks has no other tab to keep out this way; the game starts.
  if (!navigator.locks) {
    startGame();
    return;
  }
  navigator.locks.request(LockName, { ifAvailable: true }, function (lock) {
    if (lock) return holdAndStart();
    showWaiting(true);
    return navigator.locks.request(LockName, holdAndStart);
  });
})();
