#include "framework/TooLongText.hpp"

#include <algorithm>
#include <cctype>
#include <regex>
#include <vector>

#include "framework/Ascii.hpp"

namespace TooLongTextDetail {

// The two texts of the data access (framework/Connection.cpp) and of the envelope's translation
// of Firebird's "string right truncation" (framework/ReturnDefault.cpp).
const std::regex& Pattern() {
    static const std::regex pattern(
        "(O campo ([^ ]+)|Um texto informado) excede o tamanho permitido: o limite é de "
        "([0-9]+) caracteres\\.");
    return pattern;
}

// Characters of a UTF-8 text without its blanks at the end.
size_t Characters(const std::string& AText) {
    const size_t end = AText.find_last_not_of(' ');
    size_t count = 0;
    for (size_t i = 0; end != std::string::npos && i <= end; ++i)
        count += (static_cast<unsigned char>(AText[i]) & 0xC0) != 0x80;
    return count;
}

// "EMP_HISTORICO", "empHistorico" and "emp_historico" read alike.
std::string Plain(const std::string& AName) {
    std::string plain;
    for (const char c : AName)
        if (c != '_')
            plain += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return plain;
}

// The members of ABody, at any depth, whose texts have more than ALimit characters, in the
// body's order and once each; whether ABody has a member named AName.
void LongMembers(const TJson& ABody, size_t ALimit, const std::string& AName,
                 std::vector<std::string>& AMembers, bool& AHasName) {
    if (ABody.is_array()) {
        for (const TJson& item : ABody) LongMembers(item, ALimit, AName, AMembers, AHasName);
        return;
    }
    if (!ABody.is_object())
        return;
    for (auto it = ABody.begin(); it != ABody.end(); ++it) {
        AHasName = AHasName || it.key() == AName;
        if (it.value().is_string()) {
            if (Characters(it.value().get_ref<const std::string&>()) > ALimit &&
                std::find(AMembers.begin(), AMembers.end(), it.key()) == AMembers.end())
                AMembers.push_back(it.key());
        } else {
            LongMembers(it.value(), ALimit, AName, AMembers, AHasName);
        }
    }
}

std::string Rewritten(const std::smatch& AMatch, const TJson& ABody) {
    const std::string name = AMatch[2].matched ? AMatch[2].str() : std::string();
    const std::string limit = AMatch[3].str();
    const std::string rest = " excede o tamanho permitido: o limite é de " + limit + " caracteres.";
    std::vector<std::string> members;
    bool hasName = false;
    LongMembers(ABody, std::stoul(limit), name, members, hasName);
    if (!name.empty() && hasName)
        return AMatch[0].str();
    for (const std::string& member : members)
        if (!name.empty() && Plain(member) == Plain(name))
            return "O campo " + member + rest;
    if (members.size() == 1)
        return "O campo " + members.front() + rest;
    if (members.size() > 1) {
        std::string list;
        for (const std::string& member : members) list += (list.empty() ? "" : ", ") + member;
        return "Um dos campos " + list + rest;
    }
    return "Um texto informado" + rest;
}

// The one member a rewritten text names ("O campo <member> excede ..."), or empty.
std::string NamedMember(const std::string& AText) {
    std::smatch match;
    if (!std::regex_search(AText, match, Pattern()) || !match[2].matched)
        return {};
    return match[2].str();
}

void Walk(TJson& AValue, const TJson& ABody) {
    if (AValue.is_string()) {
        AValue = TTooLongText::NameTheMember(AValue.get<std::string>(), ABody);
        return;
    }
    if (!AValue.is_structured())
        return;
    for (TJson& item : AValue) Walk(item, ABody);
    // A validation entry {"path", "message"} whose path says nothing takes the member.
    if (AValue.is_object() && AValue.contains("message") && AValue["message"].is_string() &&
        AValue.contains("path") && AValue["path"].is_string()) {
        const std::string path = AValue["path"].get<std::string>();
        const std::string member = NamedMember(AValue["message"].get<std::string>());
        if (!member.empty() && (TAscii::Trim(path).empty() || path == "undefined"))
            AValue["path"] = member;
    }
}

}  // namespace TooLongTextDetail

namespace TTooLongText {

std::string NameTheMember(const std::string& AText, const TJson& ABody) {
    using namespace TooLongTextDetail;
    if (AText.find(" excede o tamanho permitido") == std::string::npos)
        return AText;
    std::string out;
    auto from = AText.cbegin();
    for (std::sregex_iterator it(AText.begin(), AText.end(), Pattern()), end; it != end; ++it) {
        out.append(from, (*it)[0].first);
        out += Rewritten(*it, ABody);
        from = (*it)[0].second;
    }
    out.append(from, AText.cend());
    return out;
}

void NameTheMembers(TJson& AAnswer, const TJson& ABody) {
    TooLongTextDetail::Walk(AAnswer, ABody);
}

std::string RefusalOf(const std::string& AMember, const std::string& AText, size_t ALimit) {
    if (TooLongTextDetail::Characters(AText) <= ALimit)
        return {};
    return "O campo " + AMember + " excede o tamanho permitido: o limite é de " +
           std::to_string(ALimit) + " caracteres.";
}

}  // namespace TTooLongText
