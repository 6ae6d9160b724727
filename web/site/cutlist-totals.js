// The totals beside a cut list's plan: a table of the bars and cost per stock type used and of
// the job, then its waste and remnants and its lower bound; every value set as text.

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
  const line = (label, wholes, cost, isJob) => {
    const tr = document.createElement('tr');
    if (isJob) tr.className = 'job-total';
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
  for (const stock of totals.stock) line(stock.label, stock.wholes, stock.cost, false);
  line(t('totalsJob'), totals.wholes, totals.cost, true);
  table.append(caption, thead, body);
  const waste = document.createElement('p');
  waste.textContent = t('totalsWaste', totals.waste, totals.remnants, totals.remnantCount);
  const bound = document.createElement('p');
  bound.textContent = t('totalsBound', totals.lowerBound, totals.proven);
  return [table, waste, bound];
}
