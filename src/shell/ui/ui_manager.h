#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "shell/services/singleton.h"

namespace atlas {

using MessageFunc = engine::Action;

/// Keeps the stack of scene points, the modes of the screen, and shows messages.
class IUIManager {
public:
    /// One that is not `Tracked` has to be removed before it ends.
    class Listener {
    public:
        virtual ~Listener() = default;
        virtual void OnEneterScenePoint(const std::string& point_name) = 0;
    };
    class ScenePoints;

    virtual ~IUIManager() = default;

    /// Replaces any open box. The box closes before the chosen callback runs.
    virtual void ShowMessageBox(const std::string& message, MessageFunc func_ok,
                                MessageFunc func_cancel) = 0;
    /// Replaces any tip on show. Only the first 30 characters are shown.
    virtual void ShowMessage(const std::string& message, float second) = 0;

    virtual void AddListener(Listener& listener) = 0;
    virtual void RemoveListener(Listener& listener) = 0;

    virtual void EnterScenePoint(const std::string& point_name) = 0;
    /// Takes the place of the current point.
    virtual void SwitchScenePoint(const std::string& point_name) = 0;
    /// Listeners hear the point below, if there is one.
    virtual void ExitCurrentPoint() = 0;
    virtual std::optional<std::string> CurrentScenePoint() const = 0;
};

/// Shows a UI object at some scene points and hides it at the others, from the next change of
/// point on. It lives as long as the object; a second one for the same object has no effect.
class IUIManager::ScenePoints final : public IUIManager::Listener, public engine::Tracked {
public:
    using Op = engine::Action;
    using IsEnable = engine::Delegate<bool()>;

    static constexpr char Normal[] = "Normal", LiuZhu[] = "LiuZhu", Help[] = "Help";
    static constexpr char CommentShow[] = "CommentShow", CommentEdit[] = "CommentEdit";
    /// Matches every point.
    static constexpr char ALL[] = "ALL";

    /// Needs an installed UI manager. Only `query_func` is required.
    static void Register(std::set<std::string> enable_points, engine::SceneObject& obj,
                         Op enable_func, Op disable_func, IsEnable query_func);
    /// Shows and hides by the object's own active flag.
    static void Register(std::set<std::string> enable_points, engine::SceneObject& obj);

    void OnEneterScenePoint(const std::string& point_name) override;

private:
    class Attacher;

    std::set<std::string> m_enable_points;
    Op op_enable, op_disable;
    IsEnable op_query_enable;
};

class MessageBox;
class MessageTip;

class UIManager final : public IUIManager, public engine::Tracked {
public:
    static constexpr char kMessageBox[] = "prefabs/UI/Canvas_MessageBox";
    static constexpr char kMessageTip[] = "prefabs/UI/Canvas_MessageTip";

    void ShowMessageBox(const std::string& message, MessageFunc func_ok,
                        MessageFunc func_cancel) override;
    void ShowMessage(const std::string& message, float second) override;
    void AddListener(Listener& listener) override;
    void RemoveListener(Listener& listener) override;
    void EnterScenePoint(const std::string& point_name) override;
    void SwitchScenePoint(const std::string& point_name) override;
    void ExitCurrentPoint() override;
    std::optional<std::string> CurrentScenePoint() const override;

private:
    void CloseMessageBox();
    void DestroyTip(int token);

    engine::Ref<MessageBox> message_box;
    int message_tip_token = 0;
    engine::Ref<MessageTip> message_tip;
    engine::Event<const std::string&> delegate_scene_point;
    std::vector<std::string> m_scene_points;
};

/// A copy of a template whose root is a canvas, shown by the camera on the object of that name.
engine::SceneObject& InstantiateOnCamera(const std::string& path, std::string_view camera_name);

}  // namespace atlas
