/*
 * Lists, stores, checks and deletes annulments with bound SQL, and opens the rows of their printed
 * note. The list hands one fixed query to TEmpRecords::List, which gets the filter, the order and
 * the paging choice. A save goes through a stored procedure in a loop that tells three failures
 * apart: a refusal with a text for the user, a collision worth another call, and the rest, which
 * is rethrown. Deleting is two separate calls, ValidaExclusao for the reasons against it and
 * DeleteRecordById for the row, and the second does not run the first. The entity and exercise
 * come from the request or the report parameters, never from the record.
 */
#include "domain/revenue/ConLancReceitaAnulacaoDAO.hpp"

#include <stdexcept>
#include <string>

#include "domain/creditors/CreditorValues.hpp"
#include "framework/Ascii.hpp"
#include "framework/DateTime.hpp"
#include "framework/PostingMonths.hpp"
#include "reports/engine/filterReportClass.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/ReportParams.hpp"

namespace ConLancReceitaAnulacaoDAODetail {

// The revenue item's classification: its levels joined by '.', the deduction only for the
// category '9', the last two levels '00' when they have none.
constexpr const char* kRubrica =
    "COALESCE(B.REO_CATECONOMICA, '')"
    " || CASE WHEN B.REO_CATECONOMICA = '9' THEN '.' || COALESCE(B.REO_DEDUCAO, '') ELSE '' END"
    " || '.' || COALESCE(B.REO_FONTE, '') || '.' || COALESCE(B.REO_SUBFONTE, '')"
    " || '.' || COALESCE(B.REO_RUBRICA, '') || '.' || COALESCE(B.REO_ALINEA, '')"
    " || '.' || COALESCE(B.REO_SUBALINEA, '') || '.' || COALESCE(B.REO_SUBALINEA1, '')"
    " || '.' || COALESCE(B.REO_SUBALINEA2, '') || '.' || COALESCE(B.REO_DET5, '00')"
    " || '.' || COALESCE(B.REO_DET6, '00')";

// The inner joins drop an annulment whose entry or revenue item is not found. REC_VALOR is not the
// stored column but what is left of the entry: 1000.00 with 300.00 annulled is listed as 700.00,
// and a null on either side counts as zero. The bank account is a subselect with FIRST 1 because
// an entry split over several sources has several bank rows, and a join would repeat the annulment
// once for each. RA_EXE and RA_ENT must be bound by the caller.
std::string ListQuery() {
    return std::string(
               "SELECT R.RANU_CODIGO, R.ENT_CODIGO, R.EXE_ANO, R.MES_MES, R.RANU_DIA, R.RANU_DATA,"
               " R.REC_NLANC, R.RANU_VALOR, R.RANU_HISTORICO, R.RANU_USUARIO, R.LVR_RAZAO_ORC,"
               " R.LVR_RAZAO_FINANCEIRO, R.LVR_RAZAO_PATR, COALESCE(R.RANU_TIPO, 0) AS RANU_TIPO,"
               " R.RANU_PESSOAL, R.RANU_MOTIVO, R.USUARIO, R.DATAMOD, R.CDEVENTOCONTABIL,"
               " R.NCLVR_LCTO, R.PROTOCOLO, R.EMP_N_EMPENHO, R.LIQ_NUMERO, R.EMP_ANO,"
               " R.OLD_LVR_RAZAO_ANU, R.ID, R.ID_LANCRECEITA, L.REO_CODIGO, L.REC_TIPO,"
               " R.ID_LVRDIARIO, ") +
           kRubrica +
           " AS RUBRICA, B.REO_DESCRICAO, L.REC_DATA,"
           " COALESCE(L.REC_VALOR, 0) - COALESCE(L.REC_VALOR_ANULADO, 0) AS REC_VALOR,"
           " L.REC_NUM_DAM,"
           " (SELECT FIRST 1 C.COC_CODIGO FROM CON_CC_LANCAMENTOS C"
           " WHERE C.ID_LVRDIARIO = L.ID_LVRDIARIO) AS COC_CODIGO"
           " FROM CON_LANC_RECEITA_ANULACAO R"
           " JOIN CON_LANC_RECEITA L ON (R.ID_LANCRECEITA = L.ID)"
           " JOIN TBO_RECEITA B ON (L.ID_RECEITA = B.ID)"
           " WHERE R.EXE_ANO = :RA_EXE AND R.ENT_CODIGO = :RA_ENT"
           " AND COALESCE(L.MOV_INVESTIMENTO, 0) + COALESCE(L.MOV_CONTRIB_RPPS, 0) = 0";
}

// Without a view there is no path to test, and the answer is false, so the list comes back whole.
bool Paged(TRequestRef Req) {
    return Req.View() != nullptr && Req.View()->Path().find("/detalhe") == std::string::npos;
}

// The text the procedure refuses a save with (its exception CON_RECEITA_ANULACAO_RECUSADA
// carries it on the line after the exception's name); empty for any other failure.
std::string Refusal(const std::string& AMessage) {
    // Looks for the exception by name, so the name here must match the one declared in the
    // database. In "...CON_RECEITA_ANULACAO_RECUSADA\n-Valor acima\nAt procedure" the text
    // returned is "Valor acima".
    const std::string name = "CON_RECEITA_ANULACAO_RECUSADA";
    const size_t at = AMessage.find(name);
    if (at == std::string::npos)
        return {};
    // A message that ends on the name's own line carries no reason and counts as no refusal.
    size_t start = AMessage.find('\n', at);
    if (start == std::string::npos)
        return {};
    // Skips the line break together with any hyphens that lead the reason.
    start = AMessage.find_first_not_of("\n-", start);
    const size_t end = AMessage.find('\n', start);
    // When the reason is the last line, end is npos and the length is far too large, which substr
    // cuts at the end of the message.
    return start == std::string::npos ? std::string() : AMessage.substr(start, end - start);
}

// How many times a save is tried again after a concurrent save took its number or its entry.
constexpr int kNumberAttempts = 10;

}  // namespace ConLancReceitaAnulacaoDAODetail

