#pragma once
#include "framework/Connection.hpp"
#include "framework/ModelBase.hpp"

class TRequestContent;

// Payments, advances and benefits: the controllers of this area whose resources are not built yet.
// When a resource is built, its controller moves to a module of its own and leaves this file.
