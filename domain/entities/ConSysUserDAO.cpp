#include "domain/entities/ConSysUserDAO.hpp"

#include <optional>
#include <set>
#include <string>
#include <stdexcept>
#include <vector>

#include "domain/entities/UserListScope.hpp"
#include "domain/entities/UserSaveRules.hpp"
#include "framework/LibRtti.hpp"
#include "framework/ModelList.hpp"
#include "framework/Numbering.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/http/HorseRequest.hpp"

namespace ConSysUserDAO {

// The columns every user query reads. DATA_ULT_BACKUP has no member.
constexpr const char* kSelectUser =
    "SELECT USER_ID, USER_NAME, DATACAD, USER_PWS, USER_ANO_ATIVO, DATA_ULT_BACKUP,"
    " USER_PESSOAL, USUARIO, DATAMOD, GRU_CODIGO, USER_GRUPO, USER_STATUS, USER_DESABILITADO,"
    " EMAIL, USER_CPF, USER_NOME, USER_PWSHASH, USER_CRC FROM CON_SYS_USERS ";

// The columns of the list the request filters and orders: without the password columns, so
// that no filter, ordering or custom column of a request can probe them.
const std::vector<std::string> kUserListColumns = {
    "USER_ID",  "USER_NAME",  "DATACAD",    "USER_ANO_ATIVO", "DATA_ULT_BACKUP",
    "USER_PESSOAL", "USUARIO", "DATAMOD",   "GRU_CODIGO",     "USER_GRUPO",
    "USER_STATUS", "USER_DESABILITADO", "EMAIL", "USER_CPF",  "USER_NOME",
    "USER_CRC"};

std::string SelectUserList() {
    std::string columns;
    for (const std::string& column : kUserListColumns)
        columns += (columns.empty() ? "" : ", ") + column;
    return "SELECT " + columns + " FROM CON_SYS_USERS";
}

// Name and hash compared in the binary collation: the databases' PT_BR collation ignores
// letter case.
constexpr size_t kMaxLoginText = 100;
constexpr const char* kWhereLogin =
    "WHERE USER_NAME COLLATE ISO8859_1 = CAST(:USER_NAME AS VARCHAR(100)) COLLATE ISO8859_1"
    " AND USER_PWSHASH COLLATE ISO8859_1 = CAST(:USER_PWSHASH AS VARCHAR(100)) COLLATE ISO8859_1";

// The saves. The values are bound in the order of first appearance of their names (SaveValues);
// the update sets USER_ID to itself so that both statements name them in one order.
constexpr const char* kInsertUser =
    "INSERT INTO CON_SYS_USERS (USER_ID, USER_NAME, DATACAD, USER_PWS, USUARIO, DATAMOD,"
    " GRU_CODIGO, USER_GRUPO, USER_STATUS, USER_DESABILITADO, EMAIL, USER_CPF, USER_NOME,"
    " USER_PWSHASH, USER_CRC) VALUES (:USER_ID, :USER_NAME, :DATACAD, :USER_PWS, :USUARIO,"
    " CURRENT_DATE, :GRU_CODIGO, :USER_GRUPO, :USER_STATUS, :USER_DESABILITADO, :EMAIL,"
    " :USER_CPF, :USER_NOME, :USER_PWSHASH, :USER_CRC)";
constexpr const char* kUpdateUser =
    "UPDATE CON_SYS_USERS SET USER_ID = :USER_ID, USER_NAME = :USER_NAME, DATACAD = :DATACAD,"
    " USER_PWS = COALESCE(CAST(:USER_PWS AS VARCHAR(100)), USER_PWS), USUARIO = :USUARIO,"
    " DATAMOD = CURRENT_DATE, GRU_CODIGO = :GRU_CODIGO, USER_GRUPO = :USER_GRUPO,"
    " USER_STATUS = :USER_STATUS, USER_DESABILITADO = :USER_DESABILITADO, EMAIL = :EMAIL,"
    " USER_CPF = :USER_CPF, USER_NOME = :USER_NOME,"
    " USER_PWSHASH = COALESCE(CAST(:USER_PWSHASH AS VARCHAR(100)), USER_PWSHASH),"
    " USER_CRC = :USER_CRC WHERE USER_ID = :USER_ID";

constexpr const char* kSelectLinks =
    "SELECT L.COD_USUARIO, L.ENT_CODIGO, L.USUARIO, L.DATAMOD, E.ENT_NOME"
    " FROM CON_USUARIO_ENTIDADE L INNER JOIN CON_ENTIDADE E ON E.ENT_CODIGO = L.ENT_CODIGO"
    " WHERE L.COD_USUARIO = :COD_USUARIO ORDER BY L.ENT_CODIGO";

TFieldValue NumberOrNull(int AValue) {
    return AValue == 0 || AValue == kNullInt ? TFieldValue() : TFieldValue(AValue);
}

// The disabled flag as the credential check reads it: 0 enabled (also for no value), 1 disabled.
int DisabledFlag(int AValue) {
    return AValue == 0 || AValue == kNullInt ? 0 : 1;
}

// The values of kInsertUser and kUpdateUser, in the order their names first appear.
std::vector<TFieldValue> SaveValues(const TConSysUser& AUser, int AUserId, int AIdUsuario) {
    return {AUserId,
            TFieldValue::TextOrNull(AUser.Fuser_name),
            AUser.Fdatacad.IsEmpty() ? TFieldValue() : TFieldValue(AUser.Fdatacad),
            TFieldValue::TextOrNull(AUser.Fuser_pws),
            AIdUsuario,
            NumberOrNull(AUser.Fgru_codigo),
            NumberOrNull(AUser.Fuser_grupo),
            TFieldValue::TextOrNull(AUser.Fuser_status),
            DisabledFlag(AUser.Fuser_desabilitado),
            TFieldValue::TextOrNull(AUser.Femail),
            TFieldValue::TextOrNull(AUser.Fuser_cpf),
            TFieldValue::TextOrNull(AUser.Fuser_nome),
            TFieldValue::TextOrNull(AUser.Fuser_pwshash),
            TFieldValue::TextOrNull(AUser.Fuser_crc)};
}

template <typename T>
std::shared_ptr<T> FirstRow(IDataSet& AQuery) {
    TClientDataSet& rows = AQuery.open().DataSet();
    if (rows.IsEmpty())
        return nullptr;
    rows.First();
    auto model = std::make_shared<T>();
    TDAOFunctions::FillRecord(*model, rows);
    return model;
}

template <typename T>
std::shared_ptr<T> UserById(IConnection& AConnection, int AUserId) {
    auto query =
        AConnection.GetDataSet(std::string(kSelectUser) + "WHERE USER_ID = :USER_ID", false);
    query->addParameter("USER_ID", AUserId);
    return FirstRow<T>(*query);
}

}  // namespace ConSysUserDAO