std::shared_ptr<TConLancReceitaAnulacaosList> TConLancReceitaAnulacaoDAO::getConLancReceitaAnulacao(
    TRequestRef Req) {
    // The request's own query becomes the filter, so both overloads share one path.
    return getConLancReceitaAnulacao(Req, RequestQuery(Req));
}

std::shared_ptr<TConLancReceitaAnulacaosList> TConLancReceitaAnulacaoDAO::getConLancReceitaAnulacao(
    TRequestRef Req, const TQueryDict& AFilter) {
    using namespace ConLancReceitaAnulacaoDAODetail;
    const TKvDadosCompetencia dados = ContextOf(Req);
    // These names are the placeholders of ListQuery; renaming one there means renaming it here.
    TLibFunctionsDatabase::TBoundValues scope;
    scope.Set("RA_EXE", dados.exercicio);
    scope.Set("RA_ENT", dados.entidade);
    // The order names TMP, an alias that ListQuery does not define, so it relies on List selecting
    // from the query under that name.
    return TEmpRecords::List<TConLancReceitaAnulacao>(
        Req, AFilter, FConnection, ListQuery(), kConLancReceitaAnulacaosMember, std::move(scope),
        " ORDER BY TMP.RANU_CODIGO", Paged(Req));
}

TConLancReceitaAnulacao& TConLancReceitaAnulacaoDAO::AppendEditRecord(
    TConLancReceitaAnulacao& AConLancReceitaAnulacao, TTipoAcaoGravar ATipoAcaoGravar,
    TRequestRef Req) {
    using namespace ConLancReceitaAnulacaoDAODetail;
    namespace V = TCreditorValues;
    // m is the caller's own record: what is set on it below is what the caller sees, and the same
    // reference is returned.
    TConLancReceitaAnulacao& m = AConLancReceitaAnulacao;
    const TKvDadosCompetencia dados = ContextOf(Req);
    // An annulment belongs to the request's entity and exercise, whatever the body says.
    m.Fent_codigo = dados.entidade;
    m.Fexe_ano = dados.exercicio;
    const bool insert = ATipoAcaoGravar == TTipoAcaoGravar::tpPost;
    // Taken before anything runs, so that a date that is none fails first.
    const TFieldValue data = V::PtBrDate(m.Franu_data);
    const std::string sql =
        " SELECT * FROM  CON_LANC_RECEITA_ANULACAO_I ( :RANU_CODIGO , :ENT_CODIGO , :EXE_ANO ,"
        " :RANU_VALOR , :MES_MES , :RANU_DIA , :RANU_HISTORICO , :REC_NLANC , :RANU_DATA ,"
        " :RANU_USUARIO , :RANU_TIPO , NULL )";
    // Builds a new dataset for each attempt. The record is changed only after a call succeeds, so
    // a repeated call sends the same values as the first. An insert sends 0 as the number even
    // when the record carries one, which leaves the numbering to the procedure.
    const auto run = [&] {
        auto row = FConnection.GetDataSet(sql, false);
        row->addParameter("RANU_CODIGO", insert ? TFieldValue(0) : V::Integer(m.Franu_codigo))
            .addParameter("ENT_CODIGO", m.Fent_codigo)
            .addParameter("EXE_ANO", m.Fexe_ano)
            .addParameter("RANU_VALOR", TFieldValue(m.Franu_valor))
            .addParameter("MES_MES", V::Integer(m.Fmes_mes))
            .addParameter("RANU_DIA", V::Integer(m.Franu_dia))
            .addParameter("RANU_HISTORICO", TFieldValue(TAscii::Trim(m.Franu_historico)))
            .addParameter("REC_NLANC", V::Integer(m.Frec_nlanc))
            .addParameter("RANU_DATA", data)
            .addParameter("RANU_USUARIO", V::Text(m.Franu_usuario))
            .addParameter("RANU_TIPO", V::Integer(m.Franu_tipo));
        row->open();
        return row;
    };
    // The loop has no condition of its own: it ends by returning the record, by throwing a
    // refusal, or by rethrowing. Attempts count from 1, so with the limit at 10 the tenth failed
    // call is the last.
    for (int attempt = 1;; ++attempt) {
        try {
            auto row = run();
            TClientDataSet& rows = row->DataSet();
            // With no row returned the record keeps the ids and number it came with.
            if (!rows.IsEmpty()) {
                rows.First();
                m.Fid = TEmpRecords::IntOf(rows.ValueByName("ID"));
                m.Fid_lvrdiario = TEmpRecords::IntOf(rows.ValueByName("ID_LVRDIARIO"));
                m.Flvr_razao_financeiro =
                    TEmpRecords::IntOf(rows.ValueByName("LVR_RAZAO_FINANCEIRO"));
                m.Franu_codigo = TEmpRecords::IntOf(rows.ValueByName("RANU_CODIGO"));
            }
            return m;
        } catch (const TDatabaseError& e) {
            // Tested before the retry, because a refusal by a rule would only be repeated. The
            // user gets the bare reason without the database's wrapping.
            if (const std::string refusal = Refusal(e.what()); !refusal.empty())
                throw std::runtime_error(refusal);
            // The procedure gives the next number; a save that took it meanwhile makes the key
            // refuse this one, and the next call sees that save's number. A save that annulled
            // the same entry meanwhile holds the entry's row: once it ended, the next call
            // counts its annulment in the entry's total (the failed call left nothing).
            const bool retry = (insert && e.IsUniqueViolation()) || e.IsLockConflict();
            // A unique violation is retried for inserts only: a change sends a fixed number, so
            // another call would meet the same key. A lock conflict is retried for both.
            if (!retry || attempt >= kNumberAttempts)
                throw;
        }
    }
}

