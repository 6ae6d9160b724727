// Runs before the page is drawn: where WebAssembly or Web Workers are missing the page shows its
// plain message instead of a form that could never compute (and so it does where no script runs).
'use strict';
if (typeof WebAssembly === 'object' && typeof WebAssembly.instantiate === 'function' &&
    typeof Worker === 'function') {
  document.documentElement.classList.add('supported');
}
