#include "TestRoutes.hpp"

void RegisterUploadTestRoute() {}
