// The career in the web page, in a real headless chromium with real key presses: the same
// screens as the desktop's, kept in the browser across reloads and across profiles.
'use strict';
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const {after, before, test} = require('node:test');
const d = require('./page_driver');
const {wholeRunAnswers} = require('./answers');

const seed = 5;
const date = '01-02-2027';
const newCareer = `x <when "Enter Your Name"> "Ann" <Enter>
<when "Select The Team"> <Down> <Down> <Space>
`;
const resumePrompt = 'Enter Your Name Or Nothing To Restore Saved Position';

let site;
before(async () => { site = await d.serveSite(); });
after(async () => { await site.close(); });

// The main menu's text as it stands when nothing is asked at its foot.
const menuText = text => text.split('\n').slice(0, 24).join('\n');

test('a new career reaches the main menu as the headless run does; F1 shows its box and any key takes it away; the career moves to a fresh profile by export and import', async () => {
  // The menu's question to quit holds the page still (the menu's balls stop), so the canvas
  // can be compared with the dump of the same moment.
  const keys = newCareer + '<when "MAIN MENU"> q <when "QUIT(Y/N)?"> <shot quit>\n';
  const reference = d.headlessDumps({keys, seed, date});
  const downloads = d.scratchDir('downloads');
  let menu, exported, zip;
  const browser = await d.launch(d.scratchDir('career'));
  try {
    const page = await d.openPage(browser, site.url, {keys, seed, date});
    await d.waitForText(page, 'QUIT(Y/N)?', {programName: 'kavmenu.bin'});
    await d.waitForStillCanvas(page);
    const shown = await d.canvasPixels(page);
    assert.equal(shown.width, 640);
    assert.equal(shown.height, 350);
    assert.equal(d.differingPixels(shown, await d.decodePng(page, reference['quit.png'])), 0);
    assert.equal(await d.screenText(page), d.dumpScreenText(reference['quit.txt']));
    // The page's own dump of the moment, its PNG from the browser's encoder, is the headless one.
    const dumps = await d.gameFiles(page, 'dumps');
    assert.equal(dumps['quit.txt'].toString(), reference['quit.txt'].toString());
    assert.equal(d.differingPixels(await d.decodePng(page, dumps['quit.png']), shown), 0);

    // The script has run out: the player's keys go on. No, then F1 over the menu.
    await page.keyboard.press('n');
    menu = menuText(await d.waitForText(page, 'MAIN MENU'));
    assert.ok(!menu.includes('QUIT'));
    await page.keyboard.press('F1');
    const help = await d.waitForText(page, "begins this year's tournament");
    assert.notEqual(menuText(help), menu);
    await page.keyboard.press('Space');
    await page.waitForFunction(() => !window.kavallo.screenText().includes("begins this year's tournament"), {polling: 100});
    assert.equal(menuText(await d.screenText(page)), menu);

    // Quit saves the position; the export is a .zip of kavsaves.
    await page.keyboard.press('q');
    await d.waitForText(page, 'QUIT(Y/N)?');
    await page.keyboard.press('y');
    await page.waitForFunction(() => Module.kavExitCode !== undefined, {polling: 100});
    assert.equal(await page.evaluate(() => Module.kavExitCode), 0);
    exported = await d.gameFiles(page, 'kavsaves');
    assert.ok(exported['user.sav'] && exported['kav.pos']);
    await d.allowDownloads(browser, downloads);
    await page.click('#kavallo-export');
    zip = await d.waitForDownload(downloads);
    assert.deepEqual(page.kavErrors, []);
  } finally {
    await browser.close();
  }
  assert.match(path.basename(zip), /^kavallo-career-.*\.zip$/);

  // A fresh profile takes the career in and resumes it at its saved position.
  const other = await d.launch(d.scratchDir('imported'));
  try {
    const page = await d.openPage(other, site.url, {seed, date});
    await page.waitForFunction(() => window.kavallo.program() === 'kavstart', {polling: 100});
    const input = await page.$('#kavallo-import');
    await Promise.all([page.waitForNavigation(), input.uploadFile(zip)]);
    page.kavErrors = [];
    await page.waitForFunction(() => document.getElementById('kavallo-notice').textContent.includes('was taken in'), {polling: 100});
    assert.deepEqual(await d.gameFiles(page, 'kavsaves'), exported);
    await d.pressWhenRunning(page, 'x');
    await d.waitForText(page, resumePrompt);
    const resumed = await d.pressUntil(page, 'Enter', 'MAIN MENU');
    assert.equal(menuText(resumed), menu);
    assert.deepEqual(page.kavErrors, []);
  } finally {
    await other.close();
  }
});

