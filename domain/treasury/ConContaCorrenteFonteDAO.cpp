/*
 * Lists, stores and deletes the funding sources that bank accounts hold per exercise and entity,
 * and works out their balances from opening values, database procedures and movements. A source is
 * told apart by use, source code and breakdown, and in some exercises also by three STN codes, so
 * the year decides which parameters are demanded and which conditions enter the SQL. Missing or
 * unreadable required parameters raise std::invalid_argument before the query runs. The list
 * methods bind named values and end in Open; the balance methods open their data set themselves
 * and read a null amount as 0.
 */
#include "domain/treasury/ConContaCorrenteFonteDAO.hpp"

#include <cstdio>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "domain/creditors/CreditorValues.hpp"
#include "domain/treasury/TreasuryRequest.hpp"
#include "framework/ClientData.hpp"
#include "framework/FirebirdLiterals.hpp"
#include "framework/StrictNumber.hpp"

namespace ConContaCorrenteFonteDAODetail {

namespace db = TLibFunctionsDatabase;
using namespace TTreasuryRequest;

// The required query parameter's text; fails with its message when absent.
std::string Required(TRequestRef Req, const std::string& AName) {
    // Absence alone fails here. A parameter that is present but blank passes as empty text, and
    // the caller decides what blank means.
    if (!QueryHas(Req, AName))
        throw std::invalid_argument("O Query Params " + AName + " é obrigatório");
    return QueryTextNoCase(Req, AName);
}
// The required query parameter as an integer (blank counts as ABlank).
int RequiredInt(TRequestRef Req, const std::string& AName, int ABlank = 0) {
    // "iduso=" gives ABlank, while "iduso=abc" fails with the same message as a missing parameter.
    const std::string text = Required(Req, AName);
    if (text.empty())
        return ABlank;
    const auto value = TStrictNumber::ToInt64(text);
    if (!value)
        throw std::invalid_argument("O Query Params " + AName + " é obrigatório");
    return static_cast<int>(*value);
}
// The same of AKeys (names compared without regard to case).
std::string Required(const TQueryDict& AKeys, const std::string& AName) {
    // The dictionary is scanned from the start because its keys may differ in case from AName; the
    // first match in its order wins.
    const std::string wanted = TAscii::Lower(AName);
    for (const auto& [name, value] : AKeys)
        if (TAscii::Lower(name) == wanted)
            return TAscii::Trim(value);
    throw std::invalid_argument("O Query Params " + AName + " é obrigatório");
}
// This variant has no choice for blank: it counts as 0.
int RequiredInt(const TQueryDict& AKeys, const std::string& AName) {
    const std::string text = Required(AKeys, AName);
    if (text.empty())
        return 0;
    const auto value = TStrictNumber::ToInt64(text);
    if (!value)
        throw std::invalid_argument("O Query Params " + AName + " é obrigatório");
    return static_cast<int>(*value);
}
// Unlike RequiredInt it does not reject bad text: blank or unreadable input quietly becomes
// ADefault.
int IntOr(const std::string& AText, int ADefault) {
    const auto value = TStrictNumber::ToInt64(TAscii::Trim(AText));
    return value ? static_cast<int>(*value) : ADefault;
}
// The use and the source as the one code a stored source's two columns make ("1" and "500":
// 1500). A pair that makes no integer (a transfer without its source, whose use and source are
// the empty sentinel) is the code of no stored source: NULL, which matches none.
TFieldValue UseAndSource(int AIduso, int AFonte) {
    // The two numbers are joined as text, not added. The range check matters because the join can
    // outgrow an int: 3 and 999999999 make 3999999999, above 2147483647, which also ends as NULL.
    const auto code = TStrictNumber::ToInt64(std::to_string(AIduso) + std::to_string(AFonte));
    if (!code || *code < std::numeric_limits<int>::min() ||
        *code > std::numeric_limits<int>::max())
        return TFieldValue();
    return TFieldValue(static_cast<int>(*code));
}
// A null amount, such as a SUM over no rows, counts as zero.
double Number(const TFieldValue& AValue) {
    return AValue.IsNull() ? 0 : AValue.AsFloat();
}

// The display code: use and source, "." and the breakdown padded to 3 digits before 2023, the
// STN destination from 2023.
const char* const kFonteDisplay =
    "f.FONTE_IDUSO || f.FONTE_RECURSOS || '.' || IIF(f.EXE_ANO < 2023,"
    " IIF(f.DESDOBRAMENTO_FONTE < 1000, LPAD(f.DESDOBRAMENTO_FONTE, 3, '0'),"
    " f.DESDOBRAMENTO_FONTE), f.DESTREC_CODIGO) FONTE";

// Callers must bind :CF_EXE, :CF_ENT and :CF_VERSAO. The joins to the source and breakdown
// registers are inner, so a stored source missing from either is not listed, while a missing STN
// entry just leaves its description null. A null state version is matched as null in the source
// register but as '' in the breakdown register.
std::string FonteSelect() {
    // Use 1, source 500 and breakdown 7 show as "1500.007" in 2022; in 2023 with destination
    // "0000007" they show as "1500.0000007". Breakdowns from 1000 up skip the padding, since LPAD
    // to 3 would cut them.
    return std::string(
               " SELECT DISTINCT F.ID, F.EXE_ANO, COALESCE(F.COC_CODIGO,0) COC_CODIGO, F.ENT_CODIGO,"
               " F.FONTE_RECURSOS, F.VERSAO_ESTADO, F.DESDOBRAMENTO_FONTE, F.FONTE_IDUSO, F.ATIVO,"
               " F.SALDO_INICIAL, F.SALDO_EXERCICIO, F.DRGRP_CODIGO, F.DRESP_CODIGO,"
               " F.DESTREC_CODIGO, F.FONTE_IDUSO || F.FONTE_RECURSOS AS FONTE_TCE, ") +
           kFonteDisplay +
           ", F.DRGRP_CODIGO || F.DRESP_CODIGO || '.' || F.DESTREC_CODIGO FONTE_STN,"
           " FR.DESCRICAO, FS.DRGRP_DESCRICAO AS DESCRICAO_STN, DF.DESCRICAO AS DESDOBRAMENTO_DESC"
           " FROM CON_CONTA_CORRENTE_FONTE F"
           " JOIN TBO_FONTE_RECURSOS FR ON FR.CODIGO=F.FONTE_RECURSOS"
           " AND FR.VERSAO_ESTADO IS NOT DISTINCT FROM F.VERSAO_ESTADO AND FR.EXE_ANO = F.EXE_ANO"
           " JOIN TBO_DESDOBRAMENTO_FONTE DF ON F.DESDOBRAMENTO_FONTE = DF.CODIGO"
           " AND DF.EXE_ANO = F.EXE_ANO AND DF.VERSAO_ESTADO = COALESCE(F.VERSAO_ESTADO, '')"
           " LEFT JOIN TBO_FONTERECURSOS_STN FS ON FS.EXE_ANO = F.EXE_ANO"
           " AND FS.DRGRP_CODIGO = F.DRGRP_CODIGO AND FS.DRESP_CODIGO = F.DRESP_CODIGO"
           " AND FS.DESTREC_CODIGO = F.DESTREC_CODIGO"
           " AND F.FONTE_IDUSO || F.FONTE_RECURSOS = FS.FONTE_RECURSOS"
           " AND F.DESDOBRAMENTO_FONTE = FS.DESDOBRAMENTO_FONTE"
           " AND FS.EXE_ANO = :CF_EXE AND FS.VERSAO_ESTADO = CAST(:CF_VERSAO AS VARCHAR(2))"
           " WHERE F.EXE_ANO = :CF_EXE AND F.ENT_CODIGO = :CF_ENT";
}

std::shared_ptr<TConContaCorrenteFontesList> Open(IConnection& AConnection, TRequestRef Req,
                                                  const std::string& ASource,
                                                  db::TBoundValues& AValues, bool AUnpaged) {
    // The model and the list member are named once here, so each list method supplies just its
    // SQL, its values and the paging choice.
    return OpenList<TConContaCorrenteFonte>(AConnection, Req, ASource, AValues, AUnpaged,
                                            kConContaCorrenteFontesMember);
}

}  // namespace ConContaCorrenteFonteDAODetail

