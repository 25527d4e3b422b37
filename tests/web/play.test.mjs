// The browser build in Debian's Chromium, driven through puppeteer-core: a frame of the
// page against the native headless render of the same frame; a returning player (the
// demo's save, put into the page's lasting storage as the page keeps it) comes home and
// the bot, its moves made into the page's own pointer events, plays the next level; the
// progress is there after a reload, and the browser's own mouse downloads a picture from
// the collection and goes on from the home screen into the next level. Skips, saying why,
// only where no Chromium is installed.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { existsSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { delimiter, dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';
import { serve } from '../../platform/web/serve.mjs';

const repo = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const page = process.env.GLAMORIA_WEB_BUILD || join(repo, 'build/web');
const native = process.env.GLAMORIA_NATIVE_BINARY || join(repo, 'build/release/app/glamoria');
const kStep = 1 / 60;
// The frame compared with the native render: the loading screen, ten seconds in, after
// the bot answered the first start's questions. (Later frames part: the ads keep the
// wall clock's time, which a headless run outpaces sevenfold.)
const kComparedFrame = 600;
// The bot is stopped there, long before it finished the level.
const kBotUnfinished = 3;
// Longer than the local ad network's countdown before an ad can be closed.
const kAdSeconds = 6;
// The save of a player who has been through the first start and the guided design.
const kReturningPlayer = join(repo, 'app/demo/returning-player');

function findChromium() {
  if (process.env.GLAMORIA_CHROMIUM) return process.env.GLAMORIA_CHROMIUM;
  for (const folder of (process.env.PATH || '').split(delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      if (existsSync(join(folder, name))) return join(folder, name);
    }
  }
  return null;
}

const chromium = findChromium();
const skip = chromium ? false : 'no Chromium here (install Debian\'s chromium, or set GLAMORIA_CHROMIUM)';
let server, browser, base, scratch;

before(async () => {
  if (skip) return;
  assert.ok(existsSync(join(page, 'glamoria.html')), `no browser build in ${page}`);
  server = await serve(page);
  base = `http://127.0.0.1:${server.address().port}/`;
  scratch = mkdtempSync(join(tmpdir(), 'glamoria-web-'));
  const args = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
                '--disable-component-update', '--disable-sync', '--autoplay-policy=no-user-gesture-required'];
  // Chromium refuses to start as root with its sandbox on.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  browser = await puppeteer.launch({ executablePath: chromium, headless: true, args,
                                     userDataDir: join(scratch, 'profile') });
});

after(async () => {
  await browser?.close();
  server?.close();
  if (scratch) rmSync(scratch, { recursive: true, force: true });
});

async function open(context, query) {
  const tab = await context.newPage();
  const problems = [];
  tab.on('pageerror', (error) => problems.push(String(error)));
  await tab.setViewport({ width: 540, height: 960, deviceScaleFactor: 1 });
  await tab.goto(base + query);
  tab.problems = problems;
  return tab;
}

const state = (tab) => tab.evaluate(() => (window.Module && Module.glamoria
                                           ? Module.glamoria.state() : { started: false }));

async function waitFor(tab, what, ready, seconds = 120) {
  const deadline = Date.now() + seconds * 1000;
  for (;;) {
    const now = await state(tab);
    if (ready(now)) return now;
    assert.deepEqual(tab.problems, [], `the page failed while waiting for ${what}`);
    assert.ok(Date.now() < deadline, `waited ${seconds} s for ${what}; the game says ${JSON.stringify(now)}`);
    await new Promise((done) => setTimeout(done, 50));
  }
}

// How far two PNG pictures of the same size are apart, worked out in the page.
function compare(tab, first, second) {
  return tab.evaluate(async (a, b) => {
    const pixels = async (base64) => {
      const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
      const bitmap = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
      const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
      const context = canvas.getContext('2d');
      context.drawImage(bitmap, 0, 0);
      return context.getImageData(0, 0, bitmap.width, bitmap.height);
    };
    const [x, y] = [await pixels(a), await pixels(b)];
    if (x.width !== y.width || x.height !== y.height) {
      return { sizes: [x.width, x.height, y.width, y.height] };
    }
    let total = 0, off = 0;
    for (let i = 0; i < x.data.length; i += 4) {
      let worst = 0;
      for (let c = 0; c < 3; ++c) {
        const d = Math.abs(x.data[i + c] - y.data[i + c]);
        total += d;
        worst = Math.max(worst, d);
      }
      if (worst > 24) ++off;
    }
    const count = x.width * x.height;
    return { meanDifference: total / (count * 3), offFraction: off / count };
  }, first.toString('base64'), second.toString('base64'));
}

