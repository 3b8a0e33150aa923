#pragma once
#include <string>

#include "framework/JsonMarshal.hpp"

// The program's version as the client programs compare it.
struct TversionDetail {
    std::string Fnumber;
    std::string Fplataforma = "x86";
    std::string Fname;
};

struct TAmbiente {
    int Fid = 0;  // 0 production, 1 homologation
    std::string Fdescricao;
};

// The payload of the liveness route "/checkStatus": what is running here and against which
// database. Written under the field names without the leading F, in this order.
class TStatusInfo : public IJsonMarshal {
public:
    // The values the object cannot find out itself; the operating system's version it reads.
    TStatusInfo(const std::string& AProgramName, const std::string& AProgramVersion, int AAmbiente,
                int AScriptNumber, int ADatabaseRelease, bool ALogServiceRunning, int AIdSac);

    TJson Marshal() const override;

    std::string Fmsg = "Server is alive!";
    std::string FosVersion;
    std::string FserverVersion;
    TversionDetail FversionDetail;
    TAmbiente Fambiente;
    std::string FbaseVersion;
    bool FlogAtivo = false;
    int FidSac = 0;
};
