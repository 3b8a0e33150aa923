#include "domain/entities/UserController.hpp"

void TUserController::Registry() {}
