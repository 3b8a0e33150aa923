#include "domain/entities/UserSaveRules.hpp"

#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

#include "framework/Ascii.hpp"
#include "framework/SystemConfig.hpp"
#include "server/core/AuthController.hpp"
#include "server/core/EntityAccessMiddleware.hpp"
#include "server/core/LibSystemSecurity.hpp"

namespace userSaveRulesDetail {

// Firebird's longest user name.
constexpr size_t kMaxLoginLength = 31;
constexpr int kGrantAttempts = 4;

bool IsAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool IsAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

// A member's value as the rules compare it: numbers and texts as text (a text trimmed), and
// null, the empty-integer sentinel and a missing member as "". The state flag has no value
// when it is 0, as the saves store it.
std::string Comparable(const TJson* AValue, const std::string& AMember) {
    std::string text;
    if (AValue != nullptr) {
        if (AValue->is_string())
            text = TAscii::Upper(TAscii::Trim(AValue->get<std::string>()));
        else if (AValue->is_number_integer())
            text = AValue->get<int64_t>() == kNullInt ? "" : std::to_string(AValue->get<int64_t>());
        else if (!AValue->is_null())
            text = AValue->dump();
    }
    if (AMember == "userDesabilitado" && text == "0")
        text.clear();
    return text;
}

const TJson* Member(const TJson& AObject, const std::string& AName) {
    if (!AObject.is_object())
        return nullptr;
    const auto it = AObject.find(AName);
    return it == AObject.end() ? nullptr : &*it;
}

}  // namespace userSaveRulesDetail

