#pragma once
// The one JSON type of the program: members keep the order in which they were added,
// which is the order the answers of the API promise.
#include <nlohmann/json.hpp>

using TJson = nlohmann::ordered_json;
