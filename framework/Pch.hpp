#pragma once
// Precompiled for every library of the program: the standard headers everybody uses and the
// JSON library, which is the heaviest header most sources need.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>
