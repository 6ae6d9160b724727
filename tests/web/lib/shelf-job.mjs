// A shelf of one material whose plan leaves a remnant of 4494 for the rack, which the same
// shelf once more then plans with: the rack's tests and its screenshots both use it.
export const SHELF = JSON.stringify({
  lossPerCut: 3,
  remnant: 500,
  text: 'Regal Keller',
  stock: [{ size: 6000, name: 'Latte 6 m', material: 'Fichte 24×48' }],
  parts: [{ size: 2000, count: 4, name: 'Seite', material: 'Fichte 24×48' }, { size: 750, count: 6, name: 'Boden', material: 'Fichte 24×48' }],
});
