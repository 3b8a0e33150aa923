/*
 * Reads the filter of a report request and turns it into SQL for the bank, cash, inconsistency and
 * document reports. The file-local helpers parse numbers, dates and entity lists first, so a
 * malformed value raises a TReportError instead of reaching a statement. Main datasets are built
 * with named parameters and returned open; the two detail methods return only SQL text, with its
 * values written in from the current account row. NormalizaLimites and Entidades write their
 * results back into the shared filter, so later calls see the adjusted values. The limits must be
 * normalized before the bank statement's queries are built.
 */
#include "reports/RelatorioPadraoDAO.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/Ascii.hpp"
#include "framework/DateTime.hpp"
#include "framework/FirebirdLiterals.hpp"
#include "framework/StrictNumber.hpp"
#include "reports/engine/ReportValue.hpp"
#include "reports/engine/filterReportClass.hpp"
#include "server/core/RequestContent.hpp"

namespace RelatorioPadraoDAODetail {

// Returns a reference into the parameters, not a copy, so what NormalizaLimites and Entidades
// change stays visible to the calls that follow.
TFilterReport& Filter(TReportParams& AParams) {
    if (!AParams.filter)
        throw TReportError("Não foi encontrado os parâmetros para a requisição.");
    return *AParams.filter;
}

// A whole number of the filter, kept within the database's integers.
int64_t Whole(const std::string& AText, const char* AWhat) {
    const std::string text = TAscii::Trim(AText);
    const auto value = TStrictNumber::ToInt64(text);
    if (!value)
        throw TReportError(std::string("Valor inválido para ") + AWhat + ": '" + AText + "'");
    // A number too large for 32 bits is pulled to the nearest limit instead of refused:
    // "9999999999" becomes 2147483647, while "9999999" stays as it is. An upper bound typed as a
    // long row of nines therefore still works.
    return std::clamp<int64_t>(*value, std::numeric_limits<int32_t>::min(),
                               std::numeric_limits<int32_t>::max());
}

// Parses the trimmed text and raises with that text when it is no date, so that no query is opened
// with a date that could not be read.
TDateTime Date(const std::string& AText) {
    const std::string text = TAscii::Trim(AText);
    const auto date = TryStrToDate(text);
    if (!date)
        throw TReportError("Data inválida '" + text + "'");
    return *date;
}

// D, N and Q produce the literals for the detail statements, which carry their values in the SQL
// text. D parses the date before formatting it, so the text from the filter is never copied in as
// it came.
std::string D(const std::string& AText) { return TLibFunctions::DateToFBDate(Date(AText)); }
std::string N(int64_t AValue) { return std::to_string(AValue); }
std::string Q(const std::string& AText) { return TLibFunctions::QuotedStr(AText); }

// "1,2" from " 1, 2 "; refused unless every item is an integer.
std::string IntegerList(const std::string& AText) {
    std::string out;
    size_t start = 0;
    // Each pass takes the text up to the next comma, and the pass that finds no comma is the last.
    // A trailing comma gives one more, empty item, which goes through the same integer check.
    while (true) {
        const size_t comma = AText.find(',', start);
        const std::string item = TAscii::Trim(AText.substr(
            start, comma == std::string::npos ? std::string::npos : comma - start));
        const auto value = TStrictNumber::ToInt64(item);
        if (!value)
            throw TReportError("Lista de entidades inválida: " + AText);
        // Writes the parsed number instead of the original text, so the result holds just digits,
        // signs and commas. The separator is added only once an item is already there.
        out += (out.empty() ? "" : ",") + std::to_string(*value);
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    return out;
}

// Reads a key of the current account row; a null column counts as 0, so the detail statement still
// gets a number in that position.
int RowInt(const IDataSetCursor& ARow, const char* AName) {
    const TFieldValue value = ARow.ValueByName(AName);
    return value.IsNull() ? 0 : static_cast<int>(value.AsInteger());
}

bool Is(const std::string& AValue, const char* AText) { return TAscii::Trim(AValue) == AText; }

}  // namespace RelatorioPadraoDAODetail

// Widens the limits that stand for a full range. Banks "000" to "999" become "1" to "9999999",
// accounts "000" to "999" become "000" to "9999999", and banks "000" to "500" become "1" to "500".
// The comparisons use the exact text, without trimming, so the "0000" given to a blank ban1 is not
// taken for "000".
void TRelatorioPadraoDAO::NormalizaLimites(TReportParams& AParams) {
    TFilterReport& f = RelatorioPadraoDAODetail::Filter(AParams);
    if (TAscii::Trim(f.ban1).empty())
        f.ban1 = "0000";
    // Has to come before ban1 is replaced by "1", because this test still needs to see the "000".
    if (f.ban1 == "000" && f.ban2 == "999")
        f.ban2 = "9999999";
    if (f.ban1 == "000")
        f.ban1 = "1";
    if (f.coc1 == "000" && f.coc2 == "999")
        f.coc2 = "9999999";
}

// Gives the entity list as plain integers and commas and stores it in the filter. When consolidado
// is 0, or the list is blank, the request's single entity replaces what was there. A second call
// finds its own result and returns the same text, so the queries may each call it.
std::string TRelatorioPadraoDAO::Entidades(TReportParams& AParams) {
    TFilterReport& f = RelatorioPadraoDAODetail::Filter(AParams);
    if (TAscii::Trim(f.strentidadesselecionadas).empty() || f.consolidado == 0)
        f.strentidadesselecionadas = std::to_string(Entidade(AParams));
    f.strentidadesselecionadas = RelatorioPadraoDAODetail::IntegerList(f.strentidadesselecionadas);
    return f.strentidadesselecionadas;
}

// Opens the main rows of the bank statement in one of two shapes: a list of accounts, whose
// movements are fetched row by row through the detail methods, or, for contabilizacao "S", the
// finished movements from one procedure.
std::shared_ptr<IDataSet> TRelatorioPadraoDAO::getExtratoBancarioReport(TReportParams& AParams) {
    using namespace RelatorioPadraoDAODetail;
    const int exercicio = Exercicio(AParams);
    Entidade(AParams);
    TFilterReport& f = Filter(AParams);
    const std::string entidades = Entidades(AParams);
    std::shared_ptr<IDataSet> data;
    if (!Is(f.contabilizacao, "S")) {
        // COC_CODIGO, ENT_CODIGO and the added EXE_ANO column are what the detail methods read
        // from each row, so they must remain in this list. The entity test searches for ",code,"
        // in a list wrapped in commas: entity 2 is not found in ",1,12,", but 12 is.
        std::string sql =
            " SELECT DISTINCT B.BAN_CODIGO, B.FEBRABAN, B.BAN_NOME, C.ENT_CODIGO, C.COC_CODIGO,"
            " C.COC_AGENCIA AS COC_AGENCIA, C.COC_CONTA, C.COC_DESCRICAO,"
            " CAST(:EXE_ANO AS INTEGER) AS EXE_ANO"
            " FROM CON_BANCO B JOIN CON_CONTA_CORRENTE C ON C.BAN_CODIGO = B.BAN_CODIGO"
            " WHERE B.BAN_CODIGO BETWEEN :BAN1 AND :BAN2 AND C.COC_CODIGO BETWEEN :COC1 AND :COC2"
            " AND POSITION(',' || C.ENT_CODIGO || ',' IN CAST(:ENTIDADES AS VARCHAR(2000))) > 0";
        // With "0", accounts closed before the final date are left out; one closed on that very
        // day is still listed.
        if (Is(f.contaencerradas, "0"))
            sql += " AND (C.COC_DTENCERRAMENTO IS NULL OR C.COC_DTENCERRAMENTO >= :DATA_FIM)";
        // Both subqueries are left without their closing parenthesis so that the branches below
        // can add conditions before closing them.
        const std::string posting =
            "SELECT 1 FROM CON_CC_LANCAMENTOS L WHERE L.COC_CODIGO = C.COC_CODIGO"
            " AND L.ENT_CODIGO = C.ENT_CODIGO AND L.EXE_ANO = :EXE_ANO";
        const std::string source =
            "SELECT 1 FROM CON_CONTA_CORRENTE_FONTE F WHERE F.COC_CODIGO = C.COC_CODIGO"
            " AND F.ENT_CODIGO = C.ENT_CODIGO AND F.EXE_ANO = :EXE_ANO";
        // Unless mesmafolha is "1", an account needs a posting within the period or a source with
        // an initial balance other than zero. With "1" and separation by source, any posting or
        // source row of the exercise is enough. With "1" alone there is no such test, so accounts
        // without movement are listed too.
        if (!Is(f.mesmafolha, "1"))
            sql += " AND (EXISTS(" + posting +
                   " AND L.COC_CODIGO <> 0 AND L.CCL_DATA BETWEEN :DATA_INI AND :DATA_FIM)"
                   " OR EXISTS(" + source + " AND F.SALDO_INICIAL <> 0))";
        else if (Is(f.separarfonterecursos, "S"))
            sql += " AND (EXISTS(" + posting + ") OR EXISTS(" + source + "))";
        sql += " ORDER BY B.BAN_CODIGO, C.COC_CODIGO";
        data = FConnection.GetDataSet(sql, false);
        data->addParameter("BAN1", Whole(f.ban1, "ban1"))
            .addParameter("BAN2", Whole(f.ban2, "ban2"))
            .addParameter("COC1", Whole(f.coc1, "coc1"))
            .addParameter("COC2", Whole(f.coc2, "coc2"))
            .addParameter("ENTIDADES", "," + entidades + ",")
            .addParameter("DATA_INI", Date(f.data_inicial))
            .addParameter("DATA_FIM", Date(f.data_final));
    } else {
        std::string sql =
            " SELECT M.*, CAST(:EXE_ANO AS INTEGER) AS EXE_ANO FROM mov_bancario_contabilizado("
            ":DATA_INI, :DATA_FIM, :EXE_ANO, :ENTIDADES, :COC1, :COC2, :BAN1, :BAN2, :SEPARAR,"
            " :INVESTIMENTO, :TIPOFONTE) M";
        // These bounds are in the statement only when sources are separated, and their four
        // parameters are added below under the same test; the two conditions must be changed
        // together. A missing DESDOBRAMENTO is compared as 0.
        if (Is(f.separarfonterecursos, "S"))
            sql += " WHERE M.FONTE BETWEEN :FONTE1 AND :FONTE2"
                   " AND COALESCE(M.DESDOBRAMENTO, 0) BETWEEN :DESD1 AND :DESD2";
        sql += " ORDER BY banco, ENT_CODIGO, COC_CODIGO,NUMEROINVESTIMENTO,FONTE,DESDOBRAMENTO,"
               " DATA , LANCAMENTO";
        data = FConnection.GetDataSet(sql, false);
        data->addParameter("DATA_INI", Date(f.data_inicial))
            .addParameter("DATA_FIM", Date(f.data_final))
            .addParameter("ENTIDADES", "," + entidades + ",")
            .addParameter("COC1", Whole(f.coc1, "coc1"))
            .addParameter("COC2", Whole(f.coc2, "coc2"))
            .addParameter("BAN1", Whole(f.ban1, "ban1"))
            .addParameter("BAN2", Whole(f.ban2, "ban2"))
            .addParameter("SEPARAR", f.separarfonterecursos)
            .addParameter("INVESTIMENTO", f.demonstra_investimento_vinc)
            .addParameter("TIPOFONTE", f.tipofonte);
        if (Is(f.separarfonterecursos, "S"))
            data->addParameter("FONTE1", f.fonte1)
                .addParameter("FONTE2", f.fonte2)
                .addParameter("DESD1", Whole(f.desdobramento1, "desdobramento1"))
                .addParameter("DESD2", Whole(f.desdobramento2, "desdobramento2"));
    }
    // Both shapes name EXE_ANO, so it is added once here, and the dataset is opened only after its
    // last parameter is set.
    data->addParameter("EXE_ANO", exercicio);
    data->open();
    return data;
}

// Builds the movement query for the account the report is on. The controller sets it as the
// detail's statement for that row, so account, entity and exercise come from the row and the rest
// from the filter.
std::string TRelatorioPadraoDAO::getExtratoBancarioMovimentacaoReport(TReportParams& AParams,
                                                                      const IDataSetCursor& ARow) {
    using namespace RelatorioPadraoDAODetail;
    const TFilterReport& f = Filter(AParams);
    const bool porFonte = Is(f.separarfonterecursos, "S");
    // Separation by source takes precedence: with both options "S" the source procedure is used
    // and agrupacheque has no effect.
    const char* procedure = porFonte                   ? "MOV_BANCARIO_FONTE"
                            : Is(f.agrupacheque, "S") ? "MOV_BANCARIO_AGRUPADO"
                                                      : "MOV_BANCARIO";
    std::string sql = " SELECT * FROM " + std::string(procedure) + "(" +
                      N(RowInt(ARow, "COC_CODIGO")) + ", " + N(RowInt(ARow, "ENT_CODIGO")) +
                      ", " + N(RowInt(ARow, "EXE_ANO")) + ", " + D(f.data_inicial) + ", " +
                      D(f.data_final) + ", 0";
    // Parsed before the test for separation, so a desdobramento that is no integer raises for the
    // other two procedures as well.
    const std::string d1 = N(Whole(f.desdobramento1, "desdobramento1"));
    const std::string d2 = N(Whole(f.desdobramento2, "desdobramento2"));
    // The arguments are positional, and only the source procedure takes these six more after the
    // common six.
    if (porFonte)
        sql += ", " + Q(f.fonte1) + ", " + Q(f.fonte2) + ", " + d1 + ", " + d2 + ", null, " +
               Q(f.tipofonte);
    sql += ") WHERE HISTORICO IS NOT NULL";
    // The kind of source decides which columns are compared. For "P" the source is IDUSO followed
    // by FONTE padded to three digits, so IDUSO 1 with FONTE 5 is '1005' and lies between '1000'
    // and '1999', and the desdobramento is compared as a number. Otherwise FONTE_STN and
    // DESTREC_CODIGO are compared with quoted text.
    if (porFonte && !Is(f.tipofonte, "P"))
        sql += " AND FONTE_STN BETWEEN " + Q(f.fonte1) + " AND " + Q(f.fonte2) +
               " AND DESTREC_CODIGO BETWEEN " + Q(d1) + " AND " + Q(d2);
    else if (porFonte)
        sql += " AND IDUSO||LPAD(FONTE,3,'0') BETWEEN " + Q(f.fonte1) + " AND " + Q(f.fonte2) +
               " AND COALESCE(DESDOBRAMENTO, 0) BETWEEN " + d1 + " AND " + d2;
    return sql;
}

// Builds the investment query for the current account row. The order differs from the movement
// procedures: entity and exercise come first and the account is the ninth argument, so the values
// cannot be moved between the two without care.
std::string TRelatorioPadraoDAO::getExtratoBancarioInvestimentoReport(TReportParams& AParams,
                                                                      const IDataSetCursor& ARow) {
    using namespace RelatorioPadraoDAODetail;
    const TFilterReport& f = Filter(AParams);
    return " SELECT * FROM SP_EXTRATO_INVESTIMENTO(" + N(RowInt(ARow, "ENT_CODIGO")) + ", " +
           N(RowInt(ARow, "EXE_ANO")) + ", " + D(f.data_inicial) + ", " + D(f.data_final) +
           ", " + Q(f.separarfonterecursos) + ", " +
           (Is(f.demonstra_investimento_vinc, "S") ? "0" : "-1") + ", 0, 0, " +
           N(RowInt(ARow, "COC_CODIGO")) + ", " + Q(f.fonte1) + ", " + Q(f.fonte2) + ", " +
           Q(f.tipofonte) + ")";
}

// Opens the balance per source shown beside the bank statement. Both branches return the same four
// columns, FONTE_RECURSO, FONTE, FONTE_DESDOBRAMENTO and SALDO_FONTE, so the report can use either
// under one dataset name.
std::shared_ptr<IDataSet> TRelatorioPadraoDAO::getExtratoBancarioSaldoFonteReport(
    TReportParams& AParams) {
    using namespace RelatorioPadraoDAODetail;
    const int exercicio = Exercicio(AParams);
    const int entidade = Entidade(AParams);
    TFilterReport& f = Filter(AParams);
    const std::string entidades = Entidades(AParams);
    // Sets how a desdobramento is padded. In 2024 the code 12 prints as '0000012', in 2022 as
    // '012'. Codes at or above the limit are printed unpadded: in 2022, LPAD to three characters
    // would cut 1500 down to '150'.
    const bool from2023 = exercicio >= 2023;
    const std::string width = from2023 ? "7" : "3";
    const std::string limit = from2023 ? "8000000" : "1000";
    const bool proprias = Is(f.tipofonte, "P");
    std::shared_ptr<IDataSet> data;
    if (!Is(f.contabilizacao, "S")) {
        const std::string fonte = proprias ? "M.IDUSO || M.FONTE" : "M.FONTE_STN";
        const std::string fonteTexto =
            proprias ? "CAST(M.IDUSO || M.FONTE AS VARCHAR(4)) || ' - ' || M.DESCRICAO_FONTE"
                     : "M.FONTE_STN || ' - ' || M.DESC_FONTESTRN";
        const std::string desdobramento =
            proprias ? "IIF(COALESCE(M.DESDOBRAMENTO, 0) < " + limit +
                           ", LPAD(COALESCE(M.DESDOBRAMENTO, 0), " + width +
                           ", '0'), CAST(M.DESDOBRAMENTO AS VARCHAR(20))) || ' - ' ||"
                           " M.FONTE_DESDOBRAMENTO"
                     : "M.DESTREC_CODIGO || ' - ' || M.DESTREC_DESCRICAO";
        // The procedure runs once for each account of the entity, and the grouping then adds the
        // accounts up per source. An account for which it returns nothing has a null source, fails
        // the BETWEEN test and drops out despite the left join.
        std::string sql =
            " SELECT M.FONTE_STN AS FONTE_RECURSO, " + fonteTexto + " AS FONTE, " +
            desdobramento +
            " AS FONTE_DESDOBRAMENTO, SUM(M.SALDO_FONTE) AS SALDO_FONTE"
            " FROM CON_CONTA_CORRENTE C LEFT JOIN MOV_BANCARIO_FONTE(C.COC_CODIGO, :ENTIDADE,"
            " :EXE_ANO, :DATA_INI, :DATA_FIM, 0, :FONTE1, :FONTE2, :DESD1, :DESD2, null,"
            " :TIPOFONTE) M ON 1 = 1"
            " WHERE C.CONTA_UNIDADEGESTORA = 'S' AND C.ENT_CODIGO = :ENTIDADE"
            " AND C.COC_CODIGO BETWEEN :COC1 AND :COC2"
            " AND " + fonte + " BETWEEN :FONTE1 AND :FONTE2";
        sql += proprias ? " AND COALESCE(M.DESDOBRAMENTO, 0) BETWEEN :DESD1 AND :DESD2"
                        : " AND M.DESTREC_CODIGO BETWEEN CAST(:DESD1 AS VARCHAR(20))"
                          " AND CAST(:DESD2 AS VARCHAR(20))";
        sql += " GROUP BY 1, 2, 3 ORDER BY 1";
        // An entity chosen in the filter wins; 0 or a negative number falls back to the request's
        // own entity.
        int selecionada = f.entidade_selecionada;
        if (selecionada <= 0)
            selecionada = entidade;
        data = FConnection.GetDataSet(sql, false);
        data->addParameter("ENTIDADE", selecionada)
            .addParameter("DATA_INI", Date(f.data_inicial))
            .addParameter("COC1", Whole(f.coc1, "coc1"))
            .addParameter("COC2", Whole(f.coc2, "coc2"));
    } else {
        const bool separar = Is(f.separarfonterecursos, "S");
        // The balance is built from the movement columns: an earlier balance of 100 with credits
        // of 50 and debits of 30 gives 120. Rows with neither a source nor a desdobramento are
        // left out.
        std::string sql =
            " SELECT FONTE_RECURSO, FONTE, FONTE_DESDOBRAMENTO,"
            " SUM(SALDO_ANTERIOR + CREDITO - DEBITO) AS SALDO_FONTE"
            " FROM mov_bancario_contabilizado(:DATA_INI, :DATA_FIM, :EXE_ANO, :ENTIDADES, :COC1,"
            " :COC2, :BAN1, :BAN2, 'S', 'N', :TIPOFONTE)"
            " WHERE (FONTE IS NOT NULL OR FONTE_DESDOBRAMENTO IS NOT NULL)";
        if (separar) {
            sql += " AND FONTE BETWEEN :FONTE1 AND :FONTE2";
            if (!proprias)
                sql += " AND COALESCE(DESTREC_codigo, '-1') BETWEEN CAST(:DESD1 AS VARCHAR(20))"
                       " AND CAST(:DESD2 AS VARCHAR(20))";
        }
        sql += " GROUP BY 1, 2, 3 ORDER BY 1";
        data = FConnection.GetDataSet(sql, false);
        // Counts from 1 January of the exercise, whatever data_inicial holds; that field is not
        // read in this branch.
        data->addParameter("DATA_INI", TDateTime::Encode(exercicio, 1, 1))
            .addParameter("ENTIDADES", "," + entidades + ",")
            .addParameter("COC1", separar ? Whole(f.coc1, "coc1") : -2)
            .addParameter("COC2", separar ? Whole(f.coc2, "coc2") : -2)
            .addParameter("BAN1", separar ? Whole(f.ban1, "ban1") : -2)
            .addParameter("BAN2", separar ? Whole(f.ban2, "ban2") : -2);
    }
    data->addParameter("EXE_ANO", exercicio)
        .addParameter("DATA_FIM", Date(f.data_final))
        .addParameter("FONTE1", f.fonte1)
        .addParameter("FONTE2", f.fonte2)
        .addParameter("DESD1", Whole(f.desdobramento1, "desdobramento1"))
        .addParameter("DESD2", Whole(f.desdobramento2, "desdobramento2"))
        .addParameter("TIPOFONTE", f.tipofonte);
    data->open();
    return data;
}

std::shared_ptr<IDataSet> TRelatorioPadraoDAO::getExtratoCaixaReport(TReportParams& AParams) {
    using namespace RelatorioPadraoDAODetail;
    const int exercicio = Exercicio(AParams);
    const int entidade = Entidade(AParams);
    TFilterReport& f = Filter(AParams);
    const std::string entidades = Entidades(AParams);
    // A blank option is sent as a null value, not as empty text; other values are sent trimmed.
    const auto textOrNull = [](const std::string& AText) {
        return TAscii::Trim(AText).empty() ? TFieldValue() : TFieldValue(TAscii::Trim(AText));
    };
    auto data = FConnection.GetDataSet(
        " SELECT * FROM CON_EXTRATO_CAIXA_DIARIO_UNIF(:ENTIDADE, :EXE_ANO, :DATA_INI, :DATA_FIM,"
        " :CONSOLIDADO, :ENTIDADES, :SEPARAR, :FONTE1, :FONTE2) ORDER BY QTDREGISTRO",
        false);
    // The procedure gets the single entity, the consolidado flag and the wrapped list together.
    // With consolidado 0 that list has been reduced to the single entity by the Entidades call
    // above.
    data->addParameter("ENTIDADE", entidade)
        .addParameter("EXE_ANO", exercicio)
        .addParameter("DATA_INI", Date(f.data_inicial))
        .addParameter("DATA_FIM", Date(f.data_final))
        .addParameter("CONSOLIDADO", f.consolidado)
        .addParameter("ENTIDADES", "," + entidades + ",")
        .addParameter("SEPARAR", textOrNull(f.separarfonterecursos))
        .addParameter("FONTE1", textOrNull(f.fonte1))
        .addParameter("FONTE2", textOrNull(f.fonte2));
    data->open();
    return data;
}

std::shared_ptr<IDataSet> TRelatorioPadraoDAO::getRelInconsistenciaPCASPReport(
    TReportParams& AParams) {
    using namespace RelatorioPadraoDAODetail;
    const int exercicio = Exercicio(AParams);
    const int entidade = Entidade(AParams);
    const int competencia = Competencia(AParams);
    const TFilterReport& f = Filter(AParams);
    // Month 99 counts as 0 and 98 as 12 when compared with the chosen month. For month 3 the
    // report lists months 1 to 3 and the rows marked 99, while those marked 98 appear only from
    // month 12 on.
    std::string sql =
        " SELECT DISTINCT EXE_ANO, ENT_CODIGO, MES, TIPO, ERRO, REFERENCIA, DESCRICAO_REFERENCIA,"
        " DESCRICAO, CAMINHO, CODIGO_ERRO, TIPO_REL_PCASP FROM CON_NCLIVROS_INCONSISTENCIAS"
        " WHERE codigo <> -1 AND EXE_ANO = :EXE_ANO"
        " AND case mes when 99 then 0 when 98 then 12 else mes end <= :COMPETENCIA"
        " AND ENT_CODIGO = :ENTIDADE";
    // The kind compared as a column (a null kind is 0), so that the index on entity,
    // exercise and kind is used.
    sql += f.tipoRelPcasp == 0 ? " AND (TIPO_REL_PCASP IS NULL OR TIPO_REL_PCASP IN (0,1,2,3))"
                               : " AND TIPO_REL_PCASP = :TIPO_REL";
    sql += " ORDER BY TIPO, ERRO, REFERENCIA";
    auto data = FConnection.GetDataSet(sql, false);
    data->addParameter("EXE_ANO", exercicio)
        .addParameter("COMPETENCIA", competencia)
        .addParameter("ENTIDADE", entidade);
    // The parameter exists in the statement only for a kind other than 0, so it is added under the
    // same test that chose the condition.
    if (f.tipoRelPcasp != 0)
        data->addParameter("TIPO_REL", f.tipoRelPcasp);
    data->open();
    return data;
}

std::shared_ptr<IDataSet> TRelatorioPadraoDAO::getRelDocumentoVIdozi(TReportParams& AParams) {
    using namespace RelatorioPadraoDAODetail;
    TFilterReport& f = Filter(AParams);
    // Works on a local copy and ignores consolidado, unlike Entidades: a filled list is used as
    // given, a blank one becomes the selected entity, and the filter stays unchanged.
    std::string list = TAscii::Trim(f.strentidadesselecionadas);
    if (list.empty())
        list = std::to_string(f.entidade_selecionada);
    list = IntegerList(list);
    auto data = FConnection.GetDataSet(
        " SELECT * FROM SP_RELACAO_ENVIO_VIDOZI(:DATA_INI, :DATA_FIM, :ENTIDADES)"
        " ORDER BY ENT_CODIGO, DATA_ENVIO",
        false);
    // This list is wrapped in two commas on each side, so "1,2" is sent as ",,1,2,,", whereas the
    // other queries here use one.
    data->addParameter("DATA_INI", Date(f.data_inicial))
        .addParameter("DATA_FIM", Date(f.data_final))
        .addParameter("ENTIDADES", ",," + list + ",,");
    data->open();
    return data;
}
