#include "content/figure/mannequin.h"

namespace atlas::content {
namespace {

constexpr float kArmDroopDegrees = 7;
constexpr float kShrugDegrees = 5;
/// The rest is the forearm's, so that the crook of the elbow keeps facing forward.
constexpr float kUpperArmShareOfTwist = 0.2f;

/// How far the middle of the armpit is drawn up towards the shoulder joint; the hollow reaches
/// this far along the arm and this far to the front and back, where the folds stay as they are.
constexpr float kHollowDepth = 0.3f, kHollowAlongArm = 0.3f, kHollowAcross = 0.5f;
/// What lies further below or above the armpit's middle than this is left alone.
constexpr float kHollowBelow = 0.3f, kHollowAbove = 0.45f;

/// Bends one arm joint by joint. Each vertex turns through its share of the angle, which keeps the
/// volume that blending positions would lose at the shoulder and in the twist.
class ArmPoser {
public:
    ArmPoser(Mannequin& body, std::string suffix, float side)
        : m_body(body), m_suffix(std::move(suffix)), m_side(side), m_around(body.positions.size()) {
        for (const Mannequin::Quad& quad : body.skin) {
            for (int i = 0; i < 4; ++i)
                m_around[quad.vertices[i]].push_back(quad.vertices[(i + 1) % 4]);
        }
    }

    void Spread() {
        const engine::Vec3 outward =
            engine::AngleAxis(-kArmDroopDegrees * m_side, engine::kForward) * engine::kRight *
            m_side;
        Turn("clavicle", engine::kForward, kShrugDegrees * m_side, Shares("clavicle", 20));
        std::vector<float> arm = Shares("upperarm01", 10);
        // The rig lets the arm drag the whole flank up with it.
        for (float& share : arm) share = glm::smoothstep(0.05f, 1.0f, share);
        Aim("upperarm01", "lowerarm01", outward, arm);
        Aim("lowerarm01", "wrist", outward, Shares("lowerarm01", 8));
        Aim("wrist", "finger3-1", outward, Shares("wrist", 3));
        TurnPalmForward(outward, arm);
        Relax(Joint("upperarm01") + engine::Vec3(-0.15f * m_side, 0.3f, 0), 1.0f, 4);
        Relax(Joint("upperarm01") + engine::Vec3(0, -1.0f, -0.2f), 0.9f, 8);
    }

private:
    engine::Vec3 Joint(const std::string& bone) const {
        return m_body.bones[m_body.FindBone(bone + m_suffix)].head;
    }

    std::vector<bool> Limb(const std::string& bone) const {
        std::vector<bool> inside(m_body.bones.size());
        const int first = m_body.FindBone(bone + m_suffix);
        inside[first] = true;
        for (std::size_t i = first + 1; i < inside.size(); ++i)
            inside[i] = inside[m_body.bones[i].parent];
        return inside;
    }

    template <class T>
    std::vector<T> NeighbourMeans(const std::vector<T>& values) const {
        std::vector<T> means = values;
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (m_around[i].empty()) continue;
            T sum{};
            for (int other : m_around[i]) sum += values[other];
            means[i] = sum / static_cast<float>(m_around[i].size());
        }
        return means;
    }

    /// How much of each vertex belongs to the bone and those beyond it.
    std::vector<float> Shares(const std::string& bone, int blur_passes) const {
        const std::vector<bool> limb = Limb(bone);
        std::vector<float> shares(m_body.positions.size());
        for (std::size_t i = 0; i < shares.size(); ++i) {
            for (const auto& [owner, weight] : m_body.influences[i])
                shares[i] += limb[owner] ? weight : 0;
        }
        for (int pass = 0; pass < blur_passes; ++pass) {
            const std::vector<float> means = NeighbourMeans(shares);
            for (std::size_t i = 0; i < shares.size(); ++i) shares[i] = (shares[i] + means[i]) / 2;
        }
        return shares;
    }

