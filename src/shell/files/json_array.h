#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

/// A bare array as the JSON object {"Items": [...]}. This header is slow to compile.
namespace atlas::JsonArray {

/// Empty when the object has no "Items". Throws for anything but an object with items of that type.
template <class T>
std::vector<T> FromJson(std::string_view json) {
    return nlohmann::json::parse(json).value("Items", std::vector<T>());
}

template <class T>
std::string ToJson(const std::vector<T>& array, bool prettyPrint = false) {
    nlohmann::json wrapper;
    wrapper["Items"] = array;
    return wrapper.dump(prettyPrint ? 4 : -1);
}

}  // namespace atlas::JsonArray
