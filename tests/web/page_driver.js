// Drives the web page in Debian's chromium through puppeteer-core: a static server of the
// built site on a loopback port, browsers with profiles of their own (a profile keeps the
// career in its IndexedDB as a player's browser does), real key presses, the canvas's pixels
// and the screen's text, and the headless desktop program for reference dumps.
'use strict';
const fs = require('node:fs');
const http = require('node:http');
const os = require('node:os');
const path = require('node:path');
const {execFileSync} = require('node:child_process');
const puppeteer = require('puppeteer-core');

const root = path.resolve(__dirname, '../..');
const siteDir = process.env.KAV_WEB_SITE || path.join(root, 'build-web/site');
const gameDir = process.env.KAV_GAME_DIR || path.join(root, 'build/game');
const chromium = process.env.KAV_CHROMIUM || '/usr/bin/chromium';

const types = {'.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.data': 'application/octet-stream'};

// Serves the site on 127.0.0.1 at a free port; resolves to {url, close}.
function serveSite() {
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://x').pathname).replace(/^\/+/, '') || 'index.html';
    const file = path.join(siteDir, path.normalize(name));
    if (!file.startsWith(siteDir) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404);
      res.end();
      return;
    }
    res.writeHead(200, {'Content-Type': types[path.extname(file)] || 'application/octet-stream', 'Cache-Control': 'no-store'});
    fs.createReadStream(file).pipe(res);
  });
  return new Promise(resolve => server.listen(0, '127.0.0.1', () => resolve({
    url: `http://127.0.0.1:${server.address().port}/`,
    close: () => new Promise(done => { server.close(done); server.closeAllConnections(); }),
  })));
}

// Directories of a run (profiles, downloads, game directories), removed when it ends.
const scratchDirs = [];
process.on('exit', () => {
  for (const dir of scratchDirs) fs.rmSync(dir, {recursive: true, force: true});
});
function scratchDir(name) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), `kavweb-${name}-`));
  scratchDirs.push(dir);
  return dir;
}

// A headless chromium with its own profile directory (kept between launches of the same one).
function launch(profileDir, downloadDir) {
  return puppeteer.launch({
    executablePath: chromium,
    headless: true,
    userDataDir: profileDir,
    args: ['--no-sandbox', '--mute-audio', '--no-first-run', '--disable-background-timer-throttling',
           '--disable-renderer-backgrounding', '--disable-backgrounding-occluded-windows'],
  });
}

function query({keys, seed, date} = {}) {
  const q = new URLSearchParams();
  if (keys !== undefined) q.set('keys', keys);
  if (seed !== undefined) q.set('seed', String(seed));
  if (date !== undefined) q.set('date', date);
  const text = q.toString();
  return text ? '?' + text : '';
}

// Opens the page; every console error and uncaught exception of it is kept in page.kavErrors.
async function openPage(browser, url, settings, beforeLoad) {
  const page = await browser.newPage();
  page.kavErrors = [];
  page.on('console', m => { if (m.type() === 'error') page.kavErrors.push(m.text()); });
  page.on('pageerror', e => page.kavErrors.push(String(e)));
  if (beforeLoad) await beforeLoad(page);
  await page.goto(url + query(settings), {waitUntil: 'load'});
  return page;
}

const screenText = page => page.evaluate(() => window.kavallo.screenText());
const program = page => page.evaluate(() => window.kavallo.program());

// Presses a key once a program of the game runs (a key pressed while the page still loads is
// lost, as one pressed before a window opens), with the canvas in focus.
async function pressWhenRunning(page, key) {
  await page.waitForFunction(() => window.kavallo.program() !== '', {polling: 50, timeout: 60000});
  await page.focus('#kavallo-canvas');
  await page.keyboard.press(key);
}

// Presses a key until the text shows: a prompt that empties the keyboard as it opens drops a
// key pressed while its words are already on the screen, as a person's would be.
async function pressUntil(page, key, text, {tries = 10, each = 3000} = {}) {
  for (let i = 0; i < tries; ++i) {
    await page.keyboard.press(key);
    try {
      return await waitForText(page, text, {timeout: each});
    } catch (e) {
      if (i === tries - 1) throw e;
    }
  }
}

