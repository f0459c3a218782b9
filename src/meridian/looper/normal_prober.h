#pragma once

#include "engine/core/system/files.h"
#include "engine/physics/physics.h"

namespace atlas {

/// Finds a normal for each point of a meridian's line. It reads them from the line's normal file
/// or, without one, sends a flag along the line, a point a frame, takes the facing of each marker
/// that it touches, and writes the file. The complete handler may let go of the prober, so whoever
/// calls `Update` holds it meanwhile.
class NormalProber : public engine::Tracked {
public:
    enum state { TOBE_TEST, TESTING, TESTED };
    using FSendStart = engine::Action;
    using FSendRestart = engine::Action;
    using FSendComplete = engine::Delegate<void(const std::vector<engine::Vec3>& normals)>;

    /// `normal_folder` ends with "/".
    explicit NormalProber(std::string normal_folder) : m_folder(std::move(normal_folder)) {}

    /// `sublength[i]` is the distance from point i to the next.
    void init(std::string name, std::vector<engine::Vec3> verticles, std::vector<float> sublength);
    bool isProbed() const { return m_state == TESTED; }
    bool isProbing() const { return m_state == TESTING; }
    /// Hands the normals over, once. Points before the first marker and after the last have zero.
    std::optional<std::vector<engine::Vec3>> ftechNormal();

    void Start() { InitNormals(); }
    void Update();
    /// Forgets what has been probed so far.
    void Stop();
    void ProbeTriggerEnter(engine::Collider& other);
    /// Shows the normals as debug lines.
    void DrawLine() const;

    /// The file below the data folder, and the resource.
    engine::Path fileName() const;
    std::string fileName2() const { return m_folder + m_Name + "_normal"; }

    FSendStart m_SendStartHandler;
    /// For a start while probing.
    FSendRestart m_SendRestartHandler;
    FSendComplete m_SendCompleteHandler;

protected:
    virtual bool TryRead(int length);
    /// Takes the normals of a text, unless it is malformed or has fewer than `length`.
    bool Accept(std::string_view text, int length);

private:
    void InitNormals();
    void AssignNormals(const engine::SceneObject& nextKeyNormal);
    /// Never overwrites a file.
    void Record() const;
    void TriggerStart() const;
    void TriggerRestart() const;
    void TriggerComplete() const;

    std::string m_folder;
    engine::Ref<engine::SceneObject> m_flag;
    std::vector<engine::Vec3> m_verticles;
    std::vector<float> m_subLength;
    std::optional<std::vector<engine::Vec3>> m_Normals;
    state m_state = TOBE_TEST;
    /// The point that the flag goes to next, and the last one at which it met a marker.
    int m_TestCurrentV = 0;
    int m_KeyV = -1;
    std::string m_Name;
};

/// Reads the normals from the package instead.
class NormalProberAndroid : public NormalProber {
public:
    using NormalProber::NormalProber;

private:
    bool TryRead(int length) override;
};

}  // namespace atlas
