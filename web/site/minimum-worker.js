// The solver's worker (COIN-OR inside, ten times the engine's size): the fewest wholes for the
// window's plan (as the engine's worker handed it over, so that it is not searched again), the
// cut list's plan and its files (src/minimum_results.h,
// src/cut_list_results.h). The page starts it only once a plan is on screen or a cut list is
// asked for, so that the window's first calculation never waits for it.
'use strict';
importScripts('worker-loop.js');

serveModule('spaltwerk-minimum.js', 'createSpaltwerkMinimum', {
  minimum: ['spaltwerk_minimum', (args) => [text(args.handOver), language(args.lang), text(args.date)]],
  cutList: ['spaltwerk_cut_list', (args) => [text(args.jobJson), text(args.fileName), language(args.lang), text(args.date), text(args.rackFrom), text(args.rackAdded)]],
  cutListFiles: ['spaltwerk_cut_list_files', (args) => [textOrBytes(args.content), text(args.kind), text(args.fileName), language(args.lang)]],
});
