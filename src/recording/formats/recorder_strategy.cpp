/*
 * Turns a failed recording into a log entry, a tip and a trigger on the error channel, through
 * which the record panel stops the button concerned.
 */
#include "recording/formats/recorder_strategy.h"

#include <system_error>
#include <utility>

#include "shell/services/deep_error.h"
#include "shell/ui/ui_manager.h"

namespace atlas {
namespace {

constexpr float kTipSeconds = 4;

// An exception without a system code counts as 0, which matches none of the three, and so gets the
// general message.
bool IsOutOfSpace(const std::exception& error) {
    const auto* system = dynamic_cast<const std::system_error*>(&error);
    const int code = system ? system->code().value() : 0;
    return code == ENOSPC || code == EDQUOT || code == EFBIG;
}

}  // namespace

// `error` must not be null, since it is rethrown to reach its text and type.
void ReportRecordingFailure(const std::string& description, std::exception_ptr error) {
    using TavelinError::DeepErrorRegisterFactory;
    try {
        std::rethrow_exception(std::move(error));
    } catch (const std::exception& cause) {
        engine::LogFailure("the {} recording has failed: {}", description, cause.what());
        if (const auto manager = Singleton<IUIManager>::Instance()) {
            manager->ShowMessage(
                IsOutOfSpace(cause) ? "磁盘空间不足，录制未能保存" : "录制失败，未能保存",
                kTipSeconds);
        }
    }
    // Outside the test for the manager, so listeners hear of it without a UI too.
    DeepErrorRegisterFactory::Instance().getRegister().Trigger(DeepErrorRegisterFactory::RECORDE, 0,
                                                               description);
}

}  // namespace atlas
