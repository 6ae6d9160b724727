// Where the tests find what they compare: the repository, the native spaltwerk-batch, the built
// site and Debian's chromium. Each can be moved by an environment variable.

import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

export const ROOT = resolve(dirname(fileURLToPath(import.meta.url)), '..', '..', '..');
export const BATCH = resolve(process.env.SPALTWERK_BATCH ?? join(ROOT, 'build', 'tools', 'spaltwerk-batch'));
export const SITE = resolve(process.env.SPALTWERK_SITE ?? join(ROOT, 'build-web', 'site'));
export const CHROMIUM = process.env.SPALTWERK_CHROMIUM ?? '/usr/bin/chromium';
export const GOLDEN = join(ROOT, 'tests', 'golden');
export const HEAVY = join(ROOT, 'bench', 'jobs');
