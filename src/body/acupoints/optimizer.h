#pragma once

#include <memory>

#include "engine/scene/scene_object.h"

namespace atlas {

/// On a marker or a label: switches it between the look that all share and one of its own.
class Optimizer : public engine::Component {
public:
    class OptimizeStrategy {
    public:
        virtual ~OptimizeStrategy() = default;

        /// The shared look, which is drawn in one call with all the others.
        virtual void Enable() = 0;
        /// The individual look.
        virtual void Disable() = 0;
    };

    /// Switches a second strategy along with the first. Either may be null.
    class OptimizeStrategyParent : public OptimizeStrategy {
    public:
        explicit OptimizeStrategyParent(std::shared_ptr<OptimizeStrategy> own)
            : m_this(std::move(own)) {}

        void SetChild(std::shared_ptr<OptimizeStrategy> child) { m_child = std::move(child); }
        void Enable() override {
            if (m_this) m_this->Enable();
            if (m_child) m_child->Enable();
        }
        void Disable() override {
            if (m_this) m_this->Disable();
            if (m_child) m_child->Disable();
        }

    private:
        std::shared_ptr<OptimizeStrategy> m_this, m_child;
    };

    const std::shared_ptr<OptimizeStrategy>& Strategy() const { return m_strategy; }
    void SetStrategy(std::shared_ptr<OptimizeStrategy> strategy) {
        m_strategy = std::move(strategy);
    }

private:
    std::shared_ptr<OptimizeStrategy> m_strategy;
};

/// Marks an object, and does nothing.
class OptimizeInterface : public engine::Component {};

}  // namespace atlas
