#include "framework/StatusInfo.hpp"

#include <sys/utsname.h>

#include "framework/Ascii.hpp"

// Names only this source uses; the sources of a library are compiled together.
namespace StatusInfoDetail {
namespace {

std::string OperatingSystemVersion() {
    utsname system{};
    if (uname(&system) != 0)
        return "";
    return std::string(system.sysname) + " " + system.release + " (" + system.version + ", " +
           system.machine + ")";
}

// The installers are named after the program with its "x64" in any letter case; the version
// check wants the plain name, so the first one goes.
std::string WithoutX64(std::string name) {
    const size_t pos = TAscii::Lower(name).find("x64");
    if (pos != std::string::npos)
        name.erase(pos, 3);
    return name;
}

std::string AmbienteDescription(int id) {
    if (id == 0)
        return "Producao";
    if (id == 1)
        return "Homologacao";
    return "";
}

}  // namespace
}  // namespace StatusInfoDetail

TStatusInfo::TStatusInfo(const std::string& AProgramName, const std::string& AProgramVersion,
                         int AAmbiente, int AScriptNumber, int ADatabaseRelease,
                         bool ALogServiceRunning, int AIdSac)
    : FosVersion(StatusInfoDetail::OperatingSystemVersion()),
      FserverVersion(AProgramName + ": " + AProgramVersion),
      FbaseVersion(std::to_string(AScriptNumber) + "-" + std::to_string(ADatabaseRelease)),
      FlogAtivo(ALogServiceRunning),
      FidSac(AIdSac) {
    FversionDetail.Fnumber = AProgramVersion;
    FversionDetail.Fname = StatusInfoDetail::WithoutX64(AProgramName);
    Fambiente.Fid = AAmbiente;
    Fambiente.Fdescricao = StatusInfoDetail::AmbienteDescription(AAmbiente);
}

TJson TStatusInfo::Marshal() const {
    TJson versionDetail = TJson::object();
    versionDetail["number"] = FversionDetail.Fnumber;
    versionDetail["plataforma"] = FversionDetail.Fplataforma;
    versionDetail["name"] = FversionDetail.Fname;

    TJson ambiente = TJson::object();
    ambiente["id"] = Fambiente.Fid;
    ambiente["descricao"] = Fambiente.Fdescricao;

    TJson json = TJson::object();
    json["msg"] = Fmsg;
    json["osVersion"] = FosVersion;
    json["serverVersion"] = FserverVersion;
    json["versionDetail"] = versionDetail;
    json["ambiente"] = ambiente;
    json["baseVersion"] = FbaseVersion;
    json["logAtivo"] = FlogAtivo;
    json["idSac"] = FidSac;
    return json;
}