test('an import that is not a whole career is refused and the career kept stays as it was', async () => {
  const browser = await d.launch(d.scratchDir('refused'));
  try {
    const page = await d.openPage(browser, site.url, {keys: newCareer + '<when "MAIN MENU"> q <when "QUIT(Y/N)?"> y\n', seed, date});
    await page.waitForFunction(() => Module.kavExitCode !== undefined, {polling: 100, timeout: 60000});
    const kept = await d.gameFiles(page, 'kavsaves');
    // The career's own files with its position file cut short: a set no program takes in.
    const cut = Object.entries(kept).map(([name, bytes]) =>
      ({name: 'kavsaves/' + name, bytes: name === 'kav.pos' ? bytes.subarray(0, 200) : bytes}));
    const zip = path.join(d.scratchDir('zip'), 'cut.zip');
    fs.writeFileSync(zip, await page.evaluate(async entries => {
      const blob = makeZip(entries.map(e => ({name: e.name, bytes: Uint8Array.from(atob(e.bytes), c => c.charCodeAt(0))})));
      const b = new Uint8Array(await blob.arrayBuffer());
      let s = '';
      for (let i = 0; i < b.length; i += 8192) s += String.fromCharCode.apply(null, b.subarray(i, i + 8192));
      return btoa(s);
    }, cut.map(e => ({name: e.name, bytes: Buffer.from(e.bytes).toString('base64')}))), 'base64');
    const input = await page.$('#kavallo-import');
    await Promise.all([page.waitForNavigation(), input.uploadFile(zip)]);
    await page.waitForFunction(() => document.getElementById('kavallo-notice').textContent.includes('not taken in'), {polling: 100});
    assert.match(await page.$eval('#kavallo-notice', e => e.textContent), /kav\.pos/);
    assert.deepEqual(await d.gameFiles(page, 'kavsaves'), kept);
  } finally {
    await browser.close();
  }
});

test('the title starts its tones at the first key without an error in the console', async () => {
  const browser = await d.launch(d.scratchDir('sound'));
  try {
    const page = await d.openPage(browser, site.url, {seed, date});
    // Shift is no key of the game's: it only wakes the audio, as a browser asks.
    await d.pressWhenRunning(page, 'Shift');
    await page.waitForFunction(() => (Module.kavTonesPlayed || 0) >= 2, {polling: 100, timeout: 20000});
    assert.equal(await page.evaluate(() => Module.kavAudio.state), 'running');
    assert.deepEqual(page.kavErrors, []);
  } finally {
    await browser.close();
  }
});

test('the England series is played to its results by standing answers, its scorebook downloads whole, and a reload resumes the career at the year it saved', async () => {
  // The whole first year: the England series ball by ball, the year's results, then the table.
  const keys = newCareer + '<when "MAIN MENU"> 1\n' + wholeRunAnswers('YEAR 2', 3000000) +
               '<when "MAIN MENU"> 4 <when "INTERNATIONAL END OF YEAR TABLE"> <shot table>\n';
  const downloads = d.scratchDir('scorebook');
  const browser = await d.launch(d.scratchDir('series'));
  try {
    const page = await d.openPage(browser, site.url, {keys, seed, date});
    await d.waitForText(page, 'INTERNATIONAL END OF YEAR TABLE', {timeout: 900000, programName: 'kavmenu.bin'});
    const table = (await d.gameFiles(page, 'dumps'))['table.txt'].toString();
    assert.equal(d.dumpScreenText(Buffer.from(table)), await d.screenText(page));

    // The scorebook: the three matches of the series, the first played to its result, each
    // with its charts as PNG files of the page.
    await d.allowDownloads(browser, downloads);
    await page.click('#kavallo-scorebook');
    const zip = fs.readFileSync(await d.waitForDownload(downloads));
    const book = await d.zipEntries(page, zip);
    const matches = d.csvRows(book['scorebook/matches.csv'].toString());
    const played = matches.filter(row => row.kind === 'ball-by-ball');
    assert.equal(played.length, 3, JSON.stringify(matches));
    played.forEach((row, i) => {
      assert.deepEqual([row.match, row.year, row.tournament, row.fixture], [String(i + 1), '1', 'ALBION TROPHY', String(i)]);
    });
    assert.match(played[0].result_text, / beat /);
    const charts = Object.keys(book).filter(n => /^scorebook\/0001-.*-(worm|manhattan)\.png$/.test(n));
    assert.equal(charts.length, 2, Object.keys(book).join('\n'));
    for (const chart of charts) {
      const picture = await d.decodePng(page, book[chart]);
      assert.deepEqual([picture.width, picture.height], [640, 350]);
    }
    assert.deepEqual(page.kavErrors, []);

    // The page loaded again, as a new visit once the tab is closed (only one tab at a time
    // holds the game): the career resumes with the year's results.
    await page.close();
    const again = await d.openPage(browser, site.url, {seed, date});
    await d.pressWhenRunning(again, 'x');
    await d.waitForText(again, resumePrompt);
    await d.pressUntil(again, 'Enter', 'YEAR 2');
    await again.keyboard.press('4');
    await d.waitForText(again, 'INTERNATIONAL END OF YEAR TABLE');
    assert.equal(await d.screenText(again), d.dumpScreenText(Buffer.from(table)));
    assert.deepEqual(again.kavErrors, []);
  } finally {
    await browser.close();
  }
});