test('a frame in the page matches the native headless render of it', { skip }, async () => {
  const data = join(scratch, 'native-data');
  const png = join(scratch, 'native.png');
  const run = spawnSync(native, ['--headless', '--seed', '1', '--dt', String(kStep), '--bot',
                                 '--frames', String(kComparedFrame), '--data-dir', data,
                                 '--screenshot', png], { stdio: ['ignore', 'ignore', 'pipe'] });
  assert.equal(run.status, kBotUnfinished, String(run.stderr));
  // A fresh profile of its own: the page starts from no saved data, as the native run did.
  const context = await browser.createBrowserContext();
  const tab = await open(context, `?seed=1&dt=${kStep}&bot=1&fast=1&frames=${kComparedFrame}`);
  const ended = await waitFor(tab, 'the frames to run', (s) => s.exitCode >= 0);
  assert.equal(ended.exitCode, kBotUnfinished);
  assert.equal(ended.botFailure, '');
  assert.equal(ended.frames, kComparedFrame);
  const shot = await (await tab.$('canvas')).screenshot();
  const apart = await compare(tab, shot, readFileSync(png));
  console.log(`page against native frame ${kComparedFrame}: ${JSON.stringify(apart)}`);
  // The same pixels but where a glyph's edge is drawn by the browser's font rasteriser.
  assert.ok(apart.meanDifference < 0.5, JSON.stringify(apart));
  assert.ok(apart.offFraction < 0.005, JSON.stringify(apart));
  const wholeMs = await tab.evaluate(() => Module._glamoria_time_whole_frame(30));
  console.log(`that frame drawn whole in the page: ${wholeMs.toFixed(2)} ms ` +
              '(bench_webframe draws it natively)');
  await context.close();
});

// Puts the returning player's save into the page's data folder, in place of whatever is
// there, and waits until it has reached the browser's lasting storage. The page is opened
// for a single frame: its file system and storage are the game's own.
async function seedReturningPlayer(context) {
  const files = Object.fromEntries(readdirSync(kReturningPlayer).map(
    (name) => [name, readFileSync(join(kReturningPlayer, name)).toString('base64')]));
  const tab = await open(context, '?frames=1');
  await waitFor(tab, 'the single frame', (s) => s.exitCode >= 0);
  await tab.evaluate((folder, saved) => {
    const empty = (path) => {
      for (const name of FS.readdir(path)) {
        if (name === '.' || name === '..') continue;
        const inside = `${path}/${name}`;
        if (FS.isDir(FS.stat(inside).mode)) {
          empty(inside);
          FS.rmdir(inside);
        } else {
          FS.unlink(inside);
        }
      }
    };
    empty(folder);
    for (const [name, base64] of Object.entries(saved)) {
      FS.writeFile(`${folder}/${name}`, Uint8Array.from(atob(base64), (c) => c.charCodeAt(0)));
    }
    Module.glamoria.storage.persist();
  }, '/data', files);
  await tab.waitForFunction(() => Module.glamoria.storage.idle());
  return tab;
}

// The file a download has left in `folder`, once it is complete.
async function downloaded(folder, seconds = 30) {
  const deadline = Date.now() + seconds * 1000;
  for (;;) {
    const done = readdirSync(folder).filter((name) => !name.endsWith('.crdownload'));
    if (done.length > 0) return join(folder, done[0]);
    assert.ok(Date.now() < deadline, `no download in ${seconds} s`);
    await new Promise((ready) => setTimeout(ready, 100));
  }
}

