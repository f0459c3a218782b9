/*
 * Converts between the scene's object names for acupoints and their bare codes.
 */
#include "body/acupoints/acupoint_names.h"

#include "engine/core/text.h"
#include "shell/services/tavelin_names.h"

namespace atlas {
namespace {

constexpr std::string_view kLabelInfix = "_name_";

}  // namespace

// A marker and its label give the same code: the prefix followed by "LU_1" or by "LU_name_1"
// becomes "LU_1" either way.
std::string AcupointCode(std::string_view object_name) {
    return engine::ReplaceAll(engine::ReplaceAll(object_name, TavelinNames::JINGXUE_PREFIX, ""),
                              kLabelInfix, "_");
}

std::string MarkerName(std::string_view code) {
    return TavelinNames::JINGXUE_PREFIX + std::string(code);
}

// Cuts at the first underscore, so "LU_1" gives the prefix and "LU"; a code without an underscore
// is kept whole.
std::string MeridianGroupName(std::string_view code) {
    return MarkerName(code.substr(0, code.find('_')));
}

bool IsLabelName(std::string_view object_name) {
    return engine::Contains(object_name, kLabelInfix);
}

}  // namespace atlas
