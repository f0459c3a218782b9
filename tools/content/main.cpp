/*
 * Parses the command line and runs the named steps one after another, each with the same three
 * places. A step is looked up by name in a table of functions, and an exception from one keeps the
 * later ones from running.
 */
#include <map>

#include "content/steps.h"
#include "engine/core/system/command_line.h"

using namespace atlas;
using namespace atlas::content;

int main(int argc, char** argv) {
    const std::map<std::string, void (*)(const Places&)> steps = {
        {"art", MakeArt},   {"files", CopyFiles}, {"organs", MakeOrgans}, {"skin", MakeSkin},
        {"body", MakeBody}, {"names", MakeNames}, {"book", MakeBook},     {"notes", MakeNotes},
    };

    std::string content, package, skin_source;
    std::vector<std::string> wanted;
    engine::CommandLine line("atlas-content",
                             "Makes the app's package from the sources in content/.");
    line.Required("--content", content, "DIR", "The sources");
    line.Required("--package", package, "DIR", "Where the package goes");
    line.Required("--skin-source", skin_source, "DIR", "What scripts/fetch-skin fetched");
    line.Rest("STEP", wanted, "The steps to run, in order");
    return line.Run(argc, argv, [&] {
        const Places places{std::filesystem::absolute(content), std::filesystem::absolute(package),
                            skin_source};
        std::filesystem::create_directories(places.package);
        for (const std::string& name : wanted) {
            // Checked only when its turn comes, so the steps before an unknown name have already
            // run. A name given twice runs twice.
            if (!steps.contains(name)) throw std::runtime_error("there is no step " + name);
            steps.at(name)(places);
        }
        return 0;
    });
}
