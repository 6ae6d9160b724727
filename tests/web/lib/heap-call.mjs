// The workers' way of calling a module's entry point (web/site/heap-call.js, a classic script),
// for the tests in node: the same code, so that what the tests hand the module reaches it as the
// page's does.

import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import vm from 'node:vm';

import { ROOT } from './paths.mjs';

const script = readFileSync(join(ROOT, 'web', 'site', 'heap-call.js'), 'utf8');
const context = vm.createContext({ TextEncoder });
vm.runInContext(script, context, { filename: 'heap-call.js' });

// The entry point name of module, called with values (texts or Uint8Arrays): its text answer.
export const callThroughHeap = context.callThroughHeap;
