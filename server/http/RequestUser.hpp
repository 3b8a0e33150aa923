#pragma once
#include <optional>
#include <set>
#include <string>

// Who a request acts for, as the database has it: the user row the verified token names
// (CON_SYS_USERS), its group and the entities it is linked to (CON_USUARIO_ENTIDADE).
struct TRequestUser {
    int UserId = 0;
    std::string UserName;  // USER_NAME as stored
    int Group = 0;         // GRU_CODIGO
    bool Enabled = false;  // USER_DESABILITADO 0
    bool Administrator = false;
    std::set<int> Entities;

    // Administrators act on every entity; any other user on the entities linked to it.
    bool MayUseEntity(int AEntity) const {
        return Administrator || Entities.count(AEntity) > 0;
    }
};

// What the entity-access check (server/core TEntityAccess) resolved of a request, once, from
// its verified token and its "entidade" header. The later checks and the handlers read the
// request's user and entity here; none of them goes back to the token.
struct TRequestIdentity {
    // The token's user of this server, as its row matched the token's login; none for a
    // sibling server, a password-reset token, a token of another system's user or of no user.
    std::optional<TRequestUser> User;
    // The entity of the request context: the "entidade" header read as one whole number, 0
    // when it is none (the routes that read an entity refuse such a header before this).
    int Entity = 0;
};
