/*
 * Lists the sources of a revenue entry for one annulment. The two IDs come from the route and go
 * to the procedure as arguments, while entity and exercise come from the request's context and
 * filter the rows it returns.
 */
#include "domain/revenue/AnulReceitasFonteDAO.hpp"

#include <stdexcept>
#include <string>

#include "framework/StrictNumber.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/http/HorseRequest.hpp"

namespace AnulReceitasFonteDAODetail {

// The route parameter AName as an integer; anything else fails with its text.
int RouteInt(const THorseRequest& Req, const std::string& AName) {
    // Looked up with find, so an absent parameter becomes empty text and goes through the same
    // conversion as a malformed one.
    const auto it = Req.Params.find(AName);
    return TStrictNumber::ToIntOrRaise(it == Req.Params.end() ? std::string() : it->second);
}

}  // namespace AnulReceitasFonteDAODetail

std::shared_ptr<TAnulReceitasFontesList> TanulReceitasFonteDAO::getAnulReceitasFonte(
    THorseRequest& Req) {
    using namespace AnulReceitasFonteDAODetail;
    TKvDadosCompetencia dados = ContextOf(Req);
    TLibFunctionsDatabase::TBoundValues scope;
    scope.Set("ARF_LANC", RouteInt(Req, "idLancReceita"));
    scope.Set("ARF_ANUL", RouteInt(Req, "idRanuCodigo"));
    // Entity and exercise are not read from the route: an entry ID of another entity yields no
    // rows, whatever the caller puts in the path.
    scope.Set("ARF_ENT", dados.entidade);
    scope.Set("ARF_EXE", dados.exercicio);
    // A path such as ".../fontesreceitaanul/15/0" lacks "/detalhe" and is paged; one containing it
    // anywhere gets the whole list.
    const bool paged = Req.Path().find("/detalhe") == std::string::npos;
    return TEmpRecords::List<TAnulReceitasFonte>(
        Req, FConnection,
        "SELECT RANU_CODIGO, REC_NLANC, FONTE, ENT_CODIGO, EXE_ANO, RANU_VALOR, FONTE_RECURSOS,"
        " DESDOBRAMENTO_FONTE, DRGRP_CODIGO, DRESP_CODIGO, DESTREC_CODIGO, DESCRICAO, COD_CONTA,"
        " FONTE_IDUSO, VALOR_LANCAMENTO, DISPONIVEL, REC_VALOR"
        " FROM SP_ANUL_RECEITAS_FONTE(:ARF_LANC, :ARF_ANUL)"
        " WHERE ENT_CODIGO = :ARF_ENT AND EXE_ANO = :ARF_EXE",
        kAnulReceitasFontesMember, std::move(scope), {}, paged);
}
