#pragma once

#include <string>
#include <string_view>

/// How the body's objects are named. The point "xin_shaohai" has the marker "jingxue_xin_shaohai"
/// and the label "jingxue_xin_name_shaohai", in the group "jingxue_xin".
namespace atlas {

/// The code in the name of a marker or a label; a bare code stays as it is.
std::string AcupointCode(std::string_view object_name);
std::string MarkerName(std::string_view code);
std::string MeridianGroupName(std::string_view code);
bool IsLabelName(std::string_view object_name);

}  // namespace atlas
