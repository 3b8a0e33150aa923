#include "domain/registries/PesquisaEmpenhoexecucaoataDAO.hpp"

const TModelTable& TPesquisaEmpenhoexecucaoata::ModelTable() {
    using T = TPesquisaEmpenhoexecucaoata;
    static const TModelTable table = MakeModelTable<T>(
        "TPesquisaEmpenhoexecucaoata", std::nullopt, std::nullopt,
        {JsonField(&T::Fcre_codigo, "cre_codigo", "creCodigo"),
         JsonField(&T::Fcre_nome, "cre_nome", "creNome"),
         JsonField(&T::Femp_data, "emp_data", "empData"),
         JsonField(&T::Femp_n_empenho, "emp_n_empenho", "empNEmpenho"),
         JsonField(&T::Femp_valor, "emp_valor", "empValor"),
         JsonField(&T::Fnrata, "nrata", "nrata")});
    return table;
}

namespace PesquisaEmpenhoexecucaoataDAODetail {

const TLookupSpec kExecucaoAta{
    .Member = "pesquisaEmpenhoexecucaoataArray",
    .Alias = "T",
    .CountKey = "EMP_N_EMPENHO",
    .Build = [](const TLookupContext& C) {
        return TLookupSql{
            .Source = "SELECT E.EMP_N_EMPENHO,"
                      " E.EMP_NUM_LICITACAO || '/' || E.EMP_ANO_LICITACAO AS NRATA,"
                      " E.CRE_CODIGO, C.CRE_NOME, E.EMP_DATA, E.EMP_VALOR"
                      " FROM CON_EMPENHO E INNER JOIN CON_CREDOR C ON C.CRE_CODIGO = E.CRE_CODIGO"
                      " WHERE E.EMP_MOD_LICITACAO = 99 AND E.EMP_VALOR > 70000"
                      " AND E.EXE_ANO = :EXE_ANO AND E.ENT_CODIGO = :ENT_CODIGO",
            .Values = {{"EXE_ANO", C.Dados.exercicio}, {"ENT_CODIGO", C.Dados.entidade}}};
    }};

}  // namespace PesquisaEmpenhoexecucaoataDAODetail

TLookupResult<TPesquisaEmpenhoexecucaoata>
TPesquisaEmpenhoexecucaoataDAO::getPesquisaEmpenhoexecucaoata(TRequestRef Req) {
    return ReadLookup<TPesquisaEmpenhoexecucaoata>(
        PesquisaEmpenhoexecucaoataDAODetail::kExecucaoAta, Connection(), Req);
}
