// The web page's figures, measured in Debian's headless chromium (not a test: it prints them):
//  - the time from the navigation to the title's first frame on the canvas (a fresh profile,
//    each run; the median and the spread of the runs);
//  - the CPU of the page's renderer process (and of the GPU process, which shows the canvas)
//    over 10 s waiting at the career's main menu and over 10 s of the title's animation, as a
//    share of one core, from the browser's own process figures;
//  - the bytes of the page as served, and compressed by gzip -9 and by brotli.
// Usage: node bench/web_bench.js [runs]   (after ./scripts/web --build-only and npm ci in tests/web)
'use strict';
const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');
const d = require('../tests/web/page_driver');

const runs = Number(process.argv[2] || 5);
const sleep = ms => new Promise(r => setTimeout(r, ms));

async function processTimes(browser) {
  const cdp = await browser.target().createCDPSession();
  const {processInfo} = await cdp.send('SystemInfo.getProcessInfo');
  await cdp.detach();
  const sum = type => processInfo.filter(p => p.type === type).reduce((n, p) => n + p.cpuTime, 0);
  return {renderer: sum('renderer'), gpu: sum('GPU')};
}

// The CPU shares over `seconds` from now, in % of one core.
async function cpuOver(browser, seconds) {
  const a = await processTimes(browser);
  await sleep(seconds * 1000);
  const b = await processTimes(browser);
  return {renderer: (100 * (b.renderer - a.renderer)) / seconds, gpu: (100 * (b.gpu - a.gpu)) / seconds};
}

const median = xs => [...xs].sort((x, y) => x - y)[Math.floor(xs.length / 2)];
const pct = x => x.toFixed(2) + ' %';

(async () => {
  const site = await d.serveSite();
  try {
    // First frame of the title.
    const firstFrames = [];
    for (let i = 0; i < runs; ++i) {
      const browser = await d.launch(d.scratchDir('bench-first'));
      const page = await d.openPage(browser, site.url, {seed: 5});
      await page.waitForFunction(() => Module.kavFirstFrame !== undefined, {polling: 10, timeout: 30000});
      firstFrames.push(await page.evaluate(() => Module.kavFirstFrame));
      if (i === 0) {
        // The title's animation: the lettering, then the balls round the ground.
        const title = await cpuOver(browser, 10);
        console.log(`title animation, 10 s: renderer ${pct(title.renderer)} of a core, GPU process ${pct(title.gpu)}`);
      }
      await browser.close();
    }
    console.log(`navigation to the title's first frame: median ${median(firstFrames).toFixed(0)} ms ` +
                `(${firstFrames.map(t => t.toFixed(0)).join(', ')} ms over ${runs} runs)`);

    // Waiting at the career's main menu (its balls go round for the first minutes), then after
    // the balls have stopped is not reached in 10 s: both figures are of the menu as it waits.
    const browser = await d.launch(d.scratchDir('bench-menu'));
    const keys = 'x <when "Enter Your Name"> "Ann" <Enter> <when "Select The Team"> <Down> <Down> <Space>\n';
    const page = await d.openPage(browser, site.url, {keys, seed: 5, date: '01-02-2027'});
    await d.waitForText(page, 'MAIN MENU', {programName: 'kavmenu.bin'});
    await sleep(1000);
    const menu = await cpuOver(browser, 10);
    console.log(`career main menu waiting, 10 s: renderer ${pct(menu.renderer)} of a core, GPU process ${pct(menu.gpu)}`);
    await page.keyboard.press('q');
    await d.waitForText(page, 'QUIT(Y/N)?');
    await sleep(1000);
    const question = await cpuOver(browser, 10);
    console.log(`career main menu at its quit question (nothing moves), 10 s: renderer ${pct(question.renderer)} of a core, GPU process ${pct(question.gpu)}`);
    await browser.close();
  } finally {
    await site.close();
  }

  let bytes = 0, gzip = 0, brotli = 0;
  for (const name of fs.readdirSync(d.siteDir)) {
    const data = fs.readFileSync(path.join(d.siteDir, name));
    bytes += data.length;
    gzip += zlib.gzipSync(data, {level: 9}).length;
    brotli += zlib.brotliCompressSync(data).length;
    console.log(`  ${name}: ${data.length} bytes`);
  }
  console.log(`page: ${bytes} bytes, ${gzip} gzip -9, ${brotli} brotli`);
})().catch(e => { console.error(e); process.exit(1); });
