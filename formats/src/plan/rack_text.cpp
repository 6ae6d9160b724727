/*
 * Writes a rack's stock table under a heading line that names the file and counts the offcuts, in
 * English or German.
 */
#include <spaltwerk/formats/rack_text.h>

#include <spaltwerk/formats/cut_list_csv.h>

#include "plan/single_line.h"

namespace spaltwerk::formats {

std::string rackText(const std::vector<engine::StockType>& rack, std::string_view fileName,
                     bool english) {
    std::int64_t offcuts = 0;
    for (const engine::StockType& offcut : rack) {
        // An entry without a count adds 1: counts of 2, none and 3 make 6 offcuts.
        offcuts += offcut.count.value_or(1);
    }
    const std::string count = std::to_string(offcuts) + " " +
                              (english ? (offcuts == 1 ? "offcut" : "offcuts")
                                       : (offcuts == 1 ? "Reststück" : "Reststücke"));
    // singleLine keeps a line break in the file name from splitting the heading.
    return (english ? "Rack afterwards (" : "Restelager danach (") +
           singleLine(std::string(fileName)) + "): " + count + "\n" + stockCsv(rack);
}

}  // namespace spaltwerk::formats
