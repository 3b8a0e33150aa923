#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/Connection.hpp"

// What the user upsert records: a database login that has just been created, or a technician
// who logged in with the support password of the day.
struct TUserParams {
    int ID = 0;                // the user id to use; 0 for a new number
    std::string User;          // the database login ("S1MARIA") or the user name
    std::string password;      // the password hash: USER_PWSHASH and the database password
    bool ativo = false;        // active: USER_DESABILITADO 0
    bool UserBrisden = false;  // one of the maker's support technicians
    std::string email;
    std::string cpf;
};

// The login side of CON_SYS_USERS over one connection: the credential check, the lookup that
// gives the token's claims and the upsert of users whose database login was created.
//
// A login names a user by USER_NAME (letter case ignored), by USER_CPF (the login upper-cased)
// or by EMAIL (exactly as typed, letter case counts). The database login of a user is
// "S" + system code + USER_NAME without "#"; technicians are stored as "#" + name.
class TAuthDAO {
public:
    explicit TAuthDAO(std::shared_ptr<IConnection> AConnection);
    // The connection must outlive the object.
    explicit TAuthDAO(IConnection& AConnection);

    // The USER_ID of the first enabled user (USER_DESABILITADO 0; null counts as disabled) the
    // login names, in USER_ID order, when that user's USER_PWSHASH equals AHash exactly;
    // nullopt otherwise. Only that first row is compared. Raises TDatabaseError.
    std::optional<int> MatchUser(const std::string& ALogin, const std::string& AHash);
    // MatchUser(...).has_value().
    bool ValidateUser(const std::string& ALogin, const std::string& AHash);

    // Every user the login names, enabled or not, in USER_ID order, with the columns
    // USER_ID, USER_NAME (the database login "S1" + name without "#"), USER_ACCESS
    // ("brisdenContabil"), GRU_CODIGO, PASSKEY (USER_PWSHASH) and ROW_NAME (USER_NAME as
    // stored), first row current.
    // Callers use the first row.
    std::shared_ptr<TClientDataSet> DataUser(const std::string& ALogin);
    // The same columns for the one user AUserId (no row when there is none): the claims of the
    // row MatchUser compared.
    std::shared_ptr<TClientDataSet> DataUserById(int AUserId);
    // Whether the user AUserId exists and is enabled (USER_DESABILITADO 0).
    bool IsUserEnabled(int AUserId);

    // Records a user in CON_SYS_USERS; true when it ran to the end. An ordinary user who has a
    // row already is left as stored; a technician's row is rewritten (hash, ADMIN group, active
    // flag) and linked to every entity it is not linked to yet. A new number is 1 + the greatest
    // USER_ID below 9000; when a concurrent insert took it the statement is run again.
    // Raises TDatabaseError with the database's message.
    bool oncreateUser(const TUserParams& AParams);

    // Equality of two secrets in time that depends on their lengths only.
    static bool SameSecret(std::string_view A, std::string_view B);

private:
    std::shared_ptr<IConnection> FOwned;
    IConnection& FConnection;
};