void TConLancReceitaAnulacaoDAO::ValidaExclusao(TRequestRef Req, int Aid, TReturnError& AErrors) {
    using namespace ConLancReceitaAnulacaoDAODetail;
    // Collects each reason against the deletion instead of stopping at the first, so the user sees
    // them together.
    AErrors.Clear();
    AErrors.status = true;
    try {
        const TKvDadosCompetencia dados = ContextOf(Req);
        auto rows = FConnection.GetDataSet(
            "SELECT L.REC_TIPO, R.RANU_DATA FROM CON_LANC_RECEITA_ANULACAO R"
            " JOIN CON_LANC_RECEITA L ON (R.ID_LANCRECEITA = L.ID)"
            " WHERE R.ID = :ID AND R.ENT_CODIGO = :ENT AND R.EXE_ANO = :EXE",
            false);
        rows->addParameter("ID", Aid)
            .addParameter("ENT", dados.entidade)
            .addParameter("EXE", dados.exercicio)
            .open();
        // These starting values stand for a missing annulment: an empty type is not "N", and year
        // 0 and month 0 match no real exercise or month, so the checks below refuse it without a
        // case of their own. A null date fails the last two in the same way.
        std::string tipo;
        int mes = 0, ano = 0;
        if (TClientDataSet& row = rows->DataSet(); !row.IsEmpty()) {
            row.First();
            const TFieldValue recTipo = row.ValueByName("REC_TIPO");
            // Trimmed because a fixed-width column comes back padded, and "N " would fail the
            // comparison with "N".
            tipo = recTipo.IsNull() ? std::string() : TAscii::Trim(recTipo.AsString());
            if (const TFieldValue data = row.ValueByName("RANU_DATA"); !data.IsNull()) {
                const TDateTime::TParts parts = data.AsDateTime().Decode();
                mes = parts.Month;
                ano = parts.Year;
            }
        }
        if (tipo != "N")
            AErrors.add(nullptr, "undefined",
                        "Esta anulação não pode ser excluída, pois está relacionada com uma "
                        "anulação de Ordem de Pagamento.");
        // Adds what the posting-month check finds for the stored annulment, looked up by its ID,
        // under the same "undefined" key as the other reasons.
        TPostingMonths(FConnection)
            .Stored(TPostedDocuments::RevenueAnnulmentById, {Aid})
            .AddTo(AErrors, "undefined");
        if (ano != dados.exercicio)
            AErrors.add(nullptr, "undefined",
                        "Você está tentando excluir uma Anulação de Receita com a data fora do "
                        "exercício selecionado. Não é permitido excluir o lançamento de uma "
                        "Anulação de Receita fora do exercício selecionado no momento.");
        // The name is asked for only when the month is between 1 and 12; with month 0 the message
        // goes out without it.
        if (mes != dados.competencia)
            AErrors.add(nullptr, "undefined",
                        std::string("Atenção! você está tentando excluir uma Anulação de Receita "
                                    "com a data no mês de ") +
                            (mes >= 1 && mes <= 12 ? MonthName(mes) : "") +
                            " Não é permitido excluir o lançamento de uma Anulação de Receita "
                            "fora do mês selecionado no momento.");
    } catch (const std::exception& e) {
        // A failure while checking becomes one more reason, so the caller gets a refusal and not
        // an exception; reasons added before it stay.
        AErrors.add(nullptr, "undefined", e.what());
    }
    // Set last and outside the try, so that it also counts the entry added by the catch.
    AErrors.status = AErrors.errorCount() == 0;
}

