#pragma once

#include "recording/formats/clip_inputs.h"
#include "recording/formats/recoder_params.h"
#include "recording/formats/recorder_strategy.h"

namespace atlas {

/// What the formats share: a component on the host's object to run routines on, and an encoder with
/// its inputs for each clip. An encoder's failure is reported once, as soon as it is known.
class ClipStrategy : public RecorderStrategy, public std::enable_shared_from_this<ClipStrategy> {
public:
    /// Below the cache, where the clips are made.
    static constexpr char kFolder[] = "recordings";

    void setPlatformPath(const std::string& str) override { m_platformPath = str; }
    void detach() override { engine::Destroy(m_att); }
    void setOnErr(Err err) override { m_err = std::move(err); }

protected:
    /// Keeps the strategy alive, and tells it when it goes.
    class innerAttach : public engine::Component {
    public:
        std::shared_ptr<ClipStrategy> This;

    private:
        void OnDestroy() override { This->onDestory(); }
    };

    struct Clip {
        std::shared_ptr<engine::ClipEncoder> recorder;
        std::optional<RealtimeClock> clock;
        std::optional<CameraInputLastResizable> cameraInputLast;
        std::optional<AudioInput> audioInput;
        engine::RoutineHandle tending;
        bool failure_reported = false;
    };

    /// Also takes the parameter set of that tag.
    void Attach(engine::SceneObject& host, const std::string& tag);
    /// With the pending setting put in force. Throws if the tag had no set.
    const RecoderParams& FreshParams();
    Clip& BeginClip(const engine::ClipFormat& format, std::optional<RealtimeClock> clock,
                    const engine::Ref<engine::Camera>& cam);
    /// Fails when the encoder has. The path is kept, and logged after `saved_text`.
    engine::Future<ClipPath> FinishClip(std::string saved_text);
    virtual void onDestory() { m_clip.reset(); }

    /// Opens the file in the desktop's viewer or, where there is none, says where it is.
    static engine::Routine Show(std::string file);

    engine::Ref<innerAttach> m_att;
    /// Of the last finished clip, and where the album has put it.
    ClipPath m_path, m_platformPath;
    Err m_err;

private:
    engine::Routine Tend();

    std::shared_ptr<RecoderParams> m_param;
    std::unique_ptr<Clip> m_clip;
};

}  // namespace atlas
