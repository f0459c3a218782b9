#include "workbench/annotation/test_element_link.h"
#include "workbench/scene_table.h"

namespace atlas::workbench {
namespace {

bool LoggedError(SceneRun& run, std::string_view part) {
    return std::ranges::any_of(run.log.Lines(), [&](const LogCapture::Line& line) {
        return line.level >= LogLevel::Error && line.text.find(part) != std::string::npos;
    });
}

void CheckElementLink(SceneRun& run) {
    // Its start is meant to fail.
    run.expected_failures = 1;
    EXPECT_TRUE(LoggedError(run, "not implemented"));
    const auto& test = run.The<TestElementLink>();
    ASSERT_TRUE(test.FromElement() && test.ToElement());
    EXPECT_THROW(test.FromElement()->GetUIStub(), std::logic_error);
    // Both ends are where the line would have run, yet the canvas got no line.
    EXPECT_GT(Distance(test.FromElement()->Point(), test.ToElement()->Point()), 100);
    const Picture before = run.Shot();
    run.app.Frames(5);
    EXPECT_EQ(ChangedPixels(before, run.Shot()), 0);
    EXPECT_EQ(test.canvas->Object().Child(0).Name(), "Bench");
}

const SceneRows kRows{
    {"element-link", CheckElementLink},
};

}  // namespace
}  // namespace atlas::workbench
