#include "domain/entities/EntitiesRegistrations.hpp"

// Every controller of this area now lives in its own module; nothing is left to stub.
