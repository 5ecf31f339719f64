// A save of the web page cut short: the tab closed between two steps of the career menu's save
// before a tournament. Each step of a save is stored in IndexedDB before the next begins, so
// whatever the browser kept when the tab went is the set before the save or the set after it,
// and the next visit loads it.
'use strict';
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const {after, before, test} = require('node:test');
const d = require('./page_driver');

const seed = 5;
const date = '01-02-2027';
const setFiles = ['user.sav', 'userteam.dat', 'kav.sav', 'kav.pos'];
const resumePrompt = 'Enter Your Name Or Nothing To Restore Saved Position';

let site;
before(async () => { site = await d.serveSite(); });
after(async () => { await site.close(); });

// Counts the page's writing transactions of IndexedDB once armed, and lets only the first
// `allowed` of them through: every later one is aborted, as nothing reaches the store of a tab
// that has been closed.
function installStoreCutter(allowed) {
  window.kavCut = {armed: false, allowed, done: 0, cut: false};
  const transaction = IDBDatabase.prototype.transaction;
  IDBDatabase.prototype.transaction = function (stores, mode, ...rest) {
    const tx = transaction.call(this, stores, mode, ...rest);
    if (mode === 'readwrite' && window.kavCut.armed) {
      if (window.kavCut.done >= window.kavCut.allowed) {
        window.kavCut.cut = true;
        tx.abort();
      } else {
        ++window.kavCut.done;
      }
    }
    return tx;
  };
}

// The four files of the save set as texts. The speed the launcher measures at each start
// (line 2's second field of user.sav) is left out: it is measured again at every visit.
const saveSet = files => Object.fromEntries(setFiles.map(n => {
  if (!files[n]) return [n, null];
  const text = files[n].toString('latin1');
  return [n, n === 'user.sav' ? text.replace(/^([^\r\n]*\r\n[^,\r\n]*,)\d+,/, '$1(speed),') : text];
}));

// From a copy of the base profile: the career resumed at the main menu, then 1 (the menu saves
// and hands over to the tournament) with the store cut after `allowed` transactions. Returns
// the save set before the save, and the transactions made until the tournament ran or the cut.
async function saveCutAfter(baseProfile, allowed) {
  const profile = d.scratchDir('cut');
  fs.cpSync(baseProfile, profile, {recursive: true});
  const browser = await d.launch(profile);
  try {
    const page = await d.openPage(browser, site.url, {seed, date}, p => p.evaluateOnNewDocument(installStoreCutter, allowed));
    await d.pressWhenRunning(page, 'x');
    await d.waitForText(page, resumePrompt);
    await d.pressUntil(page, 'Enter', 'MAIN MENU');
    const beforeSave = saveSet(await d.gameFiles(page, 'kavsaves'));
    await page.evaluate(() => { window.kavCut.armed = true; });
    await page.keyboard.press('1');
    await page.waitForFunction(() => window.kavCut.cut || window.kavallo.program() === 'kavtourn.bin', {polling: 20, timeout: 60000});
    const {done, cut} = await page.evaluate(() => window.kavCut);
    const afterSave = cut ? null : saveSet(await d.gameFiles(page, 'kavsaves'));
    return {profile, beforeSave, afterSave, done, cut};
  } finally {
    await browser.close();
  }
}

// The next visit: the save set as the launcher leaves it after its recovery, and the menu it
// resumes at.
async function nextVisit(profile) {
  const browser = await d.launch(profile);
  try {
    const page = await d.openPage(browser, site.url, {seed, date});
    await d.pressWhenRunning(page, 'x');
    await d.waitForText(page, resumePrompt);
    const set = saveSet(await d.gameFiles(page, 'kavsaves'));
    const menu = await d.pressUntil(page, 'Enter', 'MAIN MENU');
    assert.deepEqual(page.kavErrors, []);
    return {set, menu};
  } finally {
    await browser.close();
  }
}

test('a tab closed between any two steps of a save leaves the set before it or after it, and the next visit loads it', async t => {
  const base = d.scratchDir('base');
  {
    const browser = await d.launch(base);
    const keys = `x <when "Enter Your Name"> "Ann" <Enter> <when "Select The Team"> <Down> <Down> <Space> <when "MAIN MENU"> q <when "QUIT(Y/N)?"> y\n`;
    const page = await d.openPage(browser, site.url, {keys, seed, date});
    await page.waitForFunction(() => Module.kavExitCode === 0, {polling: 100, timeout: 60000});
    await browser.close();
  }
  const whole = await saveCutAfter(base, 1e9);
  assert.equal(whole.cut, false);
  assert.ok(whole.done >= 3, `the save took ${whole.done} transactions`);
  assert.notDeepEqual(whole.afterSave, whole.beforeSave);
  const seen = {before: 0, after: 0};
  for (let allowed = 0; allowed < whole.done; ++allowed) {
    const cut = await saveCutAfter(base, allowed);
    assert.equal(cut.cut, true, `cut after ${allowed}`);
    assert.deepEqual(cut.beforeSave, whole.beforeSave);
    const visit = await nextVisit(cut.profile);
    if (JSON.stringify(visit.set) === JSON.stringify(whole.beforeSave)) ++seen.before;
    else if (JSON.stringify(visit.set) === JSON.stringify(whole.afterSave)) ++seen.after;
    else assert.fail(`cut after ${allowed} of ${whole.done} transactions: the set is neither the one before nor the one after the save`);
    assert.match(visit.menu, /YEAR 1/);
  }
  t.diagnostic(`the save stored ${whole.done} steps; the cuts left the set before it ${seen.before} times, after it ${seen.after} times`);
  // The cuts fell on both sides of the save's commit.
  assert.ok(seen.before > 0 && seen.after > 0, JSON.stringify(seen));
});
