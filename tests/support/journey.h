#pragma once

#include "drive/app_driver.h"
#include "support/driven_test.h"

namespace atlas {

/// The whole app in its main scene, on a fresh data folder.
class Journey : public CountsFailures {
protected:
    explicit Journey(engine::DriverOptions driver = {}, AppOptions options = {})
        : m_driver(std::move(driver)), m_options(std::move(options)) {
        if (m_driver.data_dir.empty()) m_driver.data_dir = data.Get();
        Start();
    }

    /// Quits, and starts again on the same data folder.
    void Restart() {
        app.reset();
        Start();
    }

    engine::TemporaryFolder data;
    std::optional<AppDriver> app;

private:
    void Start() { app.emplace(m_driver, m_options).Ready(); }

    engine::DriverOptions m_driver;
    AppOptions m_options;
};

}  // namespace atlas
