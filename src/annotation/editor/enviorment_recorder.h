#pragma once

#include "annotation/editor/comment_edit.h"
#include "records/records.h"

namespace atlas {

/// Keeps the view in which each stroke was drawn, and brings it back when the stroke's dot is
/// tapped in a note that is being viewed. Failures are logged and change nothing.
class EnviormentRecorder : public engine::Tracked, public ICommentMessager::IStrokeListener {
public:
    explicit EnviormentRecorder(const ICommentEdit& editor) : This(editor) {}

    void OnStrokeNew(Stroke& stroke, Sender) override;
    void OnStrokeDelete(Stroke& stroke, Sender) override;
    void OnStrokeActive(Stroke& stroke, Sender) override;

    std::optional<StrokeEnviroment> GetEnviorment(int id) const;
    /// Also glides the camera there.
    void AddEnviorment(const StrokeEnviroment& enviroment, int id);
    const StrokeEnviroments& Dump() const { return m_stroke_views; }
    void Load(StrokeEnviroments views) { m_stroke_views = std::move(views); }

private:
    const ICommentEdit& This;
    StrokeEnviroments m_stroke_views;
};

}  // namespace atlas
