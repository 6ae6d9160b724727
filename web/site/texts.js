// The page's own texts. The field labels in German are the window's captions; in English the
// page says plainly what a field is. Messages and output lines are the engine's, never these.

const quoted = {
  D: (text) => `„${text}“`,
  E: (text) => `"${text}"`,
};

const wholesDE = (n) => (n === 1 ? '1 Ganzes' : `${n} Ganze`);
const wholesEN = (n) => (n === 1 ? '1 whole' : `${n} wholes`);
// "with k wholes fewer": German takes the dative.
const fewerDE = (k) => (k === 1 ? 'einem Ganzen' : `${k} Ganzen`);

// A file's settings by material ({ name, and a figure's text by its key, '' where not given}),
// "„Latte“: Schnittverlust 2, Besäumung 0" with the figures' labels of that language, or what a
// material without values of its own takes.
const settingsOf = (materials, lang, none) =>
  materials
    .map((material) => {
      const values = Object.keys(material)
        .filter((key) => key !== 'name' && material[key] !== '')
        .map((key) => `${TEXTS[lang][key]} ${material[key]}`);
      return `${quoted[lang](material.name)}: ${values.length > 0 ? values.join(', ') : none}`;
    })
    .join('; ');

export const TEXTS = {
  D: {
    tagline: 'Zerlege jede Latte',
    otherLanguage: 'English',
    otherLanguageLang: 'en',
    otherLanguageName: 'Switch to English',
    input: 'Eingabe',
    Groesse: 'Größe des Ganzen',
    Verlustname: 'Verlust je Teilung',
    parts: 'Teile',
    size: 'Teilgröße',
    count: 'Anzahl',
    textfeld: 'Text für Ausdruck',
    calculate: 'Berechnen',
    change: 'Ändern',
    reset: 'Zurücksetzen',
    jobFile: 'Auftrag',
    open: 'Öffnen …',
    save: 'Speichern',
    link: 'Link',
    output: 'Ausgabe',
    print: 'Drucken',
    saveSvg: 'SVG speichern',
    saveJson: 'JSON speichern',
    lines: 'Schnittmuster, eine Zeile je Ganzes',
    minimumLines: 'Schnittmuster mit den wenigsten Ganzen, eine Zeile je Ganzes',
    diagram: 'Schnittbild',
    calculating: 'Berechne …',
    summary: (wholes, waste) => `${wholesDE(wholes)}, Verschnitt ${waste}`,
    diagramAlt: (wholes) => `Schnittbild des Plans: ${wholesDE(wholes)}`,
    minimumDiagramAlt: (wholes) => `Schnittbild des Plans mit den wenigsten Ganzen: ${wholesDE(wholes)}`,
    minimumSummary: (wholes, waste, proven, bound) =>
      `${wholesDE(wholes)}, Verschnitt ${waste}, ${proven ? 'bewiesen minimal' : `untere Schranke ${bound}`}`,
    minimumWorking: 'Suche einen Plan mit weniger Ganzen …',
    minimumIsThis: (bound) => `Dieser Plan ist minimal: weniger als ${wholesDE(bound)} geht nicht (bewiesen).`,
    minimumFewer: (fewer, wholes) =>
      `Ein Plan mit ${fewerDE(fewer)} weniger ist möglich: ${wholesDE(wholes)}, bewiesen minimal.`,
    minimumFewerUnproven: (fewer, wholes, bound) =>
      `Ein Plan mit ${fewerDE(fewer)} weniger ist möglich: ${wholesDE(wholes)}. Untere Schranke ${bound}: ob es mit noch weniger geht, ist nicht bewiesen.`,
    minimumUnproven: (bound) =>
      `Kein Plan mit weniger Ganzen gefunden. Untere Schranke ${bound}: ob dieser Plan minimal ist, ist nicht bewiesen.`,
    minimumStopped: 'Die Suche nach weniger Ganzen ist abgebrochen.',
    minimumUnavailable:
      'Die Suche nach weniger Ganzen ließ sich nicht laden (ohne Netz beim ersten Mal, oder zu wenig Speicher). Der berechnete Plan gilt.',
    minimumFailed: (detail) => `Die Suche nach weniger Ganzen ist ausgefallen: ${detail}. Der berechnete Plan gilt.`,
    planChoice: 'Zeigen',
    windowPlan: (wholes) => `Berechneter Plan, ${wholesDE(wholes)}`,
    minimumPlan: (wholes, proven) => `${proven ? 'Minimaler Plan' : 'Plan mit weniger Ganzen'}, ${wholesDE(wholes)}`,
    refusedSummary: 'Kein Plan: der Auftrag wurde abgelehnt.',
    conversionSummary: 'Nicht berechnet: ein Feld enthält keine ganze Zahl.',
    linkCopied: 'Der Link zum Auftrag ist kopiert.',
    linkShown: 'Der Link zum Auftrag steht im Feld und ist markiert: kopieren mit Strg+C.',
    linkField: 'Link zum Auftrag',
    saved: (name) => `Gespeichert als ${quoted.D(name)}.`,
    opened: (name) => `${quoted.D(name)} geöffnet.`,
    fileTooLarge: (name) =>
      `${quoted.D(name)} ist größer als 64 KB und kann keine Auftragsdatei sein. Nichts geändert.`,
    fileNotJob: (name, detail) =>
      `${quoted.D(name)} ist keine Auftragsdatei (${detail}). Nichts geändert.`,
    fileBinary: (name) =>
      `${quoted.D(name)} ist keine Auftragsdatei (sie enthält Binärdaten). Nichts geändert.`,
    fieldLineBreak: (name) => `das Feld ${quoted.D(name)} enthält einen Zeilenumbruch`,
    fileUnreadable: (name) => `${quoted.D(name)} kann nicht gelesen werden. Nichts geändert.`,
    addressUnreadable: () => 'Die Adresse enthält keinen lesbaren Auftrag. Nichts geändert.',
    addressNamedTwice: (name) =>
      `Die Adresse nennt ${quoted.D(name)} zweimal. Nichts geändert.`,
    addressLanguage: (value) =>
      `Die Adresse nennt die Sprache ${quoted.D(value)}; möglich sind D und E. Nichts geändert.`,
    addressLineBreak: (name) =>
      `Das Feld ${quoted.D(name)} der Adresse enthält einen Zeilenumbruch. Nichts geändert.`,
    addressTooLarge: () => 'Der Auftrag in der Adresse ist größer als 64 KB. Nichts geändert.',
    addressNotJob: (detail) => `Die Adresse enthält keinen Auftrag (${detail}). Nichts geändert.`,
    jobTooLarge: 'Der Auftrag ist größer als 64 KB und wird nicht berechnet.',
    fieldUnwritable: (name) =>
      `Das Feld ${quoted.D(name)} enthält einen Zeilenumbruch oder ein Nullzeichen. Nichts geändert.`,
    pasteColumns: (row) =>
      `Zeile ${row} der eingefügten Liste hat nicht genau zwei Spalten (Teilgröße und Anzahl). Nichts geändert.`,
    pasteTooMany: (rows, free) =>
      `Die eingefügte Liste hat ${rows} Zeilen, ab diesem Feld ist Platz für ${free}. Nichts geändert.`,
    pasted: (rows) => (rows === 1 ? '1 Teil eingefügt.' : `${rows} Teile eingefügt.`),
    engineFailed: (detail) => `Die Rechenmaschine ist ausgefallen: ${detail}`,
    windowTab: 'Gleiche Ganze',
    cutListTab: 'Zuschnittliste',
    formChoice: 'Formular',
    stockTable: 'Stäbe',
    partsTable: 'Teile',
    stockHint: 'Anzahl leer: so viele wie nötig. Preis leer: die Länge.',
    partsHint: 'Nur aus Stab: Namen von Stäben, getrennt durch |; leer: jeder Stab aus dem Material des Teils.',
    column_size: 'Länge',
    column_count: 'Anzahl',
    column_cost: 'Preis',
    column_name: 'Name',
    column_offcut: 'Reststück',
    column_material: 'Material',
    column_stock: 'Nur aus Stab',
    rowNumber: 'Zeile',
    removeRowHead: 'Entfernen',
    cell: (column, row) => `${column}, Zeile ${row}`,
    addRow: 'Zeile hinzufügen',
    removeRow: (row) => `Zeile ${row} entfernen`,
    lossPerCut: 'Schnittverlust',
    trim: 'Besäumung',
    remnant: 'Restlänge',
    materialSettings: (materials) =>
      `Eigene Werte je Material aus der Datei, beim Speichern behalten: ${settingsOf(materials, 'D', 'die Werte des Auftrags')}.`,
    openCsv: 'CSV öffnen …',
    saveCsv: 'CSV speichern',
    cutListLines: 'Zuschnittplan, Zeilen für die Säge',
    cutListTotals: 'Summen',
    cutListWorking: 'Plane die Zuschnittliste …',
    cutListSummary: (bars, cost) => `${bars === 1 ? '1 Stab' : `${bars} Stäbe`}, Kosten ${cost}`,
    cutListRefused: 'Kein Plan: die Zuschnittliste wurde abgelehnt.',
    cutListBadCell: 'Nicht berechnet: ein Feld enthält einen Wert, den die Zuschnittliste nicht annimmt.',
    cutListStopped: 'Abgebrochen.',
    cutListUnavailable:
      'Der Rechner für Zuschnittlisten ließ sich nicht laden (ohne Netz beim ersten Mal, oder zu wenig Speicher).',
    cutListFailed: (detail) => `Der Rechner für Zuschnittlisten ist ausgefallen: ${detail}`,
    cutListNoSolver: 'Diese Seite ist ohne den Rechner für Zuschnittlisten gebaut: Zuschnittlisten plant hier nur spaltwerk-batch.',
    totalsStock: 'Material',
    totalsBars: 'Stäbe',
    totalsCost: 'Kosten',
    totalsJob: 'Auftrag',
    totalsMaterial: (name) => (name === '' ? 'Ohne Material' : `Material ${name}`),
    totalsWaste: (waste, remnants, count) =>
      `Abfall ${waste}; ${count === 0 ? 'keine Reststücke' : `${count === 1 ? '1 Reststück' : `${count} Reststücke`}, ${remnants} insgesamt`}`,
    totalsBound: (bound, proven) => (proven ? `Bewiesen günstigster Plan (untere Schranke ${bound})` : `Untere Schranke ${bound}: nicht bewiesen, dass es nicht günstiger geht`),
    cutListDiagramAlt: (bars) => `Schnittbild der Zuschnittliste: ${bars === 1 ? '1 Stab' : `${bars} Stäbe`}`,
    cellsPasted: (rows, cut) =>
      `${rows === 1 ? '1 Zeile' : `${rows} Zeilen`} eingefügt.${cut ? ' Zellen rechts der letzten Spalte wurden weggelassen.' : ''}`,
    cutListFileRefused: (detail) => `${detail} – nichts geändert.`,
    cutListFileTooLarge: (name) => `${quoted.D(name)} ist größer als 16 MB und kann keine Zuschnittliste sein. Nichts geändert.`,
    cutListAddressUnreadable: () => 'Die Adresse enthält keine lesbare Zuschnittliste. Nichts geändert.',
    cutListAddressTooLarge: () => 'Die Zuschnittliste in der Adresse ist größer als 16 MB. Nichts geändert.',
    cutListAddressUnknown: (name) => `Die Adresse nennt nach der Zuschnittliste ${quoted.D(name)}; möglich ist nur lang. Nichts geändert.`,
    addressFile: 'Adresse',
  },
  E: {
    tagline: 'Calculation from subset to utilization of capacity',
    otherLanguage: 'Deutsch',
    otherLanguageLang: 'de',
    otherLanguageName: 'Auf Deutsch umschalten',
    input: 'Input',
    Groesse: 'Whole length',
    Verlustname: 'Loss per cut',
    parts: 'Parts',
    size: 'Part length',
    count: 'Count',
    textfeld: 'Text for printing',
    calculate: 'Compute',
    change: 'Change',
    reset: 'Reset',
    jobFile: 'Job',
    open: 'Open …',
    save: 'Save',
    link: 'Link',
    output: 'Output',
    print: 'Print',
    saveSvg: 'Save SVG',
    saveJson: 'Save JSON',
    lines: 'Cutting patterns, one line a whole',
    minimumLines: 'Cutting patterns with the fewest wholes, one line a whole',
    diagram: 'Cutting diagram',
    calculating: 'Computing …',
    summary: (wholes, waste) => `${wholesEN(wholes)}, waste ${waste}`,
    diagramAlt: (wholes) => `Cutting diagram of the plan: ${wholesEN(wholes)}`,
    minimumDiagramAlt: (wholes) => `Cutting diagram of the plan with the fewest wholes: ${wholesEN(wholes)}`,
    minimumSummary: (wholes, waste, proven, bound) =>
      `${wholesEN(wholes)}, waste ${waste}, ${proven ? 'proven minimal' : `lower bound ${bound}`}`,
    minimumWorking: 'Looking for a plan with fewer wholes …',
    minimumIsThis: (bound) => `This plan is minimal: no plan has fewer than ${wholesEN(bound)} (proven).`,
    minimumFewer: (fewer, wholes) =>
      `A plan with ${fewer} fewer ${fewer === 1 ? 'whole' : 'wholes'} exists: ${wholesEN(wholes)}, proven minimal.`,
    minimumFewerUnproven: (fewer, wholes, bound) =>
      `A plan with ${fewer} fewer ${fewer === 1 ? 'whole' : 'wholes'} exists: ${wholesEN(wholes)}. Lower bound ${bound}: whether fewer still will do is not proven.`,
    minimumUnproven: (bound) =>
      `No plan with fewer wholes found. Lower bound ${bound}: whether this plan is minimal is not proven.`,
    minimumStopped: 'The search for fewer wholes was stopped.',
    minimumUnavailable:
      'The search for fewer wholes could not be loaded (no network on a first visit, or too little memory). The computed plan stands.',
    minimumFailed: (detail) => `The search for fewer wholes failed: ${detail}. The computed plan stands.`,
    planChoice: 'Show',
    windowPlan: (wholes) => `Computed plan, ${wholesEN(wholes)}`,
    minimumPlan: (wholes, proven) => `${proven ? 'Minimal plan' : 'Plan with fewer wholes'}, ${wholesEN(wholes)}`,
    refusedSummary: 'No plan: the job was refused.',
    conversionSummary: 'Not computed: a field holds no whole number.',
    linkCopied: 'The link to the job is copied.',
    linkShown: 'The link to the job stands in the field, selected: copy it with Ctrl+C.',
    linkField: 'Link to the job',
    saved: (name) => `Saved as ${quoted.E(name)}.`,
    opened: (name) => `${quoted.E(name)} opened.`,
    fileTooLarge: (name) =>
      `${quoted.E(name)} is larger than 64 KB and cannot be a job file. Nothing changed.`,
    fileNotJob: (name, detail) => `${quoted.E(name)} is not a job file (${detail}). Nothing changed.`,
    fileBinary: (name) =>
      `${quoted.E(name)} is not a job file (it holds binary data). Nothing changed.`,
    fieldLineBreak: (name) => `the field ${quoted.E(name)} holds a line break`,
    fileUnreadable: (name) => `${quoted.E(name)} cannot be read. Nothing changed.`,
    addressUnreadable: () => 'The address holds no readable job. Nothing changed.',
    addressNamedTwice: (name) => `The address names ${quoted.E(name)} twice. Nothing changed.`,
    addressLanguage: (value) =>
      `The address names the language ${quoted.E(value)}; it can be D or E. Nothing changed.`,
    addressLineBreak: (name) =>
      `The address's field ${quoted.E(name)} holds a line break. Nothing changed.`,
    addressTooLarge: () => 'The job in the address is larger than 64 KB. Nothing changed.',
    addressNotJob: (detail) => `The address holds no job (${detail}). Nothing changed.`,
    jobTooLarge: 'The job is larger than 64 KB and is not computed.',
    fieldUnwritable: (name) =>
      `The field ${quoted.E(name)} holds a line break or a null character. Nothing changed.`,
    pasteColumns: (row) =>
      `Row ${row} of the pasted list does not have exactly two columns (part length and count). Nothing changed.`,
    pasteTooMany: (rows, free) =>
      `The pasted list has ${rows} rows; from this field on there is room for ${free}. Nothing changed.`,
    pasted: (rows) => (rows === 1 ? '1 part pasted.' : `${rows} parts pasted.`),
    engineFailed: (detail) => `The engine failed: ${detail}`,
    windowTab: 'One whole size',
    cutListTab: 'Cut list',
    formChoice: 'Form',
    stockTable: 'Stock',
    partsTable: 'Parts',
    stockHint: 'Count blank: as many as needed. Price blank: the length.',
    partsHint: "Only from stock: names of stock, separated by |; blank: any stock of the part's material.",
    column_size: 'Length',
    column_count: 'Count',
    column_cost: 'Price',
    column_name: 'Name',
    column_offcut: 'Offcut',
    column_material: 'Material',
    column_stock: 'Only from stock',
    rowNumber: 'Row',
    removeRowHead: 'Remove',
    cell: (column, row) => `${column}, row ${row}`,
    addRow: 'Add row',
    removeRow: (row) => `Remove row ${row}`,
    lossPerCut: 'Loss per cut',
    trim: 'Trim',
    remnant: 'Remnant length',
    materialSettings: (materials) =>
      `Settings by material from the file, kept when saved: ${settingsOf(materials, 'E', "the job's values")}.`,
    openCsv: 'Open CSV …',
    saveCsv: 'Save CSV',
    cutListLines: 'Cutting plan, lines for the saw',
    cutListTotals: 'Totals',
    cutListWorking: 'Planning the cut list …',
    cutListSummary: (bars, cost) => `${bars === 1 ? '1 bar' : `${bars} bars`}, cost ${cost}`,
    cutListRefused: 'No plan: the cut list was refused.',
    cutListBadCell: 'Not computed: a field holds a value the cut list cannot take.',
    cutListStopped: 'Stopped.',
    cutListUnavailable:
      'The cut list planner could not be loaded (no network on a first visit, or too little memory).',
    cutListFailed: (detail) => `The cut list planner failed: ${detail}`,
    cutListNoSolver: 'This site was built without the cut list planner: here only spaltwerk-batch plans cut lists.',
    totalsStock: 'Stock',
    totalsBars: 'Bars',
    totalsCost: 'Cost',
    totalsJob: 'Job',
    totalsMaterial: (name) => (name === '' ? 'Without material' : `Material ${name}`),
    totalsWaste: (waste, remnants, count) =>
      `Waste ${waste}; ${count === 0 ? 'no remnants' : `${count === 1 ? '1 remnant' : `${count} remnants`}, ${remnants} in all`}`,
    totalsBound: (bound, proven) => (proven ? `Proven cheapest plan (lower bound ${bound})` : `Lower bound ${bound}: not proven that no plan costs less`),
    cutListDiagramAlt: (bars) => `Cutting diagram of the cut list: ${bars === 1 ? '1 bar' : `${bars} bars`}`,
    cellsPasted: (rows, cut) =>
      `${rows === 1 ? '1 row' : `${rows} rows`} pasted.${cut ? ' Cells right of the last column were left out.' : ''}`,
    cutListFileRefused: (detail) => `${detail} – nothing changed.`,
    cutListFileTooLarge: (name) => `${quoted.E(name)} is larger than 16 MB and cannot be a cut list. Nothing changed.`,
    cutListAddressUnreadable: () => 'The address holds no readable cut list. Nothing changed.',
    cutListAddressTooLarge: () => 'The cut list in the address is larger than 16 MB. Nothing changed.',
    cutListAddressUnknown: (name) => `After the cut list the address names ${quoted.E(name)}; only lang may follow. Nothing changed.`,
    addressFile: 'address',
  },
};

// A message given as [key, ...args] in a language.
export function message(lang, [key, ...args]) {
  const text = TEXTS[lang][key];
  return typeof text === 'function' ? text(...args) : text;
}
