#include "annotation/editor/editor_stage.h"

#include <gtest/gtest.h>

#include <string>

namespace atlas {
namespace {

constexpr EditorStage kStages[] = {EditorStage::Opening, EditorStage::Showing, EditorStage::Editing,
                                   EditorStage::Saving,  EditorStage::Ending,  EditorStage::Ended};

TEST(EditorStages, StepOnlyAsTheEditorsLifeAllows) {
    // A row for each stage that is left, a column for each that follows, in the order of
    // `kStages`: an x where the step is allowed.
    const std::string allowed[] = {
        // O S E S E E
        "-xx-xx",  // opening: its first frame, a saved note opened at once, or an early end
        "--xxxx",  // showing
        "-x-xxx",  // editing
        "-xx--x",  // saving: back to how the note is open; the save's follow-up ends it
        "-----x",  // ending: only its object's going, which ends it
        "------",  // ended
    };
    for (std::size_t from = 0; from < std::size(kStages); ++from) {
        for (std::size_t to = 0; to < std::size(kStages); ++to) {
            EXPECT_EQ(MayFollow(kStages[from], kStages[to]), allowed[from][to] == 'x')
                << NameOf(kStages[from]) << " to " << NameOf(kStages[to]);
        }
    }
}

}  // namespace
}  // namespace atlas
