// The engine's worker: the window's job calculated, a job file read, the version
// (src/page_results.h). It starts with the page, so that the module loads while the page does.
'use strict';
importScripts('worker-loop.js');

serveModule('spaltwerk-engine.js', 'createSpaltwerkEngine', {
  calculate: ['spaltwerk_calculate', (args) => [text(args.jobText), language(args.lang), text(args.date)]],
  readJob: ['spaltwerk_read_job', (args) => [text(args.jobText)]],
  version: ['spaltwerk_version', () => []],
});
