// The page's side of the browser backend: waiting, the canvas, sound, storage, events.
mergeInto(LibraryManager.library, {
  $VkWeb: {
    wakeUp: null,
    painted: false, // the first picture has been painted
    storagePrefix: 'vaskkeno/',
    audio: null,
    audioEnd: 0,
    sources: [],
    imageData: null,
    context2d: null,
    keyText: 0,
    keyTextBytes: 64,
    // The screen's size in pixels: the canvas's own until the program hands over its
    // layout (vk_web_layout), which says it and where the board and switches stand.
    size: null,
    screenSize: function () {
      if (!VkWeb.size) VkWeb.size = { width: VkWeb.canvas().width, height: VkWeb.canvas().height };
      return VkWeb.size;
    },

    // Ends the program's wait, if it is waiting. `atOnce` resumes it inside the caller
    // (a closing page gets no later turn); otherwise it resumes after the event.
    wake: function (atOnce) {
      var wakeUp = VkWeb.wakeUp;
      if (!wakeUp) return;
      VkWeb.wakeUp = null;
      if (atOnce) wakeUp();
      else Promise.resolve().then(wakeUp);
    },

    // The page's settings are read in its head, before the canvas is there: a page that
    // names no canvas of its own has the one called 'canvas', found when first asked for.
    canvas: function () {
      return Module['canvas'] || (Module['canvas'] = document.getElementById('canvas'));
    },

    // The canvas's internal pixels are the screen's; the page shows them as large as fits
    // (phone_library.js).
    // Every change of the canvas's place or size comes through here, so the rectangle
    // kept below is read again after it.
    fitCanvas: function () {
      VkWeb.canvasRect = null;
      VkPhone.fit();
      VkWeb.remakeArrowCursor();
    },

    // Screen pixel under a mouse event; may lie off the screen, as on the desktop. The
    // canvas's rectangle is kept between events: reading it costs the page a layout.
    canvasRect: null,
    screenPoint: function (event) {
      var rect = VkWeb.canvasRect || (VkWeb.canvasRect = VkWeb.canvas().getBoundingClientRect());
      var size = VkWeb.screenSize();
      return [
        Math.floor(((event.clientX - rect.left) * size.width) / rect.width),
        Math.floor(((event.clientY - rect.top) * size.height) / rect.height),
      ];
    },

    // Sound starts with the first gesture, as browsers allow. A gesture also wakes a
    // context put to sleep, so the sound that often follows it finds it running. With the
    // sound switched off there is none at all.
    startAudio: function () {
      var Context = window.AudioContext || window.webkitAudioContext;
      if (!Context || !VkPage.soundOn) return;
      if (!VkWeb.audio) {
        try {
          VkWeb.audio = new Context();
        } catch (e) {
          return;
        }
        // Some phones let sound out only once something has played inside a gesture.
        var silence = VkWeb.audio.createBufferSource();
        silence.buffer = VkWeb.audio.createBuffer(1, 1, 22050);
        silence.connect(VkWeb.audio.destination);
        silence.start(0);
      }
      VkWeb.wakeAudio();
      VkWeb.sleepAudioSoon();
    },

    // A running context keeps the browser's audio service working even in silence, so it
    // is suspended once nothing has sounded for a second, and resumed before the next
    // sound is queued: its clock stands still meanwhile, so that sound starts as the
    // context runs again, neither lost nor late.
    audioSleepAfterSeconds: 1,
    audioSleepTimer: 0,
    wakeAudio: function () {
      if (VkWeb.audio && VkWeb.audio.state === 'suspended') VkWeb.audio.resume().catch(function () {});
    },
    sleepAudioSoon: function () {
      var audio = VkWeb.audio;
      if (!audio) return;
      clearTimeout(VkWeb.audioSleepTimer);
      var quietIn = Math.max(0, VkWeb.audioEnd - audio.currentTime) + VkWeb.audioSleepAfterSeconds;
      VkWeb.audioSleepTimer = setTimeout(function () {
        VkWeb.audioSleepTimer = 0;
        if (audio.state !== 'running') return;
        if (audio.currentTime < VkWeb.audioEnd) {
          VkWeb.sleepAudioSoon();
          return;
        }
        audio.suspend().catch(function () {});
      }, quietIn * 1000);
    },

    // Hands a key to the program; true when it was the program's. Straight into the
    // program: its runtime's ccall would take the suspended program's pending wait for an
    // asynchronous call of its own.
    sendKey: function (key, code, modifiers) {
      if (!VkWeb.keyText) VkWeb.keyText = _malloc(2 * VkWeb.keyTextBytes);
      stringToUTF8(key, VkWeb.keyText, VkWeb.keyTextBytes);
      stringToUTF8(code, VkWeb.keyText + VkWeb.keyTextBytes, VkWeb.keyTextBytes);
      var taken = _vk_web_key(VkWeb.keyText, VkWeb.keyText + VkWeb.keyTextBytes, modifiers) !== 0;
      VkWeb.wake(false);
      return taken;
    },

    // The game's arrow is shown in one of two ways, both from pixels the program gives
    // once, neither running the program nor converting anything on a move:
    // - as the cursor of an empty element laid over the picture where the mouse is inside
    //   the program's range and the whole arrow fits on the picture (`placeArea`). The
    //   browser moves a cursor by itself, and nothing listens to moves over that element:
    //   a page's listener for mouse moves costs it about a tenth of a millisecond a move,
    //   whatever the listener does.
    // - drawn into the canvas where the cursor cannot show it: a finger on the picture,
    //   the arrow held at the range's edge while the mouse is beyond it, or cut at the
    //   picture's right or bottom edge. The canvas changes only in the arrow's old and
    //   new boxes, at most once per frame of the page, as the window shows a picture at
    //   most once per refresh. The frame the program hands over never holds the arrow,
    //   so the old box is put back from it.
    // The arrow is shown while the program shows the pointer and the pointer is over the
    // picture, at the pointer's place kept inside the program's range. The program acts on
    // the pointer only at a press or a release, and those say where they were: a mouse
    // moving over the element has nothing to tell it.
    arrow: {
      image: null,
      cursor: null,
      cursorLook: '',
      shownByProgram: false,
      over: false,
      inArea: false,
      byTouch: false,
      ended: false,
      x: 0,
      y: 0,
      range: [0, 0, 639, 479],
      drawn: null,
      frame: 0,
      areaLook: '',
    },

    // The element over the picture that shows the arrow as its cursor; null on a page
    // without one, where the arrow is always drawn into the canvas.
    area: function () {
      if (VkWeb.areaElement === undefined) VkWeb.areaElement = document.getElementById('arrow-area');
      return VkWeb.areaElement;
    },

    // The canvas and the element laid over it, which take the same clicks and touches.
    pictureElements: function () {
      return VkWeb.area() ? [VkWeb.canvas(), VkWeb.area()] : [VkWeb.canvas()];
    },

    // Whether an event's target is the picture, or the element laid over it.
    onPicture: function (target) {
      return target === VkWeb.canvas() || (target !== null && target === VkWeb.area());
    },

    pointerMoved: function (x, y, byTouch) {
      _vk_web_pointer_moved(x, y);
      var arrow = VkWeb.arrow;
      arrow.x = x;
      arrow.y = y;
      arrow.byTouch = !!byTouch;
      // Nothing to show and nothing to take away: the page stays as it is.
      if (!arrow.frame && !arrow.drawn && !VkWeb.arrowPlace()) return;
      VkWeb.showArrowSoon();
    },

    // The pointer has come onto `target`: the picture, the element over it, or anything
    // else (null when it has left the page).
    pointerOver: function (target, x, y, byTouch) {
      var arrow = VkWeb.arrow;
      arrow.over = VkWeb.onPicture(target);
      arrow.inArea = target !== null && target === VkWeb.area();
      if (arrow.over) VkWeb.pointerMoved(x, y, byTouch);
      else VkWeb.showArrowSoon();
    },

    // Where the arrow's tip belongs now, or null for no arrow.
    arrowPlace: function () {
      var arrow = VkWeb.arrow;
      if (!arrow.image || !arrow.shownByProgram || !arrow.over || arrow.ended) return null;
      var range = arrow.range;
      return [
        Math.min(Math.max(arrow.x, range[0]), range[2]),
        Math.min(Math.max(arrow.y, range[1]), range[3]),
      ];
    },

    showArrowSoon: function () {
      var arrow = VkWeb.arrow;
      if (arrow.frame) return;
      arrow.frame = requestAnimationFrame(function () {
        arrow.frame = 0;
        VkWeb.drawArrow();
      });
    },

    drawArrow: function () {
      var arrow = VkWeb.arrow;
      var areaShown = VkWeb.placeArea();
      var place = VkWeb.arrowPlace();
      if (areaShown && arrow.inArea && !arrow.byTouch) place = null;
      var drawn = arrow.drawn;
      if (drawn === place || (drawn && place && drawn[0] === place[0] && drawn[1] === place[1])) return;
      // Nothing is drawn before the program's first picture.
      if (!VkWeb.frameImage()) return;
      if (drawn) {
        VkWeb.context2d.putImageData(
          VkWeb.frameImage(),
          0,
          0,
          drawn[0],
          drawn[1],
          arrow.image.width,
          arrow.image.height,
        );
      }
      if (place) VkWeb.context2d.drawImage(arrow.image, place[0], place[1]);
      arrow.drawn = place;
    },

    // Lays the element over the pixels of the program's range at which the whole arrow
    // lies on the picture, its cursor the arrow while the program shows it; true when it
    // is shown. It stays in place while the program hides the arrow, so that the page
    // knows whether the mouse is over it when the arrow comes back. Without a cursor
    // picture, or once the game has ended, it is hidden and the canvas has the mouse.
    placeArea: function () {
      var area = VkWeb.area();
      if (!area) return false;
      var arrow = VkWeb.arrow;
      var canvas = VkWeb.canvas();
      var range = arrow.range;
      var left = Math.max(range[0], 0),
        top = Math.max(range[1], 0);
      var size = VkWeb.screenSize();
      var right = arrow.image ? Math.min(range[2], size.width - arrow.image.width) : -1;
      var bottom = arrow.image ? Math.min(range[3], size.height - arrow.image.height) : -1;
      var shown = !!arrow.cursor && !arrow.ended && right >= left && bottom >= top;
      var look = shown
        ? [
            left,
            top,
            right,
            bottom,
            canvas.style.left,
            canvas.style.top,
            canvas.style.width,
            canvas.style.height,
            arrow.shownByProgram,
            arrow.cursor,
          ].join()
        : 'hidden';
      if (look === arrow.areaLook) return shown;
      arrow.areaLook = look;
      if (!shown) {
        area.style.display = 'none';
        arrow.inArea = false;
        return false;
      }
      var x = parseFloat(canvas.style.left) || 0,
        y = parseFloat(canvas.style.top) || 0;
      var across = (parseFloat(canvas.style.width) || size.width) / size.width,
        down = (parseFloat(canvas.style.height) || size.height) / size.height;
      area.style.left = x + left * across + 'px';
      area.style.top = y + top * down + 'px';
      area.style.width = (right - left + 1) * across + 'px';
      area.style.height = (bottom - top + 1) * down + 'px';
      area.style.cursor = arrow.shownByProgram ? arrow.cursor : 'none';
      area.style.display = 'block';
      // A mouse that rests while the element moves under it or away is told of no
      // crossing until it moves: where it is over the picture is known already.
      if (arrow.over)
        arrow.inArea = arrow.x >= left && arrow.x <= right && arrow.y >= top && arrow.y <= bottom;
      return true;
    },

    // The arrow as a cursor the size it has on the picture: in device pixels, scaled as the
    // picture is (crisp at a whole multiple, smooth otherwise), and given to the browser
    // at the page's pixel ratio. Null where no cursor would show it as the canvas does,
    // and the arrow is drawn into the canvas there: browsers take no cursor larger than
    // 128 CSS pixels, and one that takes no image set for a cursor could show it only
    // blurred, a CSS pixel to each of its pixels.
    arrowCursor: function () {
      var image = VkWeb.arrow.image;
      var canvas = VkWeb.canvas();
      var screenWidth = VkWeb.screenSize().width;
      var width = parseFloat(canvas.style.width) || screenWidth;
      var ratio = window.devicePixelRatio || 1;
      var deviceScale = (width * ratio) / screenWidth;
      var cursorWidth = Math.round(image.width * deviceScale),
        cursorHeight = Math.round(image.height * deviceScale);
      if (cursorWidth < 1 || cursorWidth / ratio > 128 || cursorHeight / ratio > 128) return null;
      var scaled = document.createElement('canvas');
      scaled.width = cursorWidth;
      scaled.height = cursorHeight;
      var context = scaled.getContext('2d');
      context.imageSmoothingEnabled = canvas.classList.contains('smooth');
      context.drawImage(image, 0, 0, cursorWidth, cursorHeight);
      var url = 'url("' + scaled.toDataURL('image/png') + '")';
      if (ratio === 1) return url + ' 0 0, none';
      // The first form this browser takes.
      var probe = document.createElement('div');
      var chosen = null;
      [
        'image-set(' + url + ' ' + ratio + 'x) 0 0, none',
        '-webkit-image-set(' + url + ' ' + ratio + 'x) 0 0, none',
      ].some(function (style) {
        probe.style.cursor = style;
        if (probe.style.cursor !== '') chosen = style;
        return chosen !== null;
      });
      return chosen;
    },

    // The cursor is made again whenever the picture's size or the pixel ratio changes:
    // the page is fitted again at every scroll of a phone's view, mostly to the same size.
    // Until the first picture has been painted the arrow is drawn into the canvas: the
    // cursor's picture is made after that paint, which it would hold back.
    remakeArrowCursor: function () {
      var arrow = VkWeb.arrow;
      if (!arrow.image || !VkWeb.painted) return;
      var canvas = VkWeb.canvas();
      var look = [
        canvas.style.width,
        window.devicePixelRatio || 1,
        canvas.classList.contains('smooth'),
      ].join();
      if (look === arrow.cursorLook) return;
      arrow.cursorLook = look;
      arrow.cursor = VkWeb.arrowCursor();
      VkWeb.showArrowSoon();
    },

    // The program's frame as the canvas takes it: the screen's RGBA in the program's memory
    // (a view made anew when that memory grows), or null before its first picture.
    frameRgba: 0,
    frameImage: function () {
      if (!VkWeb.frameRgba) return null;
      if (!VkWeb.imageData || VkWeb.imageData.data.buffer !== HEAPU8.buffer) {
        var size = VkWeb.screenSize();
        VkWeb.imageData = new ImageData(
          new Uint8ClampedArray(HEAPU8.buffer, VkWeb.frameRgba, size.width * size.height * 4),
          size.width,
          size.height,
        );
      }
      return VkWeb.imageData;
    },

    buttonBit: function (button) {
      return button === 0 ? 1 : button === 2 ? 2 : button === 1 ? 4 : 0;
    },

    modifiers: function (event) {
      return (
        (event.shiftKey ? 1 : 0) | (event.ctrlKey ? 2 : 0) | (event.altKey ? 4 : 0) | (event.metaKey ? 8 : 0)
      );
    },

    // A run after the first, in the same page: the game's arrow and the keys are the
    // program's again, and nothing is drawn from the last run's frame.
    restart: function () {
      VkWeb.arrow.ended = false;
      VkWeb.arrow.areaLook = '';
      VkWeb.frameRgba = 0;
      VkWeb.imageData = null;
      VkWeb.canvas().style.cursor = '';
    },

    // Whether a key is the page's own: any key once the game has ended, and the keys that
    // move between and press the page's controls while one of them has the focus.
    // Tab moves the focus between the picture and the page's controls, so that nobody
    // who uses the keyboard is held in the picture; the game has no use for it.
    pageKey: function (event) {
      if (VkPage.ended || event.key === 'Tab') return true;
      return VkPage.isControl(event.target) && (event.key === 'Enter' || event.key === ' ');
    },

    listening: false,
    listen: function () {
      if (VkWeb.listening) return;
      VkWeb.listening = true;
      var canvas = VkWeb.canvas();
      VkWeb.fitCanvas();
      window.addEventListener('resize', VkWeb.fitCanvas);
      window.addEventListener('keydown', function (event) {
        VkWeb.startAudio();
        // A key that confirms a word being composed is the keyboard's, not the program's.
        if (event.isComposing || VkPhone.fullscreenKey(event) || VkWeb.pageKey(event)) return;
        // An on-screen keyboard may leave the physical code out of its Enter and Backspace.
        var code = event.code || (event.key === 'Enter' || event.key === 'Backspace' ? event.key : '');
        if (VkWeb.sendKey(event.key, code, VkWeb.modifiers(event))) event.preventDefault();
      });
      // A move over the canvas is the arrow's alone: it is drawn without waking the
      // program. Over the element laid on the picture the cursor is the arrow, and moves
      // are not listened to at all.
      canvas.addEventListener('mousemove', function (event) {
        var p = VkWeb.screenPoint(event);
        VkWeb.pointerMoved(p[0], p[1]);
      });
      var button = function (down) {
        return function (event) {
          // The page's own buttons are no click of the game's.
          if (VkPage.isControl(event.target)) return;
          if (down) VkWeb.startAudio();
          var onPicture = VkWeb.onPicture(event.target);
          // A wait for keys alone takes a click on the picture as a key, or as a call for
          // the keyboard.
          if (onPicture && VkPhone.clickDuringKeyWait(down)) {
            event.preventDefault();
            return;
          }
          var p = VkWeb.screenPoint(event);
          var bit = VkWeb.buttonBit(event.button);
          if (bit) _vk_web_button(bit, down ? 1 : 0, p[0], p[1]);
          if (onPicture) event.preventDefault();
          VkWeb.wake(false);
        };
      };
      window.addEventListener('mousedown', button(true));
      window.addEventListener('mouseup', button(false));
      VkWeb.pictureElements().forEach(function (element) {
        element.addEventListener('contextmenu', function (event) {
          event.preventDefault();
        });
      });
      // Coming onto the picture, onto the element over it, or off both shows, moves or
      // hides the arrow alone, as a move does: the program is not woken for it.
      window.addEventListener('mouseover', function (event) {
        var p = VkWeb.screenPoint(event);
        VkWeb.pointerOver(event.target, p[0], p[1]);
      });
      document.addEventListener('mouseout', function (event) {
        if (!event.relatedTarget) VkWeb.pointerOver(null, 0, 0);
      });
      VkPhone.listen();
      VkPage.listen();
      window.addEventListener('blur', function () {
        _vk_web_focus_lost();
        VkWeb.wake(false);
      });
      // Closing or reloading the tab asks the program to end, as closing its window does;
      // it runs its way out now, while the page is still there.
      window.addEventListener('pagehide', function () {
        _vk_web_quit();
        VkWeb.wake(true);
      });
    },
  },

  // The picture is fitted to the page as soon as this script runs, while the wasm is
  // still compiling: the style and layout that fitting costs are then out of the way
  // before the program's start, and fitting again at its start finds nothing changed.
  $VkWeb__deps: ['$VkPhone', '$VkPage'],
  $VkWeb__postset: 'VkWeb.fitCanvas();',

  // The canvas takes the program's screen size (the page's markup names the same), and
  // the phone its board and switches.
  vk_web_layout__deps: ['$VkWeb', '$VkPhone'],
  vk_web_layout: function (json) {
    var layout = JSON.parse(UTF8ToString(json));
    var canvas = VkWeb.canvas();
    VkWeb.size = { width: layout.width, height: layout.height };
    if (canvas.width !== layout.width || canvas.height !== layout.height) {
      canvas.width = layout.width;
      canvas.height = layout.height;
      VkWeb.fitCanvas();
    }
    VkPhone.layout = layout;
  },

  vk_web_start__deps: ['$VkWeb', '$VkPhone', '$VkPage', 'malloc'],
  vk_web_start: function () {
    VkPage.started = true;
    VkWeb.listen();
  },

  vk_web_wait__deps: ['$VkWeb'],
  vk_web_wait: function (timeoutMilliseconds) {
    return Asyncify.handleSleep(function (wakeUp) {
      var timer = 0;
      VkWeb.wakeUp = function () {
        clearTimeout(timer);
        wakeUp();
      };
      // A wait that only input ends sets no timer: an idle tab runs nothing at all.
      if (timeoutMilliseconds >= 0)
        timer = setTimeout(function () {
          VkWeb.wake(true);
        }, timeoutMilliseconds);
    });
  },

  vk_web_put__deps: ['$VkWeb'],
  vk_web_put: function (rgba, x, y, width, height, graphicsMode) {
    if (rgba !== VkWeb.frameRgba) VkWeb.imageData = null;
    VkWeb.frameRgba = rgba;
    if (!VkWeb.context2d) VkWeb.context2d = VkWeb.canvas().getContext('2d');
    VkWeb.context2d.putImageData(VkWeb.frameImage(), 0, 0, x, y, width, height);
    // The arrow stays over the picture where the picture changed under it.
    var drawn = VkWeb.arrow.drawn;
    if (
      drawn &&
      drawn[0] < x + width &&
      x < drawn[0] + VkWeb.arrow.image.width &&
      drawn[1] < y + height &&
      y < drawn[1] + VkWeb.arrow.image.height
    ) {
      VkWeb.context2d.drawImage(VkWeb.arrow.image, drawn[0], drawn[1]);
    }
    if (graphicsMode && Module['firstFrameMilliseconds'] === undefined) {
      Module['firstFrameMilliseconds'] = performance.now();
      // What the first picture does not need waits for the page's turn after the frame
      // that shows it; the moment of that turn is kept for the benchmarks.
      requestAnimationFrame(function () {
        setTimeout(function () {
          Module['firstPaintMilliseconds'] = performance.now();
          VkWeb.painted = true;
          VkWeb.remakeArrowCursor();
          VkPhone.firstPainted();
        }, 0);
      });
      if (Module['onFirstFrame']) Module['onFirstFrame']();
    }
  },

  vk_web_pointer_shape__deps: ['$VkWeb'],
  vk_web_pointer_shape: function (rgba, width, height) {
    var image = document.createElement('canvas');
    image.width = width;
    image.height = height;
    var pixels = new ImageData(
      new Uint8ClampedArray(HEAPU8.slice(rgba, rgba + width * height * 4).buffer),
      width,
      height,
    );
    image.getContext('2d').putImageData(pixels, 0, 0);
    VkWeb.arrow.image = image;
    VkWeb.remakeArrowCursor();
  },

  vk_web_pointer_state__deps: ['$VkWeb'],
  vk_web_pointer_state: function (visible, xMin, yMin, xMax, yMax) {
    VkWeb.arrow.shownByProgram = !!visible;
    VkWeb.arrow.range = [xMin, yMin, xMax, yMax];
    VkWeb.showArrowSoon();
  },

  vk_web_time_of_day: function () {
    var now = new Date();
    return now.getHours() * 3600 + now.getMinutes() * 60 + now.getSeconds() + now.getMilliseconds() / 1000;
  },

  vk_web_steady_seconds: function () {
    return performance.now() / 1000;
  },

  vk_web_play__deps: ['$VkWeb'],
  vk_web_play: function (samples, count, sampleRateHz) {
    var audio = VkWeb.audio;
    // A context that the first gesture has just asked to resume, or one asleep, is still
    // suspended for a moment; what is queued on it meanwhile plays once it runs, so the
    // first beep is kept.
    if (!audio || audio.state === 'closed' || count <= 0) return;
    VkWeb.wakeAudio();
    var buffer = audio.createBuffer(1, count, sampleRateHz);
    var channel = buffer.getChannelData(0);
    var first = samples >> 1;
    for (var i = 0; i < count; ++i) channel[i] = HEAP16[first + i] / 32768;
    var source = audio.createBufferSource();
    source.buffer = buffer;
    source.connect(audio.destination);
    var start = Math.max(audio.currentTime, VkWeb.audioEnd);
    source.start(start);
    VkWeb.audioEnd = start + count / sampleRateHz;
    VkWeb.sleepAudioSoon();
    VkWeb.sources.push(source);
    source.onended = function () {
      var at = VkWeb.sources.indexOf(source);
      if (at >= 0) VkWeb.sources.splice(at, 1);
    };
  },

  vk_web_silence__deps: ['$VkWeb'],
  vk_web_silence: function () {
    VkWeb.sources.forEach(function (source) {
      try {
        source.stop();
      } catch (e) {
        /* one that has ended may refuse to be stopped */
      }
    });
    VkWeb.sources = [];
    VkWeb.audioEnd = 0;
  },

  vk_web_store__deps: ['$VkWeb'],
  vk_web_store: function (name, bytes, length) {
    var text = '';
    for (var i = 0; i < length; ++i) text += String.fromCharCode(HEAPU8[bytes + i]);
    try {
      window.localStorage.setItem(VkWeb.storagePrefix + UTF8ToString(name), btoa(text));
      return 1;
    } catch (e) {
      console.error('vaskkeno: cannot store ' + UTF8ToString(name) + ': ' + e);
      return 0;
    }
  },

  vk_web_stored_length__deps: ['$VkWeb'],
  vk_web_stored_length: function (name) {
    var text;
    try {
      text = window.localStorage.getItem(VkWeb.storagePrefix + UTF8ToString(name));
    } catch (e) {
      return -1;
    }
    if (text === null) return -1;
    // Text that is not base64, or none at all, is no file's bytes: a damaged file, not a
    // missing one.
    try {
      var length = atob(text).length;
      return length > 0 ? length : -2;
    } catch (e) {
      return -2;
    }
  },

  // A file renamed: its entry takes the new name as it is, whatever it holds; an entry
  // already under that name is never replaced. Returns 1 when done or when there is
  // nothing to move.
  vk_web_stored_move__deps: ['$VkWeb'],
  vk_web_stored_move: function (from, to) {
    var source = VkWeb.storagePrefix + UTF8ToString(from);
    var target = VkWeb.storagePrefix + UTF8ToString(to);
    try {
      var storage = window.localStorage;
      var text = storage.getItem(source);
      if (text === null) return 1;
      if (storage.getItem(target) !== null) return 0;
      storage.setItem(target, text);
      storage.removeItem(source);
      return 1;
    } catch (e) {
      console.error('vaskkeno: cannot store ' + UTF8ToString(to) + ': ' + e);
      return 0;
    }
  },

  vk_web_stored_bytes__deps: ['$VkWeb'],
  vk_web_stored_bytes: function (name, bytes, length) {
    var text = atob(window.localStorage.getItem(VkWeb.storagePrefix + UTF8ToString(name)));
    for (var i = 0; i < length && i < text.length; ++i) HEAPU8[bytes + i] = text.charCodeAt(i);
  },

  vk_web_log: function (line) {
    console.log(UTF8ToString(line));
  },

  vk_web_show_end__deps: ['$VkWeb', '$VkPage'],
  vk_web_show_end: function (message, stopped) {
    VkWeb.arrow.ended = true;
    VkWeb.drawArrow();
    // The page's own pointer takes over from the game's arrow.
    VkWeb.canvas().style.cursor = 'default';
    var text = UTF8ToString(message);
    if (stopped) console.error('vaskkeno: ' + text);
    else console.log('vaskkeno: ' + text);
    VkPage.showEnd(text, !!stopped);
  },
});
