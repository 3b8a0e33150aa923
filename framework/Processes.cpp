#include "framework/Processes.hpp"
#include "framework/Ascii.hpp"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "framework/ProgramFolder.hpp"
#include "server/http/HorseRequest.hpp"

namespace TLibFunctions {

std::vector<std::string> SplitCommandLine(const std::string& ACommandLine) {
    std::vector<std::string> args;
    std::string current;
    bool quoted = false, inToken = false;
    for (char c : ACommandLine) {
        if (c == '"') {
            quoted = !quoted;
            inToken = true;
        } else if ((c == ' ' || c == '\t') && !quoted) {
            if (inToken)
                args.push_back(current);
            current.clear();
            inToken = false;
        } else {
            current += c;
            inToken = true;
        }
    }
    if (inToken)
        args.push_back(current);
    return args;
}

void StartSelfDetached(const std::vector<std::string>& AArguments) {
    const std::string exe = TProgramFolder::ExecutablePath().string();
    // Everything the child needs is prepared before fork: between fork and exec only
    // async-signal-safe calls are allowed in a threaded program.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(exe.c_str()));
    for (const auto& arg : AArguments) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);

    pid_t first = fork();
    if (first < 0)
        return;
    if (first == 0) {
        // The intermediate child leaves at once, so the job is adopted by init and never
        // stays behind as a zombie of the server.
        setsid();
        pid_t second = fork();
        if (second == 0) {
            int devnull = open("/dev/null", O_RDWR);
            if (devnull >= 0)
                dup2(devnull, STDIN_FILENO);
            execv(exe.c_str(), argv.data());
            _exit(127);
        }
        _exit(0);
    }
    int status = 0;
    waitpid(first, &status, 0);
}

void CaptureConsoleOutput(const std::string& ACommand, const std::string& AParameters,
                          const std::string& Afolder, bool aWait) {
    StartSelfDetached(SplitCommandLine(AParameters));
}

namespace {

std::string FirstListItem(const std::string& list) {
    size_t start = 0;
    while (start <= list.size()) {
        size_t end = list.find(',', start);
        if (end == std::string::npos)
            end = list.size();
        std::string item = TAscii::Trim(list.substr(start, end - start));
        if (!item.empty())
            return item;
        start = end + 1;
    }
    return {};
}

}  // namespace

std::string ClientIP(const THorseRequest& Req) {
    const std::string candidates[] = {
        TAscii::Trim(Req.Header("HTTP_CLIENT_IP")),
        FirstListItem(Req.Header("HTTP_X_FORWARDED_FOR")),
        FirstListItem(Req.Header("x-forwarded-for")),
        TAscii::Trim(Req.Header("HTTP_X_FORWARDED")),
        TAscii::Trim(Req.Header("HTTP_X_CLUSTER_CLIENT_IP")),
        TAscii::Trim(Req.Header("HTTP_FORWARDED_FOR")),
        TAscii::Trim(Req.Header("HTTP_FORWARDED")),
        TAscii::Trim(Req.Header("REMOTE_ADDR")),
        TAscii::Trim(Req.RemoteAddr),
        TAscii::Trim(Req.RemoteHost),
    };
    for (const auto& value : candidates)
        if (!value.empty())
            return value;
    return {};
}

}  // namespace TLibFunctions

namespace TLibFunctions {
std::string PastaUtilitarios() {
    return TProgramFolder::File("Brisden/Utilitarios/").string();
}
}  // namespace TLibFunctions
