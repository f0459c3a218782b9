/*
 * Gives the panel its MP4 strategy, that strategy's type and a new parameter set per call.
 */
#pragma once

#include <typeindex>

#include "recording/formats/mp4_strategy.h"

namespace atlas {

/// Decides which MP4 strategy and which parameter sets the app uses.
class RecordStrategyFactory {
public:
    static RecordStrategyFactory& Instance() {
        static RecordStrategyFactory instance;
        return instance;
    }

    std::shared_ptr<RecorderStrategy> createMp4Strategy() const {
        return std::make_shared<CorouteMp4Strategy>();
    }
    // Has to name the class that `createMp4Strategy` makes: the panel compares it with the host's
    // strategy, and a mismatch would prepare a new one for each clip.
    std::type_index getMP4StrategyType() const { return typeid(CorouteMp4Strategy); }

    std::shared_ptr<RecoderParamsRW> createRecordParamMP4() const {
        return std::make_shared<RecoderParamsByDivClamp2>();
    }
    std::shared_ptr<RecoderParamsRW> createRecordParamGIF() const {
        return std::make_shared<RecoderParamsByDivClamp2>();
    }
};

}  // namespace atlas
