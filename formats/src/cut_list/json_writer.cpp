/*
 * Writes a cut list as one JSON object: the job's settings first, then materials, stock and parts,
 * each list in its own order. Each write function opens an object, fills it and closes it again,
 * so that the writer stands after one complete value when it returns. This lets the lists be
 * written entry by entry and a whole job be put inside a larger document.
 */
#include "cut_list/json_writer.h"

#include <spaltwerk/formats/cut_list_json.h>

namespace spaltwerk::formats {

namespace {

// A key whose value is its default is left out, so that a small cut list stays small.
void writeStock(JsonTextWriter& json, const engine::StockType& stock) {
    json.beginObject();
    json.member("size", stock.size);
    // Asks whether a count was given, not what it is: a count of 0 is still written.
    if (stock.count) {
        json.member("count", *stock.count);
    }
    if (stock.price) {
        json.member("cost", *stock.price);
    }
    if (!stock.name.empty()) {
        json.member("name", stock.name);
    }
    // A false is told by the missing key alone.
    if (stock.offcut) {
        json.member("offcut", true);
    }
    if (!stock.material.empty()) {
        json.member("material", stock.material);
    }
    if (!stock.origin.empty()) {
        json.member("origin", stock.origin);
    }
    if (!stock.added.empty()) {
        json.member("added", stock.added);
    }
    json.endObject();
}

void writePart(JsonTextWriter& json, const engine::PartType& part) {
    json.beginObject();
    json.member("size", part.size);
    json.member("count", part.count);
    if (!part.name.empty()) {
        json.member("name", part.name);
    }
    if (!part.material.empty()) {
        json.member("material", part.material);
    }
    // The key goes out only together with its array, so a part without stock names has neither.
    if (!part.stock.empty()) {
        json.key("stock");
        json.beginArray();
        for (const std::string& name : part.stock) {
            json.string(name);
        }
        json.endArray();
    }
    json.endObject();
}

void writeMaterial(JsonTextWriter& json, const engine::MaterialSettings& material) {
    json.beginObject();
    json.member("name", material.name);
    // Unset and 0 are kept apart for a material: its 0 is written, and dropping it would make it
    // look unset.
    if (material.lossPerCut) {
        json.member("lossPerCut", *material.lossPerCut);
    }
    if (material.trim) {
        json.member("trim", *material.trim);
    }
    if (material.remnant) {
        json.member("remnant", *material.remnant);
    }
    json.endObject();
}

}  // namespace

void writeCutList(JsonTextWriter& json, const engine::CutList& cutList) {
    json.beginObject();
    // The job's own loss and trim are plain decimals without an unset state, so here 0 is the
    // default and is left out.
    if (cutList.lossPerCut != engine::Decimal{}) {
        json.member("lossPerCut", cutList.lossPerCut);
    }
    if (cutList.trim != engine::Decimal{}) {
        json.member("trim", cutList.trim);
    }
    if (cutList.remnant) {
        json.member("remnant", *cutList.remnant);
    }
    if (!cutList.text.empty()) {
        json.member("text", cutList.text);
    }
    if (!cutList.materials.empty()) {
        json.key("materials");
        json.beginArray();
        for (const engine::MaterialSettings& material : cutList.materials) {
            writeMaterial(json, material);
        }
        json.endArray();
    }
    // Stock and parts are written even when empty, as [], unlike the materials.
    json.key("stock");
    json.beginArray();
    for (const engine::StockType& stock : cutList.stock) {
        writeStock(json, stock);
    }
    json.endArray();
    json.key("parts");
    json.beginArray();
    for (const engine::PartType& part : cutList.parts) {
        writePart(json, part);
    }
    json.endArray();
    json.endObject();
}

std::string cutListJson(const engine::CutList& cutList) {
    JsonTextWriter json;
    writeCutList(json, cutList);
    return json.finish();
}

}  // namespace spaltwerk::formats
