#!/usr/bin/env node
// Assembles the page into one folder of static files:
//   node web/build-site.mjs --engine build-web/web --out build-web/site
// the page's files (web/site), the engine's module (spaltwerk-engine.js and .wasm, from the
// WebAssembly build) and, where the build made it, the minimum solver's module
// (spaltwerk-minimum.js and .wasm), the program's icon as SVG and as PNG in the sizes that phones
// ask for (rsvg-convert), and the service worker stamped with a hash of all the other files, so
// that a changed file makes a new version that replaces the old one on the next visit.
// The service worker copies every file when it installs but the solver's, which is ten times
// the rest together and loads only when a plan is on screen: it keeps that once fetched.
// solver.js tells the page whether this site holds the solver.

import { createHash } from 'node:crypto';
import { execFileSync } from 'node:child_process';
import { copyFileSync, existsSync, mkdirSync, readFileSync, readdirSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { dirname, join, relative, resolve, sep } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const ENGINE_FILES = ['spaltwerk-engine.js', 'spaltwerk-engine.wasm'];
export const SOLVER_FILES = ['spaltwerk-minimum.js', 'spaltwerk-minimum.wasm'];
const ICON_SIZES = [180, 192, 512];

function options(argv) {
  const chosen = {
    site: join(here, 'site'),
    icon: join(here, '..', 'app', 'resources', 'spaltwerk.svg'),
    engine: null,
    out: null,
  };
  for (let i = 0; i < argv.length; i += 2) {
    const name = argv[i].replace(/^--/, '');
    if (!(name in chosen) || argv[i + 1] === undefined) {
      throw new Error(`usage: build-site.mjs --engine DIR --out DIR [--site DIR] [--icon FILE] (not "${argv[i]}")`);
    }
    chosen[name] = resolve(argv[i + 1]);
  }
  if (!chosen.engine || !chosen.out) throw new Error('build-site.mjs needs --engine DIR and --out DIR');
  return chosen;
}

function filesBelow(folder) {
  return readdirSync(folder, { recursive: true })
    .map((name) => join(folder, name))
    .filter((path) => statSync(path).isFile());
}

// The service worker's version: every file's name and bytes, in name order.
function versionOf(out, files) {
  const hash = createHash('sha256');
  for (const file of files) {
    hash.update(file);
    hash.update('\0');
    hash.update(readFileSync(join(out, file)));
    hash.update('\0');
  }
  return hash.digest('hex').slice(0, 16);
}

// Replaces each line that pattern matches in a file of the site; the line must be there.
function stamp(path, lines) {
  let stamped = readFileSync(path, 'utf8');
  for (const [pattern, value] of lines) {
    if (!pattern.test(stamped)) throw new Error(`${path}: no line matches ${pattern}`);
    stamped = stamped.replace(pattern, value);
  }
  writeFileSync(path, stamped);
}

export function buildSite({ site, icon, engine, out }) {
  for (const file of ENGINE_FILES) {
    if (!existsSync(join(engine, file))) {
      throw new Error(`${join(engine, file)} is missing: build the WebAssembly module first (scripts/web.sh does)`);
    }
  }
  rmSync(out, { recursive: true, force: true });
  mkdirSync(join(out, 'icons'), { recursive: true });
  for (const path of filesBelow(site)) {
    const target = join(out, relative(site, path));
    mkdirSync(dirname(target), { recursive: true });
    copyFileSync(path, target);
  }
  for (const file of ENGINE_FILES) copyFileSync(join(engine, file), join(out, file));
  // Both of the solver's files or neither: a site without it is a site without it, said so.
  const solverFound = SOLVER_FILES.filter((file) => existsSync(join(engine, file)));
  if (solverFound.length === 1) throw new Error(`${join(engine, solverFound[0])} without its other half`);
  const solver = solverFound.length === SOLVER_FILES.length;
  if (solver) for (const file of SOLVER_FILES) copyFileSync(join(engine, file), join(out, file));
  else rmSync(join(out, 'minimum-worker.js'), { force: true });
  stamp(join(out, 'solver.js'), [[/^export const SOLVER = false;$/m, `export const SOLVER = ${solver};`]]);
  copyFileSync(icon, join(out, 'icons', 'spaltwerk.svg'));
  for (const size of ICON_SIZES) {
    execFileSync('rsvg-convert', ['-w', `${size}`, '-h', `${size}`, '-o', join(out, 'icons', `spaltwerk-${size}.png`), icon]);
  }
  const files = filesBelow(out)
    .map((path) => relative(out, path).split(sep).join('/'))
    .filter((file) => file !== 'sw.js')
    .sort();
  // The solver's bytes are part of the version, so that a new solver replaces the kept one.
  const version = versionOf(out, files);
  const runtime = solver ? SOLVER_FILES : [];
  stamp(join(out, 'sw.js'), [
    [/^const VERSION = '[^']*';$/m, `const VERSION = '${version}';`],
    [/^const FILES = \[\];$/m, `const FILES = ${JSON.stringify(files.filter((file) => !runtime.includes(file)))};`],
    [/^const ON_DEMAND = \[\];$/m, `const ON_DEMAND = ${JSON.stringify(runtime)};`],
  ]);
  return { version, files: [...files, 'sw.js'], solver };
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  try {
    const chosen = options(process.argv.slice(2));
    const { version, files } = buildSite(chosen);
    console.log(`site: ${files.length} files in ${chosen.out} (version ${version})`);
  } catch (error) {
    console.error(`build-site: ${error.message}`);
    process.exit(1);
  }
}
