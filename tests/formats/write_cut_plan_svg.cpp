// write_cut_plan_svg FOLDER: writes the cutting diagram of every fixture with a plan in
// tests/formats/cut_plans/, in German and English, as FOLDER/<name>.<de|en>.svg, for the tools
// that render them.

#include <filesystem>
#include <fstream>
#include <iostream>

#include <spaltwerk/formats/svg_writer.h>

#include "cut_plan_fixture.h"

int main(int argc, char** argv) {
    using namespace spaltwerk::formats;
    if (argc != 2) {
        std::cerr << "usage: write_cut_plan_svg FOLDER\n";
        return 64;
    }
    const std::filesystem::path folder = argv[1];
    int written = 0;
    for (const auto& entry : std::filesystem::directory_iterator(cutPlansFolder())) {
        const std::string file = entry.path().filename().string();
        if (!file.ends_with(".plan")) {
            continue;
        }
        const CutPlanFixture fixture = cutPlanFixture(file.substr(0, file.size() - 5));
        for (const bool english : {false, true}) {
            std::ofstream(folder / (fixture.name + (english ? ".en.svg" : ".de.svg")))
                << cutPlanSvg(*fixture.plan, english);
            ++written;
        }
    }
    return written > 0 ? 0 : 1;
}
