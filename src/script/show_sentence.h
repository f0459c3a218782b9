#pragma once

#include <optional>
#include <string>

#include "engine/core/lifetime/event.h"
#include "engine/core/lifetime/ref.h"
#include "shell/text/word_cut.h"

namespace atlas {

class IBookPageUIRoot;
class RetrieveOpManer;

/// The page surface: what a script draws on. Its host owns it through a shared_ptr; instruction
/// sets hold it weakly, because its buttons hold them.
///
/// `words` is whatever a slot held, so it may be null.
class IShowSentence {
public:
    using OnClick = engine::Action;

    virtual ~IShowSentence() = default;

    /// The page's undo actions.
    virtual RetrieveOpManer& GetRetrieveOpManer() = 0;
    /// The word to colour in the text.
    virtual void SetKey(std::optional<std::u16string> key) = 0;

    virtual void ShowSentence(const std::optional<std::u16string>& text) = 0;
    virtual void ShowSentence(const std::optional<std::u16string>& text, WordCutList words) = 0;
    virtual void AddButton(const std::u16string& name, OnClick onclick) = 0;

    /// Labels the acupoints among `words` on a transparent body.
    virtual void Scatter(const std::optional<std::u16string>& function, WordCutList words) = 0;
    /// Walks the camera along the acupoints among `words`.
    virtual void TransferXuewei(WordCutList words) = 0;
    /// The same, with `chapter` as subtitles, cut at each character of `splitter`.
    virtual void TransferXuewei(WordCutList words, const std::u16string& chapter,
                                const std::u16string& splitter) = 0;

    /// Empty once the page's panel has gone.
    virtual engine::Ref<IBookPageUIRoot> Root() const = 0;
    /// Takes back everything that scripts did on this page.
    virtual void Destroy() = 0;
};

}  // namespace atlas
