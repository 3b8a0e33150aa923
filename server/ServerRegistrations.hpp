#pragma once

// Service host: the controllers of this area whose resources are not built yet. When a resource is
// built, its controller moves to a module of its own and leaves this file.

// Spelled Regitry: the route list calls the registration by that name.
class TProtocolRequestController {
public:
    static void Regitry();
};