namespace TUserSaveRules {

std::mutex& SaveLock() {
    static std::mutex lock;
    return lock;
}

const std::vector<std::string>& ProtectedMembers() {
    static const std::vector<std::string> members = {
        "userName", "gruCodigo", "userGrupo", "userDesabilitado", "userStatus",
        "prestadorServicos"};
    return members;
}

bool IsAdministrator(const THorseRequest& Req) {
    const std::optional<TRequestUser> user = TEntityAccess::RequestUser(Req);
    return user && user->Administrator;
}

std::optional<std::string> AccessRefusal(const THorseRequest& Req, int AUserId,
                                         const TJson& ABody, const TJson* AStored) {
    using namespace userSaveRulesDetail;
    const std::optional<TRequestUser> user = TEntityAccess::RequestUser(Req);
    if (user && user->Administrator)
        return std::nullopt;
    if (!user || AStored == nullptr || AUserId != user->UserId)
        return std::string(
            "somente administradores podem cadastrar ou alterar outros usuários.");
    if (Member(ABody, "entidades") != nullptr)
        return std::string("somente administradores alteram as entidades de um usuário.");
    for (const std::string& member : ProtectedMembers()) {
        const TJson* sent = Member(ABody, member);
        if (sent != nullptr && Comparable(sent, member) != Comparable(Member(*AStored, member), member))
            return std::string(
                "o usuário altera apenas a própria senha e o próprio perfil, nunca o login, o "
                "grupo, a situação ou as permissões (" + member + ").");
    }
    return std::nullopt;
}

std::optional<std::string> LoginRefusal(const std::string& AName) {
    using namespace userSaveRulesDetail;
    const std::string name = TAscii::Trim(AName);
    if (name.empty())
        return std::string("Informe o login do usuário.");
    // "S1" + "9X" would read as the login "S19X" of system 19; the server's own login name is
    // the installation's.
    if (TLibSystemSecurity::IsRefusedUserName(name))
        return TLibSystemSecurity::RefusedUserNameMessage(name);
    if (IsAsciiDigit(name.front()))
        return "O login " + name +
               " não pode começar com um número: o login do banco de dados se confundiria com o "
               "de outro sistema.";
    for (char c : name)
        if (!IsAsciiLetter(c) && !IsAsciiDigit(c) && c != '_')
            return "O login " + name +
                   " não pode ser usado: use apenas letras sem acento, números e _, começando por "
                   "uma letra.";
    if (!IsAsciiLetter(name.front()))
        return "O login " + name + " deve começar com uma letra.";
    const std::string prefix = "S" + std::to_string(Settings().SystemCode);
    if (prefix.size() + name.size() > kMaxLoginLength)
        return "O login " + name + " é longo demais: use no máximo " +
               std::to_string(kMaxLoginLength - prefix.size()) + " caracteres.";
    return std::nullopt;
}

void ValidateLogin(IConnection& AConnection, const std::string& AName, int AUserId,
                   const TModelBase* AModel, const char* AColumn, TReturnError& AErrors) {
    const std::string name = TAscii::Trim(AName);
    // A user kept under the name it has is not refused for names stored before these rules.
    bool unchanged = false;
    if (AUserId > 0 && !name.empty()) {
        auto stored = AConnection.GetDataSet(
            "SELECT USER_NAME FROM CON_SYS_USERS WHERE USER_ID = :USER_ID", false);
        stored->addParameter("USER_ID", AUserId);
        TClientDataSet& rows = stored->open().DataSet();
        if (!rows.IsEmpty()) {
            rows.First();
            unchanged = TAscii::EqualsNoCase(
                TAscii::Trim(rows.ValueByName("USER_NAME").AsString()), name);
        }
    }
    if (!unchanged) {
        if (const std::optional<std::string> refusal = LoginRefusal(AName)) {
            AErrors.add(AModel, AColumn, *refusal);
            AErrors.status = false;
            return;
        }
    }
    auto query = AConnection.GetDataSet(
        "SELECT FIRST 1 USER_ID FROM CON_SYS_USERS"
        " WHERE UPPER(USER_NAME) = UPPER(CAST(:NOME AS VARCHAR(100))) AND USER_ID <> :USER_ID",
        false);
    query->addParameter("NOME", name).addParameter("USER_ID", AUserId > 0 ? AUserId : 0);
    if (!query->open().DataSet().IsEmpty()) {
        AErrors.add(AModel, AColumn,
                    "Já existe um usuário com o login " + TAscii::Upper(name) +
                        " (letras maiúsculas e minúsculas não distinguem logins).");
        AErrors.status = false;
    }
}

void RethrowNameConflict(const std::string& AName) {
    try {
        throw;
    } catch (const std::exception& e) {
        // The generic save raises the database's text again with its statement.
        if (TAscii::Contains(TAscii::Upper(e.what()), TUserSaveRules::kNameIndex))
            throw std::invalid_argument(
                "Já existe um usuário com o login " + TAscii::Upper(TAscii::Trim(AName)) +
                " (letras maiúsculas e minúsculas não distinguem logins).");
        throw;
    }
}

void ValidateGroup(IConnection& AConnection, int AGroup, int AStoredGroup,
                   const TModelBase* AModel, const char* AColumn, TReturnError& AErrors) {
    if (AGroup == 0 || AGroup == kNullInt || AGroup == AStoredGroup)
        return;
    auto stored = AConnection.GetDataSet(
        "SELECT GRU_CODIGO FROM CON_GRUPOUSUARIO WHERE GRU_CODIGO = :GRU_CODIGO", false);
    stored->addParameter("GRU_CODIGO", AGroup);
    if (stored->open().DataSet().IsEmpty()) {
        AErrors.add(AModel, AColumn,
                    "O grupo de usuários " + std::to_string(AGroup) + " não está cadastrado.");
        AErrors.status = false;
    }
}

void ValidateUserId(IConnection& AConnection, int AUserId, const TModelBase* AModel,
                    const char* AColumn, TReturnError& AErrors) {
    if (AUserId == kNullInt || AUserId >= 1)
        return;
    auto stored = AConnection.GetDataSet(
        "SELECT USER_ID FROM CON_SYS_USERS WHERE USER_ID = :USER_ID", false);
    stored->addParameter("USER_ID", AUserId);
    if (!stored->open().DataSet().IsEmpty())
        return;
    AErrors.add(AModel, AColumn,
                "O código do usuário deve ser maior que zero (informado: " +
                    std::to_string(AUserId) + ").");
    AErrors.status = false;
}

int StoredGroup(IConnection& AConnection, int AUserId) {
    if (AUserId < 1)
        return 0;
    auto query = AConnection.GetDataSet(
        "SELECT GRU_CODIGO FROM CON_SYS_USERS WHERE USER_ID = :USER_ID", false);
    query->addParameter("USER_ID", AUserId);
    TClientDataSet& rows = query->open().DataSet();
    if (rows.IsEmpty())
        return 0;
    rows.First();
    const TFieldValue group = rows.ValueByName("GRU_CODIGO");
    return group.IsNull() ? 0 : static_cast<int>(group.AsInteger());
}

std::optional<TJson> StoredProtected(IConnection& AConnection, int AUserId) {
    auto query = AConnection.GetDataSet(
        "SELECT USER_NAME, GRU_CODIGO, USER_GRUPO, USER_DESABILITADO, USER_STATUS,"
        " PRESTADOR_SERVICOS FROM CON_SYS_USERS WHERE USER_ID = :USER_ID",
        false);
    query->addParameter("USER_ID", AUserId);
    TClientDataSet& rows = query->open().DataSet();
    if (rows.IsEmpty())
        return std::nullopt;
    rows.First();
    auto value = [&](const char* AColumn) -> TJson {
        const TFieldValue field = rows.ValueByName(AColumn);
        return field.IsNull() ? TJson() : TJson(field.AsString());
    };
    return TJson{{"userName", value("USER_NAME")},
                 {"gruCodigo", value("GRU_CODIGO")},
                 {"userGrupo", value("USER_GRUPO")},
                 {"userDesabilitado", value("USER_DESABILITADO")},
                 {"userStatus", value("USER_STATUS")},
                 {"prestadorServicos", value("PRESTADOR_SERVICOS")}};
}

void GrantLogin(const std::string& AName) {
    // Only a name stored before these rules, kept as it is, gets here refused: it has no
    // database login of this system to grant.
    if (LoginRefusal(AName))
        return;
    for (int attempt = 1;; ++attempt) {
        try {
            TAuthController::GrantDatabaseRole(TAscii::Trim(AName));
            return;
        } catch (const TDatabaseError& e) {
            if (!e.IsLockConflict() || attempt >= userSaveRulesDetail::kGrantAttempts)
                throw;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100 * attempt));
    }
}

}  // namespace TUserSaveRules
