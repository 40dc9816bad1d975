// One tab at a time plays with the save: the page takes a Web Lock named for the save file
// and holds it as long as the page lives, and the game's program runs only once the lock
// is held. A second tab says that the game is open in another tab, and starts by itself
// once that tab has closed (the browser lets its lock go then), reading the save as the
// first tab left it. So no tab ever reads or writes the save without the lock.
//
// Loaded after the page's Module settings and before vaskkeno.js: the script loads and
// compiles as always, and a run dependency of its own holds the program back until the
// lock is granted.
(function () {
  'use strict';
  var LockName = 'vaskkeno/KENOPLYR.DTR';
  var Dependency = 'vaskkeno-save-lock';
  var Waiting = 'VASK KENO is open in another tab; it starts here when that tab is closed.';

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

  // Called when the lock is held: the program may run. The returned promise never
  // settles, so the lock is held until the page goes.
  function holdAndStart(started) {
    return function () {
      showWaiting(false);
      started();
      return new Promise(function () {});
    };
  }

  // Before the program's run: the lock at once, or the note and a wait for it.
  function waitForTheSave() {
    // A browser without Web Locks has no other tab to keep out this way; the game starts.
    if (!navigator.locks) return;
    Module.addRunDependency(Dependency);
    var started = function () { Module.removeRunDependency(Dependency); };
    navigator.locks.request(LockName, { ifAvailable: true }, function (lock) {
      if (lock) return holdAndStart(started)();
      showWaiting(true);
      return navigator.locks.request(LockName, holdAndStart(started));
    });
  }

  window.vaskkenoWaiting = false;
  Module.preRun = [].concat(Module.preRun || [], [waitForTheSave]);
})();
