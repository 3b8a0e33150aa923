#include "server/ExecuteDatabase.hpp"

void TExecuteDatabase::Registry() {}
