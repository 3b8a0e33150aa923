#include "domain/accounting/NcspDemonstraLivrosDAO.hpp"

#include <string>

#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/http/HorseRequest.hpp"

namespace NcspDemonstraLivrosDAODetail {

// The integer of a path value; 0 for an empty one.
int PathNumber(const THorseRequest& Req, const char* AName, const char* AWhat) {
    auto it = Req.Params.find(AName);
    if (it == Req.Params.end() || it->second.empty())
        return 0;
    return TResourceHandler::IntParam(Req, AName, AWhat);
}

}  // namespace NcspDemonstraLivrosDAODetail

std::shared_ptr<TNcspDemonstraLivrossList>
TNcspDemonstraLivrosDAO::getNcspDemonstraLivros(THorseRequest& Req) {
    using NcspDemonstraLivrosDAODetail::PathNumber;
    TKvDadosCompetencia dados = ContextOf(Req);
    // Every path value is read before the procedure runs.
    const int lancamento = PathNumber(Req, "nclvr_lcto", "lançamento");
    const int lancamento2 = PathNumber(Req, "nclvr_lcto2", "lançamento");
    const int entidade2 = PathNumber(Req, "ent_codigo2", "entidade");
    const std::string select =
        "select TIPO, ENT_CODIGO, SEQUENCIAL, ORDEM, ECTCE_CODIGO, ESPECIFICACAO,"
        " TIPO_CALCULO_FINANC, FONTE_RECURSOS, TIPO_SALDO, DEBITO, CREDITO, ENT_NOME,"
        " TIPO_LANCAMENTO, PROTOCOLO, ID_LIVROSEQ"
        " from  NCSP_DEMONSTRA_LIVROS(:EXE_ANO, :NCLVR_LCTO, :ENT_CODIGO, :NCLVR_LCTO2,"
        " :ENT_CODIGO2)";
    TLibFunctionsDatabase::TBoundValues scope;
    scope.Set("EXE_ANO", TFieldValue(dados.exercicio));
    scope.Set("NCLVR_LCTO", TFieldValue(lancamento));
    scope.Set("ENT_CODIGO", TFieldValue(dados.entidade));
    scope.Set("NCLVR_LCTO2", TFieldValue(lancamento2));
    scope.Set("ENT_CODIGO2", TFieldValue(entidade2));
    return TLibFunctionsDatabase::OpenModelList<TNcspDemonstraLivros>(
        Req, FConnection, select, kNcspDemonstraLivrossMember, &Req.Query, std::move(scope));
}
