// The page's Screenshot button saves the picture the window's F12 saves: the 640 x 350 page at
// 4:3, 640 x 480, each row of it the page's row it falls in.
'use strict';
const assert = require('node:assert/strict');
const path = require('node:path');
const fs = require('node:fs');
const {after, before, test} = require('node:test');
const d = require('./page_driver');

const seed = 5;
const date = '01-02-2027';

let site;
before(async () => { site = await d.serveSite(); });
after(async () => { await site.close(); });

test('the Screenshot button saves the page at 4:3 as F12 does, row for row the headless dump of the same moment', async () => {
  // The menu's question to quit holds the page still.
  const keys = `x <when "Enter Your Name"> "Ann" <Enter>
<when "Select The Team"> <Down> <Down> <Space>
<when "MAIN MENU"> q <when "QUIT(Y/N)?"> <shot quit>
`;
  const reference = d.headlessDumps({keys, seed, date});
  const downloads = d.scratchDir('shot');
  const browser = await d.launch(d.scratchDir('screenshot'));
  try {
    const page = await d.openPage(browser, site.url, {keys, seed, date});
    await d.waitForText(page, 'QUIT(Y/N)?', {programName: 'kavmenu.bin'});
    await d.waitForStillCanvas(page);
    await d.allowDownloads(browser, downloads);
    await page.click('#kavallo-screenshot');
    const file = await d.waitForDownload(downloads);
    assert.match(path.basename(file), /^kavallo-.*\.png$/);
    const shot = await d.decodePng(page, fs.readFileSync(file));
    const dump = await d.decodePng(page, reference['quit.png']);
    assert.deepEqual([shot.width, shot.height, dump.width, dump.height], [640, 480, 640, 350]);
    let differing = 0;
    for (let y = 0; y < 480; ++y) {
      const from = Math.floor(y * 350 / 480) * 640 * 4;
      if (!shot.rgba.subarray(y * 640 * 4, (y + 1) * 640 * 4).equals(dump.rgba.subarray(from, from + 640 * 4))) ++differing;
    }
    assert.equal(differing, 0, `${differing} rows of the screenshot are not the page's`);
    assert.deepEqual(page.kavErrors, []);
  } finally {
    await browser.close();
  }
});
