/*
 * Finds the calling client's address and reads facts about the host and the installation's state.
 * ClientIP uses CommaList to split the forwarding header, and IsTrustedProxy uses it to split the
 * proxy setting; addresses are compared in the form PlainAddress gives them. No function here
 * keeps state between calls.
 */
#include "framework/ClientData.hpp"

#include <unistd.h>

#include <fstream>
#include <vector>

#include "framework/Ascii.hpp"
#include "framework/SystemConfig.hpp"
#include "framework/RequestRef.hpp"

namespace ClientDataDetail {

// An IPv4 address written as IPv6 ("::ffff:10.0.0.1") compares as the IPv4 one.
std::string PlainAddress(std::string address) {
    address = TAscii::Lower(TAscii::Trim(address));
    // The dot is required so that only the dotted form loses its 7-character prefix; a mapped
    // address written wholly in hexadecimal stays as it is.
    if (address.rfind("::ffff:", 0) == 0 && address.find('.') != std::string::npos)
        address.erase(0, 7);
    return address;
}

bool IsTrustedProxy(const std::string& address) {
    const std::string plain = PlainAddress(address);
    if (plain.empty()) return false;
    for (const std::string& proxy : TLibFunctions::CommaList(Settings().TrustedProxies))
        if (PlainAddress(proxy) == plain) return true;
    return false;
}

}  // namespace ClientDataDetail

namespace TLibFunctions {

std::vector<std::string> CommaList(const std::string& AList) {
    std::vector<std::string> items;
    size_t start = 0;
    // With "<=", a list ending in a comma takes one more turn on an empty piece, which is dropped:
    // "a, ,b," gives "a" and "b".
    while (start <= AList.size()) {
        size_t end = AList.find(',', start);
        if (end == std::string::npos) end = AList.size();
        std::string item = TAscii::Trim(AList.substr(start, end - start));
        if (!item.empty()) items.push_back(item);
        start = end + 1;
    }
    return items;
}

std::string ClientIP(const TRequestView& Req) {
    using namespace ClientDataDetail;
    const std::string peer = TAscii::Trim(Req.PeerAddress());
    if (!IsTrustedProxy(peer)) return peer;
    // Each proxy appends the address it was called from: read from the right, past the
    // trusted proxies, the first one is the client's.
    const std::vector<std::string> forwarded = TLibFunctions::CommaList(Req.HeaderValue("X-Forwarded-For"));
    // With P1 as peer and P2 also a listed proxy, "A, B, P2" gives B. A is ignored, since the
    // caller may have sent it itself.
    for (auto it = forwarded.rbegin(); it != forwarded.rend(); ++it)
        if (!IsTrustedProxy(*it)) return *it;
    // Reached when the header is empty or names only listed proxies.
    return forwarded.empty() ? peer : forwarded.front();
}

std::string GetComputerName() {
    char name[256] = {};
    // One byte less than the zeroed buffer, so a cut name still ends in a zero.
    if (gethostname(name, sizeof name - 1) != 0) return {};
    return std::string(name).substr(0, 15);
}

std::string GetVolumeSerial() {
    std::ifstream in("/etc/machine-id");
    std::string id;
    std::getline(in, id);
    id = TAscii::Trim(id);
    // Covers an unreadable file too, as the id then stays empty.
    if (id.size() < 8) return {};
    return TAscii::Upper(id.substr(0, 8));
}

std::string getVersaoEstado(int AStateCode) {
    if (AStateCode == 50) return "MS";
    if (AStateCode == 51) return "MT";
    return {};
}

std::string getVersaoEstado() { return getVersaoEstado(Settings().ClientStateCode); }

}  // namespace TLibFunctions
