#include "drive/app_driver.h"

#include <istream>
#include <map>

#include "engine/core/text.h"
#include "engine/runtime/application.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/dropdown.h"

namespace atlas {
namespace {

/// None unless the text is exactly so many numbers.
std::optional<std::vector<float>> AsNumbers(std::string_view text, std::size_t count) {
    std::vector<float> numbers;
    for (const std::string& word : engine::Split(text, " ")) {
        if (word.empty()) continue;
        const std::optional<float> number = engine::ParseFloat(word);
        if (!number) return std::nullopt;
        numbers.push_back(*number);
    }
    return numbers.size() == count ? std::optional(numbers) : std::nullopt;
}

std::vector<float> Numbers(std::string_view text, std::size_t count) {
    const auto numbers = AsNumbers(text, count);
    if (!numbers) throw std::runtime_error(fmt::format("this takes {} number(s)", count));
    return *numbers;
}

engine::Key KeyNamed(std::string_view name) {
    static const std::map<std::string_view, engine::Key> keys = {
        {"Return", engine::Key::Return},
        {"Escape", engine::Key::Escape},
        {"Backspace", engine::Key::Backspace}};
    if (!keys.contains(name)) throw std::runtime_error("there is no such key");
    return keys.at(name);
}

engine::DriverOptions WithLoadingPictures(engine::DriverOptions options) {
    options.first_pictures = LoadingPictures();
    return options;
}

}  // namespace

AppDriver::AppDriver(const engine::DriverOptions& options, const AppOptions& app)
    : engine::Driver(WithLoadingPictures(options)) {
    InstallApp(app);
}

void AppDriver::Ready() {
    if (!WaitUntil([] { return engine::Scenes::ActiveName() == kMainScene; })) {
        throw std::runtime_error("the main scene did not come");
    }
    // Some components finish setting up in a routine's first steps.
    Frames(3);
    // On a fresh data folder the book list is disabled until a worker has installed the covers.
    const engine::Ref<engine::Dropdown> books =
        engine::SceneObject::Find("BookList")->GetComponent<engine::Dropdown>();
    WaitUntil([&] { return books->Interactable(); });
}

void AppDriver::Run(std::istream& commands) {
    int number = 0;
    for (std::string text; !engine::Application::QuitRequested() && std::getline(commands, text);) {
        ++number;
        const std::string_view line = engine::Trim(text);
        if (line.empty() || line.starts_with('#')) continue;
        const std::string_view verb = line.substr(0, line.find(' '));
        const int failures = engine::CallbackFailures();
        try {
            Execute(verb, engine::Trim(line.substr(verb.size())));
            if (engine::CallbackFailures() > failures) throw std::runtime_error("a callback threw");
        } catch (const std::exception& e) {
            throw std::runtime_error(fmt::format("line {} ({}): {}", number, line, e.what()));
        }
    }
}

void AppDriver::Execute(std::string_view verb, std::string_view rest) {
    if (verb == "ready") return Ready();
    if (verb == "wait") return Wait(Numbers(rest, 1)[0]);
    if (verb == "wheel") return Wheel(Numbers(rest, 1)[0]);
    if (verb == "type") return Type(rest);
    if (verb == "key") return PressKey(KeyNamed(rest));
    if (verb == "shot") return engine::WritePng(rest, Shot());
    if (verb == "dump") return engine::WriteFileAtomically(rest, Dump());
    if (verb == "tap" || verb == "double-tap") {
        const auto xy = AsNumbers(rest, 2);
        const engine::Vec2 point = xy ? engine::Vec2((*xy)[0], (*xy)[1]) : Locate(rest);
        return verb == "tap" ? Tap(point) : DoubleTap(point);
    }
    if (verb == "drag" || verb == "orbit") {
        const std::vector<float> n = Numbers(rest, 5);
        const engine::Vec2 from(n[0], n[1]), to(n[2], n[3]);
        return verb == "drag" ? Drag(from, to, n[4]) : Orbit(from, to, n[4]);
    }
    throw std::runtime_error("there is no such command");
}

}  // namespace atlas
