#include "server/core/RowWalls.hpp"

#include <climits>
#include <cmath>
#include <map>
#include <mutex>

#include "framework/DataSet.hpp"
#include "framework/OpenedExercise.hpp"
#include "framework/StrictNumber.hpp"
#include "server/core/EntityAccessMiddleware.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

namespace TRowWalls {

namespace {

constexpr const char* kDefaultNotFound = "Registro não encontrado.";

// The walls by their prefix's segments, lower-cased and joined by "/".
struct TTable {
    std::mutex Lock;
    std::map<std::string, TWall> Walls;
};

TTable& Table() {
    static TTable table;
    return table;
}

std::string Joined(const std::vector<std::string>& ASegments, size_t AFrom, size_t ATo) {
    std::string text;
    for (size_t i = AFrom; i < ATo; ++i) {
        if (i > AFrom)
            text += '/';
        text += ASegments[i];
    }
    return text;
}

std::vector<std::string> LowerSegments(const std::string& APath) {
    std::vector<std::string> segments = SplitPath(APath);
    for (std::string& segment : segments)
        for (char& c : segment)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return segments;
}

bool IsParameter(const std::string& ASegment) { return !ASegment.empty() && ASegment[0] == ':'; }

// How a guarded route names its row: by the route parameter of that name, or (empty) by the
// body's key member.
struct TRouteKey {
    TWall Wall;
    std::string Parameter;
};

// The segments of APath after APrefix when APath starts with it.
std::optional<std::vector<std::string>> After(const std::vector<std::string>& APath,
                                              const std::vector<std::string>& APrefix) {
    if (APath.size() < APrefix.size())
        return std::nullopt;
    for (size_t i = 0; i < APrefix.size(); ++i)
        if (APath[i] != APrefix[i])
            return std::nullopt;
    return std::vector<std::string>(APath.begin() + APrefix.size(), APath.end());
}

// The wall of a route's path and how it names its row. A path under several declared prefixes
// belongs to the longest.
std::optional<TRouteKey> KeyOf(const std::string& APath) {
    // The parameter names keep their case: Req.Params holds them as registered.
    const std::vector<std::string> original = SplitPath(APath);
    const std::vector<std::string> path = LowerSegments(APath);
    std::lock_guard<std::mutex> hold(Table().Lock);
    std::optional<TRouteKey> found;
    size_t longest = 0;
    for (const auto& [prefix, wall] : Table().Walls) {
        const std::vector<std::string> prefixSegments = LowerSegments(prefix);
        const auto rest = After(path, prefixSegments);
        if (!rest || (found && prefixSegments.size() <= longest))
            continue;
        std::optional<std::string> parameter;
        // The resource's own save (<prefix>/) and delete (<prefix>/:id).
        if (rest->empty())
            parameter = "";
        else if (rest->size() == 1 && IsParameter(rest->front()))
            parameter = original[prefixSegments.size()].substr(1);
        else
            for (const std::string& also : wall.Also) {
                if (LowerSegments(also) != *rest)
                    continue;
                parameter = "";
                for (size_t i = prefixSegments.size(); i < original.size(); ++i)
                    if (IsParameter(original[i])) {
                        parameter = original[i].substr(1);
                        break;
                    }
                break;
            }
        if (!parameter)
            continue;
        found = TRouteKey{wall, *parameter};
        longest = prefixSegments.size();
    }
    return found;
}

// A key as the binders read a whole number: an integral number (3, 3.0) or a text of one
// (" +3").
std::optional<int> KeyValue(const TJson& AValue) {
    if (AValue.is_number_float()) {
        const double value = AValue.get<double>();
        if (std::isfinite(value) && std::trunc(value) == value && value >= INT_MIN &&
            value <= INT_MAX)
            return static_cast<int>(value);
        return std::nullopt;
    }
    if (AValue.is_number_integer()) {
        const auto value = AValue.get<long long>();
        if (value >= INT_MIN && value <= INT_MAX)
            return static_cast<int>(value);
        return std::nullopt;
    }
    if (AValue.is_string()) {
        const auto value = TStrictNumber::ToInt64(AValue.get<std::string>());
        if (value && *value >= INT_MIN && *value <= INT_MAX)
            return static_cast<int>(*value);
    }
    return std::nullopt;
}

// The stored rows a request names: the parameter's, or each body item's key member; keys below
// 1 name none (they insert).
std::vector<int> KeysOf(const THorseRequest& Req, const TRouteKey& ARoute) {
    std::vector<int> keys;
    const auto take = [&](const std::optional<int>& AKey) {
        if (AKey && *AKey > 0)
            keys.push_back(*AKey);
    };
    if (ARoute.Wall.KeyColumn.empty())
        return keys;
    if (!ARoute.Parameter.empty()) {
        take(KeyValue(TJson(Req.Param(ARoute.Parameter))));
        return keys;
    }
    if (!Req.JsonBody)
        return keys;
    if (ARoute.Wall.KeyMember.empty())
        return keys;
    const auto member = [&](const TJson& AItem) {
        if (AItem.is_object() && AItem.contains(ARoute.Wall.KeyMember))
            take(KeyValue(AItem.at(ARoute.Wall.KeyMember)));
    };
    if (Req.JsonBody->is_array())
        for (const TJson& item : *Req.JsonBody)
            member(item);
    else
        member(*Req.JsonBody);
    return keys;
}

struct TOwner {
    int Entity = 0;  // 0: of no entity
    int Exercise = 0;
};

std::string ColumnOr(const std::string& AAlias, const std::string& AColumn) {
    return AColumn.empty() ? std::string("CAST(NULL AS INTEGER)") : AAlias + AColumn;
}

// The entity and exercise of the stored row of AKey; nullopt when there is none.
std::optional<TOwner> OwnerOf(IConnection& AConnection, const TWall& AWall, int AKey) {
    // Every name comes from the wall's declaration.
    // The row's own entity and exercise first, its parent's where it holds none.
    std::string sql;
    if (AWall.Parent) {
        const auto either = [](const std::string& AOwn, const std::string& AParents) {
            if (AOwn.empty() || AParents.empty())
                return AOwn.empty() ? ColumnOr("P.", AParents) : ColumnOr("C.", AOwn);
            return "COALESCE(C." + AOwn + ", P." + AParents + ")";
        };
        sql = "SELECT FIRST 1 " + either(AWall.EntityColumn, AWall.Parent->EntityColumn) +
              " AS ENT, " + either(AWall.ExerciseColumn, AWall.Parent->ExerciseColumn) +
              " AS EXE FROM " + AWall.Table + " C LEFT JOIN " + AWall.Parent->Table + " P ON P." +
              AWall.Parent->KeyColumn + " = C." + AWall.Parent->Column + " WHERE C." +
              AWall.KeyColumn + " = :CHAVE";
    } else {
        sql = "SELECT FIRST 1 " + ColumnOr("", AWall.EntityColumn) + " AS ENT, " +
              ColumnOr("", AWall.ExerciseColumn) + " AS EXE FROM " + AWall.Table + " WHERE " +
              AWall.KeyColumn + " = :CHAVE";
    }
    std::optional<TOwner> owner;
    {
        auto rows = AConnection.GetDataSet(sql, false);
        rows->addParameter("CHAVE", AKey);
        TClientDataSet& data = rows->open().DataSet();
        if (!data.IsEmpty()) {
            data.First();
            TOwner found;
            if (!data.ValueByName("ENT").IsNull())
                found.Entity = static_cast<int>(data.ValueByName("ENT").AsInteger());
            if (!data.ValueByName("EXE").IsNull())
                found.Exercise = static_cast<int>(data.ValueByName("EXE").AsInteger());
            owner = found;
        }
    }
    if (AConnection.InTransaction())
        AConnection.CommitTransaction();
    return owner;
}

// True when the request may change the stored rows it names; otherwise answers the refusal.
bool MayChange(THorseRequest& Req, THorseResponse& Res, const TRouteKey& ARoute) {
    const TWall& wall = ARoute.Wall;
    const std::vector<int> keys = KeysOf(Req, ARoute);
    const bool ofExercises =
        !wall.ExerciseColumn.empty() || (wall.Parent && !wall.Parent->ExerciseColumn.empty());
    if (keys.empty() && !ofExercises)
        return true;
    const TKvDadosCompetencia context = ContextOf(Req);
    const int requestEntity = Req.Identity() ? Req.Identity()->Entity : context.entidade;
    auto connection = TRegisterResource::RequestConnection(Req);
    // Rows of an exercise: a closed one takes none, new ones included.
    if (ofExercises && context.exercicio > 0) {
        const std::string closed = TOpenedExercise::ClosedRefusal(*connection, context.exercicio);
        if (!closed.empty()) {
            TResourceHandler::AnswerError(Res, closed, 400);
            return false;
        }
    }
    for (const int key : keys) {
        const std::optional<TOwner> owner = OwnerOf(*connection, wall, key);
        if (!owner)
            continue;
        if (owner->Entity > 0) {
            if (!TEntityAccess::RequireEntity(Req, Res, owner->Entity))
                return false;
            if (requestEntity > 0 && owner->Entity != requestEntity) {
                TResourceHandler::AnswerError(
                    Res, wall.NotFound.empty() ? kDefaultNotFound : wall.NotFound, 200);
                return false;
            }
        }
        if (owner->Exercise > 0) {
            if (!wall.AnyExercise && context.exercicio > 0 &&
                owner->Exercise != context.exercicio) {
                TResourceHandler::AnswerError(
                    Res, wall.NotFound.empty() ? kDefaultNotFound : wall.NotFound, 200);
                return false;
            }
            const std::string closed = TOpenedExercise::ClosedRefusal(*connection, owner->Exercise);
            if (!closed.empty()) {
                TResourceHandler::AnswerError(Res, closed, 400);
                return false;
            }
        }
    }
    return true;
}

}  // namespace

void Declare(TWall AWall) {
    const std::vector<std::string> segments = LowerSegments(AWall.Prefix);
    const std::string prefix = Joined(segments, 0, segments.size());
    std::lock_guard<std::mutex> hold(Table().Lock);
    Table().Walls[prefix] = std::move(AWall);
}

THorseMiddleware GuardFor(const std::string& AMethod, const std::string& APath) {
    if (AMethod != "POST" && AMethod != "PUT" && AMethod != "PATCH" && AMethod != "DELETE")
        return nullptr;
    // The route's wall is found at its first call, once every area has declared its walls.
    struct TResolved {
        std::once_flag Once;
        std::optional<TRouteKey> Key;
    };
    auto resolved = std::make_shared<TResolved>();
    return [path = APath, resolved](THorseRequest& Req, THorseResponse& Res, const TNext& Next) {
        std::call_once(resolved->Once, [&] { resolved->Key = KeyOf(path); });
        if (!resolved->Key)
            return Next();
        bool allowed = false;
        try {
            allowed = MayChange(Req, Res, *resolved->Key);
        } catch (const std::exception& e) {
            return TResourceHandler::AnswerFailure(Res, "", "", e);
        }
        if (allowed)
            Next();
    };
}

}  // namespace TRowWalls