bool TConLancReceitaAnulacaoDAO::DeleteRecordById(TRequestRef Req, int Aid) {
    using namespace ConLancReceitaAnulacaoDAODetail;
    // The values are positional and must follow the order of the question marks. A false result
    // covers an unknown ID, another entity or exercise and a filled PROTOCOLO alike, so a caller
    // cannot tell from it which one applied.
    const TKvDadosCompetencia dados = ContextOf(Req);
    // The annulment row only: what goes with it (its source rows, its entry's annulled
    // total) is the database's business.
    return FConnection.ExecuteSql(
               " DELETE FROM CON_LANC_RECEITA_ANULACAO WHERE ID = ? AND ENT_CODIGO = ?"
               " AND EXE_ANO = ? AND COALESCE(PROTOCOLO, '') = '' ",
               {TFieldValue(Aid), TFieldValue(dados.entidade), TFieldValue(dados.exercicio)}) >
           0;
}

std::shared_ptr<IDataSet> TConLancReceitaAnulacaoDAO::getRelDamReceitaReport(
    TReportParams& Aparams) {
    const int exercicio = Exercicio(Aparams);
    const int entidade = Entidade(Aparams);
    if (!Aparams.filter)
        throw std::runtime_error("Não foi encontrado os parâmetros para a requisição.");
    // A reference into the caller's parameters: the entity list set below stays changed after the
    // call.
    TFilterReport& f = *Aparams.filter;
    // Unless the request is consolidated and names entities, the list is narrowed to the single
    // entity of the request.
    if (TAscii::Trim(f.strentidadesselecionadas).empty() || f.consolidado == 0)
        f.strentidadesselecionadas = std::to_string(entidade);
    // The procedure takes ranges, but the same entity and the same exercise are bound to both
    // ends, so only the annulment numbers can span more than one value.
    auto data = FConnection.GetDataSet(
        "SELECT * FROM SP_NOTAANULRECEITA(:RANU1, :RANU2, :ENT1, :ENT2, :EXE1, :EXE2)", false);
    data->addParameter("RANU1", f.ranu_Codigo1)
        .addParameter("RANU2", f.ranu_Codigo2)
        .addParameter("ENT1", entidade)
        .addParameter("ENT2", entidade)
        .addParameter("EXE1", exercicio)
        .addParameter("EXE2", exercicio);
    data->open();
    return data;
}