// Waits until the text shows on the screen (and the program, when named, runs).
async function waitForText(page, text, {timeout = 60000, programName} = {}) {
  const end = Date.now() + timeout;
  for (;;) {
    const [shown, running] = await page.evaluate(() => [window.kavallo.screenText(), window.kavallo.program()]);
    if (shown.includes(text) && (!programName || running === programName)) return shown;
    if (Date.now() > end) throw new Error(`"${text}" did not show within ${timeout} ms; the screen (${running}):\n${shown}`);
    await new Promise(r => setTimeout(r, 100));
  }
}

// Waits until the canvas has not changed for `quietMs`.
async function waitForStillCanvas(page, quietMs = 600, timeout = 20000) {
  const end = Date.now() + timeout;
  let frames = await page.evaluate(() => Module.kavFrames || 0), since = Date.now();
  while (Date.now() < end) {
    await new Promise(r => setTimeout(r, 100));
    const now = await page.evaluate(() => Module.kavFrames || 0);
    if (now !== frames) { frames = now; since = Date.now(); }
    else if (Date.now() - since >= quietMs) return;
  }
  throw new Error('the canvas kept changing');
}

// The canvas's backing store as RGBA bytes, with its size.
async function canvasPixels(page) {
  const {width, height, data} = await page.evaluate(() => {
    const c = document.getElementById('kavallo-canvas');
    const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    let s = '';
    for (let i = 0; i < d.length; i += 8192) s += String.fromCharCode.apply(null, d.subarray(i, i + 8192));
    return {width: c.width, height: c.height, data: btoa(s)};
  });
  return {width, height, rgba: Buffer.from(data, 'base64')};
}

// A PNG decoded by the browser, as RGBA bytes with its size.
async function decodePng(page, pngBytes) {
  const {width, height, data} = await page.evaluate(async b64 => {
    const blob = new Blob([Uint8Array.from(atob(b64), c => c.charCodeAt(0))], {type: 'image/png'});
    const bitmap = await createImageBitmap(blob);
    const c = new OffscreenCanvas(bitmap.width, bitmap.height);
    const x = c.getContext('2d');
    x.drawImage(bitmap, 0, 0);
    const d = x.getImageData(0, 0, c.width, c.height).data;
    let s = '';
    for (let i = 0; i < d.length; i += 8192) s += String.fromCharCode.apply(null, d.subarray(i, i + 8192));
    return {width: c.width, height: c.height, data: btoa(s)};
  }, Buffer.from(pngBytes).toString('base64'));
  return {width, height, rgba: Buffer.from(data, 'base64')};
}

// How many pixels of two pictures differ (all of them when the sizes differ).
function differingPixels(a, b) {
  if (a.width !== b.width || a.height !== b.height) return Math.max(a.width * a.height, b.width * b.height);
  let n = 0;
  for (let i = 0; i < a.rgba.length; i += 4) {
    if (a.rgba[i] !== b.rgba[i] || a.rgba[i + 1] !== b.rgba[i + 1] || a.rgba[i + 2] !== b.rgba[i + 2]) ++n;
  }
  return n;
}

// Runs the desktop launcher headless in a fresh game directory with the same key script, seed
// and date; returns the dump directory's files as {name: Buffer}.
function headlessDumps({keys, seed, date}) {
  const dir = scratchDir('headless');
  for (const name of fs.readdirSync(gameDir)) {
    const from = path.join(gameDir, name);
    if (name.endsWith('.dat')) fs.copyFileSync(from, path.join(dir, name));
    if (name === 'kavteams') fs.cpSync(from, path.join(dir, name), {recursive: true});
  }
  fs.writeFileSync(path.join(dir, 'keys.txt'), keys);
  const env = {...process.env, KAV_VIDEO: 'headless', KAV_KEYS: 'keys.txt', KAV_DUMP: 'dumps',
               KAV_SEED: String(seed), KAV_DATE: date};
  try {
    execFileSync(path.join(gameDir, 'kavstart'), [], {cwd: dir, env, stdio: 'pipe'});
  } catch (e) {
    if (e.status !== 3) throw e;  // the script ran out: the end every reference run has
  }
  const out = {};
  for (const name of fs.readdirSync(path.join(dir, 'dumps'))) out[name] = fs.readFileSync(path.join(dir, 'dumps', name));
  fs.rmSync(dir, {recursive: true, force: true});
  return out;
}

