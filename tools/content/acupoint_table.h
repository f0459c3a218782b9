#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace atlas::content {

/// One of the fourteen meridians that own points.
struct Meridian {
    std::string_view code;     ///< "fei": begins the codes of its points
    std::string_view letters;  ///< "LU": begins their international numbers
    std::string_view name;     ///< "手太阴肺经"
    int points;
    bool paired;  ///< false for the two vessels on the midline
};

/// In the order of the table: the daily round of qi, then the two midline vessels.
inline constexpr std::array<Meridian, 14> kMeridians{{
    {"fei", "LU", "手太阴肺经", 11, true},
    {"dachang", "LI", "手阳明大肠经", 20, true},
    {"wei", "ST", "足阳明胃经", 45, true},
    {"pi", "SP", "足太阴脾经", 21, true},
    {"xin", "HT", "手少阴心经", 9, true},
    {"xiaochang", "SI", "手太阳小肠经", 19, true},
    {"pangguang", "BL", "足太阳膀胱经", 67, true},
    {"shen", "KI", "足少阴肾经", 27, true},
    {"xinbao", "PC", "手厥阴心包经", 9, true},
    {"sanjiao", "TE", "手少阳三焦经", 23, true},
    {"dan", "GB", "足少阳胆经", 44, true},
    {"gan", "LR", "足厥阴肝经", 14, true},
    {"dumai", "GV", "督脉", 28, false},
    {"renmai", "CV", "任脉", 24, false},
}};

/// How a point is needled: the three parts of its `needling` cell.
struct Needling {
    std::string method;  ///< "直刺五分至一寸", "直刺一分，或点刺出血", or "禁针"
    std::string moxa;    ///< 可灸, 禁灸 or 不宜灸
    std::string caution;  ///< empty where the standard gives none
};

/// One row of content/acupoints.tsv.
struct Acupoint {
    std::string source;  ///< "<file>:<line>", to begin an error about this row with
    const Meridian* meridian = nullptr;
    int ordinal = 0;                   ///< 36
    std::string number;                ///< "ST36"
    std::string code;                  ///< "wei_zusanli"
    std::string name;                  ///< "足三里"
    std::vector<std::string> aliases;  ///< older names; the book falls back on the first
    std::string rule;                  ///< how the point is placed on the skin; not checked here
    std::string category;              ///< empty for a point of no special group
    std::string location;
    std::string function;
    std::string uses;
    Needling needling;
};

/// Reads the table: every point of every meridian, in order. Throws std::runtime_error that begins
/// "<file>:<line>: " for a row that is malformed, out of order, or repeats a code or a name, whose
/// category is of no known kind, or whose needling is not well formed.
std::vector<Acupoint> ReadAcupoints(const std::filesystem::path& file);

}  // namespace atlas::content
