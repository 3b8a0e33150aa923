#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "domain/entities/ConSysUser.hpp"
#include "framework/Connection.hpp"
#include "server/core/AccessTypes.hpp"

class THorseRequest;

// The users of CON_SYS_USERS, on the connection it is given. Other areas read a user by id
// through getUserByIDList.
class TConSysUserDAO {
public:
    explicit TConSysUserDAO(IConnection& AConnection) : FConnection(AConnection) {}

    // The users AViewer may see (every user without one, TUserListScope), filtered, ordered
    // and paged by the request; nullptr when none matches.
    std::shared_ptr<TConSysUserList> getUser(THorseRequest& Req, std::optional<int> AViewer);
    // nullptr when no user has that id.
    std::shared_ptr<TConSysUser> getUserByID(int AUserId);
    std::shared_ptr<TConSysUserList> getUserByIDList(int AUserId);
    // The user without its links; nullptr when none.
    std::shared_ptr<TConSysUserFull> getUserFull(int AUserId);
    // The user with exactly that name and password hash (letter case counts in both).
    std::shared_ptr<TConSysUserFull> getUserLogin(const std::string& AuserName,
                                                  const std::string& ApassWord);
    // Saves AUser in one transaction and sets its user_id. A POST, and a PUT without an id
    // (below 1), insert with the next number; a PUT with an id updates that user, or inserts it
    // under that id when there is none. Empty passwords keep the stored ones.
    TConSysUser& AppendEditRecord(TConSysUser& AUser, TTipoAcaoGravar ATipoAcaoGravar,
                                  THorseRequest& Req);

private:
    IConnection& FConnection;
};

// The links of users to the entities they may work in.
class TConUserEntidadeDAO {
public:
    explicit TConUserEntidadeDAO(IConnection& AConnection) : FConnection(AConnection) {}

    // The user's links, each with its entity's name; nullptr when it has none.
    std::shared_ptr<TUserEntidadesList> getUserEntidade(int AUserId);
    // The user's links become exactly AEntities (repeated codes once), inside the caller's
    // transaction.
    void ReplaceLinks(const TConSysUser& AUser, const std::vector<int>& AEntities,
                      THorseRequest& Req);

private:
    IConnection& FConnection;
};
