// Writes the program's icon as PNG files of the desktop icon theme's layout, for the install:
//   roadwreck_icons OUTDIR NAME SIZE...   ->   OUTDIR/SIZExSIZE/apps/NAME.png

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/render/Image.h"
#include "game/ui/AppIcon.h"

// Takes the sizes one at a time, painting and writing each before looking at the next, so a bad
// size or a failed write ends the run with the earlier icons already on disk. The exit status is 2
// for bad arguments, 1 for a failed write.
int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: roadwreck_icons OUTDIR NAME SIZE...\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    const std::string name = argv[2];
    for (int i = 3; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        // atoi gives 0 for text that does not start with a number, so the lower bound refuses that
        // too.
        if (size < 8 || size > 1024) {
            std::fprintf(stderr, "roadwreck_icons: a size from 8 to 1024, not '%s'\n", argv[i]);
            return 2;
        }
        const std::string folder = std::to_string(size) + "x" + std::to_string(size);
        const std::filesystem::path file = out / folder / "apps" / (name + ".png");
        std::error_code ec;
        // With ec passed, a failure does not throw; a folder that could not be made surfaces as
        // the failed write below.
        std::filesystem::create_directories(file.parent_path(), ec);
        std::string problem;
        if (!engine::WritePng(file, Norvex::UI::PaintAppIcon(size), &problem)) {
            std::fprintf(stderr, "roadwreck_icons: cannot write '%s': %s\n", file.c_str(), problem.c_str());
            return 1;
        }
    }
    return 0;
}
