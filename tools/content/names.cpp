/*
 * Reads the acupoint table and writes what the app looks up by name: three text files, then the
 * label picture with its index. The points keep the table's order in the text files.
 */
#include "content/acupoint_table.h"
#include "content/label_atlas.h"
#include "content/steps.h"
#include "label_font.h"

namespace atlas::content {

void MakeNames(const Places& places) {
    const std::vector<Acupoint> points = ReadAcupoints(places.content / "acupoints.tsv");

    std::string names, functions, synonyms;
    // The flow's caption looks a meridian up as if it were a point.
    for (const Meridian& meridian : kMeridians) {
        names += fmt::format("{},{}\n", meridian.code, meridian.name);
    }
    for (const Acupoint& point : points) {
        names += fmt::format("{},{}\n", point.code, point.name);
        functions += fmt::format("{}：{}\n", point.name, point.function);
        // One line for each alias, so a point without any does not appear in the synonyms.
        for (const std::string& alias : point.aliases) {
            synonyms += fmt::format("{},{}\n", point.name, alias);
        }
    }

    const engine::Path folder = places.package / "acupoints";
    engine::WriteFileAtomically(folder / "names.txt", names);
    engine::WriteFileAtomically(folder / "functions.txt", functions);
    engine::WriteFileAtomically(folder / "synonyms.txt", synonyms);

    // Throws for a name that cannot be drawn, by which time the three text files are already
    // written.
    const LabelAtlas labels = DrawLabelAtlas(points, ATLAS_LABEL_FONT);
    engine::WritePng(folder / "labels.png", labels.picture);
    engine::WriteFileAtomically(folder / "labels.txt", labels.index);
}

}  // namespace atlas::content
