#pragma once

#include "annotation/hub/messagers.h"
#include "annotation/links/elements.h"

namespace atlas {

/// A text that the note's canvas can list: the title, or one typed on a stroke.
class ISubCommentShow {
public:
    virtual ~ISubCommentShow() = default;

    virtual String3D GetString3D() const = 0;
    /// Its place in the list; -1 until the list has given it one.
    virtual int ListSeq() const = 0;
    virtual void SetListSeq(int /*seq*/) {}
    /// Its row.
    virtual void SetStub(const engine::Ref<IElementUIStub>& /*stub*/) {}
    /// The title is no element.
    virtual engine::Ref<ICommentElement> GetElement() { return nullptr; }
    virtual void Active(bool /*bfoucsed*/) {}

    // What the buttons of its row do.
    virtual void Delete() {}
    virtual void Edit() {}
    /// Stores the stroke that it is linked to.
    virtual void MakeBrushPreDraw() {}
};

class ICommentTextView {
public:
    /// Places in the list.
    enum CommentIDReserved { TiTtle = 0, Reserved = 1 };

    virtual ~ICommentTextView() = default;

    /// A text that is listed already has its row renewed.
    virtual void AddSubComment(const SubCommentPtr& text) = 0;
    virtual void AddSubComment(const std::vector<SubCommentPtr>& texts) = 0;
    virtual void DeleteSubComment(const SubCommentPtr& text) = 0;
    /// Also forgets the note's ids and links.
    virtual void Clear() = 0;
};

}  // namespace atlas
