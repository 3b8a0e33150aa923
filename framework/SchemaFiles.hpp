#pragma once
#include <string>
#include <vector>

// The schema's SQL files, compiled into the program in name order.
struct TSchemaFile {
    const char* Name;
    const char* Sql;
};

const std::vector<TSchemaFile>& SchemaFiles();
