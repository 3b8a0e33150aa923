// The extra-budget movement statement (tag 49) and the statement of the financial
// interferences (tag 141): per account its figures, in the analytic form its movements, and per
// payment the receipts it settled; the opening balances that make the statement inconsistent.
#include <memory>
#include <string>

#include "framework/Ascii.hpp"
#include "framework/DateTime.hpp"
#include "reports/budget/BudgetPairs.hpp"
#include "reports/engine/FastReportPrintDAO.hpp"

namespace ExtratoMovExtraDetail {

static bool SeparaFonte(const TFilterReport& AFilter) {
    return TAscii::Trim(AFilter.separarfonterecursos) == "S";
}

// The statements' "N" (PCASP model) or "S" of `modelo_pcasp`.
static const char* DemonstraNota(const TFilterReport& AFilter) {
    return AFilter.modelo_pcasp == 1 ? "N" : "S";
}

// A period bound as the procedures read it, "yyyy-mm-dd"; null for a blank text.
static TFieldValue DateText(std::string_view AText) {
    const TFieldValue date = TBudgetValues::Date(AText);
    if (date.IsNull())
        return date;
    return FormatDateTime("yyyy-mm-dd", date.AsDateTime());
}

}  // namespace ExtratoMovExtraDetail

namespace MovExtra = ExtratoMovExtraDetail;

std::string TRelExtratoMovExtraDAO::Entities() const {
    return TBudgetValues::Delimited(TBudgetManagement::Entities(FRequest));
}

std::shared_ptr<IDataSet> TRelExtratoMovExtraDAO::getDatasetMaster() {
    TFilterReport& f = FRequest.Filter();
    const std::string entities = Entities();
    const int conta1 = TBudgetValues::Integer("conta1", f.conta1);
    const int conta2 = TBudgetValues::Integer("conta2", f.conta2);
    const int desdob1 = TBudgetValues::Integer("desdobramento1", f.desdobramento1);
    const int desdob2 = TBudgetValues::Integer("desdobramento2", f.desdobramento2);
    TBudgetStatement s;
    if (TAscii::Trim(f.tipo_Extra) != "E") {
        s << "SELECT * FROM " +
                 s.Call("CON_SEL_INTERF", {FRequest.Entidade, FRequest.Exercicio, conta1, conta2,
                                           MovExtra::DateText(f.data_inicial), MovExtra::DateText(f.data_final),
                                           f.consolidado, entities});
        return s.Query(FRequest.Connection());
    }
    s << "SELECT * FROM " +
             s.Call("CON_SEL_MOV_EXTRA",
                    {FRequest.Entidade, FRequest.Exercicio, conta1, conta2,
                     MovExtra::DateText(f.data_inicial), MovExtra::DateText(f.data_final), f.consolidado, entities,
                     TAscii::Trim(f.separarfonterecursos), MovExtra::DemonstraNota(f)});
    if (MovExtra::SeparaFonte(f))
        s << " WHERE COALESCE(IDUSO || FONTE, '0000') BETWEEN " +
                 s.Bind(TBudgetValues::Code("fonte1", f.fonte1, 4)) + " AND " +
                 s.Bind(TBudgetValues::Code("fonte2", f.fonte2, 4)) +
                 " AND COALESCE(DESDOBRAMENTO, 0) BETWEEN " + s.Bind(desdob1) + " AND " +
                 s.Bind(desdob2);
    s << " ORDER BY GRUPO, PNL_DESCRICAO";
    return s.Query(FRequest.Connection());
}

std::shared_ptr<IDataSet> TExtraInconsistencias::Query(const TBudgetRequest& ARequest) {
    const auto entities = TBudgetManagement::Entities(ARequest);
    TBudgetStatement s;
    s << "SELECT T.TCE_CODIGO || ' - ' || T.TCE_DESCRICAO TCE_DESCRICAO, I.VALOR"
         " FROM CON_SALDO_INICIAL I JOIN CON_TIPO_CONTA_EXTRA T ON (T.TCE_CODIGO = I.TCE_CODIGO)"
         " WHERE I.EXE_ANO >= 2018 AND I.EXE_ANO = " +
             s.Bind(ARequest.Exercicio) +
             " AND COALESCE(I.VALOR, 0) <> 0"
             " AND POSITION(',' || I.ENT_CODIGO || ',' IN " +
             s.Bind(TBudgetValues::Delimited(entities)) + ") > 0 ORDER BY T.TCE_CODIGO";
    return s.Query(ARequest.Connection());
}

