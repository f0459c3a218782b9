#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>

#include "body/body_manager.h"
#include "engine/core/json.h"
#include "engine/core/text.h"
#include "engine/media/picture.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas/canvas.h"
#include "support/journey.h"

namespace atlas {
namespace {

/// Whether the object at that path stands in 3D, on a world canvas: where it shows on the screen
/// follows the camera, which walks at the pace of the workers.
bool InTheScene(const std::string& path) {
    return std::ranges::any_of(engine::Canvas::All(),
                               [&](const engine::Ref<engine::Canvas>& canvas) {
                                   if (canvas->Mode() != engine::CanvasMode::World) return false;
                                   const std::string root = canvas->Root().Object().FullPath();
                                   return path == root || path.starts_with(root + "/");
                               });
}

/// The lines of a dump that say where the screen's UI is: each rectangle shown, by its path, in
/// whole pixels from the bottom left, with its text. What lies in 3D is left out.
std::string Layout(const std::string& dump) {
    std::string layout;
    for (const nlohmann::json& entry : engine::ParseJson(dump)) {
        if (!entry.contains("rect") || InTheScene(entry["path"].get<std::string>())) continue;
        const nlohmann::json& rect = entry["rect"];
        layout +=
            fmt::format("{}  {} {} {} {}", entry["path"].get<std::string>(),
                        std::lround(rect[0].get<double>()), std::lround(rect[1].get<double>()),
                        std::lround(rect[2].get<double>()), std::lround(rect[3].get<double>()));
        if (entry.contains("text")) {
            layout +=
                "  " + entry["text"].dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        }
        layout += '\n';
    }
    return layout;
}

/// The lines that only one of the two layouts has, the kept ones with "-" and the new with "+",
/// at most 40 of them.
std::string Difference(const std::string& kept, const std::string& now) {
    std::multiset<std::string> only_kept, only_now;
    for (const std::string& line : engine::Split(kept, "\n")) only_kept.insert(line);
    for (const std::string& line : engine::Split(now, "\n")) {
        if (const auto found = only_kept.find(line); found != only_kept.end()) {
            only_kept.erase(found);
        } else {
            only_now.insert(line);
        }
    }
    std::vector<std::string> lines;
    for (const std::string& line : only_kept) lines.push_back("- " + line);
    for (const std::string& line : only_now) lines.push_back("+ " + line);
    const std::size_t shown = std::min<std::size_t>(lines.size(), 40);
    std::string text;
    for (std::size_t i = 0; i < shown; ++i) text += lines[i] + '\n';
    if (shown < lines.size()) text += fmt::format("and {} lines more\n", lines.size() - shown);
    return text;
}

struct Screen {
    const char* name;
    /// From the main scene as it first comes.
    void (*reach)(AppDriver& app);
};

void Choose(AppDriver& app, const std::string& list, const std::string& entry) {
    app.Tap(list);
    app.Tap(list + "/Options/Menu/Rows/Viewport/Content/" + entry);
}

void OpenBook(AppDriver& app) {
    Choose(app, "BookList", "针灸大成");
    if (!app.WaitUntil([&] { return app.Shows("retBtn"); }))
        throw std::runtime_error("the book did not open");
}

void WaitFor(AppDriver& app, const char* name) {
    if (!app.WaitUntil([&] { return app.Shows(name); }))
        throw std::runtime_error(fmt::format("{} did not come", name));
    app.Wait(1);
}

void Open(AppDriver& app, const char* button, const char* shown) {
    app.Tap(button);
    WaitFor(app, shown);
}

const Screen kScreens[] = {
    {"main", [](AppDriver&) {}},
    {"chapter",
     [](AppDriver& app) {
         OpenBook(app);
         Choose(app, "ChapterList", "手太阴肺经");
         WaitFor(app, "WalkControl");
         // Halted, so that the subtitles stand still.
         app.Tap("WalkControl/Start");
         app.Wait(1);
     }},
    {"pages",
     [](AppDriver& app) {
         OpenBook(app);
         app.Tap("SearchField");
         // A neighbour frames the hand; the tap on 合谷 then opens its pages.
         app.Type("三间\n");
         app.Wait(1);
         app.Tap(BodyManager1::Instance()->FindXueWeiChinese("合谷")->Name());
         WaitFor(app, "Leaves");
     }},
    {"dial", [](AppDriver& app) { Open(app, "DialButton", "DialInner"); }},
    {"note",
     [](AppDriver& app) {
         // The figure's left thigh, in front.
         const engine::Vec3 thigh{1.2f, -2, -1};
         app.Tap(engine::Vec2(engine::Camera::Main()->WorldToScreen(thigh)));
         Open(app, "NoteButton", "ButtonUndo");
     }},
    {"recorder", [](AppDriver& app) { Open(app, "MenuBtn", "RecorderPanel"); }},
    {"settings", [](AppDriver& app) { Open(app, "SettingsButton", "SettingsPanel"); }},
};

constexpr engine::IVec2 kSizes[] = {{810, 1080}, {720, 1280}, {1280, 800}};

using Case = std::tuple<Screen, engine::IVec2>;

std::string NameOf(const Case& which) {
    const auto& [screen, size] = which;
    return fmt::format("{}-{}x{}", screen.name, size.x, size.y);
}

/// Each main screen at each size, on a fresh data folder at a fixed time of day, against the text
/// kept in baselines. With ATLAS_REWRITE_LAYOUTS set the texts are written instead; with
/// ATLAS_GALLERY set to a folder, a picture of each screen is kept there.
class Layouts : public Journey, public ::testing::WithParamInterface<Case> {
protected:
    Layouts() : Journey({.size = std::get<1>(GetParam()), .clock = engine::TimeOfDay{10, 0, 0}}) {}
};

TEST_P(Layouts, AreAsKept) {
    std::get<0>(GetParam()).reach(*app);
    const std::string layout = Layout(app->Dump());
    if (const char* gallery = std::getenv("ATLAS_GALLERY"))
        engine::WritePng(engine::Path(gallery) / (NameOf(GetParam()) + ".png"), app->Shot());
    const char* folder = std::getenv("ATLAS_LAYOUTS");
    ASSERT_NE(folder, nullptr) << "ATLAS_LAYOUTS names the folder of the kept layouts";
    const engine::Path file = engine::Path(folder) / (NameOf(GetParam()) + ".txt");
    if (std::getenv("ATLAS_REWRITE_LAYOUTS")) return engine::WriteFileAtomically(file, layout);
    ASSERT_TRUE(std::filesystem::exists(file)) << file << " is missing: run scripts/layouts";
    const std::string kept = engine::ReadFile(file);
    EXPECT_TRUE(layout == kept) << "the layout differs from " << file << ":\n"
                                << Difference(kept, layout)
                                << "if the change is meant, run scripts/layouts and review it";
}

INSTANTIATE_TEST_SUITE_P(Screen, Layouts,
                         ::testing::Combine(::testing::ValuesIn(kScreens),
                                            ::testing::ValuesIn(kSizes)),
                         [](const auto& info) {
                             std::string name = NameOf(info.param);
                             std::ranges::replace(name, '-', '_');
                             return name;
                         });

}  // namespace
}  // namespace atlas
