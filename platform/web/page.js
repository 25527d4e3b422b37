// The page side of the browser platform (prepended to the Emscripten output): the
// canvas, the page's input events, Web Audio, the lasting storage of the data folder and
// the device calls. The C++ side reaches it as Module.glamoria.
Module.glamoria = (function () {
  'use strict';
  const canvas = () => Module.canvas;
  let firstFrameAt = null;  // page milliseconds when the first frame was shown

  // Canvas pixels, origin at the top-left, from a page event.
  function canvasPoint(event) {
    const rect = canvas().getBoundingClientRect();
    return [(event.clientX - rect.left) * canvas().width / rect.width,
            (event.clientY - rect.top) * canvas().height / rect.height];
  }

  // Touches get the lowest finger numbers free, as the engine counts fingers.
  const fingers = new Map();
  function fingerOf(pointerId) {
    if (!fingers.has(pointerId)) {
      let id = 0;
      while ([...fingers.values()].includes(id)) ++id;
      fingers.set(pointerId, id);
    }
    return fingers.get(pointerId);
  }

  const kFingerBegan = 0, kFingerMoved = 1, kFingerEnded = 3, kFingerCanceled = 4;
  const keyCodes = { Escape: 1 };

  function listen() {
    const c = canvas();
    c.style.touchAction = 'none';
    c.addEventListener('pointerdown', (e) => {
      e.preventDefault();
      // A made-up event's pointer (the bot's) is not the browser's to capture.
      if (e.isTrusted) c.setPointerCapture(e.pointerId);
      audio.unlock();
      const [x, y] = canvasPoint(e);
      if (e.pointerType === 'touch') {
        Module._glamoria_finger(fingerOf(e.pointerId), kFingerBegan, x, y);
      } else {
        Module._glamoria_mouse_move(x, y);
        Module._glamoria_mouse_button(e.button, 1, x, y);
      }
    });
    c.addEventListener('pointermove', (e) => {
      const [x, y] = canvasPoint(e);
      if (e.pointerType === 'touch') {
        if (fingers.has(e.pointerId)) {
          Module._glamoria_finger(fingers.get(e.pointerId), kFingerMoved, x, y);
        }
      } else {
        Module._glamoria_mouse_move(x, y);
      }
    });
    const lift = (phase) => (e) => {
      const [x, y] = canvasPoint(e);
      if (e.pointerType === 'touch') {
        if (!fingers.has(e.pointerId)) return;
        Module._glamoria_finger(fingers.get(e.pointerId), phase, x, y);
        fingers.delete(e.pointerId);
      } else {
        Module._glamoria_mouse_button(e.button, 0, x, y);
      }
    };
    c.addEventListener('pointerup', lift(kFingerEnded));
    c.addEventListener('pointercancel', lift(kFingerCanceled));
    // The right button twists: its menu never opens over the game.
    c.addEventListener('contextmenu', (e) => e.preventDefault());
    c.addEventListener('wheel', (e) => {
      e.preventDefault();
      // Rolling away from the player scrolls the page up (a negative delta).
      if (e.deltaY !== 0) Module._glamoria_wheel(e.deltaY < 0 ? 1 : -1);
    }, { passive: false });
    const key = (down) => (e) => {
      const code = keyCodes[e.key];
      if (code === undefined) return;
      e.preventDefault();
      Module._glamoria_key(code, down);
    };
    window.addEventListener('keydown', key(1));
    window.addEventListener('keyup', key(0));
    document.addEventListener('visibilitychange', () => {
      Module._glamoria_visible(document.visibilityState === 'visible' ? 1 : 0);
      if (document.visibilityState !== 'visible') storage.persist();
    });
  }

  // The bot's moves as the page's own events at canvas pixels: 0 move, 1 press, 2 release
  // (button as the page numbers them); a wheel notch (positive: away from the player).
  function pageEvent(kind, button, x, y) {
    const c = canvas();
    const rect = c.getBoundingClientRect();
    const at = { bubbles: true, cancelable: true, clientX: rect.left + x * rect.width / c.width,
                 clientY: rect.top + y * rect.height / c.height };
    const pointer = { ...at, pointerId: 1, pointerType: 'mouse', isPrimary: true, button };
    if (kind === 0) c.dispatchEvent(new PointerEvent('pointermove', pointer));
    else if (kind === 1) c.dispatchEvent(new PointerEvent('pointerdown', pointer));
    else c.dispatchEvent(new PointerEvent('pointerup', pointer));
  }
  function pageWheel(notch) {
    canvas().dispatchEvent(new WheelEvent('wheel', { bubbles: true, cancelable: true,
                                                     deltaY: notch > 0 ? -100 : 100 }));
  }

  // The frame, copied in once: RGBA rows, top row first, opaque, through the 2D
  // context's putImageData (a WebGL texture upload and draw measured slower: in headless
  // Chromium a 540 x 960 frame took 1.7-1.9 ms against 1.4 ms, and twice the main thread).
  let context = null;
  function present(pointer, width, height) {
    const c = canvas();
    if (c.width !== width || c.height !== height) {
      c.width = width;
      c.height = height;
    }
    if (!context) context = c.getContext('2d', { alpha: false });
    const pixels = new Uint8ClampedArray(HEAPU8.buffer, pointer, width * height * 4);
    context.putImageData(new ImageData(pixels, width, height), 0, 0);
    if (firstFrameAt === null) firstFrameAt = performance.now();
  }

  // Web Audio: clips become buffers; sounds, tracks and voices are buffer sources with
  // a gain each. The context starts at the first touch of the page, as browsers ask.
  const audio = (function () {
    let ctx = null;
    const buffers = [];
    const sounds = new Map();   // group -> Set of {source}
    const tracks = new Map();   // controller -> {clip, gain, source, started, offset, paused, ended}
    const voices = new Map();   // voice -> {source, gain, ended}
    function context() {
      if (!ctx && typeof AudioContext !== 'undefined') ctx = new AudioContext({ sampleRate: 44100 });
      return ctx;
    }
    function source(clip, volume, loops, offset) {
      const c = context();
      const node = c.createBufferSource();
      node.buffer = buffers[clip];
      node.loop = loops;
      const gain = c.createGain();
      gain.gain.value = volume;
      node.connect(gain).connect(c.destination);
      node.start(0, offset || 0);
      return { source: node, gain, ended: false };
    }
    return {
      unlock() { const c = context(); if (c && c.state === 'suspended' && !this.suspended) c.resume(); },
      suspended: false,
      available() { return !!context(); },
      addClip(id, pointer, frames) {
        const c = context();
        const buffer = c.createBuffer(2, frames, 44100);
        const samples = new Float32Array(HEAPF32.buffer, pointer, frames * 2);
        const left = buffer.getChannelData(0), right = buffer.getChannelData(1);
        for (let i = 0; i < frames; ++i) {
          left[i] = samples[2 * i];
          right[i] = samples[2 * i + 1];
        }
        buffers[id] = buffer;
      },
      hasClip(id) { return !!buffers[id]; },
      playSound(group, clip, volume, loops) {
        const playing = source(clip, volume, loops);
        if (!sounds.has(group)) sounds.set(group, new Set());
        sounds.get(group).add(playing);
        playing.source.onended = () => { if (sounds.has(group)) sounds.get(group).delete(playing); };
      },
      stopSound(group) {
        for (const playing of sounds.get(group) || []) playing.source.stop();
        sounds.delete(group);
      },
      playTrack(controller, clip, volume, loops) {
        this.stopTrack(controller);
        const track = { clip, volume, loops, offset: 0, paused: false, ended: false };
        this.startTrack(track);
        tracks.set(controller, track);
      },
      startTrack(track) {
        const playing = source(track.clip, track.volume, track.loops, track.offset);
        track.playing = playing;
        track.started = ctx.currentTime - track.offset;
        playing.source.onended = () => { if (track.playing === playing) track.ended = true; };
      },
      pauseTrack(controller) {
        const track = tracks.get(controller);
        if (!track || track.paused || track.ended) return;
        track.paused = true;
        track.offset = (ctx.currentTime - track.started) % buffers[track.clip].duration;
        const playing = track.playing;
        track.playing = null;
        playing.source.stop();
      },
      resumeTrack(controller) {
        const track = tracks.get(controller);
        if (!track || !track.paused) return;
        track.paused = false;
        this.startTrack(track);
      },
      stopTrack(controller) {
        const track = tracks.get(controller);
        if (!track) return;
        tracks.delete(controller);
        if (track.playing) { const playing = track.playing; track.playing = null; playing.source.stop(); }
      },
      trackEnded(controller) { const t = tracks.get(controller); return t ? t.ended : false; },
      playVoice(voice, clip, volume, loops) {
        this.stopVoice(voice);
        const playing = source(clip, volume, loops);
        playing.source.onended = () => { playing.ended = true; };
        voices.set(voice, playing);
      },
      setVoiceVolume(voice, volume) { const v = voices.get(voice); if (v) v.gain.gain.value = volume; },
      stopVoice(voice) {
        const v = voices.get(voice);
        if (!v) return;
        voices.delete(voice);
        v.source.onended = null;
        v.source.stop();
      },
      voicePlaying(voice) { const v = voices.get(voice); return !!v && !v.ended; },
      setSuspended(suspended) {
        this.suspended = suspended;
        if (!ctx) return;
        if (suspended) ctx.suspend(); else ctx.resume();
      },
    };
  })();

  // The data folder lives in IndexedDB (IDBFS): read in before the game starts, and
  // written back after every save. Writes that arrive while one is under way are
  // gathered into the next.
  const storage = (function () {
    let busy = false, again = false;
    return {
      persists: 0,
      mount(folder, done) {
        FS.mkdirTree(folder);
        FS.mount(IDBFS, {}, folder);
        FS.syncfs(true, (error) => {
          if (error) console.warn('glamoria: the saved data could not be read:', error);
          done();
        });
      },
      persist() {
        if (busy) { again = true; return; }
        busy = true;
        FS.syncfs(false, (error) => {
          busy = false;
          if (error) console.warn('glamoria: the data could not be saved:', error);
          else ++this.persists;
          if (again) { again = false; this.persist(); }
        });
      },
      idle() { return !busy && !again; },
    };
  })();

  // A file of the data folder handed to the player as a download.
  function download(path) {
    const bytes = FS.readFile(path);
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([bytes], { type: 'image/png' }));
    link.download = path.split('/').pop();
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  }

  return {
    listen, present, pageEvent, pageWheel, audio, storage, download,
    firstFrameAt: () => firstFrameAt,
    openUrl(url) { window.open(url, '_blank', 'noopener'); },
    vibrate(ms) { if (navigator.vibrate) navigator.vibrate(ms); },
    online() { return navigator.onLine; },
    copy(text) { if (navigator.clipboard) navigator.clipboard.writeText(text).catch(() => {}); },
  };
})();

// Starting: the page's options come from its address (?seed=N&dt=S&frames=N&bot=1&levels=N
// &offline=1&fast=1), the saved data folder is read back, then the game starts.
Module.glamoria.begin = function (dataFolder) {
  const query = new URLSearchParams(window.location.search);
  const number = (name, fallback) => (query.has(name) ? Number(query.get(name)) : fallback);
  Module.glamoria.storage.mount(dataFolder, () => {
    Module.glamoria.began = true;
    Module._glamoria_start(number('seed', 1), number('dt', 0), number('frames', -1),
                           number('bot', 0), number('levels', 1), number('offline', 0),
                           number('fast', 0));
  });
};
// Where the game stands (app/web/main.cpp); before it starts, only that it has not.
Module.glamoria.state = () => (Module.glamoria.began
  ? JSON.parse(UTF8ToString(Module._glamoria_state())) : { started: false, exitCode: -1 });
