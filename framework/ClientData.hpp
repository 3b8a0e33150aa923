#pragma once
#include <string>
#include <vector>

class TRequestView;

// What the server knows of the machine it runs on and of the client that calls it.
namespace TLibFunctions {

// The address of the calling client: the connection's peer, unless that peer is one of the
// proxies of the setting TrustedProxies; then the last address of "X-Forwarded-For" that is
// no trusted proxy. No other header is believed.
std::string ClientIP(const TRequestView& Req);

// The items of a setting's list separated by commas, trimmed, blanks left out.
std::vector<std::string> CommaList(const std::string& AList);

// The machine's name, at most 15 characters.
std::string GetComputerName();

// The machine's serial: the first 8 hexadecimal digits of /etc/machine-id, upper case; empty
// when there is none.
std::string GetVolumeSerial();

// "MS" for state code 50, "MT" for 51, empty otherwise: the VERSAO_ESTADO filter of many
// queries. Without an argument, the installation's own state.
std::string getVersaoEstado(int AStateCode);
std::string getVersaoEstado();

}  // namespace TLibFunctions
