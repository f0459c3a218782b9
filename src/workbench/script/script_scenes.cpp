#include "engine/core/system/files.h"
#include "engine/core/text.h"
#include "engine/ui/text/text.h"
#include "script/compiler/compile_script.h"
#include "workbench/bench.h"
#include "workbench/script/cpu.h"

namespace atlas::workbench {
namespace {

/// The fifteen functions of the early set. A script has only its eleven variables, so a run shows
/// each result by itself.
constexpr std::array<std::u16string_view, 15> kCalls{
    u"wushu(1)",      u"sizong(1)",    u"bahui(1)",      u"mu(1)",          u"shu(1)",
    u"jinzhen(1)",    u"jinjiu(1)",    u"sickof(1)",     u"sentence(1, 2)", u"add_logo(1)",
    u"add_button(1)", u"add_names(1)", u"get_xuewei(1)", u"whole_of(1)",    u"scatter(1, 2)",
};
/// The sixteenth id: instruction set 1 has a function there, the early set does not.
constexpr char16_t kEmptySlot[] = u"label = str_remove(\"x\", \"y\", \"z\");";

/// Compiled for instruction set 1 and stored, then loaded into a runner that holds the early set.
book_reader::Value RunOnCpu(const std::u16string& script) {
    const engine::Path program = engine::Folders::Current().data / "cpu/script.bin";
    std::filesystem::create_directories(program.parent_path());
    book_reader::CompileScript(script).Dump(program);
    book_reader::Runner runner;
    CPU cpu(runner);
    runner.Load(program);
    runner.Exec();
    return runner.ValueOf(u"label");
}

std::string RunAll() {
    std::string lines;
    for (const std::u16string_view call : kCalls) {
        const book_reader::Value value = RunOnCpu(u"label = " + std::u16string(call) + u";");
        lines += fmt::format("{} = {}\n", engine::ToUtf8(call),
                             value ? engine::ToUtf8(*value) : "(absent)");
    }
    return lines;
}

void BuildCpu(const Bench& bench) {
    const float foot = engine::theme::kControlHeight + 2 * engine::theme::kMargin;
    const engine::ui::Builder panel = bench.canvas.Child("ResultsPanel").Panel();
    panel.Fill({engine::theme::kMargin, engine::theme::kMargin, engine::theme::kMargin, foot})
        .Column()
        .Pad();
    engine::Ref<engine::Text> results(
        &panel.Text("Results", "", engine::theme::kBody).Get<engine::Text>());
    const auto show = [results](const std::function<std::string()>& what) {
        try {
            results->SetText(what());
        } catch (const std::exception& error) {
            results->SetText(fmt::format("error: {}", error.what()));
        }
    };
    bench.AddButton("RunCpu", "运行", [show] { show(RunAll); });
    bench.AddButton("EmptySlot", "空槽", [show] {
        show([] { return engine::ToUtf8(RunOnCpu(kEmptySlot).value_or(u"")); });
    });
    bench.AddButton("ReadProgram", "读取", [show] { show(Program::Read); });
}

}  // namespace

SceneList ScriptScenes() {
    return {
        {"script-cpu",
         "CPU and Program: an early set of fifteen fixed-text functions, and a script read from "
         "beside the build.",
         "运行 runs a script of all fifteen; 空槽 calls the sixteenth id, which that set leaves "
         "empty; 读取 reads ../../program.txt.",
         BuildCpu},
    };
}

}  // namespace atlas::workbench
