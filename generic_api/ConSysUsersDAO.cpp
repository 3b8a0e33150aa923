#include "generic_api/ConSysUsersDAO.hpp"

#include "domain/entities/UserListScope.hpp"
#include "domain/entities/UserSaveRules.hpp"
#include "framework/Ascii.hpp"

template class TBaseDAO<TConSysUsersModelClass, TConSysUsersArrayListClass>;

TModelBase& TConSysUsersDAOClass::doSave() {
    try {
        return TBaseDAO::doSave();
    } catch (const std::exception&) {
        TUserSaveRules::RethrowNameConflict(getModel().Fuser_name);
    }
}

std::string TConSysUsersDAOClass::doGetSelectList() {
    if (!FViewer)
        return TBaseDAO::doGetSelectList();
    std::vector<std::string> columns;
    for (const TModelField& field : TConSysUsersModelClass::ModelTable().Fields)
        if (!field.Secret)
            columns.push_back(TAscii::Upper(field.Column));
    BindListValue("VIEWER", TFieldValue(*FViewer));
    return TUserListScope::Select(columns);
}

std::shared_ptr<TConSysUsersModelClass> TConSysUsersDAOClass::getRecoveryUser(
    const std::string& AEmail) {
    const std::string address = TAscii::Trim(AEmail);
    if (address.empty())
        return nullptr;
    const TSQLData fields = TLibRtti::getFieldsToSQL(getModel(), {}, kfAll, false);
    std::shared_ptr<IDataSet> rows = Connection().GetDataSet(" SELECT FIRST 1 " + fields.Fields + " FROM " + fields.table +
                            " WHERE UPPER(TRIM(EMAIL)) = UPPER(:EMAIL)"
                            " AND COALESCE(USER_DESABILITADO, 0) = 0 AND USER_ID > 0"
                            " ORDER BY USER_ID",
        false);
    rows->addParameter("EMAIL", address).open();
    TClientDataSet& row = rows->DataSet();
    if (row.IsEmpty())
        return nullptr;
    row.First();
    auto user = std::make_shared<TConSysUsersModelClass>();
    TDAOFunctions::FillRecord(*user, row);
    return user;
}

bool TConSysUsersDAOClass::setRecoveredPassword(int AUserId, const std::string& ALogin,
                                                const TConSysUsersModelClass& APasswords,
                                                bool AHasPws, bool AHasPwshash) {
    std::string assignments;
    std::vector<TFieldValue> values;
    if (AHasPws) {
        assignments += "USER_PWS = ?";
        values.emplace_back(APasswords.Fuser_pws);
    }
    if (AHasPwshash) {
        assignments += std::string(assignments.empty() ? "" : ", ") + "USER_PWSHASH = ?";
        values.emplace_back(APasswords.Fuser_pwshash);
    }
    if (assignments.empty())
        return false;
    values.emplace_back(AUserId);
    values.emplace_back(ALogin);
    return Connection().ExecuteSql("UPDATE CON_SYS_USERS SET " + assignments +
                                       " WHERE USER_ID = ? AND USER_NAME = ?"
                                       " AND COALESCE(USER_DESABILITADO, 0) = 0",
                                   values) > 0;
}
