#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/lifetime/ref.h"
#include "script/key_point.h"
#include "script/knowledge_sentence.h"
#include "script/machine/instruction_set_adapter.h"
#include "script/show_sentence.h"
#include "shell/return/retrieve_op_maner.h"

namespace atlas::book_reader {

/// Something whose changes the return button can take back.
class IRollBackable {
public:
    virtual ~IRollBackable() = default;
    virtual void SetCommander(engine::Ref<ICmdPathAttacher> attacher) = 0;
};

/// Makes the instruction set of each script run from the current reader and page surface, and
/// turns the surface's undo actions into commands of the return button.
class InstructionSetFactory final : public IRollBackable, public engine::Tracked {
public:
    static InstructionSetFactory& Instance();

    void set(std::shared_ptr<IKnowledgeSentence> reader);
    /// Held weakly.
    void set(std::weak_ptr<IShowSentence> shower);
    void SetCommander(engine::Ref<ICmdPathAttacher> attacher) override;

    /// Throws ScriptError without a page surface. Every set listens to the surface anew, so a
    /// surface that is run on twice gives two return commands for each undo action.
    std::shared_ptr<IInstructionSetAdapter> CreateInstructionSet(std::optional<KeyPoint> point);

    CancelRetrieveOp OnNeedRetrieveOp(const std::string& op_name, RetrieveOp op);

private:
    std::shared_ptr<IKnowledgeSentence> m_KnowledgeSentence;
    std::weak_ptr<IShowSentence> m_ShowSentence;
    engine::Ref<ICmdPathAttacher> m_CmdPathAttacher;
};

}  // namespace atlas::book_reader
