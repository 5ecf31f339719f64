// Two tabs of the page in one browser: the game directory is one IndexedDB store, so only one
// tab at a time runs the game. A second tab says so and leaves the store alone; once the first
// is closed, a reload of the second resumes the career the first kept.
'use strict';
const assert = require('node:assert/strict');
const {after, before, test} = require('node:test');
const d = require('./page_driver');

const seed = 5;
const date = '01-02-2027';
const newCareerThenQuit = `x <when "Enter Your Name"> "Ann" <Enter>
<when "Select The Team"> <Down> <Down> <Space>
<when "MAIN MENU"> q <when "QUIT(Y/N)?"> y
`;
const resumePrompt = 'Enter Your Name Or Nothing To Restore Saved Position';

let site;
before(async () => { site = await d.serveSite(); });
after(async () => { await site.close(); });

// Counts the page's openings of IndexedDB databases from its first script on.
function countStoreOpenings() {
  window.kavStoreOpenings = 0;
  const open = IDBFactory.prototype.open;
  IDBFactory.prototype.open = function (...args) {
    ++window.kavStoreOpenings;
    return open.apply(this, args);
  };
}

test('a second tab is refused while the first holds the game, opens no store, and a reload after the first closes resumes its career', async () => {
  const browser = await d.launch(d.scratchDir('tabs'));
  try {
    const first = await d.openPage(browser, site.url, {keys: newCareerThenQuit, seed, date});
    await first.waitForFunction(() => Module.kavExitCode !== undefined, {polling: 100, timeout: 60000});
    assert.equal(await first.evaluate(() => Module.kavExitCode), 0);
    const kept = await d.gameFiles(first, 'kavsaves');
    assert.ok(kept['user.sav'] && kept['kav.pos']);

    // The game has ended in the first tab, which is still open: it keeps the game.
    const second = await d.openPage(browser, site.url, {seed, date}, p => p.evaluateOnNewDocument(countStoreOpenings));
    await second.waitForSelector('#kavallo-refused', {timeout: 20000});
    assert.match(await second.$eval('#kavallo-refused', e => e.textContent), /KAVALLO is already open in another tab/);
    // Long enough for a module that had been loaded to have opened its store.
    await new Promise(r => setTimeout(r, 1500));
    assert.deepEqual(await second.evaluate(() => [window.kavallo.refused(), typeof FS, window.kavStoreOpenings, window.kavallo.program()]),
                     [true, 'undefined', 0, '']);
    for (const id of ['kavallo-export', 'kavallo-scorebook', 'kavallo-import']) {
      assert.equal(await second.$eval('#' + id, e => e.disabled), true, id);
    }
    assert.deepEqual(await d.gameFiles(first, 'kavsaves'), kept);
    assert.deepEqual(second.kavErrors, []);

    await first.close();
    second.kavErrors = [];
    await second.reload({waitUntil: 'load'});
    await d.pressWhenRunning(second, 'x');
    await d.waitForText(second, resumePrompt);
    assert.equal(await second.evaluate(() => window.kavallo.refused()), false);
    assert.deepEqual(await d.gameFiles(second, 'kavsaves'), kept);
    await second.keyboard.press('Enter');
    await d.waitForText(second, 'MAIN MENU', {programName: 'kavmenu.bin'});
    assert.match((await d.gameFiles(second, 'scorebook'))['career.txt'].toString(), /Name: Ann/);
    assert.deepEqual(second.kavErrors, []);
  } finally {
    await browser.close();
  }
});
