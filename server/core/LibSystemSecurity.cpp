#include "server/core/LibSystemSecurity.hpp"

#include "framework/Base31.hpp"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "framework/Ascii.hpp"
#include "framework/DailyPassword.hpp"
#include "framework/DataSetRows.hpp"
#include "framework/LibFunctionsDatabase.hpp"
#include "framework/ProgramFiles.hpp"
#include "framework/SystemConfig.hpp"
#include "server/core/AuthController.hpp"

std::string_view TLibSystemSecurity::Alphabet() {
    return TBase31::Alphabet();
}

std::string TLibSystemSecurity::EncodeBase31(const std::string& AValue) {
    return TBase31::Encode(AValue);
}

std::string TLibSystemSecurity::DecodeBase31(const std::string& AValue) {
    return TBase31::Decode(AValue);
}

namespace libSystemSecurityDetail {

std::string TechnicianFile() {
    return TLibFunctions::GetPastaWindows(TWF_Folders::WF_ProgramFilesDir86) +
           "Brisden/ServidorApl/source/kvsCIDKV.dat";
}

// The technicians, one row each. The file comes from the maker's own tools; a file that is
// missing or no row array stops the login instead of passing as "no technician".
void LoadTechnicians(TClientDataSet& ATechnicians) {
    const std::string path = TechnicianFile();
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("Arquivo de técnicos não encontrado: " + path);
    std::stringstream text;
    text << in.rdbuf();
    const TJson rows = TJsonText::Parse(text.str());
    if (rows.is_discarded() || !(rows.is_array() || rows.is_object()))
        throw std::runtime_error("Arquivo de técnicos ilegível: " + path);
    const TJson& first = rows.is_array() && !rows.empty() ? rows.front() : rows;
    const bool withFieldTypes = first.is_object() && first.contains("fieldTypes");
    try {
        TLibFunctions::JsonToDataSet(rows, ATechnicians, withFieldTypes);
    } catch (const std::exception& e) {
        throw std::runtime_error("Arquivo de técnicos ilegível: " + path + " (" + e.what() + ")");
    }
    if (ATechnicians.FieldIndex("TEC_LGN") < 0 || ATechnicians.FieldIndex("TEC_CODIGO") < 0 ||
        ATechnicians.FieldIndex("TEC_PSSWDMD5") < 0)
        throw std::runtime_error("Arquivo de técnicos ilegível: " + path +
                                 " (faltam TEC_CODIGO, TEC_LGN ou TEC_PSSWDMD5)");
}

std::string WithoutHash(const std::string& AText) {
    std::string text;
    for (char c : AText)
        if (c != '#')
            text += c;
    return text;
}

}  // namespace libSystemSecurityDetail

bool TLibSystemSecurity::isUserBrisden(const std::string& ALogin, const std::string& APassword) {
    using namespace libSystemSecurityDetail;
    if (!TLibFunctions::DailyPasswordProvider())
        return false;

    TClientDataSet technicians;
    LoadTechnicians(technicians);
    const std::string key = TAscii::Upper(ALogin.rfind('#', 0) == 0 ? ALogin : "#" + ALogin);
    bool found = false;
    for (technicians.First(); !technicians.Eof(); technicians.Next()) {
        if (technicians.ValueByName("TEC_LGN").AsString() == key) {
            found = true;
            break;
        }
    }
    if (!found)
        return false;

    // The password of the day is the credential; nothing is created or changed before it
    // matched. A day without a password admits nobody.
    const std::string daily = TAscii::Upper(TLibFunctions::Calcula_Senha(TDateTime::Today()));
    if (daily.empty() || !TAuthDAO::SameSecret(APassword, daily))
        return false;

    // The administrator's database, as the technician's own login; connecting creates the
    // Firebird user when the server does not have it yet.
    TConnectionParams params = TLibFunctionsDatabase::LoadFileIni("");
    params.UserName = "S" + std::to_string(Settings().SystemCode) + WithoutHash(ALogin);
    params.Password = technicians.ValueByName("TEC_PSSWDMD5").AsString();
    params.UserId = static_cast<int>(technicians.ValueByName("TEC_CODIGO").AsInteger());
    if (technicians.FieldIndex("TEC_CPF") >= 0)
        params.UserCpf = technicians.ValueByName("TEC_CPF").AsString();
    if (technicians.FieldIndex("TEC_EMAIL") >= 0)
        params.UserEmail = technicians.ValueByName("TEC_EMAIL").AsString();
    params.UserAtivo = true;
    params.UserBrisden = true;
    params.usePool = false;
    if (params.ServerVersion >= 3)
        params.Role = "SUBADMIN";
    {
        auto connection = TDatabase::Create(params);
        connection->Connect();
    }
    // Also when the Firebird user existed: the row and the links follow the file.
    TAuthController::oncreateUser(TAuthController::UserParamsOf(params));
    return true;
}

const std::vector<int>& TLibSystemSecurity::InstallationSystems() {
    static const std::vector<int> systems = {1, 2, 3, 4, 8, 19, 53};
    return systems;
}

bool TLibSystemSecurity::IsInstallationSystem(int ASystemCode) {
    const std::vector<int>& systems = InstallationSystems();
    return std::find(systems.begin(), systems.end(), ASystemCode) != systems.end();
}

std::string TLibSystemSecurity::SystemWord(int ASystemCode) {
    return SystemWordOf(ASystemCode);
}

std::string TLibSystemSecurity::SystemServerLogin(int ASystemCode) {
    const std::string word = SystemWord(ASystemCode);
    return word.empty() ? std::string() : "S" + std::to_string(ASystemCode) + word;
}

std::string TLibSystemSecurity::OwnServerUserName() {
    return SystemWord(Settings().SystemCode);
}

std::string TLibSystemSecurity::OwnLoginOf(const std::string& AUserName) {
    std::string name = TAscii::Upper(TAscii::Trim(AUserName));
    std::erase(name, '#');
    return "S" + std::to_string(Settings().SystemCode) + name;
}

bool TLibSystemSecurity::MakesSiblingLogin(const std::string& AUserName) {
    const int own = Settings().SystemCode;
    const std::string ownPrefix = "S" + std::to_string(own);
    const std::string login = OwnLoginOf(AUserName);
    // Another system's prefix that this system's prefix is the start of ("S19" for "S1"): the
    // rest of the name decides whether the login reads as that system's.
    for (int other : InstallationSystems()) {
        const std::string prefix = "S" + std::to_string(other);
        if (other != own && prefix.size() > ownPrefix.size() && login.rfind(prefix, 0) == 0)
            return true;
    }
    return false;
}

bool TLibSystemSecurity::IsOwnUserLogin(const std::string& ALogin) {
    const std::string login = TAscii::Upper(TAscii::Trim(ALogin));
    const std::string prefix = "S" + std::to_string(Settings().SystemCode);
    return login.size() > prefix.size() && login.rfind(prefix, 0) == 0 &&
           !MakesSiblingLogin(login.substr(prefix.size()));
}

bool TLibSystemSecurity::IsRefusedUserName(const std::string& AUserName) {
    std::string name = TAscii::Upper(TAscii::Trim(AUserName));
    std::erase(name, '#');
    const std::string own = OwnServerUserName();
    return MakesSiblingLogin(AUserName) || (!own.empty() && name == own);
}

std::string TLibSystemSecurity::RefusedUserNameMessage(const std::string& AUserName) {
    return "O nome de usuário " + TAscii::Trim(AUserName) +
           " é reservado aos servidores do sistema: escolha outro nome.";
}
