#pragma once

class TUserController {
public:
    static void Registry();
};
