/*
 * Builds a runtime instruction set for each script run from a reader and a page surface stored
 * beforehand. Replacing either affects only sets created afterwards, whereas the attacher is
 * looked up when an undo action arrives, so a new one also serves existing sets.
 */
#include "script/functions/instruction_set_factory.h"

#include "engine/core/lifetime/statics.h"
#include "script/functions/knowledge_runtime_instruction_set.h"

namespace atlas::book_reader {

InstructionSetFactory& InstructionSetFactory::Instance() {
    static engine::Static<InstructionSetFactory> g_instance;
    return *g_instance;
}

void InstructionSetFactory::set(std::shared_ptr<IKnowledgeSentence> reader) {
    m_KnowledgeSentence = std::move(reader);
}

void InstructionSetFactory::set(std::weak_ptr<IShowSentence> shower) {
    m_ShowSentence = std::move(shower);
}

void InstructionSetFactory::SetCommander(engine::Ref<ICmdPathAttacher> attacher) {
    m_CmdPathAttacher = std::move(attacher);
}

std::shared_ptr<IInstructionSetAdapter> InstructionSetFactory::CreateInstructionSet(
    std::optional<KeyPoint> point) {
    const auto set = std::make_shared<KnowledgeRuntimeInstructionSet>(std::move(point));
    set->SetImplement(m_KnowledgeSentence);
    set->SetImplement(m_ShowSentence);
    // Must follow the surface's SetImplement, because adding a listener locks that surface and
    // throws if there is none.
    set->AddRetrieveOpListener({this, &InstructionSetFactory::OnNeedRetrieveOp});
    return set;
}

CancelRetrieveOp InstructionSetFactory::OnNeedRetrieveOp(const std::string&, RetrieveOp op) {
    return OfferAsReturnCommand(m_CmdPathAttacher, std::move(op));
}

}  // namespace atlas::book_reader
