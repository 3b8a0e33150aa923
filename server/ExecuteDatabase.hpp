#pragma once

// The remote SQL route POST "api/v1/torvane/execute/" of the installation's sibling servers.
class TExecuteDatabase {
public:
    static void Registry();
};