test('a returning player plays the next level, finds the progress after a reload and downloads its picture',
     { skip }, async () => {
  const context = browser.defaultBrowserContext();
  const tab = await seedReturningPlayer(context);
  await tab.goto(base + `?seed=1&dt=${kStep}&bot=1&fast=1`);
  const home = await waitFor(tab, 'the home screen', (s) => s.screen === 'home');
  await waitFor(tab, 'the level', (s) => s.screen === 'level');
  const levelWholeMs = await tab.evaluate(() => Module._glamoria_time_whole_frame(10));
  console.log(`the level's first frame drawn whole in the page: ${levelWholeMs.toFixed(2)} ms`);
  await tab.evaluate(() => Module._glamoria_reset_timing());
  const inLevel = await waitFor(tab, 'the bot to finish the level', (s) => s.screen !== 'level', 300);
  console.log(`level frames in the page: ${inLevel.meanStepMs.toFixed(2)} ms a step on average, ${
    inLevel.meanPresentMs.toFixed(2)} ms to copy a frame to the canvas`);
  const played = await waitFor(tab, 'the bot to end its run', (s) => s.exitCode >= 0, 120);
  assert.equal(played.botFailure, '');
  assert.equal(played.botLevels, 1);
  assert.equal(played.exitCode, 0);
  assert.equal(played.savedLevel, home.savedLevel + 1);
  // Every save has reached the browser's lasting storage before the page goes away.
  await tab.waitForFunction(() => Module.glamoria.storage.idle());

  // The page again, now without the bot: a player coming back finds the next level.
  await tab.goto(base + `?seed=1&dt=${kStep}`);
  let back = await waitFor(tab, 'the home screen after the reload', (s) => s.screen === 'home');
  const times = await tab.evaluate(() => [Module.glamoria.firstFrameAt(), performance.now()]);
  console.log(`after the reload: first frame at ${times[0].toFixed(0)} ms; the home screen ` +
              `takes taps at ${times[1].toFixed(0)} ms (frame ${back.frames})`);
  assert.equal(back.savedLevel, played.savedLevel);
  assert.ok(back.homeButton, 'the home screen shows the panel of the next level');

  // The browser's own mouse from here on. The collection lists the level's picture, and a
  // tap on it downloads its file; the back key closes the collection.
  const downloads = join(scratch, 'downloads');
  mkdirSync(downloads);
  const cdp = await browser.target().createCDPSession();
  await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
  await tap(tab, back.collectionButton);
  const listed = await waitFor(tab, 'the collection', (s) => s.collectionListed >= 1 && s.firstPicture);
  await tap(tab, listed.firstPicture);
  const file = await downloaded(downloads);
  const picture = readFileSync(file);
  assert.match(file, /\.png$/);
  assert.deepEqual([...picture.subarray(0, 8)], [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
  const stored = await tab.evaluate((name) => {
    const find = (path) => {
      for (const entry of FS.readdir(path)) {
        if (entry === '.' || entry === '..') continue;
        const inside = `${path}/${entry}`;
        if (FS.isDir(FS.stat(inside).mode)) {
          const found = find(inside);
          if (found) return found;
        } else if (entry === name) {
          return Array.from(FS.readFile(inside));
        }
      }
      return null;
    };
    return find('/data');
  }, file.split('/').pop());
  assert.deepEqual([...picture], stored, 'the download is the stored picture');
  console.log(`the collection's picture downloaded: ${file.split('/').pop()}, ${picture.length} bytes`);
  await tab.keyboard.press('Escape');
  back = await waitFor(tab, 'the collection to close', (s) => s.screen === 'home' && s.collectionListed === undefined);

  // The wait for the next level skipped by an ad if it has one, the level panel, then a
  // nail, which the level zooms onto.
  if (back.levelWaiting) {
    await tap(tab, back.skipButton);
    const ad = await waitFor(tab, 'the ad', (s) => s.adClose);
    await new Promise((done) => setTimeout(done, kAdSeconds * 1000));
    await tap(tab, ad.adClose);
    back = await waitFor(tab, 'the wait to end', (s) => s.screen === 'home' && !s.levelWaiting);
  }
  await tap(tab, back.homeButton);
  back = await waitFor(tab, 'the next level\'s overview', (s) => s.screen === 'level' && s.overview);
  assert.equal(back.level, played.savedLevel);
  assert.equal(back.zoomedOnNail, false);
  await tap(tab, back.nail);
  await waitFor(tab, 'the zoom onto the tapped nail', (s) => s.zoomedOnNail, 30);
  assert.deepEqual(tab.problems, []);
});

// A press and release of the browser's own mouse on a canvas point, a few frames apart
// as a finger's are.
async function tap(tab, [x, y]) {
  const box = await (await tab.$('canvas')).boundingBox();
  await tab.mouse.move(box.x + x * box.width / 540, box.y + y * box.height / 960);
  await tab.mouse.down();
  await new Promise((done) => setTimeout(done, 100));
  await tab.mouse.up();
}
