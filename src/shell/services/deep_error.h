#pragma once

#include <map>
#include <string>

#include "engine/core/lifetime/event.h"
#include "engine/core/lifetime/statics.h"

/// A channel for failures deep inside a routine that has no way back to the UI that started it.
namespace atlas::TavelinError {

/// The listening side.
class ICenter {
public:
    using Listener = engine::Delegate<void(int param, const std::string& err)>;

    virtual ~ICenter() = default;
    /// There is no way to withdraw: give a listener that dies with its owner.
    virtual void RegisterListener(int TAG, Listener listener) = 0;
};

/// The raising side.
class DeepErrorRegister {
public:
    virtual ~DeepErrorRegister() = default;
    virtual void Trigger(int TAG, int param, const std::string& err) = 0;
};

class DeepErrorCenter final : public ICenter, public DeepErrorRegister {
public:
    void RegisterListener(int TAG, Listener listener) override {
        m_listeners[TAG].Add(std::move(listener));
    }
    void Trigger(int TAG, int param, const std::string& err) override {
        m_listeners[TAG].Fire(param, err);
    }

private:
    std::map<int, engine::Event<int, const std::string&>> m_listeners;
};

/// Holds the process's one channel.
class DeepErrorRegisterFactory {
public:
    /// The tag of recording errors, and how they name the format.
    static constexpr int RECORDE = 1;
    static constexpr char DESC_MP4[] = "MP4", DESC_GIF[] = "GIF";

    static DeepErrorRegisterFactory& Instance() {
        static engine::Static<DeepErrorRegisterFactory> gInstance;
        return *gInstance;
    }

    DeepErrorRegister& getRegister() { return m_center; }
    ICenter& getCenter() { return m_center; }

private:
    DeepErrorCenter m_center;
};

}  // namespace atlas::TavelinError
