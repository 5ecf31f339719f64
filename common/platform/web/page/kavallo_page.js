// The page around the game's canvas: the module's settings, the buttons for what the browser
// keeps for itself (readable colours, fullscreen, a screenshot, the scorebook and the career as
// .zip files), and window.kavallo for anyone driving the page.
'use strict';

var Module = {
  canvas: document.getElementById('kavallo-canvas'),
  kavProgram: '',
  onGameEnd: function (code, message) { notice(message + ' Reload the page to play again.'); },
  onImport: function (taken, text) { notice(text); },
};

function notice(text) { document.getElementById('kavallo-notice').textContent = text; }

// ---- sound: browsers start audio only after the player has pressed something ----
// The audio is made at once (browsers hold it suspended) and resumed at the first key or click;
// a tone while it is suspended is not played.
try { Module.kavAudio = new AudioContext(); } catch (e) { console.warn('no sound: ' + e); }
function startAudio() {
  if (Module.kavAudio && Module.kavAudio.state === 'suspended') Module.kavAudio.resume();
}
document.addEventListener('keydown', startAudio, true);
document.addEventListener('mousedown', startAudio, true);

// ---- .zip files: written stored (the browser compresses the download), read stored or deflated ----
const crcTable = (() => {
  const t = new Uint32Array(256);
  for (let n = 0; n < 256; ++n) {
    let c = n;
    for (let k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320 ^ (c >>> 1) : c >>> 1;
    t[n] = c >>> 0;
  }
  return t;
})();

function crc32(bytes) {
  let c = 0xFFFFFFFF;
  for (let i = 0; i < bytes.length; ++i) c = crcTable[(c ^ bytes[i]) & 255] ^ (c >>> 8);
  return (c ^ 0xFFFFFFFF) >>> 0;
}

// entries: [{name, bytes}] -> Blob of a .zip
function makeZip(entries) {
  const parts = [], central = [];
  let offset = 0;
  const now = new Date();
  const time = (now.getHours() << 11) | (now.getMinutes() << 5) | (now.getSeconds() >> 1);
  const date = ((now.getFullYear() - 1980) << 9) | ((now.getMonth() + 1) << 5) | now.getDate();
  for (const e of entries) {
    const name = new TextEncoder().encode(e.name);
    const crc = crc32(e.bytes);
    const local = new DataView(new ArrayBuffer(30));
    local.setUint32(0, 0x04034b50, true); local.setUint16(4, 20, true);
    local.setUint16(10, time, true); local.setUint16(12, date, true);
    local.setUint32(14, crc, true); local.setUint32(18, e.bytes.length, true); local.setUint32(22, e.bytes.length, true);
    local.setUint16(26, name.length, true);
    parts.push(local, name, e.bytes);
    const dir = new DataView(new ArrayBuffer(46));
    dir.setUint32(0, 0x02014b50, true); dir.setUint16(4, 20, true); dir.setUint16(6, 20, true);
    dir.setUint16(12, time, true); dir.setUint16(14, date, true);
    dir.setUint32(16, crc, true); dir.setUint32(20, e.bytes.length, true); dir.setUint32(24, e.bytes.length, true);
    dir.setUint16(28, name.length, true); dir.setUint32(42, offset, true);
    central.push(dir, name);
    offset += 30 + name.length + e.bytes.length;
  }
  const size = central.reduce((n, p) => n + p.byteLength, 0);
  const end = new DataView(new ArrayBuffer(22));
  end.setUint32(0, 0x06054b50, true); end.setUint16(8, entries.length, true); end.setUint16(10, entries.length, true);
  end.setUint32(12, size, true); end.setUint32(16, offset, true);
  return new Blob([...parts, ...central, end], {type: 'application/zip'});
}

// ArrayBuffer of a .zip -> [{name, bytes}]; throws on what it cannot read.
async function readZip(buffer) {
  const view = new DataView(buffer);
  let end = -1;
  for (let i = buffer.byteLength - 22; i >= Math.max(0, buffer.byteLength - 65557); --i) {
    if (view.getUint32(i, true) === 0x06054b50) { end = i; break; }
  }
  if (end < 0) throw new Error('not a .zip file');
  const count = view.getUint16(end + 10, true);
  let at = view.getUint32(end + 16, true);
  const entries = [];
  for (let n = 0; n < count; ++n) {
    if (view.getUint32(at, true) !== 0x02014b50) throw new Error('a damaged .zip file');
    const method = view.getUint16(at + 10, true);
    const crc = view.getUint32(at + 16, true);
    const packed = view.getUint32(at + 20, true);
    const nameLength = view.getUint16(at + 28, true);
    const extra = view.getUint16(at + 30, true), comment = view.getUint16(at + 32, true);
    const local = view.getUint32(at + 42, true);
    const name = new TextDecoder().decode(new Uint8Array(buffer, at + 46, nameLength));
    at += 46 + nameLength + extra + comment;
    if (name.endsWith('/')) continue;
    const start = local + 30 + view.getUint16(local + 26, true) + view.getUint16(local + 28, true);
    let bytes = new Uint8Array(buffer.slice(start, start + packed));
    if (method === 8) {
      const stream = new Blob([bytes]).stream().pipeThrough(new DecompressionStream('deflate-raw'));
      bytes = new Uint8Array(await new Response(stream).arrayBuffer());
    } else if (method !== 0) {
      throw new Error(name + ' is packed in a way this page cannot read');
    }
    if (crc32(bytes) !== crc) throw new Error(name + ' is damaged in the .zip file');
    entries.push({name, bytes});
  }
  return entries;
}

function download(blob, name) {
  const a = document.createElement('a');
  a.href = URL.createObjectURL(blob);
  a.download = name;
  document.body.appendChild(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(a.href), 10000);
}

function stamp() {
  const d = new Date(), two = n => String(n).padStart(2, '0');
  return d.getFullYear() + two(d.getMonth() + 1) + two(d.getDate()) + '-' + two(d.getHours()) + two(d.getMinutes()) + two(d.getSeconds());
}

// The regular files under a directory of the game's, as [{name, bytes}] named from the game directory.
function filesUnder(directory) {
  const out = [];
  const walk = relative => {
    let names = [];
    try { names = FS.readdir('/game/' + relative); } catch (e) { return; }
    for (const name of names.sort()) {
      if (name === '.' || name === '..') continue;
      const path = relative + '/' + name, mode = FS.stat('/game/' + path).mode;
      if (FS.isDir(mode)) walk(path);
      else if (FS.isFile(mode)) out.push({name: path, bytes: FS.readFile('/game/' + path)});
    }
  };
  walk(directory);
  return out;
}

// ---- the buttons ----
function button(id, action) {
  const b = document.getElementById(id);
  b.addEventListener('click', () => { b.blur(); action(); });
}

function setReadable(on) {
  try { localStorage.setItem('kavallo-readable', on ? '1' : '0'); } catch (e) {}
  if (Module._kav_web_set_readable) Module._kav_web_set_readable(on ? 1 : 0);
  document.getElementById('kavallo-readable').textContent = on ? 'Game colours' : 'Readable colours';
}
function readableChosen() {
  try { return localStorage.getItem('kavallo-readable') === '1'; } catch (e) { return false; }
}

button('kavallo-readable', () => setReadable(!readableChosen()));
button('kavallo-fullscreen', () => {
  if (document.fullscreenElement) document.exitFullscreen();
  else document.getElementById('kavallo-screen').requestFullscreen();
});
// The page's 640 x 350 pixels at 4:3, 640 x 480, as the window's F12 saves them: each row of the
// picture is the page's row it falls in, each column the page's own.
function screenshotCanvas() {
  const page = document.getElementById('kavallo-canvas');
  const width = page.width, height = page.height, shotHeight = width * 3 / 4;
  const from = page.getContext('2d', {alpha: false}).getImageData(0, 0, width, height).data;
  const shot = new ImageData(width, shotHeight);
  for (let y = 0; y < shotHeight; ++y) {
    const row = Math.floor(y * height / shotHeight) * width * 4;
    shot.data.set(from.subarray(row, row + width * 4), y * width * 4);
  }
  const canvas = document.createElement('canvas');
  canvas.width = width;
  canvas.height = shotHeight;
  canvas.getContext('2d').putImageData(shot, 0, 0);
  return canvas;
}
button('kavallo-screenshot', () => {
  screenshotCanvas().toBlob(blob => download(blob, 'kavallo-' + stamp() + '.png'), 'image/png');
});
button('kavallo-scorebook', () => {
  const files = filesUnder('scorebook');
  if (files.length === 0) { notice('The scorebook is empty: it fills as matches are played.'); return; }
  download(makeZip(files), 'kavallo-scorebook-' + stamp() + '.zip');
});
button('kavallo-export', () => {
  const files = filesUnder('kavsaves');
  if (!files.some(f => f.name === 'kavsaves/user.sav')) { notice('There is no career to export yet.'); return; }
  download(makeZip(files), 'kavallo-career-' + stamp() + '.zip');
});

// An import is written beside the game's files and taken in at the next start, after the game
// has read it whole as it reads every save set; the page starts again at once.
document.getElementById('kavallo-import').addEventListener('change', async event => {
  const file = event.target.files[0];
  event.target.value = '';
  if (!file) return;
  try {
    const entries = await readZip(await file.arrayBuffer());
    const saves = entries.filter(e => /^kavsaves\/[A-Za-z0-9._-]+$/.test(e.name) && !e.name.endsWith('.new'));
    if (!saves.some(e => e.name === 'kavsaves/user.sav')) throw new Error('it holds no kavsaves/user.sav');
    if (saves.length !== entries.length) throw new Error('it holds files that are not a career\'s');
    await importCareer(saves);
  } catch (e) {
    notice('That file is not a KAVALLO career: ' + e.message + '.');
  }
});

async function importCareer(saves) {
  try { FS.mkdirTree('/game/kavimport/kavsaves'); } catch (e) {}
  for (const e of saves) FS.writeFile('/game/' + e.name.replace('kavsaves/', 'kavimport/kavsaves/'), e.bytes);
  await new Promise((resolve, reject) => FS.syncfs(false, error => error ? reject(error) : resolve()));
  location.reload();
}

Module.onRuntimeInitialized = () => {
  Module.kavReady = true;
  if (readableChosen()) setReadable(true);
};

// ---- one tab at a time ----
// Two tabs of the game would each hold the game directory in memory and each write it whole
// into the one IndexedDB store, so the one that saves last wipes the other's career. The tab
// that gets the browser's lock on the game loads the module and keeps the lock until it is
// closed or reloaded; another tab of the same page never loads the module, so it neither reads
// nor writes the store, and says why.
const gameLock = 'kavallo-game';

function startGame() {
  const script = document.createElement('script');
  script.src = 'kavallo.js';
  document.body.appendChild(script);
}

function refuseSecondTab() {
  Module.kavRefused = true;
  for (const id of ['kavallo-readable', 'kavallo-fullscreen', 'kavallo-screenshot', 'kavallo-scorebook', 'kavallo-export', 'kavallo-import']) {
    document.getElementById(id).disabled = true;
  }
  document.querySelector('label[for="kavallo-import"]').hidden = true;
  const message = 'KAVALLO is already open in another tab. Close it, then reload this page to play here.';
  const screen = document.getElementById('kavallo-screen');
  screen.textContent = '';
  const p = document.createElement('p');
  p.id = 'kavallo-refused';
  p.textContent = message;
  p.style.cssText = 'font-size: 18px; padding: 2em; text-align: center;';
  screen.appendChild(p);
}

// A reloaded or just-closed tab lets go of its lock a moment after it goes, so the lock is
// asked for a few times over a second before another tab is taken to hold it.
function takeGameLock(triesLeft) {
  navigator.locks.request(gameLock, {ifAvailable: true}, lock => {
    if (!lock) {
      if (triesLeft > 0) setTimeout(() => takeGameLock(triesLeft - 1), 100);
      else refuseSecondTab();
      return;
    }
    startGame();
    return new Promise(() => {});  // held for as long as the page lives
  });
}

if (navigator.locks) {
  takeGameLock(10);
} else {
  // Browsers give the lock only to pages served over https or from this computer.
  notice('This browser cannot tell whether KAVALLO is open in another tab here: play it in one tab only.');
  startGame();
}

// ---- for tests and for anyone automating the page ----
window.kavallo = {
  screenText: () => Module.kavReady ? UTF8ToString(Module._kav_web_screen_text()) : '',
  program: () => Module.kavProgram || '',
  refused: () => Module.kavRefused === true,
};
