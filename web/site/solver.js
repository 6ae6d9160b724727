// Whether this site holds the minimum solver's module (a site built without COIN-OR for
// WebAssembly does not); web/build-site.mjs writes the answer.
export const SOLVER = false;
