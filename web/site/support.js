// Runs before the page is drawn: where WebAssembly or Web Workers are missing the page shows its
// plain message instead of a form that could never compute (and so it does where no script runs).
// Where they are there, the engine's worker starts at once, so that its module loads while the
// page's own scripts do (app.js takes the worker over).
'use strict';
if (typeof WebAssembly === 'object' && typeof WebAssembly.instantiate === 'function' &&
    typeof Worker === 'function') {
  document.documentElement.classList.add('supported');
  try {
    var worker = new Worker('worker.js');
    // One that fails before app.js takes it over is left: app.js starts another and reports.
    worker.addEventListener('error', function () {
      if (window.spaltwerkEngineWorker === worker) window.spaltwerkEngineWorker = null;
    });
    window.spaltwerkEngineWorker = worker;
  } catch (error) {
    window.spaltwerkEngineWorker = null;
  }
}
