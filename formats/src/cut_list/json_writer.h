#pragma once

#include <spaltwerk/engine/cut_list.h>

#include "json/json_text_writer.h"

namespace spaltwerk::formats {

// The cut list as its JSON file holds it (cut_list_json.h), as the writer's next value: so a
// plan's document carries its job in the very shape of a cut list file.
void writeCutList(JsonTextWriter& json, const engine::CutList& cutList);

}  // namespace spaltwerk::formats
