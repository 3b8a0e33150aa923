#pragma once
#include <string>
#include <vector>

// The job gate of the program entry: a first argument that names a job makes this process a
// job child that runs that job and ends.
class TCheckParams {
public:
    // Runs the job named by AArguments[0] and ends the process; returns when it names none.
    static void Start(const std::vector<std::string>& AArguments);
    static bool IsJobSwitch(const std::string& AArgument);
};
