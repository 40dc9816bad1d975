// The page's own controls, laid out beside the picture and never over it: the sound
// switch, help, fullscreen, the game's summary line, "Tap to continue", the end note and
// "Play again".
mergeInto(LibraryManager.library, {
  $VkPage: {
    soundKey: 'vaskkeno/sound',
    soundOn: true,
    helpShown: false,
    ended: false,
    // Whether the program has run in this page, so that "Play again" can run it again.
    started: false,
    keyWaitKind: -1,

    element: function (id) {
      return document.getElementById(id);
    },

    // The setting as stored from an earlier visit: on unless it was turned off.
    storedSound: function () {
      try {
        return window.localStorage.getItem(VkPage.soundKey) !== 'off';
      } catch (e) {
        return true;
      }
    },

    // A new setting: stored (a storage that refuses it keeps it for this visit only) and
    // shown. Turned off, the page makes no sound at all, not even the silence that opens
    // a phone's sound at the first gesture.
    setSound: function (on) {
      VkPage.soundOn = !!on;
      try {
        window.localStorage.setItem(VkPage.soundKey, on ? 'on' : 'off');
      } catch (e) {
        console.error('vaskkeno: cannot store the sound setting: ' + e);
      }
      VkPage.showSound();
    },

    showSound: function () {
      var button = VkPage.element('sound');
      if (!button) return;
      button.setAttribute('aria-pressed', VkPage.soundOn ? 'true' : 'false');
      button.title = VkPage.soundOn ? 'Sound on' : 'Sound off';
      button.classList.toggle('off', !VkPage.soundOn);
    },

    // How much room the panel needs beside the picture (a column's width) or under it (a
    // row's height), in CSS pixels: a row of buttons, or room to read while the help or
    // the end note is shown. The picture is fitted into what is left.
    panelWanted: function (width, height) {
      if (VkPage.helpShown) {
        return { beside: Math.min(Math.max(240, width * 0.4), 420), below: Math.max(200, height * 0.45) };
      }
      if (VkPage.ended) return { beside: 200, below: 140 };
      return { beside: 52, below: 52 };
    },

    // Lays the panel over the space beside (`below` false) or under the picture, up to the
    // edges of `area`; the text items show where there is room for them.
    placePanel: function (below, area, picture) {
      var panel = VkPage.element('panel');
      if (!panel) return;
      var left = below ? area.left : picture.x + picture.width;
      var top = below ? picture.y + picture.height : area.top;
      var width = Math.max(0, area.left + area.width - left),
        height = Math.max(0, area.top + area.height - top);
      panel.style.left = left + 'px';
      panel.style.top = top + 'px';
      panel.style.width = width + 'px';
      panel.style.height = height + 'px';
      panel.classList.add('placed');
      panel.classList.toggle('below', below);
      panel.classList.toggle('roomy', width >= 160 && height >= 96);
    },

    onButton: function (id, action) {
      var button = VkPage.element(id);
      if (button) button.addEventListener('click', action);
    },

    // Whether an element is one of the page's controls, whose clicks and keys are the
    // page's and never the game's.
    isControl: function (target) {
      var panel = VkPage.element('panel');
      return !!panel && target instanceof Node && panel.contains(target);
    },

    toggleHelp: function () {
      VkPage.helpShown = !VkPage.helpShown;
      VkPage.element('help').hidden = !VkPage.helpShown;
      VkPage.element('help-button').setAttribute('aria-expanded', VkPage.helpShown ? 'true' : 'false');
      // On the game screen the game shows its instructions again, over it, as F1 does.
      if (VkPage.helpShown && !VkPage.ended && VkPage.keyWaitKind === 5) VkWeb.sendKey('F1', 'F1', 0);
      VkWeb.fitCanvas();
    },

    // The game's summary line; nothing until the game gives one.
    showSummary: function (line) {
      var summary = VkPage.element('summary');
      if (!summary) return;
      summary.textContent = line;
      summary.hidden = line === '';
    },

    // What the program waits for (web_bridge.h): at an any-key screen a button beside the
    // picture goes on, as a tap on the picture does.
    setAwaiting: function (kind) {
      VkPage.keyWaitKind = kind;
      var button = VkPage.element('continue');
      if (button) button.hidden = kind !== 1 || VkPage.ended;
    },

    // The run has ended: the note says how, calmly unless a stop ended it, with "Play
    // again" where the program is there to run again.
    showEnd: function (message, stopped) {
      VkPage.ended = true;
      // The program waits for nothing any more: a tap on its last picture is no key, and
      // the phone's keyboard goes.
      VkPhone.awaitedKind = -1;
      VkPhone.setKeyWait(0, 0);
      VkPage.setAwaiting(-1);
      var note = VkPage.element('note');
      var again = VkPage.element('play-again');
      var canPlayAgain = VkPage.started && !!again;
      note.textContent = stopped && !canPlayAgain ? message + ' (reload the page to start again)' : message;
      note.classList.toggle('stopped', !!stopped);
      note.style.display = 'block';
      if (again) again.hidden = !canPlayAgain;
      VkWeb.fitCanvas();
      if (canPlayAgain) again.focus({ preventScroll: true });
      if (Module['onEnd']) Module['onEnd'](message, !!stopped);
    },

    // A new run in this page, from the sign-in screen, with the account read anew from
    // the browser's storage.
    playAgain: function () {
      if (!VkPage.ended) return;
      VkPage.ended = false;
      VkPage.element('note').style.display = 'none';
      VkPage.element('play-again').hidden = true;
      VkPage.showSummary('');
      VkWeb.restart();
      VkWeb.fitCanvas();
      VkWeb.canvas().focus({ preventScroll: true });
      if (Module['onPlayAgain']) Module['onPlayAgain']();
      Module['ccall']('vk_web_play_again', 'number', [], [], { async: true });
    },

    listen: function () {
      // A button pressed by a mouse or a finger leaves the focus where it was (the
      // picture, or the text field of a phone's keyboard), so that the game's keys go on
      // reaching the game; one reached from the keyboard keeps it.
      VkPage.element('panel').addEventListener('mousedown', function (event) {
        if (event.target instanceof Element && event.target.closest('button')) event.preventDefault();
      });
      VkPage.showSound();
      VkPage.onButton('sound', function () {
        _vk_web_set_sound(VkPage.soundOn ? 0 : 1);
        VkWeb.startAudio();
      });
      VkPage.onButton('help-button', VkPage.toggleHelp);
      VkPage.onButton('continue', function () {
        VkWeb.startAudio();
        if (VkPage.keyWaitKind === 1) VkWeb.sendKey('Enter', 'Enter', 0);
      });
      VkPage.onButton('play-again', VkPage.playAgain);
    },
  },

  $VkPage__deps: ['$VkPhone'],
  $VkPage__postset: 'VkPage.soundOn = VkPage.storedSound(); Module["showEnd"] = VkPage.showEnd;',

  vk_web_sound_stored__deps: ['$VkPage'],
  vk_web_sound_stored: function () {
    return VkPage.soundOn ? 1 : 0;
  },

  vk_web_sound_set__deps: ['$VkPage'],
  vk_web_sound_set: function (on) {
    VkPage.setSound(on !== 0);
  },

  vk_web_summary__deps: ['$VkPage'],
  vk_web_summary: function (line) {
    VkPage.showSummary(UTF8ToString(line));
  },
});
