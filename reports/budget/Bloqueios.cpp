// The blocked balances: the relation of blocks per appropriation (tag 98), a master of the
// appropriations with a blocked balance and under each its blocks and releases with the balance
// of each block; and the blocked appropriations statement (tag 181) over
// REL_DOTACOES_BLOQUEADAS.
#include <string>

#include "domain/budget/TboDespesaDAO.hpp"
#include "framework/Ascii.hpp"
#include "reports/budget/BudgetPairs.hpp"

namespace {

// A release's block, its amount and its unfolding, as the relation of blocks reads them: a
// row with a commitment counts its reserve's value and its commitment source's unfolding.
const char* const kOrdem =
    "IIF(B.SBL_BLOQUIADO = 'B', B.SBL_CODIGO, COALESCE(B.SBL_CODDESBLOQ, E.SBL_CODIGO))";
const char* const kValor =
    "IIF(B.EMP_N_EMPENHO IS NOT NULL, COALESCE(E.VALOR, B.SBL_VALOR), B.SBL_VALOR)";

}  // namespace

std::shared_ptr<IDataSet> TRelBloqueioDAO::getDatasetMaster() {
    const TFilterReport& f = FRequest.Filter();
    TBudgetStatement s;
    // The appropriations that hold a blocked balance now, computed from their blocks and releases.
    s << "SELECT * FROM (SELECT D.EXE_ANO, D.ENT_CODIGO, D.DES_CODREDUZIDO, D.DES_ORGAO,"
         " D.DES_UNIDADE, D.DES_FUNCAO, D.DES_SUBFUNCAO, D.DES_PROGRAMA, D.DES_PROJAT, D.DES_C1,"
         " D.DES_C2, D.DES_C3, D.DES_C4, D.DES_C5, D.DES_C6, D.DES_CARACTERIZACAO,"
         " CAST(COALESCE(M.BLOQUEIO, 0) AS NUMERIC(15, 2)) AS DESP_SALDO_BLOQUEADO"
         " FROM TBO_DESPESA D LEFT JOIN " + std::string(kExecucaoDotacao) + " M ON (1 = 1)"
         " WHERE D.EXE_ANO = " + s.Bind(FRequest.Exercicio) +
             " AND D.ENT_CODIGO = " + s.Bind(FRequest.Entidade) +
             " AND D.DES_CODREDUZIDO BETWEEN " + s.Bind(f.desp1) + " AND " + s.Bind(f.desp2) +
             ") X WHERE X.DESP_SALDO_BLOQUEADO > 0 ORDER BY X.DES_CODREDUZIDO";
    return s.Query(FRequest.Connection());
}