std::shared_ptr<IDataSet> TRelExtratoMovExtraDAO::getDatasetMasterInconsitencia() {
    return TExtraInconsistencias::Query(FRequest);
}

TBudgetStatement TRelExtratoMovExtraDAO::CDS_MovExtraAfterScroll(
    const IDataSetCursor& AMovExtra) const {
    TFilterReport& f = FRequest.Filter();
    const bool analitico = f.sintetico == 1;
    const TFieldValue conta = analitico ? AMovExtra.ValueByName("CODRED2") : TFieldValue(0);
    TBudgetStatement s;
    s << "SELECT * FROM " +
             s.Call("CON_SEL_MOV_EXTRA_ANALITICO",
                    {analitico ? FRequest.Entidade : 0, analitico ? FRequest.Exercicio : 0, conta,
                     MovExtra::DateText(f.data_inicial), MovExtra::DateText(f.data_final), f.consolidado, Entities(),
                     f.nlanc, TAscii::Trim(f.separarfonterecursos), MovExtra::DemonstraNota(f)});
    if (MovExtra::SeparaFonte(f))
        s << " WHERE COALESCE(SUBSTRING(FONTE_RECURSOS FROM 1 FOR 4), '0000') BETWEEN " +
                 s.Bind(TBudgetValues::Code("fonte1", f.fonte1, 4)) + " AND " +
                 s.Bind(TBudgetValues::Code("fonte2", f.fonte2, 4)) +
                 " AND COALESCE(CAST(NULLIF(SUBSTRING(FONTE_RECURSOS FROM 6 FOR 10), '') AS"
                 " BIGINT), 0) BETWEEN " +
                 s.Bind(TBudgetValues::Integer("desdobramento1", f.desdobramento1)) + " AND " +
                 s.Bind(TBudgetValues::Integer("desdobramento2", f.desdobramento2)) +
                 " AND FONTE_RECURSOS = " + s.Bind(AMovExtra.ValueByName("FONTE_RECURSOS"));
    return s;
}

TBudgetStatement TRelExtratoMovExtraDAO::CDS_LancamentosAfterScroll(
    const IDataSetCursor& ALancamento, const TFieldValue& ACodred2) const {
    TFilterReport& f = FRequest.Filter();
    TBudgetStatement s;
    // Without the settled receipts the sub-detail keeps its columns and has no row.
    if (f.nlanc != 1) {
        s << "SELECT CAST(NULL AS VARCHAR(30)) OP_NUMERO, CAST(NULL AS INTEGER) MOV_NLANC,"
             " CAST(NULL AS VARCHAR(1000)) MOV_HISTORICO, CAST(NULL AS NUMERIC(18, 2)) MOV_VALOR,"
             " CAST(NULL AS NUMERIC(18, 2)) MOV_VALOR_ANULADO, CAST(NULL AS DATE) DATA"
             " FROM RDB$DATABASE WHERE 1 = 0";
        return s;
    }
    const bool pagamento = TAscii::Trim(ALancamento.ValueByName("TIPO").AsString()) == "P";
    s << "SELECT IIF(R.OP_NUMERO IS NULL, 'Saldo Inicial', 'OP Nº: ' || R.OP_NUMERO) OP_NUMERO,"
         " R.MOV_NLANC,"
         " IIF(R.OP_NUMERO IS NULL, 'Lançamento de Saldo Inicial', R.MOV_HISTORICO) MOV_HISTORICO,"
         " COALESCE(V.MOV_VALOR, 0) + COALESCE(V.MOV_VALOR_ANULADO, 0) MOV_VALOR,"
         " V.MOV_VALOR_ANULADO,"
         " IIF(R.OP_NUMERO IS NULL, CAST(V.EXE_ANO_EXT || '-01-01' AS DATE), R.MOV_DATA) DATA"
         " FROM CON_LANC_MOV_EXTRA_VINC V"
         " JOIN CON_LANC_MOVIMENTO_EXTRA E ON (V.ID_MOVNLANCEXT = E.ID)"
         " LEFT JOIN CON_LANC_MOV_EXTRA_RECEITA R ON (V.ID_MOVNLANCREC = R.ID)"
         " WHERE V.MOV_NLANC_EXT = " +
             s.Bind(pagamento ? ALancamento.ValueByName("NLANC") : TFieldValue(0)) +
             " AND V.EXE_ANO_EXT = " + s.Bind(FRequest.Exercicio) +
             " AND POSITION(',' || V.ENT_CODIGO_EXT || ',' IN " + s.Bind(Entities()) +
             ") > 0 AND (V.TCE_CODIGO IS NOT NULL OR (V.MOV_NLANC_REC IS NOT NULL"
             " AND V.EXE_ANO_REC IS NOT NULL AND V.ENT_CODIGO_REC IS NOT NULL))"
             " AND COALESCE(E.TCE_CODIGO, E.PNL_CODIGO) = " +
             s.Bind(ACodred2);
    if (MovExtra::SeparaFonte(f))
        s << " AND COALESCE(V.FONTE_IDUSO || V.FONTE_RECURSOS, '0000') BETWEEN " +
                 s.Bind(TBudgetValues::Code("fonte1", f.fonte1, 4)) + " AND " +
                 s.Bind(TBudgetValues::Code("fonte2", f.fonte2, 4)) +
                 " AND COALESCE(V.DESDOBRAMENTO_FONTE, 0) BETWEEN " +
                 s.Bind(TBudgetValues::Integer("desdobramento1", f.desdobramento1)) + " AND " +
                 s.Bind(TBudgetValues::Integer("desdobramento2", f.desdobramento2));
    s << " ORDER BY 1";
    return s;
}