    void Turn(const std::string& bone, engine::Vec3 axis, float degrees,
              const std::vector<float>& shares) {
        const engine::Vec3 pivot = Joint(bone);
        const auto turn = [&](engine::Vec3& p, float share) {
            if (share > 0) p = pivot + engine::AngleAxis(degrees * share, axis) * (p - pivot);
        };
        for (std::size_t i = 0; i < shares.size(); ++i) turn(m_body.positions[i], shares[i]);
        const std::vector<bool> limb = Limb(bone);
        for (std::size_t i = 0; i < limb.size(); ++i) {
            turn(m_body.bones[i].head, limb[i]);
            turn(m_body.bones[i].tail, limb[i]);
        }
    }

    void Aim(const std::string& bone, const std::string& next, engine::Vec3 direction,
             const std::vector<float>& shares) {
        const engine::Vec3 now = Joint(next) - Joint(bone);
        Turn(bone, glm::cross(now, direction), engine::Angle(now, direction), shares);
    }

    void TurnPalmForward(engine::Vec3 outward, std::vector<float> shares) {
        const engine::Vec3 knuckles =
            engine::ProjectOnPlane(Joint("finger2-1") - Joint("finger5-1"), outward);
        const float degrees =
            engine::SignedAngle(knuckles, engine::ProjectOnPlane(engine::kUp, outward), outward);
        const float shoulder = glm::dot(Joint("upperarm01"), outward);
        const float elbow = glm::dot(Joint("lowerarm01"), outward);
        const float wrist = glm::dot(Joint("wrist"), outward);
        for (std::size_t i = 0; i < shares.size(); ++i) {
            const float along = glm::dot(m_body.positions[i], outward);
            shares[i] *= glm::mix(engine::Clamp01((along - elbow) / (wrist - elbow)),
                                  engine::Clamp01((along - shoulder) / (elbow - shoulder)),
                                  kUpperArmShareOfTwist);
        }
        Turn("wrist", outward, degrees, shares);
    }

    /// Irons out the folds that raising the arm leaves.
    void Relax(engine::Vec3 centre, float radius, int passes) {
        for (int pass = 0; pass < passes; ++pass) {
            const std::vector<engine::Vec3> means = NeighbourMeans(m_body.positions);
            for (std::size_t i = 0; i < means.size(); ++i) {
                engine::Vec3& p = m_body.positions[i];
                p = engine::Lerp(p, means[i], 0.6f * (1 - engine::Distance(p, centre) / radius));
            }
        }
    }

    Mannequin& m_body;
    std::string m_suffix;
    float m_side;
    std::vector<std::vector<int>> m_around;
};

}  // namespace

void SpreadArms(Mannequin& body) {
    ArmPoser(body, ".R", 1).Spread();
    ArmPoser(body, ".L", -1).Spread();
}

void HollowArmpits(Mannequin& body, engine::Vec3 armpit) {
    for (const auto& [centre, joint] :
         {std::pair(armpit, "upperarm01.R"),
          std::pair(armpit * engine::Vec3(-1, 1, 1), "upperarm01.L")}) {
        const engine::Vec3 inward =
            engine::Normalized(body.bones[body.FindBone(joint)].head - centre);
        for (engine::Vec3& p : body.positions) {
            const engine::Vec3 offset = p - centre;
            const float along = glm::dot(offset, inward);
            const engine::Vec3 across = offset - inward * along;
            const engine::Vec2 flat(across.x / kHollowAlongArm, across.z / kHollowAcross);
            const float spread = glm::dot(flat, flat);
            if (spread >= 1 || along <= -kHollowBelow || along >= kHollowAbove) continue;
            const float height = along < 0 ? -along / kHollowBelow : along / kHollowAbove;
            const float share =
                (1 - spread) * (1 - spread) * (1 - glm::smoothstep(0.0f, 1.0f, height));
            p += inward * kHollowDepth * share;
        }
    }
}

}  // namespace atlas::content
