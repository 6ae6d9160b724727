// The rack of offcuts that the cut list plans with, kept in this browser's own database
// (IndexedDB, a database of its own) so that a reload or a closed tab loses nothing. Every change
// counts the rack's version up and is made in one transaction only to the rack as the tab last
// saw it: a tab whose plan was calculated with an older rack is refused, never overwrites what
// another tab kept. Tabs hear of each other's changes on a BroadcastChannel. Where the browser
// refuses its storage (no IndexedDB, a private window, a full disk), the rack is kept in memory
// for this visit, and the store says so.

import { ROW_FIELDS, keptValue } from './cutlist-fields.js';

const DATABASE = 'spaltwerk-rack';
const STORE = 'rack';
const KEY = 'rack';
const CHANNEL = 'spaltwerk-rack';

// The rack as kept: its offcuts (rows of the stock table's values), its version, and the rows
// before its last change (null where there are none), which Undo brings back.
export const EMPTY_RACK = Object.freeze({ version: 0, rows: [], previous: null });

// The one rule of every change, made to the rack as a tab saw it (its version then): the rack
// after the change, or null where the kept rack has another version (another tab changed it
// since) or there is nothing to undo. change: { rows } puts these offcuts on the rack;
// { undo: true } brings back those before the last change.
export function changedRack(kept, seenVersion, change) {
  if (kept.version !== seenVersion) return null;
  if (change.undo) return kept.previous ? { version: kept.version + 1, rows: kept.previous, previous: null } : null;
  return { version: kept.version + 1, rows: change.rows, previous: kept.rows };
}

const rowsOf = (list) =>
  list.map((row) => Object.fromEntries(ROW_FIELDS.stock.map((field) => [field.key, keptValue(field, row?.[field.key])])));

// A rack read back from storage, every value of the kind the form gives it; the empty rack for
// anything that is none.
export function rackOf(value) {
  if (!value || typeof value !== 'object' || !Number.isSafeInteger(value.version) || value.version < 0 || !Array.isArray(value.rows)) {
    return EMPTY_RACK;
  }
  return { version: value.version, rows: rowsOf(value.rows), previous: Array.isArray(value.previous) ? rowsOf(value.previous) : null };
}

// A request's result as a promise.
function requested(request) {
  return new Promise((resolve, reject) => {
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(request.error);
  });
}

function openDatabase() {
  return new Promise((resolve, reject) => {
    // Missing altogether, or refused by a private window (a throw, or an error on the request).
    const opening = globalThis.indexedDB.open(DATABASE, 1);
    opening.onupgradeneeded = () => opening.result.createObjectStore(STORE);
    opening.onsuccess = () => resolve(opening.result);
    opening.onerror = () => reject(opening.error);
    opening.onblocked = () => reject(new Error('the database is blocked'));
  });
}

export class RackStore {
  #database;
  #channel = null;
  // The rack in memory where the browser keeps none, and the last one read or written.
  #rack = EMPTY_RACK;

  constructor(database) {
    this.#database = database;
  }

  // The store in the browser's database, or in memory where that cannot be had.
  static async open() {
    let database = null;
    try {
      database = await openDatabase();
      await requested(database.transaction(STORE).objectStore(STORE).get(KEY));
    } catch {
      database?.close();
      database = null;
    }
    return new RackStore(database);
  }

  // Whether the rack outlasts this visit.
  get kept() {
    return this.#database !== null;
  }

  // The rack as kept now.
  async read() {
    if (this.kept) {
      try {
        this.#rack = rackOf(await requested(this.#database.transaction(STORE).objectStore(STORE).get(KEY)));
      } catch {
        this.#dropDatabase();
      }
    }
    return this.#rack;
  }

  // Makes a change (changedRack) to the rack as seen in seenVersion: { rack } after it;
  // { rack, refused: true } with the rack as kept where another tab changed it since; { rack,
  // lost: true } where the browser refused to keep it: from then on it is kept in memory.
  async change(seenVersion, change) {
    if (this.kept) {
      try {
        const outcome = await this.#changeKept(seenVersion, change);
        this.#rack = outcome.rack;
        if (!outcome.refused) this.#channel?.postMessage({ version: outcome.rack.version });
        return outcome;
      } catch {
        this.#dropDatabase();
        const rack = changedRack(this.#rack, seenVersion, change);
        if (!rack) return { rack: this.#rack, refused: true };
        this.#rack = rack;
        return { rack, lost: true };
      }
    }
    const rack = changedRack(this.#rack, seenVersion, change);
    if (!rack) return { rack: this.#rack, refused: true };
    this.#rack = rack;
    return { rack };
  }

  // Calls changed() whenever another tab changed the kept rack.
  listen(changed) {
    if (!this.kept || typeof BroadcastChannel !== 'function') return;
    this.#channel = new BroadcastChannel(CHANNEL);
    this.#channel.onmessage = () => changed();
  }

  // Reads and writes in one transaction, so that no other tab's change comes between.
  #changeKept(seenVersion, change) {
    return new Promise((resolve, reject) => {
      let outcome;
      const transaction = this.#database.transaction(STORE, 'readwrite');
      const store = transaction.objectStore(STORE);
      const reading = store.get(KEY);
      reading.onsuccess = () => {
        const kept = rackOf(reading.result);
        const rack = changedRack(kept, seenVersion, change);
        outcome = rack ? { rack } : { rack: kept, refused: true };
        if (rack) store.put(rack, KEY);
      };
      transaction.oncomplete = () => resolve(outcome);
      transaction.onabort = () => reject(transaction.error ?? new Error('the change was not kept'));
    });
  }

  #dropDatabase() {
    this.#database.close();
    this.#database = null;
    this.#channel?.close();
    this.#channel = null;
  }
}
