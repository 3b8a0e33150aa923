#include "server/core/AuthDAO.hpp"

#include <algorithm>

#include "framework/Ascii.hpp"
#include "framework/SystemConfig.hpp"
#include "framework/TextHelpers.hpp"

namespace authDaoDetail {

// How often the upsert runs again when a concurrent insert took its number (or its row).
constexpr int kUpsertAttempts = 5;

// Logins longer than this name nobody: no column a login is compared with is that long, and
// a longer value would not even bind.
constexpr size_t kMaxLoginLength = 255;

// The users a login names. The e-mail is compared in the binary collation: the databases'
// PT_BR collation ignores letter case, and an e-mail login must match its letter case.
std::string LoginCondition(const char* AName) {
    return std::string("(") + AName +
           " = CAST(:LOGIN_UPPER AS VARCHAR(255)) OR USER_CPF = CAST(:LOGIN_UPPER AS VARCHAR(255))"
           " OR EMAIL COLLATE ISO8859_1 = CAST(:LOGIN AS VARCHAR(255)) COLLATE ISO8859_1)";
}

// The user upsert: the number, then the other values, matching on the name.
constexpr const char* kUpsertHead =
    "UPDATE OR INSERT INTO CON_SYS_USERS (USER_ID, USER_NAME, USER_PWS, USER_PESSOAL, GRU_CODIGO,"
    " USER_GRUPO, USER_DESABILITADO, EMAIL, USER_CPF, USER_NOME, USER_PWSHASH, USER_CRC) VALUES (";
constexpr const char* kNextUserId =
    "(SELECT COALESCE(MAX(U.USER_ID), 0) + 1 FROM CON_SYS_USERS U WHERE U.USER_ID < 9000)";
constexpr const char* kUpsertTail =
    ", :USER_NAME, :PASSWORD, 0, :GRUPO, :GRUPO, :DESABILITADO, :EMAIL, :CPF, :NOME, :PASSWORD,"
    " :NOME) MATCHING (USER_NAME) RETURNING USER_ID";

std::shared_ptr<IConnection> Required(std::shared_ptr<IConnection> AConnection) {
    if (!AConnection)
        throw std::invalid_argument("Conexão com o banco de dados não informada.");
    return AConnection;
}

// "S" + the system code: the start of every database login of this system.
std::string LoginPrefix() {
    return "S" + std::to_string(Settings().SystemCode);
}

// A blank (or too long) login names nobody: its values are bound as null, which equals no
// column.
void BindLogin(IDataSet& ADataSet, const std::string& ALogin) {
    const bool blank = TAscii::Trim(ALogin).empty() || ALogin.size() > kMaxLoginLength;
    ADataSet.addParameter("LOGIN", blank ? TFieldValue() : TFieldValue(ALogin));
    ADataSet.addParameter("LOGIN_UPPER",
                          blank ? TFieldValue() : TFieldValue(TAscii::Upper(ALogin)));
}

std::string LookupSelect() {
    return "SELECT USER_ID,"
           " CAST(:PREFIX AS VARCHAR(10)) || REPLACE(USER_NAME, '#', '') AS USER_NAME,"
           " CAST('brisdenContabil' AS VARCHAR(20)) AS USER_ACCESS, GRU_CODIGO,"
           " USER_PWSHASH AS PASSKEY, USER_NAME AS ROW_NAME FROM CON_SYS_USERS ";
}

// The rows of the opened query, as a copy of their own with the first row current.
std::shared_ptr<TClientDataSet> Rows(IDataSet& AQuery) {
    auto rows = std::make_shared<TClientDataSet>(AQuery.open().DataSet());
    rows->First();
    return rows;
}

}  // namespace authDaoDetail

TAuthDAO::TAuthDAO(std::shared_ptr<IConnection> AConnection)
    : FOwned(authDaoDetail::Required(std::move(AConnection))), FConnection(*FOwned) {}

TAuthDAO::TAuthDAO(IConnection& AConnection) : FConnection(AConnection) {}

bool TAuthDAO::SameSecret(std::string_view A, std::string_view B) {
    const size_t length = std::max(A.size(), B.size());
    size_t difference = A.size() ^ B.size();
    for (size_t i = 0; i < length; ++i) {
        const unsigned char a = i < A.size() ? static_cast<unsigned char>(A[i]) : 0;
        const unsigned char b = i < B.size() ? static_cast<unsigned char>(B[i]) : 0;
        difference |= static_cast<size_t>(a ^ b);
    }
    return difference == 0;
}

std::optional<int> TAuthDAO::MatchUser(const std::string& ALogin, const std::string& AHash) {
    auto query =
        FConnection.GetDataSet("SELECT USER_ID, USER_NAME, USER_PWSHASH FROM CON_SYS_USERS WHERE " +
                                   authDaoDetail::LoginCondition("UPPER(USER_NAME)") +
                                   " AND USER_DESABILITADO = 0 ORDER BY USER_ID",
                               false);
    authDaoDetail::BindLogin(*query, ALogin);
    TClientDataSet& rows = query->open().DataSet();
    if (rows.IsEmpty())
        return std::nullopt;
    rows.First();
    const TFieldValue stored = rows.ValueByName("USER_PWSHASH");
    // A user without a hash has no password that could match, not even an empty one.
    if (stored.IsNull() || AHash.empty() || !SameSecret(stored.AsString(), AHash))
        return std::nullopt;
    return static_cast<int>(rows.ValueByName("USER_ID").AsInteger());
}

