#include "domain/restos_payments/ConPagamentoRestosAnulFonteDAO.hpp"

#include "domain/commitments/CommitmentColumns.hpp"
#include "server/core/KvDadosCompetencia.hpp"

namespace ConPagamentoRestosAnulFonteDAODetail {

constexpr const char* kTable = "CON_PAGAMENTO_RESTOS_ANUL_FONTE";

constexpr const char* kRows =
    "SELECT L.ANULADO, L.CCL_NUMERO_CHEQUE, L.CCL_NUMERO_DOC, L.COC_CODIGO, L.COD_REDUZIDO,"
    " L.DESDOBRAMENTO, L.DESTREC_CODIGO, L.DOC_CODIGO, L.DRESP_CODIGO, L.DRGRP_CODIGO,"
    " L.EMP_ANO, L.EMP_N_EMPENHO, L.ENT_CODIGO, L.EXE_ANO, L.FONTE, L.ID, L.IDUSO,"
    " L.ID_PAGAMENTO, L.PAG_NUMERO, L.SEQ, L.TCE_CODIGO, L.TIPO, CP.ID_LVRDIARIO"
    " FROM CON_PAGAMENTO_RESTOS_ANUL_FONTE L"
    " JOIN CON_PAGAMENTO_RESTOS CP ON (L.ID_PAGAMENTO = CP.ID)"
    " WHERE L.ENT_CODIGO = :PA_ENT AND L.EXE_ANO = :PA_EXE";

}  // namespace ConPagamentoRestosAnulFonteDAODetail

std::shared_ptr<TConPagamentoRestosAnulFonteArrayList>
TConPagamentoRestosAnulFonteDAO::getConpagamentoRestosAnulFonte(TRequestRef Req) {
    using namespace ConPagamentoRestosAnulFonteDAODetail;
    TKvDadosCompetencia dados;
    GetDadosCompetencia(Req, dados);
    TLibFunctionsDatabase::TBoundValues scope;
    scope.Set("PA_ENT", dados.entidade);
    scope.Set("PA_EXE", dados.exercicio);
    const std::string path = Req.View() != nullptr ? Req.View()->Path() : std::string();
    return TEmpRecords::List<TConPagamentoRestosAnulFonte>(
        Req, FConnection, kRows, kConPagamentoRestosAnulFonteArrayMember, std::move(scope),
        " ORDER BY SEQ", path.find("/detalhe") == std::string::npos);
}

bool TConPagamentoRestosAnulFonteDAO::DeleteRecordByPagamento(int Aid) {
    return TEmpRecords::DeleteWhere(FConnection, ConPagamentoRestosAnulFonteDAODetail::kTable,
                                    "ID_PAGAMENTO", Aid);
}
