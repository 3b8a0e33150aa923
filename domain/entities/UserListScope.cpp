#include "domain/entities/UserListScope.hpp"

#include "server/core/EntityAccessMiddleware.hpp"

namespace TUserListScope {

std::optional<int> Viewer(const THorseRequest& Req) {
    const std::optional<TRequestUser> user = TEntityAccess::RequestUser(Req);
    if (!user || user->Administrator)
        return std::nullopt;
    return user->UserId;
}

std::string Select(const std::vector<std::string>& AColumns) {
    std::string columns;
    for (const std::string& column : AColumns) {
        columns += columns.empty() ? "" : ", ";
        if (column == "EMAIL" || column == "USER_CPF")
            columns += "CASE WHEN U.USER_ID = :VIEWER THEN U." + column + " END AS " + column;
        else
            columns += "U." + column;
    }
    return "SELECT " + columns +
           " FROM CON_SYS_USERS U WHERE U.USER_ID = :VIEWER OR EXISTS (SELECT 1 FROM"
           " CON_USUARIO_ENTIDADE L INNER JOIN CON_USUARIO_ENTIDADE M ON M.ENT_CODIGO ="
           " L.ENT_CODIGO WHERE L.COD_USUARIO = U.USER_ID AND M.COD_USUARIO = :VIEWER)";
}

}  // namespace TUserListScope