bool TAuthDAO::ValidateUser(const std::string& ALogin, const std::string& AHash) {
    return MatchUser(ALogin, AHash).has_value();
}

std::shared_ptr<TClientDataSet> TAuthDAO::DataUser(const std::string& ALogin) {
    auto query =
        FConnection.GetDataSet(authDaoDetail::LookupSelect() + "WHERE " +
                                   authDaoDetail::LoginCondition("USER_NAME") + " ORDER BY USER_ID",
                               false);
    query->addParameter("PREFIX", authDaoDetail::LoginPrefix());
    authDaoDetail::BindLogin(*query, ALogin);
    return authDaoDetail::Rows(*query);
}

std::shared_ptr<TClientDataSet> TAuthDAO::DataUserById(int AUserId) {
    auto query =
        FConnection.GetDataSet(authDaoDetail::LookupSelect() + "WHERE USER_ID = :USER_ID", false);
    query->addParameter("PREFIX", authDaoDetail::LoginPrefix());
    query->addParameter("USER_ID", AUserId);
    return authDaoDetail::Rows(*query);
}

bool TAuthDAO::IsUserEnabled(int AUserId) {
    auto query = FConnection.GetDataSet(
        "SELECT USER_ID FROM CON_SYS_USERS WHERE USER_ID = :USER_ID AND USER_DESABILITADO = 0",
        false);
    query->addParameter("USER_ID", AUserId);
    return !query->open().DataSet().IsEmpty();
}

bool TAuthDAO::oncreateUser(const TUserParams& AParams) {
    using namespace authDaoDetail;
    // S1MARIA is the user MARIA; a technician's S1JOAO is #JOAO. A name without the prefix is
    // no database login, and its id is not trusted.
    const std::string prefix = LoginPrefix();
    std::string user = AParams.User;
    int id = AParams.ID;
    if (user.compare(0, prefix.size(), prefix) == 0)
        user = (AParams.UserBrisden ? "#" : "") + user.substr(prefix.size());
    else
        id = 0;
    const std::string userName = TLibFunctions::UpperCaseMesmo(user);

    for (int attempt = 1;; ++attempt) {
        try {
            auto existing = FConnection.GetDataSet(
                "SELECT FIRST 1 USER_ID FROM CON_SYS_USERS WHERE UPPER(USER_NAME) = :USER_NAME "
                "ORDER BY USER_ID",
                false);
            existing->addParameter("USER_NAME", TLibFunctions::UpperCaseMesmo(TAscii::Trim(user)));
            TClientDataSet& found = existing->open().DataSet();
            // Ordinary users are never overwritten here: their row may have been edited since.
            if (!found.IsEmpty() && !AParams.UserBrisden)
                return true;

            TFieldValue group;
            if (AParams.UserBrisden) {
                auto admin = FConnection.GetDataSet(
                    "SELECT FIRST 1 GRU_CODIGO FROM CON_GRUPOUSUARIO "
                    "WHERE UPPER(GRU_NOME) LIKE '%ADMIN%' ORDER BY GRU_CODIGO",
                    true);
                if (!admin->DataSet().IsEmpty())
                    group = admin->DataSet().ValueByName("GRU_CODIGO");
            }

            // The number: the one given; else the row's own (a technician's row keeps its id
            // and its entity links); else the next one below 9000, taken inside the statement.
            int userId = id;
            if (userId <= 0 && !found.IsEmpty())
                userId = static_cast<int>(found.ValueByName("USER_ID").AsInteger());
            auto upsert = FConnection.GetDataSet(
                std::string(kUpsertHead) + (userId > 0 ? ":USER_ID" : kNextUserId) + kUpsertTail,
                false);
            if (userId > 0)
                upsert->addParameter("USER_ID", userId);
            upsert->addParameter("USER_NAME", userName)
                .addParameter("PASSWORD", AParams.password)
                .addParameter("GRUPO", group)
                .addParameter("DESABILITADO", AParams.ativo ? 0 : 1)
                .addParameter("EMAIL", TFieldValue::TextOrNull(AParams.email))
                .addParameter("CPF", TFieldValue::TextOrNull(AParams.cpf))
                .addParameter("NOME", user);
            TClientDataSet& saved = upsert->open().DataSet();

            if (AParams.UserBrisden && !saved.IsEmpty()) {
                FConnection.ExecuteSql(
                    "INSERT INTO CON_USUARIO_ENTIDADE (COD_USUARIO, ENT_CODIGO, USUARIO, DATAMOD) "
                    "SELECT CAST(:USER_ID AS INTEGER), E.ENT_CODIGO, 0, CURRENT_DATE "
                    "FROM CON_ENTIDADE E WHERE NOT EXISTS (SELECT 1 FROM CON_USUARIO_ENTIDADE L "
                    "WHERE L.COD_USUARIO = :USER_ID AND L.ENT_CODIGO = E.ENT_CODIGO)",
                    {saved.ValueByName("USER_ID")});
            }
            return true;
        } catch (const TDatabaseError& e) {
            // A concurrent first login took the number or inserted the row: the next run sees it.
            if (!e.IsUniqueViolation() || attempt >= kUpsertAttempts)
                throw;
        }
    }
}
