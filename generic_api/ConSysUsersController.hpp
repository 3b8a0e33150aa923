#pragma once

// Not built yet: registers nothing.
class TConSysUsersControllerClass {
public:
    static void Registry();
};
