// A C entry point of a WebAssembly module called with its arguments in the module's heap.
// emscripten's own 'string' arguments are copied onto the module's stack (5 MB), which a large
// file overflows: a trap, not an answer. Loaded by the workers (importScripts) and by the tests.
'use strict';

// Each value, a text (written as UTF-8) or a Uint8Array (written unchanged), is passed as a
// pointer to its bytes and a closing NUL, freed again whatever the entry does. The entry
// answers a NUL-terminated text of its own.
// eslint-disable-next-line no-unused-vars
function callThroughHeap(module, name, values) {
  const pointers = [];
  try {
    for (const value of values) pointers.push(copyToHeap(module, value));
    return module.ccall(name, 'string', pointers.map(() => 'number'), pointers);
  } finally {
    for (const pointer of pointers) module._free(pointer);
  }
}

function copyToHeap(module, value) {
  const bytes = typeof value === 'string' ? new TextEncoder().encode(value) : value;
  const pointer = module._malloc(bytes.length + 1);
  if (pointer === 0) throw new Error(`no memory left for ${bytes.length} bytes`);
  // Taken after _malloc, which may grow the memory and so replace the view.
  const heap = module.HEAPU8;
  heap.set(bytes, pointer);
  heap[pointer + bytes.length] = 0;
  return pointer;
}