// The text part of a dump's .txt: its first 25 lines.
const dumpScreenText = txt => txt.toString('utf8').split('\n').slice(0, 25).join('\n');

// The files of a directory of the page's game directory, as {name: Buffer}.
async function gameFiles(page, directory) {
  const files = await page.evaluate(dir => {
    const out = {};
    let names = [];
    try { names = FS.readdir('/game/' + dir); } catch (e) { return out; }
    for (const name of names) {
      const p = '/game/' + dir + '/' + name;
      if (name !== '.' && name !== '..' && FS.isFile(FS.stat(p).mode)) {
        const b = FS.readFile(p);
        let s = '';
        for (let i = 0; i < b.length; i += 8192) s += String.fromCharCode.apply(null, b.subarray(i, i + 8192));
        out[name] = btoa(s);
      }
    }
    return out;
  }, directory);
  const out = {};
  for (const [name, b64] of Object.entries(files)) out[name] = Buffer.from(b64, 'base64');
  return out;
}

// The rows of a CSV text (RFC 4180: a header row, quoted texts, CR LF) as objects by the header's names.
function csvRows(text) {
  const records = [];
  let field = '', record = [], quoted = false;
  for (let i = 0; i < text.length; ++i) {
    const c = text[i];
    if (quoted) {
      if (c === '"' && text[i + 1] === '"') { field += '"'; ++i; }
      else if (c === '"') quoted = false;
      else field += c;
    } else if (c === '"') quoted = true;
    else if (c === ',') { record.push(field); field = ''; }
    else if (c === '\n') { record.push(field); records.push(record); record = []; field = ''; }
    else if (c !== '\r') field += c;
  }
  if (field !== '' || record.length > 0) { record.push(field); records.push(record); }
  const [header, ...rows] = records;
  return rows.map(r => Object.fromEntries(header.map((name, i) => [name, r[i]])));
}

// The files of a .zip, read by the page's own reader, as {name: Buffer}.
async function zipEntries(page, zipBytes) {
  const entries = await page.evaluate(async b64 => {
    const bytes = Uint8Array.from(atob(b64), c => c.charCodeAt(0));
    const out = {};
    for (const e of await readZip(bytes.buffer)) {
      let s = '';
      for (let i = 0; i < e.bytes.length; i += 8192) s += String.fromCharCode.apply(null, e.bytes.subarray(i, i + 8192));
      out[e.name] = btoa(s);
    }
    return out;
  }, Buffer.from(zipBytes).toString('base64'));
  const out = {};
  for (const [name, b64] of Object.entries(entries)) out[name] = Buffer.from(b64, 'base64');
  return out;
}

// Lets the browser's downloads go into the directory.
async function allowDownloads(browser, dir) {
  const cdp = await browser.target().createCDPSession();
  await cdp.send('Browser.setDownloadBehavior', {behavior: 'allow', downloadPath: dir, eventsEnabled: true});
}

// Waits for the newest file of a download directory that is whole (no .crdownload).
async function waitForDownload(dir, timeout = 20000) {
  const end = Date.now() + timeout;
  while (Date.now() < end) {
    const names = fs.readdirSync(dir).filter(n => !n.endsWith('.crdownload'));
    if (names.length > 0) return path.join(dir, names[0]);
    await new Promise(r => setTimeout(r, 100));
  }
  throw new Error('no download arrived');
}

module.exports = {
  root, siteDir, serveSite, scratchDir, launch, openPage, screenText, program, pressWhenRunning, pressUntil, waitForText, waitForStillCanvas,
  canvasPixels, decodePng, differingPixels, headlessDumps, dumpScreenText, gameFiles, csvRows, zipEntries, allowDownloads, waitForDownload,
};
