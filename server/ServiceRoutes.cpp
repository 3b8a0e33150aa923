#include "server/ServiceRoutes.hpp"

void TServiceRoutes::Registry() {}