std::shared_ptr<TConContaCorrenteFontesList> TConContaCorrenteFonteDAO::getContaCorrenteFonte(
    TRequestRef Req) {
    using namespace ConContaCorrenteFonteDAODetail;
    const TKvDadosCompetencia dados = ContextOf(Req);
    db::TBoundValues values;
    values.Set("CF_EXE", dados.exercicio);
    values.Set("CF_ENT", dados.entidade);
    values.Set("CF_VERSAO", TLibFunctions::getVersaoEstado());
    return Open(FConnection, Req, FonteSelect(), values, PathHas(PathOf(Req), "/detalhe"));
}

std::shared_ptr<TConContaCorrenteFontesList> TConContaCorrenteFonteDAO::getContaCorrenteFonteGeral(
    TRequestRef Req) {
    using namespace ConContaCorrenteFonteDAODetail;
    // Checked before anything is bound, so a request without the codes fails at once.
    const std::string codes = Required(Req, "cocCodigos");
    const TKvDadosCompetencia dados = ContextOf(Req);
    db::TBoundValues values;
    values.Set("CG_EXE", dados.exercicio);
    values.Set("CG_ENT", dados.entidade);
    std::string arguments;
    size_t start = 0;
    int index = 0;
    // Splits the codes at '-': "12-15--7" gives 12, 15 and 7, the empty part being skipped. The
    // bound includes the text's size so that a trailing '-' yields one last empty part instead of
    // an invalid position. As '-' separates, a negative code cannot be given.
    while (start <= codes.size()) {
        const size_t end = codes.find('-', start);
        // At the last part npos is passed on as the length, so substr takes the rest of the text.
        const std::string part =
            TAscii::Trim(codes.substr(start, end == std::string::npos ? end : end - start));
        if (!part.empty()) {
            // One unreadable part refuses the whole request instead of leaving that account out of
            // the result.
            const auto code = TStrictNumber::ToInt64(part);
            if (!code)
                throw std::invalid_argument("O Query Params cocCodigos é obrigatório");
            // Each code becomes a bound value and what Set returns goes into the argument list, so
            // the request's own text does not enter the SQL. The index grows just for kept parts,
            // which numbers the names without gaps.
            arguments += ", " + values.Set("CG_COC" + std::to_string(++index),
                                           static_cast<int>(*code));
        }
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    // The procedure gets as many account arguments as codes were given, so those left out rely on
    // its parameter defaults, and more codes than it has parameters make the call fail. With blank
    // codes just exercise and entity are passed.
    const std::string sql =
        " SELECT ENT_CODIGO, EXE_ANO, COC_CODIGO, FONTE_RECURSOS, DESDOBRAMENTO_FONTE,"
        " FONTE_IDUSO, VERSAO_ESTADO, ATIVO, SALDO_INICIAL, SALDO_EXERCICIO, DRGRP_CODIGO,"
        " DRESP_CODIGO, DESTREC_CODIGO, FONTE_TCE, FONTE, FONTE_STN, DESCRICAO"
        " FROM SP_SALDO_CONTACORRENTE_GERAL(:CG_EXE, :CG_ENT" +
        arguments + ")";
    return Open(FConnection, Req, sql, values, PathHas(PathOf(Req), "/detalhe"));
}

std::shared_ptr<TConContaCorrenteFontesList>
TConContaCorrenteFonteDAO::getContaCorrenteFonteInvestimento(TRequestRef Req) {
    using namespace ConContaCorrenteFonteDAODetail;
    // Blank becomes -1 and not 0, because 0 would select the cash account through the COALESCE in
    // both halves of the query.
    const int code = RequiredInt(Req, "cocCodigo", -1);
    const TKvDadosCompetencia dados = ContextOf(Req);
    db::TBoundValues values;
    values.Set("CI_EXE", dados.exercicio);
    values.Set("CI_ENT", dados.entidade);
    values.Set("CI_COC", code);
    // This text switches between the halves of the UNION: 1 picks the procedure's final balance,
    // any other value the stored opening balance. An entity without a settings row counts as 0 and
    // so gets the opening balance.
    const std::string setting =
        "COALESCE((SELECT FIRST 1 S.INVEST_SALDO_ATUAL FROM CON_CONFIGURACOES S"
        " WHERE S.ENT_CODIGO = :CI_ENT), 0)";
    // The halves exclude each other through the setting, so rows come from one of them. Column
    // names are taken from the first half and the second is matched by position, so a column added
    // to one must be added at the same place in the other. The breakdown is padded to 3 digits
    // before 2023 and to 7 from then on: 7 gives "007" or "0000007".
    const std::string sql =
        " SELECT C.FONTE_IDUSO || C.FONTERECURSO || '.' || LPAD(C.DESDOBRAMENTO,"
        " IIF(:CI_EXE < 2023, 3, 7), '0') FONTE, D.DESCRICAO DESDOBRAMENTO_DESC,"
        " COALESCE(C.SALDOFINAL, 0) SALDO_EXERCICIO, F.DESCRICAO DESCRICAO,"
        " C.DESDOBRAMENTO DESDOBRAMENTO_FONTE, C.DRGRP_CODIGO, C.DRESP_CODIGO, C.DESTREC_CODIGO,"
        " C.FONTE_IDUSO, C.FONTERECURSO FONTE_RECURSOS, e.COC_CODIGO"
        " FROM CON_CONTA_CORRENTE E"
        " JOIN SP_SALDO_CONTACORRENTE_MES(12, :CI_EXE, :CI_ENT, :CI_ENT, :CI_COC, :CI_COC) C"
        " ON COALESCE(E.COC_CODIGO, 0) = C.CONTA"
        " JOIN TBO_FONTE_RECURSOS F ON F.EXE_ANO = :CI_EXE AND C.FONTERECURSO = F.CODIGO"
        " AND F.VERSAO_ESTADO IS NOT DISTINCT FROM C.VERSAO_ESTADO"
        " JOIN TBO_DESDOBRAMENTO_FONTE D ON D.EXE_ANO = :CI_EXE AND C.DESDOBRAMENTO = D.CODIGO"
        " AND D.VERSAO_ESTADO = COALESCE(C.VERSAO_ESTADO, '')"
        " WHERE E.ENT_CODIGO = :CI_ENT AND COALESCE(E.COC_CODIGO, 0) = :CI_COC AND " +
        setting +
        " = 1"
        " UNION"
        " SELECT C.FONTE_IDUSO || C.FONTE_RECURSOS || '.' || LPAD(C.DESDOBRAMENTO_FONTE,"
        " IIF(:CI_EXE < 2023, 3, 7), '0'), D.DESCRICAO, COALESCE(C.SALDO_INICIAL, 0),"
        " F.DESCRICAO, C.DESDOBRAMENTO_FONTE, C.DRGRP_CODIGO, C.DRESP_CODIGO, C.DESTREC_CODIGO,"
        " C.FONTE_IDUSO, C.FONTE_RECURSOS, c.coc_codigo"
        " FROM CON_CONTA_CORRENTE_FONTE C"
        " JOIN TBO_FONTE_RECURSOS F ON F.EXE_ANO = C.EXE_ANO AND C.FONTE_RECURSOS = F.CODIGO"
        " AND F.VERSAO_ESTADO IS NOT DISTINCT FROM C.VERSAO_ESTADO"
        " JOIN TBO_DESDOBRAMENTO_FONTE D ON D.EXE_ANO = C.EXE_ANO"
        " AND C.DESDOBRAMENTO_FONTE = D.CODIGO AND D.VERSAO_ESTADO = COALESCE(C.VERSAO_ESTADO, '')"
        " WHERE C.ATIVO = 'S' AND C.EXE_ANO = :CI_EXE AND C.ENT_CODIGO = :CI_ENT"
        " AND COALESCE(C.COC_CODIGO, 0) = :CI_COC AND " +
        setting + " <> 1 ORDER BY 1";
    // The list is unpaged whatever the path holds.
    return Open(FConnection, Req, sql, values, true);
}

std::shared_ptr<TConContaCorrenteFontesList>
TConContaCorrenteFonteDAO::getContaCorrenteFonteInvMovimentacao(TRequestRef Req,
                                                                const std::string& ACocCodigo,
                                                                const std::string& ATipo) {
    using namespace ConContaCorrenteFonteDAODetail;
    // A blank or unreadable account becomes -1, apart from the cash account's 0, and a blank or
    // unreadable kind becomes 0, which leads to the second query.
    const int code = TAscii::Trim(ACocCodigo).empty() ? -1 : IntOr(ACocCodigo, -1);
    const int tipo = TAscii::Trim(ATipo).empty() ? 0 : IntOr(ATipo, 0);
    // Demanded for every kind, before the kind is looked at.
    const std::string data = Required(Req, "data");
    const TKvDadosCompetencia dados = ContextOf(Req);
    db::TBoundValues values;
    values.Set("CM_EXE", dados.exercicio);
    values.Set("CM_ENT", dados.entidade);
    values.Set("CM_MES", dados.competencia);
    values.Set("CM_COC", code);
    std::string sql;
    // Kind 2 reads the balance per source on the given date, for an account whose
    // CONTA_UNIDADEGESTORA is 'S'. The procedure takes its entities as text between commas, so
    // entity 3 is passed as ",3,". The source register's code is padded to three digits to meet
    // the procedure's: 1 is compared as "001". Sources without a register entry fall out through
    // the inner joins.
    if (tipo == 2) {
        values.Set("CM_DATA", TCreditorValues::PtBrDate(data));
        sql = " SELECT M.FONTE_IDUSO || M.FONTE_RECURSOS || '.' || LPAD(M.DESDOBRAMENTO_FONTE,"
              " IIF(:CM_EXE < 2023, 3, 7), '0') FONTE, F.DESCRICAO, D.DESCRICAO DESDOBRAMENTO_DESC,"
              " M.FONTE_IDUSO, M.FONTE_RECURSOS, M.DESDOBRAMENTO_FONTE, M.DRGRP_CODIGO,"
              " M.DRESP_CODIGO, M.DESTREC_CODIGO, C.COC_CODIGO,"
              " COALESCE(SUM(M.COC_SALDO), 0) SALDO_EXERCICIO"
              " FROM CON_CONTA_CORRENTE C"
              " LEFT JOIN SEL_SALDO_CC_FONTE_STN(C.ENT_CODIGO, :CM_EXE, C.BAN_CODIGO, C.COC_CODIGO,"
              " C.COC_CODIGO, :CM_DATA, 0, 1, ',' || C.ENT_CODIGO || ',') M"
              " ON M.COC_CODIGO = C.COC_CODIGO"
              " JOIN TBO_FONTE_RECURSOS F ON M.FONTE_RECURSOS = LPAD(F.CODIGO, 3, '0')"
              " AND F.VERSAO_ESTADO IS NOT DISTINCT FROM (SELECT FIRST 1 I.VERSAO_ESTADO FROM"
              " INFO_CLIENTE I) AND F.EXE_ANO = :CM_EXE"
              " JOIN TBO_DESDOBRAMENTO_FONTE D ON D.CODIGO = M.DESDOBRAMENTO_FONTE"
              " AND D.EXE_ANO = :CM_EXE AND D.VERSAO_ESTADO = COALESCE((SELECT FIRST 1"
              " I.VERSAO_ESTADO FROM INFO_CLIENTE I), '')"
              " WHERE C.COC_CODIGO = :CM_COC AND C.ENT_CODIGO = :CM_ENT"
              " AND C.CONTA_UNIDADEGESTORA = 'S'"
              " GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10";
    } else {
        // These three are optional and unreadable text counts as 0, so this kind raises no error
        // over them.
        values.Set("CM_INVS", IntOr(QueryTextNoCase(Req, "invsInvestimento"), 0));
        values.Set("CM_INVSANO", IntOr(QueryTextNoCase(Req, "invsAno"), 0));
        values.Set("CM_TINV", IntOr(QueryTextNoCase(Req, "tinvcodigo"), 0));
        // Sums APLICACAO per source over the history rows whose PRINCIPAL is 1. GROUP BY counts
        // positions, so a column added before the sum has to be added to that list as well.
        sql = " SELECT C.FONTE_IDUSO || C.FONTE_RECURSOS || '.' || LPAD(C.DESDOBRAMENTO_FONTE,"
              " IIF(:CM_EXE < 2023, 3, 7), '0') FONTE, C.DESCRICAO_FONTE DESCRICAO,"
              " C.DRGRP_CODIGO || C.DRESP_CODIGO FONTE_STN,"
              " C.DESCRICAO_DETALHAMENTO DESDOBRAMENTO_DESC, C.FONTE_IDUSO, C.FONTE_RECURSOS,"
              " C.DESDOBRAMENTO_FONTE, C.DRGRP_CODIGO, C.DRESP_CODIGO, C.DESTREC_CODIGO,"
              " C.COC_CODIGO, SUM(COALESCE(APLICACAO, 0)) SALDO_EXERCICIO"
              " FROM SP_MOVIMENT_INVEST_HISTORICO(:CM_MES, :CM_EXE, :CM_ENT, :CM_INVS,"
              " :CM_INVSANO, :CM_TINV) C"
              " WHERE COALESCE(C.COC_CODIGO, 0) = :CM_COC AND COALESCE(C.PRINCIPAL, 0) = 1"
              " GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11";
    }
    return Open(FConnection, Req, sql, values, true);
}

TConContaCorrenteFonte& TConContaCorrenteFonteDAO::AppendEditRecord(TConContaCorrenteFonte& AFonte,
                                                                    TTipoAcaoGravar) {
    using TCreditorValues::NoneAtZero;
    TConContaCorrenteFonte& m = AFonte;
    // From 2023 on the STN codes are derived from the source and replace whatever was sent: use 1,
    // source 500 and breakdown 7 give group 1, specification 500 and destination "0000007". Up to
    // 2022 the caller's own codes are stored.
    if (m.Fexe_ano > 2022) {
        m.Fdrgrp_codigo = m.Ffonte_iduso;
        m.Fdresp_codigo = m.Ffonte_recursos;
        // The precision pads to at least seven digits and does not cut longer numbers. Sixteen
        // characters hold any 32-bit int with its sign and the closing zero.
        char text[16];
        std::snprintf(text, sizeof text, "%.7d",
                      m.Fdesdobramento_fonte == kNullInt ? 0 : m.Fdesdobramento_fonte);
        m.Fdestrec_codigo = text;
    }
    // A source of an account is the installation's source ("" when it has no state version):
    // the source lists join the registers of sources under that version.
    m.Fversao_estado = TLibFunctions::getVersaoEstado();
    // Without a known id the column is left out of the statement, and the id the row gets is read
    // back through RETURNING.
    const bool withId = m.Fid > 0 && m.Fid != kNullInt;
    // The row is found by its identifying columns and not by its id, so saving the same source
    // again updates its state and opening balance instead of adding a second row. Firebird's
    // MATCHING treats two nulls as equal, so a source stored without an account is found again
    // too. SALDO_EXERCICIO is not in the list and keeps its stored value on an update.
    auto stored = FConnection.GetDataSet(
        std::string("UPDATE OR INSERT INTO CON_CONTA_CORRENTE_FONTE (") + (withId ? "ID, " : "") +
            "EXE_ANO, COC_CODIGO, ENT_CODIGO, FONTE_RECURSOS, VERSAO_ESTADO, DESDOBRAMENTO_FONTE,"
            " FONTE_IDUSO, ATIVO, SALDO_INICIAL, DRGRP_CODIGO, DRESP_CODIGO, DESTREC_CODIGO)"
            " VALUES (" +
            (withId ? ":ID, " : "") +
            ":EXE_ANO, :COC_CODIGO, :ENT_CODIGO, :FONTE_RECURSOS, :VERSAO_ESTADO,"
            " :DESDOBRAMENTO_FONTE, :FONTE_IDUSO, :ATIVO, :SALDO_INICIAL, :DRGRP_CODIGO,"
            " :DRESP_CODIGO, :DESTREC_CODIGO) MATCHING (EXE_ANO, COC_CODIGO, ENT_CODIGO,"
            " FONTE_RECURSOS, VERSAO_ESTADO, DESDOBRAMENTO_FONTE, FONTE_IDUSO, DRGRP_CODIGO,"
            " DRESP_CODIGO, DESTREC_CODIGO) RETURNING ID, EXE_ANO",
        false);
    if (withId)
        stored->addParameter("ID", m.Fid);
    // Source 0 and the empty sentinel both become blank text, so no "0" is stored as a source
    // code.
    const std::string recursos =
        m.Ffonte_recursos == 0 || m.Ffonte_recursos == kNullInt ? "" : std::to_string(m.Ffonte_recursos);
    // An account code of 0 goes through NoneAtZero because the cash account's sources carry no
    // account; that is why queries here wrap COC_CODIGO in COALESCE(..., 0). The parameter names
    // must match the statement's, with ID added above just when it is listed.
    stored->addParameter("EXE_ANO", NoneAtZero(m.Fexe_ano))
        .addParameter("COC_CODIGO", NoneAtZero(m.Fcoc_codigo))
        .addParameter("ENT_CODIGO", NoneAtZero(m.Fent_codigo))
        .addParameter("FONTE_RECURSOS", TCreditorValues::Text(recursos))
        .addParameter("VERSAO_ESTADO", TFieldValue(m.Fversao_estado))
        .addParameter("DESDOBRAMENTO_FONTE", TCreditorValues::Integer(m.Fdesdobramento_fonte))
        .addParameter("FONTE_IDUSO", TCreditorValues::Integer(m.Ffonte_iduso))
        .addParameter("ATIVO", TCreditorValues::Text(m.Fativo))
        .addParameter("SALDO_INICIAL", TLibFunctions::TotalSemArredondar(m.Fsaldo_inicial, 2))
        .addParameter("DRGRP_CODIGO", TCreditorValues::Integer(m.Fdrgrp_codigo))
        .addParameter("DRESP_CODIGO", TCreditorValues::Integer(m.Fdresp_codigo))
        .addParameter("DESTREC_CODIGO",
                      m.Fdestrec_codigo.empty() ? TFieldValue() : TFieldValue(m.Fdestrec_codigo))
        .open();
    TClientDataSet& rows = stored->DataSet();
    // The object takes the id of the row actually written, which for a source already stored is
    // that row's id.
    if (!rows.IsEmpty()) {
        rows.First();
        m.Fid = static_cast<int>(rows.ValueByName("ID").AsInteger());
        m.Fexe_ano = static_cast<int>(rows.ValueByName("EXE_ANO").AsInteger());
    }
    return m;
}

double TConContaCorrenteFonteDAO::getSaldoFinal(TRequestRef Req) {
    return getSaldoFinal(Req, RequestQuery(Req));
}

double TConContaCorrenteFonteDAO::getSaldoFinal(TRequestRef Req, const TQueryDict& AKeys) {
    using namespace ConContaCorrenteFonteDAODetail;
    // All seven keys have to be present; a blank number counts as 0 and is then searched for as 0.
    const int iduso = RequiredInt(AKeys, "iduso");
    const int fonte = RequiredInt(AKeys, "fonte");
    const int desdobramento = RequiredInt(AKeys, "desdobramento");
    const int conta = RequiredInt(AKeys, "cocCodigo");
    const int drgrp = RequiredInt(AKeys, "drgrpCodigo");
    const int dresp = RequiredInt(AKeys, "drespCodigo");
    // Kept as text because its leading zeros count: "0000007" is not "7".
    const std::string destrec = Required(AKeys, "destrecCodigo");
    const TKvDadosCompetencia dados = ContextOf(Req);
    // The procedure takes its account from row E, so E has to be read first, which the LEFT JOIN
    // ensures. The conditions on SP's columns then drop an account without a matching balance.
    // Zero balances are filtered out, so FIRST 1 picks among the others.
    auto data = FConnection.GetDataSet(
        "SELECT FIRST 1 SP.SALDOFINAL FROM CON_CONTA_CORRENTE E"
        " LEFT JOIN SP_SALDO_CONTACORRENTE_MES(12, :EXE, :ENT, :ENT, E.COC_CODIGO,"
        " E.COC_CODIGO) SP ON COALESCE(E.COC_CODIGO, 0) = SP.CONTA"
        " WHERE SP.FONTE_IDUSO = :IDUSO AND SP.FONTERECURSO = :FONTE"
        " AND COALESCE(SP.DESDOBRAMENTO, 0) = :DESD AND E.COC_CODIGO = :COC"
        " AND SP.SALDOFINAL <> 0.00 AND SP.DRGRP_CODIGO = :DRGRP AND SP.DRESP_CODIGO = :DRESP"
        " AND SP.DESTREC_CODIGO = :DESTREC",
        false);
    data->addParameter("EXE", dados.exercicio)
        .addParameter("ENT", dados.entidade)
        .addParameter("IDUSO", iduso)
        .addParameter("FONTE", std::to_string(fonte))
        .addParameter("DESD", desdobramento)
        .addParameter("COC", conta)
        .addParameter("DRGRP", drgrp)
        .addParameter("DRESP", dresp)
        .addParameter("DESTREC", destrec)
        .open();
    // No row can mean an unknown source or a balance of exactly zero; both give 0.
    if (data->DataSet().IsEmpty())
        return 0;
    data->DataSet().First();
    return Number(data->DataSet().ValueByName("SALDOFINAL"));
}

double TConContaCorrenteFonteDAO::getSaldoContaInvestimento(
    TRequestRef Req, int ACocCodigo, const std::string& AInvsNuminvestimento,
    const std::string& AInvsAno) {
    using namespace ConContaCorrenteFonteDAODetail;
    // Just blank text is refused here. Text that is not a number passes and is bound as 0 further
    // down.
    if (TAscii::Trim(AInvsNuminvestimento).empty())
        throw std::invalid_argument("O Query Params invsNuminvestimento é obrigatório");
    if (TAscii::Trim(AInvsAno).empty())
        throw std::invalid_argument("O Query Params invsAno é obrigatório");
    const TKvDadosCompetencia dados = ContextOf(Req);
    // The same switch as in getContaCorrenteFonteInvestimento: 1 uses the procedure's final
    // balance, anything else the stored opening balance.
    const std::string setting =
        "COALESCE((SELECT FIRST 1 S.INVEST_SALDO_ATUAL FROM CON_CONFIGURACOES S"
        " WHERE S.ENT_CODIGO = :ENT), 0)";
    // Adds three sums, of which the one switched off by the setting gives 0. UNION ALL is needed
    // because UNION would merge equal amounts: 100.00 of balance and 100.00 of movements would
    // total 100.00 instead of 200.00. The movements counted have an operation type below zero and
    // an investment of an exercise earlier than their own.
    auto data = FConnection.GetDataSet(
        "SELECT SUM(SALDO) SALDO FROM ("
        " SELECT CAST(COALESCE(SUM(C.SALDO_INICIAL), 0) AS NUMERIC(18,2)) SALDO"
        " FROM CON_CONTA_CORRENTE_FONTE C WHERE C.ATIVO = 'S' AND C.EXE_ANO = :EXE"
        " AND C.ENT_CODIGO = :ENT AND COALESCE(C.COC_CODIGO, 0) = :COC AND " +
            setting +
            " <> 1"
            " UNION ALL"
            " SELECT CAST(COALESCE(SUM(C.SALDOFINAL), 0) AS NUMERIC(18,2))"
            " FROM SP_SALDO_CONTACORRENTE_MES(12, :EXE, :ENT, :ENT, :COC, :COC) C"
            " WHERE " +
            setting +
            " = 1"
            " UNION ALL"
            " SELECT CAST(COALESCE(SUM(M.INVAR_VALORTOTAL), 0) AS NUMERIC(18,2))"
            " FROM CON_RPPS_INVEST_MOVIMENTACAO M JOIN CON_RPPS_INVESTIMENTO I"
            " ON I.ENT_CODIGO = M.ENT_CODIGO AND I.INVS_ANO = M.INVS_ANO"
            " AND I.INVS_NUMINVESTIMENTO = M.INVS_NUMINVESTIMENTO"
            " AND I.TINV_CODIGO = M.TINV_CODIGO"
            " WHERE M.INVAR_TIPOOPERACAO < 0 AND I.EXE_ANO < M.EXE_ANO"
            " AND M.INVS_ANO = :INVSANO AND M.INVS_NUMINVESTIMENTO = :INVS"
            " AND M.ENT_CODIGO = :ENT) T",
        false);
    data->addParameter("EXE", dados.exercicio)
        .addParameter("ENT", dados.entidade)
        .addParameter("COC", ACocCodigo)
        .addParameter("INVSANO", IntOr(AInvsAno, 0))
        .addParameter("INVS", IntOr(AInvsNuminvestimento, 0))
        .open();
    if (data->DataSet().IsEmpty())
        return 0;
    data->DataSet().First();
    return Number(data->DataSet().ValueByName("SALDO"));
}

std::string TConContaCorrenteFonteDAO::getLancamentoFinanceiro(TRequestRef Req) {
    using namespace ConContaCorrenteFonteDAODetail;
    const int iduso = RequiredInt(Req, "iduso");
    const int fonte = RequiredInt(Req, "fonte");
    const int desdobramento = RequiredInt(Req, "desdobramento");
    const int conta = RequiredInt(Req, "cocCodigo");
    const TKvDadosCompetencia dados = ContextOf(Req);
    // In exercise 2022 alone the three STN codes are demanded and compared; in other years they
    // are not read from the request at all.
    const bool stn = dados.exercicio == 2022;
    int drgrp = 0;
    int dresp = 0;
    std::string destrec;
    if (stn) {
        drgrp = RequiredInt(Req, "drgrpCodigo");
        dresp = RequiredInt(Req, "drespCodigo");
        destrec = Required(Req, "destrecCodigo");
    }
    // Gives 'S' when the row found has an entry number other than 0, and 'N' when that number is
    // null or 0.
    auto data = FConnection.GetDataSet(
        std::string("SELECT FIRST 1 IIF(COALESCE(cc.CCL_NLANC, 0) <> 0, 'S', 'N')"
                    " ExisteLancamento FROM CON_CC_LANCAMENTOS CC WHERE CC.EXE_ANO = :EXE"
                    " AND CC.COC_CODIGO = :COC AND CC.ENT_CODIGO = :ENT"
                    " AND cc.FONTE_RECURSOS = :FONTE AND cc.DESDOBRAMENTO_FONTE = :DESD"
                    " AND cc.FONTE_IDUSO = :IDUSO") +
            (stn ? " AND cc.DRGRP_CODIGO = :DRGRP AND cc.DRESP_CODIGO = :DRESP"
                   " AND cc.DESTREC_CODIGO = :DESTREC"
                 : ""),
        false);
    data->addParameter("EXE", dados.exercicio)
        .addParameter("COC", conta)
        .addParameter("ENT", dados.entidade)
        .addParameter("FONTE", fonte)
        .addParameter("DESD", desdobramento)
        .addParameter("IDUSO", iduso);
    // Bound under the same condition that put these names into the SQL; text and parameters have
    // to change together.
    if (stn)
        data->addParameter("DRGRP", drgrp)
            .addParameter("DRESP", dresp)
            .addParameter("DESTREC", destrec);
    data->open();
    // No matching movement gives the same answer as a row without an entry number.
    if (data->DataSet().IsEmpty())
        return "N";
    data->DataSet().First();
    return data->DataSet().ValueByName("ExisteLancamento").AsString();
}

int TConContaCorrenteFonteDAO::getContaDesdobramento(TRequestRef Req) {
    using namespace ConContaCorrenteFonteDAODetail;
    const int iduso = RequiredInt(Req, "iduso");
    const int fonte = RequiredInt(Req, "fonte");
    const int desdobramento = RequiredInt(Req, "desdobramento");
    const int conta = RequiredInt(Req, "cocCodigo");
    const TKvDadosCompetencia dados = ContextOf(Req);
    // The STN codes are demanded from 2022 on, so 2023 and later exercises need them here as well.
    const bool stn = dados.exercicio >= 2022;
    int drgrp = 0;
    int dresp = 0;
    std::string destrec;
    if (stn) {
        drgrp = RequiredInt(Req, "drgrpCodigo");
        dresp = RequiredInt(Req, "drespCodigo");
        destrec = Required(Req, "destrecCodigo");
    }
    // Account 0 is searched as IS NULL, since the cash account's sources are stored without an
    // account and an equality does not match null. In that case the text has no :COC to bind.
    auto data = FConnection.GetDataSet(
        std::string("SELECT C.FONTE_RECURSOS, C.DESDOBRAMENTO_FONTE AS DESTINACAO,"
                    " C.FONTE_IDUSO, C.SALDO_INICIAL + C.SALDO_EXERCICIO SALDO"
                    " FROM CON_CONTA_CORRENTE_FONTE C WHERE C.EXE_ANO = :EXE"
                    " AND C.ENT_CODIGO = :ENT") +
            (conta == 0 ? " AND C.COC_CODIGO IS NULL" : " AND C.COC_CODIGO = :COC") +
            " AND C.ATIVO = 'S' AND C.FONTE_RECURSOS = :FONTE"
            " AND C.DESDOBRAMENTO_FONTE = :DESD AND C.FONTE_IDUSO = :IDUSO" +
            (stn ? " AND C.DRGRP_CODIGO = :DRGRP AND C.DRESP_CODIGO = :DRESP"
                   " AND C.DESTREC_CODIGO = :DESTREC"
                 : "") +
            " ORDER BY C.FONTE_RECURSOS, C.DESDOBRAMENTO_FONTE",
        false);
    data->addParameter("EXE", dados.exercicio)
        .addParameter("ENT", dados.entidade)
        .addParameter("FONTE", std::to_string(fonte))
        .addParameter("DESD", desdobramento)
        .addParameter("IDUSO", iduso);
    // Has to mirror the choice made in the SQL above: the name exists there just for an account
    // other than 0.
    if (conta != 0)
        data->addParameter("COC", conta);
    if (stn)
        data->addParameter("DRGRP", drgrp)
            .addParameter("DRESP", dresp)
            .addParameter("DESTREC", destrec);
    data->open();
    // -1 tells that no active source matches. Otherwise the source code itself comes back, so a
    // search for 500 gives 500 or -1.
    if (data->DataSet().IsEmpty())
        return -1;
    data->DataSet().First();
    return IntOr(data->DataSet().ValueByName("FONTE_RECURSOS").AsString(), -1);
}

bool TConContaCorrenteFonteDAO::DeleteRecord(int AId) {
    // Removes one source by its id, whatever its state or balance.
    return FConnection.ExecuteSql("DELETE FROM CON_CONTA_CORRENTE_FONTE WHERE id = ?",
                                  {TFieldValue(AId)}) > 0;
}

bool TConContaCorrenteFonteDAO::DeleteRecordByConta(int AConta) {
    // The code is compared directly, so sources stored without an account are not matched by 0.
    // Unlike DeleteRecordByFonteConta it takes the account's sources in any state.
    return FConnection.ExecuteSql("DELETE FROM CON_CONTA_CORRENTE_FONTE WHERE COC_CODIGO = ?",
                                  {TFieldValue(AConta)}) > 0;
}

bool TConContaCorrenteFonteDAO::DeleteRecordByFonteConta(int AConta) {
    // The cash account's sources are stored without an account.
    return FConnection.ExecuteSql(
               "DELETE FROM CON_CONTA_CORRENTE_FONTE WHERE COALESCE(COC_CODIGO, 0) = ?"
               " and ativo = 'D'",
               {TFieldValue(AConta)}) > 0;
}

double TConContaCorrenteFonteDAO::getSaldoCc(TRequestRef Req, int iduso, int fonte,
                                             int desdobramento, int coc_codigo, int entCodigo,
                                             const std::string& Data, const std::string& livro) {
    using namespace ConContaCorrenteFonteDAODetail;
    // The balance is built in two steps: the opening value plus all movements before the date,
    // then the day's own movements one by one up to the line linked to livro.
    const TKvDadosCompetencia dados = ContextOf(Req);
    int drgrp = 0;
    int dresp = 0;
    std::string destrec;
    // In 2022 the STN codes are read from the request although the rest of the source comes as
    // arguments, so a caller needs a request that carries them.
    if (dados.exercicio == 2022) {
        drgrp = RequiredInt(Req, "drgrpCodigo");
        dresp = RequiredInt(Req, "drespCodigo");
        destrec = Required(Req, "destrecCodigo");
    }
    // A blank or zero drespCodigo drops the STN condition, and the balance then covers all STN
    // codes of the source.
    const bool stn = dados.exercicio == 2022 && dresp != 0;
    // An entity below 1 means the request's own.
    const int entity = entCodigo < 1 ? dados.entidade : entCodigo;
    const std::string date = TAscii::Trim(Data);
    // "0" counts as no date, like blank. The result is then the balance over all the exercise's
    // movements, and livro plays no part.
    const bool dated = !date.empty() && date != "0";
    const std::string stnCondition =
        stn ? " AND DRGRP_CODIGO = :DRGRP AND DRESP_CODIGO = :DRESP AND DESTREC_CODIGO = :DESTREC"
            : "";
    // Both queries use this text, so the part before the date and the day itself are filtered
    // alike and cannot drift apart.
    const std::string movements =
        " FROM CON_CC_LANCAMENTOS WHERE EXE_ANO = :EXE AND ENT_CODIGO = :ENT"
        " AND COALESCE(COC_CODIGO, 0) = :COC AND FONTE_IDUSO = :IDUSO"
        " AND FONTE_RECURSOS = :FONTE AND DESDOBRAMENTO_FONTE = :DESD"
        " AND CCL_LANC_MANUAL = 0" +
        stnCondition;
    // Binds what both queries have in common. TCE exists just in the first query, and DATA is
    // added here just for the second; the first gets its date after this call.
    const auto bind = [&](IDataSet& AData, bool ABefore) {
        AData.addParameter("EXE", dados.exercicio)
            .addParameter("ENT", entity)
            .addParameter("COC", coc_codigo)
            .addParameter("IDUSO", iduso)
            .addParameter("FONTE", fonte)
            .addParameter("DESD", desdobramento);
        if (ABefore)
            AData.addParameter("TCE", UseAndSource(iduso, fonte));
        if (stn)
            AData.addParameter("DRGRP", drgrp)
                .addParameter("DRESP", dresp)
                .addParameter("DESTREC", destrec);
        if (dated && !ABefore)
            AData.addParameter("DATA", TCreditorValues::PtBrDate(date));
    };
    // Movements of operation 'CD' add and the others subtract: an opening of 100.00 with 50.00 of
    // 'CD' and 30.00 of another kind gives 120.00. RDB$DATABASE has one row, so a result row
    // exists even without sources or movements, and each missing sum counts as 0.
    auto before = FConnection.GetDataSet(
        "SELECT CAST(COALESCE((SELECT SUM(COALESCE(SALDO_INICIAL, 0))"
        " FROM CON_CONTA_CORRENTE_FONTE WHERE EXE_ANO = :EXE AND ENT_CODIGO = :ENT"
        " AND COALESCE(COC_CODIGO, 0) = :COC"
        " AND CAST(FONTE_IDUSO || FONTE_RECURSOS AS INTEGER) = :TCE"
        " AND DESDOBRAMENTO_FONTE = :DESD" +
            stnCondition +
            "), 0) AS NUMERIC(18,2)) + CAST(COALESCE((SELECT SUM(IIF(CCL_OPERACAO = 'CD',"
            " COALESCE(CCL_VALOR, 0), -COALESCE(CCL_VALOR, 0)))" +
            movements + (dated ? " AND CCL_DATA < :DATA" : "") +
            "), 0) AS NUMERIC(18,2)) SALDO FROM RDB$DATABASE",
        false);
    bind(*before, true);
    // The comparison is strictly before the date, so the day's own movements are left to the loop
    // and not counted twice.
    if (dated)
        before->addParameter("DATA", TCreditorValues::PtBrDate(date));
    before->open();
    before->DataSet().First();
    double saldo =
        TLibFunctions::TotalSemArredondar(Number(before->DataSet().ValueByName("SALDO")), 2);
    if (!dated)
        return saldo;
    // The order matters because the loop stops partway. Lines are sorted by document number, or by
    // cheque number when that is blank, and then by entry number. The first key is compared as
    // text, so "10" comes before "9".
    auto day = FConnection.GetDataSet(
        "SELECT IIF(CCL_OPERACAO = 'CD', COALESCE(CCL_VALOR, 0), -COALESCE(CCL_VALOR, 0))"
        " VALOR, LVR_LANC_RAZAO" +
            movements +
            " AND CCL_DATA = :DATA ORDER BY COALESCE(NULLIF(TRIM(CCL_NUMERO_DOC), ''),"
            " CAST(CCL_NUMERO_CHEQUE AS VARCHAR(30))), CCL_NLANC",
        false);
    bind(*day, false);
    day->open();
    // A blank or unreadable livro becomes 0.
    const int link = IntOr(TAscii::Trim(livro).empty() ? "0" : livro, 0);
    TClientDataSet& rows = day->DataSet();
    // The linked line is not counted, nor is any after it. Starting at 120.00 with lines of +10.00
    // (link 5), -4.00 (link 6) and +2.00 (link 7), livro "6" gives 130.00; a link not found that
    // day adds them all and gives 128.00. A line without a link does not stop the loop.
    for (rows.First(); !rows.Eof(); rows.Next()) {
        const TFieldValue lvr = rows.ValueByName("LVR_LANC_RAZAO");
        if (!lvr.IsNull() && lvr.AsInteger() == link)
            break;
        // Both the amount and the running total are brought to two decimals at each step, so that
        // binary fractions do not build up over a long day.
        saldo = TLibFunctions::TotalSemArredondar(
            saldo + TLibFunctions::TotalSemArredondar(Number(rows.ValueByName("VALOR")), 2),
            2);
    }
    return saldo;
}
