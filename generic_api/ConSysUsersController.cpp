#include "generic_api/ConSysUsersController.hpp"

void TConSysUsersControllerClass::Registry() {}
