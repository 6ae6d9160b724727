// The totals beside a cut list's plan: a table of the bars and cost per stock type used (under a
// line for each named material) and of the job, then its waste and remnants and its lower bound;
// every value set as text.

// totals: the module's answer's; t(key, ...args): the page's texts.
export function totalsElements(totals, t) {
  const table = document.createElement('table');
  const caption = document.createElement('caption');
  caption.textContent = t('cutListTotals');
  const head = document.createElement('tr');
  for (const key of ['totalsStock', 'totalsBars', 'totalsCost']) {
    const th = document.createElement('th');
    th.scope = 'col';
    th.textContent = t(key);
    head.append(th);
  }
  const thead = document.createElement('thead');
  thead.append(head);
  const body = document.createElement('tbody');
  const line = (label, wholes, cost, className) => {
    const tr = document.createElement('tr');
    if (className) tr.className = className;
    const th = document.createElement('th');
    th.scope = 'row';
    th.textContent = label;
    tr.append(th);
    for (const value of [wholes, cost]) {
      const td = document.createElement('td');
      td.textContent = String(value);
      tr.append(td);
    }
    body.append(tr);
  };
  const named = totals.materials.some((material) => material.name !== '');
  for (const material of totals.materials) {
    if (named) {
      const wholes = material.stock.reduce((sum, stock) => sum + stock.wholes, 0);
      line(t('totalsMaterial', material.name), wholes, material.cost, 'material-total');
    }
    for (const stock of material.stock) line(stock.label, stock.wholes, stock.cost, named ? 'material-stock' : '');
  }
  line(t('totalsJob'), totals.wholes, totals.cost, 'job-total');
  table.append(caption, thead, body);
  const waste = document.createElement('p');
  waste.textContent = t('totalsWaste', totals.waste, totals.remnants, totals.remnantCount);
  const bound = document.createElement('p');
  bound.textContent = t('totalsBound', totals.lowerBound, totals.proven);
  return [table, waste, bound];
}
