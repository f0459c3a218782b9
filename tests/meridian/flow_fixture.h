/*
 * Sets up a small world in which a looper's positions and times can be worked out in the head. The
 * constructor registers a name table, splines and normals as text resources, then hands the
 * factory a follow view. Make and MakeGroup have the factory create a looper under `body` and add
 * recorders to its four events. Events returns that record and empties it, while Shown and FlagX
 * look at the flags themselves. Resources and view have to be in place before a looper is made.
 */
#pragma once

#include <gmock/gmock.h>

#include "body/acupoints/dictionary.h"
#include "input/input_fixture.h"
#include "meridian/looper/flags.h"
#include "meridian/looper/looper_factory.h"
#include "meridian/looper/multi_looper.h"
#include "meridian/looper/vector_list.h"
#include "meridian/view/ellipse_rotate.h"

namespace atlas {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// Short straight lines along +X, a follow view, and a record of a looper's events.
///
///     all = a, b, two, fork      a: 0.4 long, a second's walk      b: 0.8 long
///     two = two1 + two2, side by side      fork = fork1 + fork2, which waits halfway along it
class FlowTest : public InputTest {
protected:
    FlowTest() {
        RegisterFlagTemplates();
        // Commas part the entries and bars the fields: a name, then either one file or the names
        // of members. The second number in a file name is the count of points, 5 for `a`, and
        // fork2, the line that waits, ends in y. `lost` points to a text that is not registered
        // and `gappy` lists a member without an entry, for the tests of failure.
        Ship("spline220118/nametable",
             "all|a|b|two|fork,a|jingxue_a_1_y_5_n.txt,b|jingxue_b_1_y_9_n.txt,two|two1|two2,"
             "two1|jingxue_two_1_y_5_n.txt,two2|jingxue_two_2_n_3_n.txt,fork|fork1|fork2,"
             "fork1|jingxue_fork_1_y_9_n.txt,fork2|jingxue_fork_2_n_9_y.txt,"
             "lost|jingxue_lost_1_y_5_n.v2.txt,gappy|a|nowhere");
        ShipLine("a", "a_1_y_5_n", {0, 0, 0}, 5);
        ShipLine("b", "b_1_y_9_n", {0, 1, 0}, 9);
        ShipLine("two1", "two_1_y_5_n", {0, 2, 0}, 5);
        ShipLine("two2", "two_2_n_3_n", {0, 3, 0}, 3);
        ShipLine("fork1", "fork_1_y_9_n", {0, 4, 0}, 9);
        // Starting at 0.4, it leaves fork1 halfway along its length of 0.8.
        ShipLine("fork2", "fork_2_n_9_y", {0.4f, 4, 0}, 9);
        parts = MakeView();
    }

    static JinLuoLooperFactory& Factory() { return JinLuoLooperFactory::GIntance(); }
    static std::shared_ptr<engine::TextResource> TextOf(std::string text) {
        return std::make_shared<engine::TextResource>(
            engine::TextResource{"test", std::move(text)});
    }
    static void Ship(const std::string& path, const std::string& text) {
        // The text is captured by copy, so it outlives the caller's string, and each call makes a
        // new resource.
        engine::Resources::Register<engine::TextResource>(path, [text] { return TextOf(text); });
    }
    static void ShipLine(const std::string& name, const std::string& file, engine::Vec3 from,
                         int count) {
        std::vector<engine::Vec3> tenths;
        tenths.reserve(count);
        for (int i = 0; i < count; ++i) tenths.push_back(from * 10.0f + engine::Vec3(i, 0, 0));
        Ship("spline220118/jingxue_" + file, FormatVectorList(tenths));
        // One normal for each point, stored under the line's name rather than that of its spline
        // file.
        Ship("normal220118/" + name + "_normal",
             FormatVectorList(std::vector(count, -engine::kForward)));
    }

    FollowViewParts MakeView() {
        FollowViewParts view;
        view.objsee = engine::SceneObject::Create("ObjectSee");
        view.objsee->AddComponent<EllipseRotate>().SetEnabled(false);
        view.camerasee = engine::SceneObject::Create("CameraSee")
                             .AddComponent<engine::Camera>(engine::CameraSettings{.depth = 1});
        view.jingluo = canvas.Text("Meridian").Get<engine::Text>();
        view.xuewei = canvas.Text("Point").Get<engine::Text>();
        view.function = canvas.Text("Function").Get<engine::Text>();
        // The first text leads from ids to names, the second from names to effects: a_one gives
        // 一穴, and 一穴 gives 止痛.
        view.dict = engine::SceneObject::Create("Names").AddComponent<xueWeiDictionaryAsset>(
            TextOf("a,甲经\na_one,一穴\na_two,二穴\ntwo,乙经\ntwo_side,旁穴\n"),
            TextOf("一穴：止痛\n"));
        Factory().InitObserver(view);
        return view;
    }

    static engine::SceneObject& AddMarker(std::string name, engine::Vec3 position,
                                          engine::Vec3 facing = engine::kForward) {
        engine::SceneObject& marker = engine::SceneObject::Create(std::move(name));
        marker.SetPosition(position);
        marker.SetRotation(engine::LookRotation(facing));
        marker.AddComponent<engine::SphereCollider>(0.02f, engine::SphereCollider::Trigger);
        return marker;
    }

    ACJinLuoLooper& Make(const std::string& name) {
        // The factory returns null for a name it cannot make, so `name` has to be one that the
        // table can resolve.
        ACJinLuoLooper& looper = *Factory().createLooper(body, name);
        const auto record = [this](const char* what) {
            // The inner lambda holds its own copies of `this` and `what`, so it stays valid after
            // Make returns. It records entries such as "start all/b".
            return [this, what](engine::SceneObject&, const std::string& who) {
                events.push_back(what + who);
            };
        };
        looper.SendStartHandler.Add(record("start "));
        looper.SendLoopRestartHandler.Add(record("restart "));
        looper.SendLoopCompleteHandler.Add(record("complete "));
        looper.SendLoopStopdHandler.Add(record("stop "));
        return looper;
    }
    JinLuoMultiLooper& MakeGroup(JinLuoMultiLooper::LooperState state,
                                 std::string_view param = {}) {
        // `all` lists members instead of a file, so its looper is a group. With another type the
        // cast would throw std::bad_cast.
        auto& group = dynamic_cast<JinLuoMultiLooper&>(Make("all"));
        group.SetLoopStrategy(state, param);
        return group;
    }

    /// Those since the last call.
    std::vector<std::string> Events() { return std::exchange(events, {}); }
    /// The lines whose flags are in view.
    static std::vector<std::string> Shown() {
        std::vector<std::string> names;
        for (const auto& flag : engine::SceneObject::FindAllOfType<FlagTag>()) {
            // Cuts at the first underscore, so two1_trail counts as two1. A name without one is
            // kept whole.
            names.push_back(flag->Object().Name().substr(0, flag->Object().Name().find('_')));
        }
        return names;
    }
    // The lines run along +X, so x tells how far a flag has come. On fork2 it begins at 0.4, not
    // at 0.
    float FlagX(const std::string& name) { return app.Find(name + "_trail").Position().x; }

    engine::SceneObject& body = engine::SceneObject::Create("Body");
    FollowViewParts parts;
    std::vector<std::string> events;
};

}  // namespace atlas
