/*
 * Text for a stroke is asked for through one shared input field and, once committed, becomes a
 * SubCommentShow that is kept in m_subcomments, linked to the stroke and announced through the
 * messager. Stored records join the same list in one batch, with the IDs they already have. Input
 * is answered later, so callbacks test what they refer to before using it, and a text acts on its
 * painter only while it is still listed.
 */
#include "annotation/painter/painter_texts.h"

#include <algorithm>

#include "annotation/hub/comment_factory.h"
#include "annotation/store/brush_predraw.h"
#include "shell/services/singleton.h"
#include "shell/services/tavelin_names.h"
#include "shell/ui/input_source.h"

namespace atlas {
namespace {

IElementLinker& Linker() {
    return Hub().GetElementMediator().GetLinker();
}

/// Opens the shared field on `text`; what is committed goes to `receiver` alone.
void AskForText(const std::string& text, const IIputSource::DelegateTextIn& receiver) {
    IIputSource& input = *Singleton<IIputSource>::Instance();
    input.SetTextQuiet(text);
    input.Activate([receiver](const std::string& typed) {
        receiver(typed);
        // Left in the field, it would become the title at the next OK.
        Singleton<IIputSource>::Instance()->SetTextQuiet("");
    });
}

}  // namespace

void BodyDrawOnRenderTexture::BodyFlyMenu::Action(const std::string& action) {
    if (action != TavelinNames::FLYMENU_ASKTEXTINPUT) return;
    AskForText("", [painter = This](const std::string& text) {
        if (painter) painter->DoTextInput(text);
    });
}

void BodyDrawOnRenderTexture::DoStrokeTextInput(Stroke& s) {
    AskForText("", [painter = engine::Ref(this),
                    stroke = engine::Ref<Stroke>(s)](const std::string& text) {
        if (painter && stroke) painter->DoTextInput(*stroke, text);
    });
}

void BodyDrawOnRenderTexture::DoTextInput(const std::string& text) {
    // The newest stroke is looked up at commit time, not when the menu opened. With no stroke left
    // the text is dropped.
    if (const auto newest = m_strokes.GetNewestStroke()) DoTextInput(*newest, text);
}

void BodyDrawOnRenderTexture::DoTextInput(Stroke& s, const std::string& text) {
    const SSubComment record{
        .m_comment = text, .position = s.GetPoint(0), .ID = Hub().GetElementMediator().AllocID()};
    engine::LogError(" SSubComment {} ({}, {}, 0) (0, 0)", text, record.position.x,
                     record.position.y);
    const auto shown = m_subcomments.emplace_back(std::make_shared<SubCommentShow>(*this, record));
    // The stroke's earlier link has to go before the new one is made; in the other order the new
    // link would be removed as well.
    Linker().DeleteElementLink(s);
    Linker().Link(*shown, s);
    MarkDirty(true);
    Hub().Messager().TriggerSubCommentShow(shown, this);
}

void BodyDrawOnRenderTexture::LoadTexts(const std::vector<SSubComment>& records) {
    std::vector<SubCommentPtr> rows;
    for (const SSubComment& record : records) {
        const auto shown =
            m_subcomments.emplace_back(std::make_shared<SubCommentShow>(*this, record));
        // A loaded record keeps its stored ID instead of getting one from AllocID, and the painter
        // is not marked dirty, since nothing differs from what was stored.
        Linker().Introduce(*shown, record.ID);
        rows.push_back(shown);
    }
    Hub().Messager().TriggerSubCommentShow(rows, this);
}

void BodyDrawOnRenderTexture::SubCommentShow::SetStub(const engine::Ref<IElementUIStub>& stub) {
    m_stub = stub;
    Linker().RefreshElementLink(this);
}

bool BodyDrawOnRenderTexture::SubCommentShow::Listed() const {
    // This is tested first because the painter may have ended. The search compares pointers, so
    // two texts with equal content stay distinct.
    return This && std::ranges::count(This->m_subcomments, shared_from_this()) > 0;
}

void BodyDrawOnRenderTexture::SubCommentShow::Delete() {
    if (!Listed()) return;
    // The list may hold the last owner, so this copy keeps the object alive for the lines after
    // the erase.
    const auto self = shared_from_this();
    std::erase(This->m_subcomments, self);
    Linker().DeleteElementLink(*this);
    Hub().Messager().TriggerSubCommentShowDelete(self, This.Get());
    This->MarkDirty(true);
}

void BodyDrawOnRenderTexture::SubCommentShow::Edit() {
    AskForText(m_inner.m_comment, {shared_from_this(), &SubCommentShow::OnEdited});
}

void BodyDrawOnRenderTexture::SubCommentShow::OnEdited(const std::string& text) {
    // The text may have been deleted while the field was open; the answer is then ignored.
    if (!Listed()) return;
    m_inner.m_comment = text;
    This->MarkDirty(true);
    Hub().Messager().TriggerSubCommentShow(shared_from_this(), This.Get());
}

void BodyDrawOnRenderTexture::SubCommentShow::MakeBrushPreDraw() {
    const auto peers = Linker().GetPeers(*this);
    if (!Listed() || peers.empty() || !peers.front()) return;
    const auto stroke = This->m_strokes.GetStroke(peers.front()->ID());
    // Points.front() below needs at least one point.
    if (!stroke || stroke->Count() == 0) return;

    BrushPreDraw predraw{This->Object().Name(), stroke->Dump(), m_inner.m_comment,
                         This->m_is_continue_draw, This->m_brush};
    // An object that has only been shown was never handed a brush.
    if (predraw.m_brush_using.id.empty()) {
        predraw.m_brush_using = Hub().GetBrush(predraw.stroke.Points.front().brush);
    }
    Hub().Messager().TriggerMakeBrushPreDraw(predraw, nullptr);
}

}  // namespace atlas
