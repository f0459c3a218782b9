#pragma once

#include "engine/ui/canvas/image.h"
#include "engine/ui/controls/control.h"

namespace atlas::engine {

class Text;

/// One choice out of a list that opens on a tap, over everything else. While it is open the list is
/// the child "Options", and each of its rows is named by its text.
class Dropdown : public Control {
public:
    struct Option {
        std::string text;
        Sprite picture;
    };

    Event<int> changed;

    const std::vector<Option>& Options() const { return m_options; }
    /// Closes the list, and quietly brings the value into the new range.
    void SetOptions(std::vector<Option> options);

    int Value() const { return m_value; }
    /// Clamped to the options; 0 when there are none.
    void SetValue(int value);
    void SetValueQuiet(int value);

    bool IsOpen() const { return bool(m_list); }
    void Open();
    void Close();

    /// Where the chosen option is shown.
    void SetCaption(const Ref<Text>& text, const Ref<Image>& picture);

    void OnPointerClick(const UiPointerEvent& event) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void ShowState() override;

    std::vector<Option> m_options;
    int m_value = 0;
    Ref<Text> m_caption;
    Ref<Image> m_picture;
    Ref<SceneObject> m_list;
};

}  // namespace atlas::engine