TBudgetStatement TRelBloqueioDAO::CDS_DotacaoAfterScroll(const IDataSetCursor& AMaster) const {
    const TFilterReport& f = FRequest.Filter();
    const std::string tipo = TAscii::Trim(f.tipoBloqueio);
    const bool separa = TAscii::Trim(f.separarfonterecursos) == "S";
    const int codigo =
        AMaster.Eof() ? 0 : static_cast<int>(AMaster.ValueByName("DES_CODREDUZIDO").AsInteger());
    TBudgetStatement s;
    const std::string exercicio = s.Bind(FRequest.Exercicio);
    const std::string entidade = s.Bind(FRequest.Entidade);
    // The group balance: the group's blocks less its releases, over the appropriation's rows.
    const std::string saldo =
        "CAST(COALESCE((SELECT SUM(IIF(G.SBL_BLOQUIADO = 'B', G.SBL_VALOR, 0)) -"
        " SUM(IIF(G.SBL_BLOQUIADO = 'L', IIF(G.EMP_N_EMPENHO IS NOT NULL,"
        " COALESCE(GE.VALOR, G.SBL_VALOR), G.SBL_VALOR), 0))"
        " FROM CON_SALDO_BLOQUEADO G LEFT JOIN CON_EMPENHO_RESERVA GE ON (GE.ENT_CODIGO ="
        " G.ENT_CODIGO AND GE.EXE_ANO = G.EXE_ANO AND GE.EMP_N_EMPENHO = G.EMP_N_EMPENHO)"
        " WHERE G.EXE_ANO = B.EXE_ANO AND G.ENT_CODIGO = B.ENT_CODIGO AND G.DES_CODIGO ="
        " B.DES_CODIGO AND G.SBL_VALOR <> 0.00 AND IIF(G.SBL_BLOQUIADO = 'B', G.SBL_CODIGO,"
        " COALESCE(G.SBL_CODDESBLOQ, GE.SBL_CODIGO)) = " +
        std::string(kOrdem) + "), 0) AS NUMERIC(18,2))";
    s << "SELECT SBL_CODIGO, ORDEM, EXE_ANO, ENT_CODIGO, SBL_BLOQUIADO, SBL_DATA, SBL_USUARIO,"
         " IIF(DESDOBRAMENTO < 1000, LPAD(DESDOBRAMENTO,3,'0'), DESDOBRAMENTO) DESDOBRAMENTO,"
         " FONTE_RECURSOS, SBL_VALOR, SBL_HISTORICO, DES_CODIGO, CRE_CODIGO, SBL_SALDO_UTILIZADO,"
         " CDCOTACAO, EMP_N_EMPENHO, NRCOTACAO, SBL_CODDESBLOQ, CD_REQUISICAO, SALDO FROM ("
         " SELECT B.SBL_CODIGO, " +
             std::string(kOrdem) +
             " ORDEM, B.EXE_ANO, B.ENT_CODIGO, B.SBL_BLOQUIADO, B.SBL_DATA, B.SBL_USUARIO,"
             " IIF(B.EMP_N_EMPENHO IS NOT NULL, COALESCE((SELECT FIRST 1 EF.DESDOBRAMENTO FROM"
             " CON_EMPENHO_FONTE EF WHERE EF.EXE_ANO = B.EXE_ANO AND EF.ENT_CODIGO = B.ENT_CODIGO"
             " AND EF.EMP_N_EMPENHO = B.EMP_N_EMPENHO), B.DESDOBRAMENTO), B.DESDOBRAMENTO)"
             " DESDOBRAMENTO, D.FONTE_IDUSO||D.FONTE_RECURSOS AS FONTE_RECURSOS, " +
             kValor +
             " SBL_VALOR, B.SBL_HISTORICO, B.DES_CODIGO, B.CRE_CODIGO, B.SBL_SALDO_UTILIZADO,"
             " B.CDCOTACAO, B.EMP_N_EMPENHO, B.NRCOTACAO, COALESCE(B.SBL_CODDESBLOQ, E.SBL_CODIGO)"
             " SBL_CODDESBLOQ, B.CD_REQUISICAO, " +
             saldo +
             " SALDO FROM CON_SALDO_BLOQUEADO B JOIN TBO_DESPESA D ON (D.EXE_ANO = B.EXE_ANO AND"
             " D.ENT_CODIGO = B.ENT_CODIGO AND D.DES_CODREDUZIDO = B.DES_CODIGO)"
             " LEFT JOIN CON_EMPENHO_RESERVA E ON (E.ENT_CODIGO = B.ENT_CODIGO AND E.EXE_ANO ="
             " B.EXE_ANO AND E.EMP_N_EMPENHO = B.EMP_N_EMPENHO)"
             " WHERE B.EXE_ANO = " +
             exercicio + " AND B.ENT_CODIGO = " + entidade +
             " AND B.DES_CODIGO = " + s.Bind(codigo) +
             " AND B.SBL_VALOR<>0.00 AND D.DES_ORGAO BETWEEN " +
             s.Bind(TBudgetValues::Code("orgao1", f.orgao1, 2)) + " AND " +
             s.Bind(TBudgetValues::Code("orgao2", f.orgao2, 2)) + " AND D.DES_UNIDADE BETWEEN " +
             s.Bind(TBudgetValues::Code("unidade1", f.unidade1, 3)) + " AND " +
             s.Bind(TBudgetValues::Code("unidade2", f.unidade2, 3));
    if (tipo == "1")
        s << " and sbl_bloquiado='B' ";
    else if (tipo == "2")
        s << " and sbl_bloquiado='L' ";
    else if (tipo != "0")
        TBudgetValues::OneOf("tipoBloqueio", TBudgetValues::Integer("tipoBloqueio", tipo),
                             {0, 1, 2});
    s << " ORDER BY 2, B.SBL_DATA, B.SBL_CODIGO) WHERE 1=1";
    if (separa)
        s << " AND FONTE_RECURSOS BETWEEN " + s.Bind(TBudgetValues::Code("fonte1", f.fonte1, 4)) +
                 " AND " + s.Bind(TBudgetValues::Code("fonte2", f.fonte2, 4)) +
                 " AND DESDOBRAMENTO BETWEEN " +
                 s.Bind(TBudgetValues::Integer("desdobramento1", f.desdobramento1)) + " AND " +
                 s.Bind(TBudgetValues::Integer("desdobramento2", f.desdobramento2));
    if (TAscii::Trim(f.bloqueio_com_saldo) == "S")
        s << (tipo != "0" ? " AND CAST(SALDO AS NUMERIC(18,2)) > 0.00"
                          : " AND CAST(SALDO AS NUMERIC(18,2)) <> 0.00");
    return s;
}