std::shared_ptr<TConSysUserList> TConSysUserDAO::getUser(THorseRequest& Req,
                                                         std::optional<int> AViewer) {
    using namespace ConSysUserDAO;
    if (!AViewer)
        return TLibFunctionsDatabase::OpenModelList<TConSysUser>(
            Req, FConnection, SelectUserList(), kConSysUsersMember, &Req.Query);
    TLibFunctionsDatabase::TBoundValues viewer;
    viewer.Set("VIEWER", TFieldValue(*AViewer));
    return TLibFunctionsDatabase::OpenModelList<TConSysUser>(
        Req, FConnection, TUserListScope::Select(kUserListColumns), kConSysUsersMember,
        &Req.Query, std::move(viewer));
}

std::shared_ptr<TConSysUser> TConSysUserDAO::getUserByID(int AUserId) {
    return ConSysUserDAO::UserById<TConSysUser>(FConnection, AUserId);
}

std::shared_ptr<TConSysUserList> TConSysUserDAO::getUserByIDList(int AUserId) {
    auto user = getUserByID(AUserId);
    if (!user)
        return nullptr;
    auto list = std::make_shared<TConSysUserList>(kConSysUsersMember);
    list->Items.push_back(std::move(user));
    return list;
}

std::shared_ptr<TConSysUserFull> TConSysUserDAO::getUserFull(int AUserId) {
    return ConSysUserDAO::UserById<TConSysUserFull>(FConnection, AUserId);
}

