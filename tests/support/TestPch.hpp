#pragma once
// Precompiled once for the three test programs: the program's own shared header, the test
// framework, the HTTP client most tests talk to the server with, and the standard headers
// the tests use most.
#include "framework/Pch.hpp"

#include <condition_variable>
#include <fstream>
#include <future>
#include <set>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <utility>

#include <gtest/gtest.h>
#include <httplib.h>