TBudgetPrint TReportRelBloqueioController::doPrint(const TBudgetRequest& ARequest) {
    TRelBloqueioDAO dao(ARequest);
    TBudgetPrint print;
    print.Query("CDS_Dotacao", dao.getDatasetMaster());
    // The request is copied: the details are set while the report prints, after doPrint.
    const TBudgetRequest request = ARequest;
    print.Detail("CDS_Bloqueio", TBudgetReportPair::EmptyDetail(ARequest.Connection()),
                 "CDS_Dotacao", [request](IDataSet& ADetail, const IDataSetCursor& AMaster) {
                     TRelBloqueioDAO(request).CDS_DotacaoAfterScroll(AMaster).ApplyTo(ADetail);
                 });
    print.Template = "relacao_Bloqueio.fr3";
    print.Variable("SEPARA_FONTE", ARequest.Filter().separarfonterecursos);
    return print;
}

std::shared_ptr<IDataSet> TRelBloqueioDotacoesDAO::getDatasetMaster() {
    TFilterReport& f = FRequest.Filter();
    const int competencia = FRequest.Competencia();
    const auto entities =
        TBudgetValues::ReportEntities(f.strentidadesselecionadas, f.consolidado, FRequest.Entidade);
    const int bloqueio2 = f.cod_bloqueio2 == 0 ? 999999 : f.cod_bloqueio2;
    const bool separa = TAscii::Trim(f.separarfonterecursos) == "S";
    const std::string orgao1 = TBudgetValues::Code("orgao1", f.orgao1, 2);
    const std::string orgao2 = TBudgetValues::Code("orgao2", f.orgao2, 2);
    const std::string unidade1 = TBudgetValues::Code("unidade1", f.unidade1, 3);
    const std::string unidade2 = TBudgetValues::Code("unidade2", f.unidade2, 3);
    const std::string projat1 = TBudgetValues::Code("projat1", f.projat1, 4);
    const std::string projat2 = TBudgetValues::Code("projat2", f.projat2, 4);
    const std::string fonte1 = TBudgetValues::Code("fonte1", f.fonte1, 4);
    const std::string fonte2 = TBudgetValues::Code("fonte2", f.fonte2, 4);
    const int desdob1 = TBudgetValues::Integer("desdobramento1", f.desdobramento1);
    const int desdob2 = TBudgetValues::Integer("desdobramento2", f.desdobramento2);

    TBudgetStatement s;
    s << " SELECT * FROM (SELECT ENTIDADE, COD_REDUZIDO, DOTACAO, DESCRICAO, FONTE_DESCRICAO,"
         " ATUAL, BLOQUEIO, TOTBLOQUEIO, DESBLOQUEIO, TOTDESBLOQUEIO, FONTE_RECURSOS,"
         " DESDOBRAMENTO, SBL_CODIGO, ORDEM, EXE_ANO, ENTCODIGO, DES_ORGAO, DES_UNIDADE,"
         " SBL_BLOQUIADO, SBL_DATA, SBL_USUARIO, SBL_VALOR, SBL_HISTORICO, DES_CODIGO,"
         " CRE_CODIGO, SBL_SALDO_UTILIZADO, CDCOTACAO, EMP_N_EMPENHO, NRCOTACAO, SBL_CODDESBLOQ,"
         " CD_REQUISICAO, SALDO, ORGAO_DESCRICAO, DES_PROJAT, UNIDADE_DESCRICAO, ID_DESPESA,"
         " SUM(SALDO) OVER(PARTITION BY ENTIDADE, COD_REDUZIDO) SALDO_ATUAL FROM ";
    s << s.Call(
        "REL_DOTACOES_BLOQUEADAS",
        {FRequest.Exercicio, competencia, FRequest.Entidade, f.desp1, f.desp2, f.consolidado,
         TBudgetValues::Delimited(entities), f.separarfonterecursos, f.sintetico == 1 ? "S" : "N",
         fonte1, fonte2, desdob1, desdob2, f.cod_bloqueio1, bloqueio2, f.cotacao1, f.cotacao2});
    s << ") WHERE 1=1";
    // The blocks of the range select their appropriations (a given last block 0 reads as
    // 999999), through a subquery: a list of them pasted into the statement would be refused
    // past 1,500 items.
    if (f.cod_bloqueio1 != 0 && f.cod_bloqueio2 != 999999) {
        s << " and  COD_REDUZIDO IN (SELECT DISTINCT X.DES_CODIGO FROM (SELECT D.DES_CODIGO,"
             " e.FONTE_IDUSO|| e.FONTE_RECURSOS FONTE_RECURSOS, IIF(D.EMP_N_EMPENHO IS NOT NULL,"
             " COALESCE((SELECT FIRST 1 EF.DESDOBRAMENTO FROM CON_EMPENHO_FONTE EF WHERE"
             " EF.EXE_ANO = D.EXE_ANO AND EF.ENT_CODIGO = D.ENT_CODIGO AND EF.EMP_N_EMPENHO ="
             " D.EMP_N_EMPENHO), D.DESDOBRAMENTO), D.DESDOBRAMENTO) DESDOBRAMENTO"
             " FROM CON_SALDO_BLOQUEADO D JOIN tbo_despesa e ON (e.EXE_ANO = D.EXE_ANO AND"
             " e.ENT_CODIGO = D.ENT_CODIGO AND e.DES_CODREDUZIDO = D.DES_CODIGO)"
             " WHERE D.SBL_BLOQUIADO = 'B' AND D.EXE_ANO = " +
                 s.Bind(FRequest.Exercicio) + " AND D.SBL_CODIGO BETWEEN " +
                 s.Bind(f.cod_bloqueio1) + " AND " + s.Bind(bloqueio2) +
                 " AND e.DES_ORGAO BETWEEN " + s.Bind(orgao1) + " AND " + s.Bind(orgao2) +
                 " AND e.DES_UNIDADE BETWEEN " + s.Bind(unidade1) + " AND " + s.Bind(unidade2) +
                 " AND e.DES_PROJAT BETWEEN " + s.Bind(projat1) + " AND " + s.Bind(projat2) +
                 " AND COALESCE(D.CDCOTACAO,0) BETWEEN " + s.Bind(f.cotacao1) + " AND " +
                 s.Bind(f.cotacao2) + ") X";
        if (separa)
            s << " WHERE X.FONTE_RECURSOS BETWEEN " + s.Bind(fonte1) + " AND " + s.Bind(fonte2) +
                     " AND X.DESDOBRAMENTO BETWEEN " + s.Bind(desdob1) + " AND " + s.Bind(desdob2);
        s << ")";
    }
    s << " AND DES_ORGAO BETWEEN " + s.Bind(orgao1) + " AND " + s.Bind(orgao2) +
             " AND DES_UNIDADE BETWEEN " + s.Bind(unidade1) + " AND " + s.Bind(unidade2) +
             " AND DES_PROJAT BETWEEN " + s.Bind(projat1) + " AND " + s.Bind(projat2);
    if (f.sintetico == 1)
        s << " and  COALESCE(SBL_CODIGO,0) <> 0 ";
    if (TAscii::Trim(f.SepararPessoalRelDecreto) == "S")
        s << " AND CAST(COALESCE(SALDO,0) AS NUMERIC(18,2)) <> 0.00"
             " AND CAST(COALESCE(SALDO_ATUAL,0) AS NUMERIC(18,2)) > 0.00";
    if (separa)
        s << " AND FONTE_RECURSOS BETWEEN " + s.Bind(fonte1) + " AND " + s.Bind(fonte2) +
                 " AND DESDOBRAMENTO BETWEEN " + s.Bind(desdob1) + " AND " + s.Bind(desdob2);
    return s.Query(FRequest.Connection());
}

TBudgetPrint TReportRelBloqueioDotacoesController::doPrint(const TBudgetRequest& ARequest) {
    const TFilterReport& f = ARequest.Filter();
    TRelBloqueioDotacoesDAO dao(ARequest);
    TBudgetPrint print;
    print.Query("CDS_Dotacao", dao.getDatasetMaster());
    print.Template = "relacao_Bloqueio_Dotacoes.fr3";
    print.Variable("SEPARA_FONTE", f.separarfonterecursos)
        .Variable("ANALITICO", f.sintetico == 1 ? "S" : "N")
        .Variable("QUEBRA", f.quebra == 1 ? "S" : "N");
    return print;
}
