#pragma once
#include <optional>
#include <string>
#include <vector>

#include "server/http/Horse.hpp"

// The wall around the stored rows of one entity and one exercise. A resource whose rows belong
// to an entity declares its table once, and every write route under its prefix that names a
// stored row by its key is guarded before its handler runs:
//
//   DELETE <Prefix>/:id          (and any write route <Prefix>/:param)  the key is the parameter
//   POST, PUT <Prefix>/          the key is the body's KeyMember (each item of an array body)
//   the Also paths               as above, by their first parameter or the body
//
// The stored row's entity and exercise are read (through its parent's row when the table holds
// no entity of its own) and:
//   - a row of an entity the request's user is not linked to: 403 "Acesso negado: o usuário não
//     está vinculado à entidade N." (TEntityAccess::RequireEntity);
//   - a row of another entity than the request's, or of another exercise than the request's:
//     the resource's own not-found text (200, status false), as the handlers answer a key they
//     do not find, so a save never moves a stored row to another entity or exercise;
//   - a row of a closed or finished exercise: the closed exercise's text (400).
// A resource whose rows are of an exercise takes no write at all, an insert included, from a
// request of a closed or finished exercise.
// A key that names no stored row (an insert, a key below 1) goes on to the handler, which tells
// of it. The route table is declared by the areas in their Registry; the guard is put in front
// of every write route as it is added (THorse::SetRouteGuard) and finds its wall when the route
// is first called, so the order of the declarations does not matter.
namespace TRowWalls {

// A row's owner when the table holds no entity (or exercise) of its own, or leaves it empty:
// the column of this table that holds the parent's key, and the parent's table with its
// columns. The row's own columns, where the wall names them, come first.
struct TParent {
    std::string Column{};        // in the child's table: "ID_CONVENIO"
    std::string Table{};         // "CON_CONVENIO"
    std::string KeyColumn = "ID";
    std::string EntityColumn = "ENT_CODIGO";
    std::string ExerciseColumn{};
};

struct TWall {
    // The route prefix, without its last "/": "api/v1/torvane/contabil/condecretos".
    std::string Prefix{};
    std::string Table{};  // identifiers written here, never taken from a request
    // Empty: the routes name no stored row by a key of its own (an annex's lines of the
    // request's exercise and entity); only the closed exercise is refused.
    std::string KeyColumn = "ID";
    // The body member of a save that holds KeyColumn; empty: the saves name no stored row by
    // it (only the routes' parameters do).
    std::string KeyMember = "id";
    std::string EntityColumn = "ENT_CODIGO";
    std::string ExerciseColumn{};  // empty: rows of no one exercise
    // A request of one exercise may change the rows of another (open) one: a register that
    // keeps every year's rows under one route, such as the national chart and its common
    // chart of year 9999.
    bool AnyExercise = false;
    std::optional<TParent> Parent{};
    // The resource's answer for a key it does not find.
    std::string NotFound{};
    // More write routes of the resource, relative to the prefix ("ticagem/:id"), whose first
    // parameter (or, without one, the body's KeyMember) names the row.
    std::vector<std::string> Also{};
};

// Declares (or declares again, at a restart) the wall of a prefix.
void Declare(TWall AWall);

// The guard THorse puts in front of a route as it is added: for POST, PUT, PATCH and DELETE a
// callback that checks the route's wall, if it has one when called; nothing for reads.
THorseMiddleware GuardFor(const std::string& AMethod, const std::string& APath);

}  // namespace TRowWalls
