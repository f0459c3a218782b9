#pragma once

#include <string>
#include <vector>

namespace atlas {

/// A name table. An entry is "name|spline file" for one line, or "name|member|member" for a group.
class IJinLuoLooperData {
public:
    virtual ~IJinLuoLooperData() = default;

    virtual const std::vector<std::string>& Names() const = 0;
    /// Resource folders, each with its final "/".
    virtual std::string DATA_FOLDER() const = 0;
    virtual std::string NORMAL_FOLDER() const = 0;
};

/// The package's table; empty if that is missing.
class JinLuoLooperDataInner : public IJinLuoLooperData {
public:
    JinLuoLooperDataInner();

    const std::vector<std::string>& Names() const override { return m_names; }
    std::string DATA_FOLDER() const override { return "spline220118/"; }
    std::string NORMAL_FOLDER() const override { return "normal220118/"; }

private:
    std::vector<std::string> m_names;
};

/// A built-in table, for a set of lines that the package does not hold.
class JinLuoLooperDataSurface : public IJinLuoLooperData {
public:
    JinLuoLooperDataSurface();

    const std::vector<std::string>& Names() const override { return m_names; }
    std::string DATA_FOLDER() const override { return "spline3/"; }
    std::string NORMAL_FOLDER() const override { return "normals/"; }

private:
    std::vector<std::string> m_names;
};

}  // namespace atlas