TBudgetPrint TReportRelExtratoMovExtraController::doPrint(const TBudgetRequest& ARequest) {
    TFilterReport& f = ARequest.Filter();
    if (ARequest.Params().TagRelatorio == 141)
        f.tipo_Extra = "I";
    const bool interferencias = TAscii::Trim(f.tipo_Extra) != "E";
    TRelExtratoMovExtraDAO dao(ARequest);
    auto contas = dao.getDatasetMaster();
    auto inconsistencias = dao.getDatasetMasterInconsitencia();
    auto entidades = TFastReportPrintDAO(ARequest.Connection())
                         .getListaEntidadesConsol(f.consolidado == 0 ? "0"
                                                                     : f.strentidadesselecionadas);
    TBudgetPrint print;
    print.Template = f.sintetico == 0  ? "Extrato_MovExtra.fr3"
                     : f.nlanc == 0    ? "Extrato_MovExtra_analitico.fr3"
                                       : "Extrato_MovExtra_analitico_det.fr3";
    if (!interferencias)
        print.Variable("SepararFonteRecursos", MovExtra::SeparaFonte(f))
            .Variable("TITULO", "Movimento Extra-Orçamentário")
            .Variable("VAR1", "Retenção / Inscrição");
    else
        print.Variable("TITULO", "Interferências Financeiras").Variable("VAR1", "Repasse");
    print.Variable("INCONSISTENTE", inconsistencias->DataSet().IsEmpty() ? "N" : "S");

    // The request is copied: the details are set while the report prints, after doPrint. The
    // account a movement's settled receipts belong to is its master's, kept as the master moves.
    const TBudgetRequest request = ARequest;
    auto conta = std::make_shared<TFieldValue>();
    print.Query("CDS_MovExtra", contas).Query("cds_inconsistencia", inconsistencias);
    print.Detail("CDS_Lancamentos", TBudgetReportPair::EmptyDetail(ARequest.Connection()),
                 "CDS_MovExtra",
                 [request, conta](IDataSet& ADetail, const IDataSetCursor& AMovExtra) {
                     *conta = AMovExtra.ValueByName("CODRED2");
                     TRelExtratoMovExtraDAO(request).CDS_MovExtraAfterScroll(AMovExtra).ApplyTo(
                         ADetail);
                 });
    print.Query("frxDBDListaEntidadesConsol", entidades);
    print.Detail("CDS_MOV_VINC", TBudgetReportPair::EmptyDetail(ARequest.Connection()),
                 "CDS_Lancamentos",
                 [request, conta](IDataSet& ADetail, const IDataSetCursor& ALancamento) {
                     TRelExtratoMovExtraDAO(request)
                         .CDS_LancamentosAfterScroll(ALancamento, *conta)
                         .ApplyTo(ADetail);
                 });
    return print;
}