std::shared_ptr<TConSysUserFull> TConSysUserDAO::getUserLogin(const std::string& AuserName,
                                                              const std::string& ApassWord) {
    // Longer texts than the columns name nobody (and would not even bind).
    if (AuserName.size() > ConSysUserDAO::kMaxLoginText ||
        ApassWord.size() > ConSysUserDAO::kMaxLoginText)
        return nullptr;
    auto query = FConnection.GetDataSet(
        std::string(ConSysUserDAO::kSelectUser) + ConSysUserDAO::kWhereLogin, false);
    query->addParameter("USER_NAME", AuserName);
    query->addParameter("USER_PWSHASH", ApassWord);
    return ConSysUserDAO::FirstRow<TConSysUserFull>(*query);
}

TConSysUser& TConSysUserDAO::AppendEditRecord(TConSysUser& AUser, TTipoAcaoGravar ATipoAcaoGravar,
                                              THorseRequest& Req) {
    using namespace ConSysUserDAO;
    TKvDadosCompetencia context = ContextOf(Req);
    AUser.Fuser_desabilitado = DisabledFlag(AUser.Fuser_desabilitado);
    const bool update = ATipoAcaoGravar == TTipoAcaoGravar::tpPut && AUser.Fuser_id != kNullInt &&
                        AUser.Fuser_id >= 1;

    int userId = AUser.Fuser_id;
    // A login name another user has (letter case aside) is refused by the unique index; that
    // refusal reaches the caller as the message for the user, never as a number to try again.
    auto execute = [&](const char* ASql, int AId) {
        try {
            return FConnection.ExecuteSql(ASql, SaveValues(AUser, AId, context.idusuario));
        } catch (const TDatabaseError&) {
            TUserSaveRules::RethrowNameConflict(AUser.Fuser_name);
        }
    };
    if (!update || execute(kUpdateUser, userId) == 0) {
        // A PUT of an id that names no user stores it under that id.
        if (update)
            execute(kInsertUser, userId);
        else
            userId = TNumbering::InsertWithNextNumber(
                FConnection, "CON_SYS_USERS", "USER_ID",
                [&](int ANumber) { execute(kInsertUser, ANumber); }, "USER_ID < 9000");
    }
    AUser.Fuser_id = userId;
    return AUser;
}

std::shared_ptr<TUserEntidadesList> TConUserEntidadeDAO::getUserEntidade(int AUserId) {
    auto query = FConnection.GetDataSet(ConSysUserDAO::kSelectLinks, false);
    query->addParameter("COD_USUARIO", AUserId);
    TClientDataSet& rows = query->open().DataSet();
    if (rows.IsEmpty())
        return nullptr;
    rows.First();
    auto list = std::make_shared<TUserEntidadesList>(kUserEntidadesMember);
    FillRecordArray(rows, list->Items);
    return list;
}

void TConUserEntidadeDAO::ReplaceLinks(const TConSysUser& AUser, const std::vector<int>& AEntities,
                                       THorseRequest& Req) {
    TKvDadosCompetencia context = ContextOf(Req);
    FConnection.ExecuteSql("DELETE FROM CON_USUARIO_ENTIDADE WHERE COD_USUARIO = ?",
                           {AUser.Fuser_id});
    std::set<int> linked;
    for (int entity : AEntities) {
        if (!linked.insert(entity).second)
            continue;
        FConnection.ExecuteSql(
            "INSERT INTO CON_USUARIO_ENTIDADE (COD_USUARIO, ENT_CODIGO, USUARIO, DATAMOD)"
            " VALUES (?, ?, ?, CURRENT_DATE)",
            {AUser.Fuser_id, entity, context.idusuario});
    }
}
