/*
 * Reads and writes commitment annulments and their funding sources, and describes the two tables
 * that hold the contract lines and items of an annulment. The lists take entity and exercise from
 * the request's context, bind them into an inner SELECT and leave filtering and paging to
 * TEmpRecords::List. Saves go through TEmpRecords::Prepare and Run and copy the stored keys back
 * into the record, so an annulment has to be saved before the rows that carry its number or ID.
 * The two check methods gather refusals in a TReturnError and turn exceptions into one more entry.
 * No method here opens or commits a transaction, so grouping the writes is left to the caller.
 */
#include "domain/commitments/ConEmpenhoAnulacaoDAO.hpp"

#include <stdexcept>

#include "domain/commitments/NoteHeaders.hpp"
#include "framework/Ascii.hpp"
#include "framework/ClientData.hpp"
#include "framework/DateTime.hpp"
#include "framework/FirebirdLiterals.hpp"
#include "framework/Numbering.hpp"
#include "framework/OpenedExercise.hpp"
#include "framework/PostingMonths.hpp"
#include "framework/StrictNumber.hpp"
#include "reports/engine/filterReportClass.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/ReportParams.hpp"

namespace ConEmpenhoAnulacaoDAODetail {

// The motive texts as the list gives them, chosen by CEA.ANUL_CODIGOMOTIVO.
std::string MotivoCase() {
    // The CASE is built from the same texts the rest of the program gets from AnulacaoMotivoTexto,
    // so list and code cannot drift apart. A null code or one outside 1 to 5, say 9, falls to ELSE
    // and shows the text of motive 4. The texts go between single quotes as they are, so they must
    // hold no apostrophe.
    std::string sql = " CASE CEA.ANUL_CODIGOMOTIVO";
    for (int code : {1, 2, 3, 4, 5})
        sql += " WHEN " + std::to_string(code) + " THEN '" + AnulacaoMotivoTexto(code) + "'";
    return sql + " ELSE '" + AnulacaoMotivoTexto(4) + "' END AS ANU_TIPO_DESC";
}

// The inner joins leave out an annulment whose commitment, creditor or appropriation is not found,
// while an annulment not yet sent keeps its row through the left join. CONTRATO and LICITACAO are
// null as soon as one of their parts is null, because || passes null on. EMP_DISP_LIQUIDADO counts
// nulls as 0: 1000 available and 400 paid give 600. DOTACAO ends in the group, specification and
// allocation codes from exercise 2022 on, and in FONTE_IDUSO with FONTE_RECURSOS up to 2021.
std::string AnnulmentsInner() {
    return "SELECT CEA.ANU_CODIGO, CEA.EMP_N_EMPENHO, CEA.ENT_CODIGO, CEA.EXE_ANO, CEA.MES_MES,"
           " CEA.ANU_DIA, CEA.ANU_DATA, CEA.ANU_TIPO, CEA.PAG_NUMERO, CEA.ANU_HISTORICO,"
           " CEA.ANU_VALOR, CEA.VALOR_LIQ_ANUL, CEA.VALOR_LIQ_APAG, CEA.VALOR_PAG_ANUL,"
           " CEA.ANU_USUARIO, CEA.LVR_RAZAO_ORC, CEA.LVR_RAZAO_FINANCEIRO, CEA.LVR_RAZAO_PATR,"
           " CEA.DES_SALDO_ANTERIOR, CEA.USUARIO, CEA.DATAMOD, CEA.ANUL_CODIGOMOTIVO,"
           " CEA.ANUL_NUMPROCESSOTCE, CEA.ANUL_ANOPROCESSOTCE, CEA.CDEVENTOCONTABIL,"
           " CEA.NCLVR_LCTO, CEA.ANULACAO_AUTOMATICA, CEA.PROTOCOLO, CEA.NCLVR_LCTO2,"
           " CEA.ID_EMPENHO, CEA.ID," +
           MotivoCase() +
           ", CE.COD_CONTRATO || '/' || CE.ANO_CONTRATO AS CONTRATO,"
           " CE.EMP_NUM_LICITACAO || '/' || CE.EMP_ANO_LICITACAO AS LICITACAO,"
           " CE.CRE_CODIGO, CC.CRE_NOME, CE.EMP_MOD_LICITACAO, CE.ID_CONTRATO, CE.EMP_VALOR,"
           " CE.EMP_LIQUIDADO, CE.EMP_PAGO,"
           " COALESCE(CE.EMP_DISPONIVEL, 0) - COALESCE(CE.EMP_PAGO, 0) AS EMP_DISP_LIQUIDADO,"
           " D.DES_DOTACAO_ELEMENTO || '.' || COALESCE(CE.DES_SUBELEMENTO,"
           " D.DES_C5, '00') || '-' || IIF(D.EXE_ANO > 2021, D.DRGRP_CODIGO || D.DRESP_CODIGO ||"
           " '.' || D.DESTREC_CODIGO, D.FONTE_IDUSO || D.FONTE_RECURSOS) AS DOTACAO,"
           " D.DES_CARACTERIZACAO,"
           " CASE CE.EMP_TIPO_EMPENHO WHEN 1 THEN 'Ordinário' WHEN 2 THEN 'Global'"
           " WHEN 3 THEN 'Estimativa' END AS TIPO_EMPENHO,"
           " CEA.ID_REMESSA, ER.WS_PROTOCOLO AS WS_PROTOCOLO_ESFINGE"
           " FROM CON_EMPENHO_ANULACAO CEA"
           " INNER JOIN CON_EMPENHO CE ON CE.ID = CEA.ID_EMPENHO"
           " INNER JOIN CON_CREDOR CC ON CE.CRE_CODIGO = CC.CRE_CODIGO"
           " INNER JOIN TBO_DESPESA D ON CE.ID_DESPESA = D.ID"
           " LEFT JOIN ESFINGE_REMESSA ER ON ER.ID = CEA.ID_REMESSA"
           " WHERE CEA.EXE_ANO = :CEA_EXE AND CEA.ENT_CODIGO = :CEA_ENT";
}

// Gives the paging flag of both lists: false for a path that contains "/detalhe", true for other
// paths and for a request that has no view.
bool Paged(TRequestRef Req) {
    return Req.View() == nullptr || Req.View()->Path().find("/detalhe") == std::string::npos;
}

// AExe and AEnt are placeholder names and must equal those in the inner SELECT, such as CEA_EXE
// for ":CEA_EXE". The values come from the context and not from the query string, so a filter sent
// by the client does not choose the entity or the exercise.
TLibFunctionsDatabase::TBoundValues Scope(TRequestRef Req, const char* AExe, const char* AEnt) {
    TKvDadosCompetencia dados = ContextOf(Req);
    TLibFunctionsDatabase::TBoundValues scope;
    scope.Set(AExe, dados.exercicio);
    scope.Set(AEnt, dados.entidade);
    return scope;
}

// The returned row's integer column (the no-value integer when there is none).
int Returned(const std::shared_ptr<IDataSet>& ARow, const char* AColumn) {
    if (ARow->DataSet().IsEmpty())
        return kNullInt;
    ARow->DataSet().First();
    return TEmpRecords::IntOf(ARow->DataSet().ValueByName(AColumn));
}

// A query value of the request, its name compared without regard to letter case.
std::string QueryValue(TRequestRef Req, const std::string& AName) {
    if (Req.View() == nullptr)
        return {};
    // The first matching name wins when a parameter is repeated. A missing parameter and one sent
    // empty both come back as an empty string, so callers can test just for emptiness.
    for (const auto& [name, value] : Req.View()->QueryValues())
        if (TAscii::Lower(name) == TAscii::Lower(AName))
            return value;
    return {};
}

// Parameters are bound by name, so the names in AValues must match the placeholders of ASql. The
// rows come back open but possibly empty, which is why callers test IsEmpty before they call First
// and read a column.
std::shared_ptr<IDataSet> Open(IConnection& AConnection, const std::string& ASql,
                               const std::vector<std::pair<const char*, TFieldValue>>& AValues) {
    auto rows = AConnection.GetDataSet(ASql, false);
    for (const auto& [name, value] : AValues) rows->addParameter(name, value);
    rows->open();
    return rows;
}

// Runs a write; a failure is raised again as a plain error with the same message.
int Execute(IConnection& AConnection, const std::string& ASql, std::vector<TFieldValue> AValues) {
    // The values fill the ? marks by position, so their order must follow the statement's. The
    // deletes compare the returned number with 0 to learn whether a row was removed.
    return AConnection.ExecuteSql(ASql, std::move(AValues));
}

// Text that is not a date becomes null instead of an error. In the report's BETWEEN a null bound
// makes the condition unknown, so a missing or malformed date yields no notes, not an unbounded
// period.
TFieldValue DateOrNull(const std::string& AText) {
    const auto parsed = TryStrToDate(TAscii::Trim(AText));
    return parsed ? TFieldValue(*parsed) : TFieldValue();
}

// An integer column of the note's current row (0 when null or missing).
int CursorInt(const IDataSetCursor& ARow, const char* AColumn) {
    const int field = ARow.FieldIndex(AColumn);
    if (field < 0 || ARow.Eof())
        return 0;
    const TFieldValue value = ARow.Value(field);
    return value.IsNull() ? 0 : static_cast<int>(value.AsInteger());
}

}  // namespace ConEmpenhoAnulacaoDAODetail

// ---------------------------------------------------------------------------------------------

std::shared_ptr<TConEmpenhoAnulacaoArrayList> TConEmpenhoAnulacaoDAO::getConEmpenhoAnulacao(
    TRequestRef Req) {
    return getConEmpenhoAnulacao(Req, RequestQuery(Req));
}

// The overload without a filter ends here too, with the request's own query as AFilter. The order
// clause speaks of TMP, the name under which the inner SELECT is wrapped, so it can use just the
// columns that SELECT gives out.
std::shared_ptr<TConEmpenhoAnulacaoArrayList> TConEmpenhoAnulacaoDAO::getConEmpenhoAnulacao(
    TRequestRef Req, const TQueryDict& AFilter) {
    using namespace ConEmpenhoAnulacaoDAODetail;
    return TEmpRecords::List<TConEmpenhoAnulacao>(
        Req, AFilter, FConnection, AnnulmentsInner(), kConEmpenhoAnulacaoArrayMember,
        Scope(Req, "CEA_EXE", "CEA_ENT"), " ORDER BY TMP.ANU_DATA, TMP.EMP_N_EMPENHO", Paged(Req));
}

// Stores the annulment and hands back the same object with its keys filled in. A new record gets
// its number here; an edit is written with the number the record already carries, which therefore
// has to be right before the call.
TConEmpenhoAnulacao& TConEmpenhoAnulacaoDAO::AppendEditRecord(
    TConEmpenhoAnulacao& AConEmpenhoAnulacao, TTipoAcaoGravar ATipoAcaoGravar, TRequestRef Req) {
    using namespace ConEmpenhoAnulacaoDAODetail;
    TConEmpenhoAnulacao& m = AConEmpenhoAnulacao;
    TKvDadosCompetencia dados = ContextOf(Req);
    TEmpRecords::TWrite write =
        TEmpRecords::Prepare(m, TConEmpenhoAnulacao::Columns(), true, dados.idusuario);
    if (ATipoAcaoGravar == TTipoAcaoGravar::tpPost) {
        // The numbers run over every entity and exercise; the held row keeps a concurrent save
        // from taking the same one until this transaction ends.
        const int number = TNumbering::NextHeldNumber(FConnection, "CON_EMPENHO_ANULACAO",
                                                      "CON_EMPENHO_ANULACAO", "ANU_CODIGO");
        // The number must be in place before Run, because ANU_CODIGO is one of the key columns
        // named there together with the commitment number and the entity.
        write.Set("ANU_CODIGO", TFieldValue(number));
    }
    const auto row = TEmpRecords::Run(FConnection, "CON_EMPENHO_ANULACAO", write,
                                      "ANU_CODIGO, EMP_N_EMPENHO, ENT_CODIGO", "ID, ANU_CODIGO");
    // Child rows refer to the annulment by ID and by ANU_CODIGO, so the caller reads both from the
    // record after the save. If the write gives no row back, both fields hold kNullInt and must
    // not be used as keys.
    m.Fid = Returned(row, "ID");
    m.Fanu_codigo = Returned(row, "ANU_CODIGO");
    return m;
}

// Deletes by ID without consulting VerificaExclusao; a caller that wants its refusals has to ask
// for them first.
bool TConEmpenhoAnulacaoDAO::DeleteRecordById(int Aid) {
    return TEmpRecords::DeleteWhere(FConnection, "CON_EMPENHO_ANULACAO", "ID", Aid);
}

// Tells whether an annulment may be deleted, without deleting it. The tests do not stop at the
// first refusal: an automatic annulment whose commitment was also carried forward returns two
// messages. Status is true just when no message was added. An ID with no annulment row adds
// nothing from the tests on that row, and an exception gives status false with its text as a
// message.
TReturnError TConEmpenhoAnulacaoDAO::VerificaExclusao(int Aid) {
    using namespace ConEmpenhoAnulacaoDAODetail;
    TReturnError result = TReturnError::New();
    try {
        TPostingMonths(FConnection)
            .Stored(TPostedDocuments::CommitmentAnnulment, {Aid})
            .AddTo(result, "DELETE");
        // The commitment is left-joined so that the ANULACAO_AUTOMATICA test still runs when the
        // commitment is not found; EMP_RESTO is then null and refuses nothing.
        auto annulment = Open(FConnection,
                              "SELECT CEA.ANULACAO_AUTOMATICA, CE.EMP_RESTO"
                              " FROM CON_EMPENHO_ANULACAO CEA"
                              " LEFT JOIN CON_EMPENHO CE ON CE.ID = CEA.ID_EMPENHO"
                              " WHERE CEA.ID = :ID",
                              {{"ID", TFieldValue(Aid)}});
        TClientDataSet& row = annulment->DataSet();
        if (!row.IsEmpty()) {
            row.First();
            const TFieldValue automatica = row.ValueByName("ANULACAO_AUTOMATICA");
            // "L" is the same mark DeleteRecordByLiquidacao filters on: such an annulment goes
            // away together with its liquidation, not by itself. The trim keeps the comparison
            // right if the value comes padded with blanks.
            if (!automatica.IsNull() && TAscii::Trim(automatica.AsString()) == "L")
                result.add(nullptr, "DELETE",
                           "Esta anulação refere-se ao desconto concedido na nota de liquidação "
                           "de Empenho Ordinário e não pode ser excluído.");
            const TFieldValue resto = row.ValueByName("EMP_RESTO");
            if (!resto.IsNull() && TAscii::Trim(resto.AsString()) == "S")
                result.add(nullptr, "DELETE",
                           "O empenho já foi transportado para o ano seguinte e não pode ser "
                           "excluído.");
        }
        auto line = Open(FConnection,
                         "SELECT FIRST 1 VALOR_ANULADO FROM CON_EMPENHO_CONTRATO_ANULACAO"
                         " WHERE ID_EMPENHO_ANUL = :ID ORDER BY ID",
                         {{"ID", TFieldValue(Aid)}});
        if (!line->DataSet().IsEmpty()) {
            line->DataSet().First();
            const TFieldValue value = line->DataSet().ValueByName("VALOR_ANULADO");
            // A null or zero value does not refuse the deletion; a value of 0.01 does.
            if (!value.IsNull() && value.AsFloat() > 0)
                result.add(nullptr, "DELETE",
                           "Esta anulação refere-se a uma solicitação de anulação no sistema do "
                           "Licitação e não pode ser excluída.");
        }
        result.status = result.errorCount() == 0;
    } catch (const std::exception& e) {
        result.status = false;
        result.add(nullptr, "undefined", e.what());
    }
    return result;
}

// Removes the automatic annulments that belong to one liquidation and returns true if at least one
// row went. No column links the two here, so the row is recognised by the start of its history
// text.
bool TConEmpenhoAnulacaoDAO::DeleteRecordByLiquidacao(int Aliq_numero, int Aemp_n_empenho,
                                                      int Aent_codigo, int Aexe_ano) {
    using namespace ConEmpenhoAnulacaoDAODetail;
    // For commitment 120 and liquidation 3 the prefix is "Empenho 120 Liquidação 3 - ". The
    // closing " - " keeps liquidation 3 from also matching 30. The text, accents included, must
    // stay equal to the one written into ANU_HISTORICO, or the delete finds nothing.
    const std::string prefix = "Empenho " + std::to_string(Aemp_n_empenho) + " Liquidação " +
                               std::to_string(Aliq_numero) + " - ";
    return Execute(FConnection,
                   "DELETE FROM CON_EMPENHO_ANULACAO WHERE ANULACAO_AUTOMATICA = 'L'"
                   " AND EMP_N_EMPENHO = ? AND EXE_ANO = ? AND ENT_CODIGO = ?"
                   " AND ANU_HISTORICO STARTING WITH ?",
                   {TFieldValue(Aemp_n_empenho), TFieldValue(Aexe_ano), TFieldValue(Aent_codigo),
                    TFieldValue(prefix)}) > 0;
}

std::shared_ptr<IDataSet> TConEmpenhoAnulacaoDAO::getNotaEmpenhoAnulacaoReport(
    TReportParams& Aparams) {
    using namespace ConEmpenhoAnulacaoDAODetail;
    const TEmpNote::THeaders headers = TEmpNote::Required(Aparams);
    TFilterReport& f = TEmpNote::Filter(Aparams, headers);
    // The procedure narrows by entity, exercise, commitment year and number ranges; the date and
    // the organ-unit range are applied to the rows it returns. DES_ORGUNID is compared as text,
    // where "2.5" would sort after "10.5", so the bounds are built from codes with the sizes 2 and
    // 3. A filter year of 1950 is passed on as 0, other years as they are.
    return Open(FConnection,
                "SELECT * FROM CON_NOTA_EMPENHO_ANULACAO(:ENTIDADE, :EXERCICIO, :EMPANO,"
                " :NANU1, :NANU2, :EMP1, :EMP2)"
                " WHERE ANU_DATA BETWEEN :DATA1 AND :DATA2"
                " AND DES_ORGUNID BETWEEN :ORGUNID1 AND :ORGUNID2",
                {{"ENTIDADE", TFieldValue(headers.Entidade)},
                 {"EXERCICIO", TFieldValue(headers.Exercicio)},
                 {"EMPANO", TFieldValue(f.emp_ano == 1950 ? 0 : f.emp_ano)},
                 {"NANU1", TFieldValue(f.nanulacao1)},
                 {"NANU2", TFieldValue(f.nanulacao2)},
                 {"EMP1", TFieldValue(f.emp1)},
                 {"EMP2", TFieldValue(f.emp2)},
                 {"DATA1", DateOrNull(f.data_inicial)},
                 {"DATA2", DateOrNull(f.data_final)},
                 {"ORGUNID1", TFieldValue(TEmpNote::Code(f.orgao1, "orgao1", 2) + "." +
                                          TEmpNote::Code(f.unidade1, "unidade1", 3))},
                 {"ORGUNID2", TFieldValue(TEmpNote::Code(f.orgao2, "orgao2", 2) + "." +
                                          TEmpNote::Code(f.unidade2, "unidade2", 3))}});
}

// The answer concerns the entity, exercise and month of the request's context, not one particular
// annulment. The row with the highest CODIGO that has a protocol wins, so later rows with a null
// or empty one do not hide it. An empty result means no protocol was found.
std::string TConEmpenhoAnulacaoDAO::verificaAnulacaoProtocolada(TRequestRef Req) {
    using namespace ConEmpenhoAnulacaoDAODetail;
    TKvDadosCompetencia dados = ContextOf(Req);
    auto rows = Open(FConnection,
                     "SELECT FIRST 1 CNH.PROTOCOLO FROM CON_NCHISTGERACAO CNH"
                     " WHERE COALESCE(CNH.PROTOCOLO, '') <> '' AND CNH.EXE_ANO = :EXE"
                     " AND CNH.ENT_CODIGO = :ENT AND CNH.MES = :MES ORDER BY CNH.CODIGO DESC",
                     {{"EXE", TFieldValue(dados.exercicio)},
                      {"ENT", TFieldValue(dados.entidade)},
                      {"MES", TFieldValue(dados.competencia)}});
    if (rows->DataSet().IsEmpty())
        return {};
    rows->DataSet().First();
    const TFieldValue protocolo = rows->DataSet().ValueByName("PROTOCOLO");
    return protocolo.IsNull() ? std::string() : protocolo.AsString();
}

// True when the free balance is strictly greater than valor: a balance of 100.00 does not cover
// 100.00. Called with 0 it asks whether anything at all is left. A null balance counts as 0, while
// an ID that finds no row returns true and so does not block the caller.
bool TConEmpenhoAnulacaoDAO::verificaSaldoExtornoAnulacao(int AidDespesa, double valor) {
    using namespace ConEmpenhoAnulacaoDAODetail;
    auto rows = Open(FConnection,
                     // What the appropriation has free to commit, from its documents.
                     "SELECT M.A_EMP AS DESP_TOTAL_DISP_OPERACOES FROM TBO_DESPESA D"
                     " JOIN TORVANE_DOTACAO_LIVRE(D.EXE_ANO, D.ENT_CODIGO, D.DES_CODREDUZIDO,"
                     " NULL) M ON (1 = 1) WHERE D.ID = :ID",
                     {{"ID", TFieldValue(AidDespesa)}});
    if (rows->DataSet().IsEmpty())
        return true;
    rows->DataSet().First();
    const TFieldValue saldo = rows->DataSet().ValueByName("DESP_TOTAL_DISP_OPERACOES");
    return TLibFunctions::TotalSemArredondar(saldo.IsNull() ? 0.0 : saldo.AsFloat(), 2) > valor;
}

// Returns the contract linked to a commitment, or 0 when contract items are switched off for the
// entity, no settings row exists or there is no link. Aid is the commitment's ID, not the
// annulment's. With several links the one with the lowest ID is taken.
int TConEmpenhoAnulacaoDAO::verificaContratoItens(int Aid, TRequestRef Req) {
    using namespace ConEmpenhoAnulacaoDAODetail;
    TKvDadosCompetencia dados = ContextOf(Req);
    // The setting of the request's own entity (each entity keeps its settings row).
    auto settings = Open(FConnection,
                         "SELECT ITENS_CONTRATO FROM CON_CONFIGURACOES WHERE ENT_CODIGO = :ENT",
                         {{"ENT", TFieldValue(dados.entidade)}});
    if (settings->DataSet().IsEmpty())
        return 0;
    settings->DataSet().First();
    const TFieldValue itens = settings->DataSet().ValueByName("ITENS_CONTRATO");
    if (itens.IsNull() || itens.AsInteger() == 0)
        return 0;
    auto link = Open(FConnection,
                     "SELECT FIRST 1 ID_CONTRATO FROM CON_EMPENHO_CONTRATO WHERE ID_EMPENHO = :ID"
                     " AND ENT_CODIGO = :ENT ORDER BY ID",
                     {{"ID", TFieldValue(Aid)}, {"ENT", TFieldValue(dados.entidade)}});
    if (link->DataSet().IsEmpty())
        return 0;
    link->DataSet().First();
    const int contrato = TEmpRecords::IntOf(link->DataSet().ValueByName("ID_CONTRATO"));
    // A null contract arrives as kNullInt and is turned into 0, so callers have a single value for
    // "no contract".
    return contrato == kNullInt ? 0 : contrato;
}

// Collects the reasons why the type of an annulment may not be changed, with the same status and
// exception rules as VerificaExclusao. The entity is part of the search, so an ID of another
// entity finds no row and adds no message. The left join can give several rows, one for each
// contract line, and the first is the one read.
TReturnError TConEmpenhoAnulacaoDAO::verificaAlteracaoTipo(TRequestRef Req, int Aid) {
    using namespace ConEmpenhoAnulacaoDAODetail;
    TReturnError result = TReturnError::New();
    try {
        TKvDadosCompetencia dados = ContextOf(Req);
        auto rows = Open(FConnection,
                         "SELECT C.ANU_TIPO, J.ID_CONTRATO, E.ID_DESPESA"
                         " FROM CON_EMPENHO_ANULACAO C"
                         " INNER JOIN CON_EMPENHO E ON C.ID_EMPENHO = E.ID"
                         " LEFT JOIN CON_EMPENHO_CONTRATO_ANULACAO J ON C.ID = J.ID_EMPENHO_ANUL"
                         " WHERE C.ID = :ID AND C.ENT_CODIGO = :ENT",
                         {{"ID", TFieldValue(Aid)}, {"ENT", TFieldValue(dados.entidade)}});
        TClientDataSet& row = rows->DataSet();
        if (!row.IsEmpty()) {
            row.First();
            const TFieldValue tipo = row.ValueByName("ANU_TIPO");
            // Type 0 is the total annulment and the one that may change; a null type is refused
            // like a partial one.
            if (tipo.IsNull() || tipo.AsInteger() != 0)
                result.add(nullptr, "undefined",
                           "Somente será permitido alterar o tipo da Anulação quando for Total.");
            const TFieldValue contrato = row.ValueByName("ID_CONTRATO");
            if (!contrato.IsNull() && contrato.AsInteger() != 0)
                result.add(nullptr, "undefined",
                           "Esta anulação refere-se a anulação de itens de contrato e não pode "
                           "ser alterada.");
            const std::string protocolo = TAscii::Trim(verificaAnulacaoProtocolada(Req));
            if (!protocolo.empty())
                result.add(nullptr, "undefined",
                           "A anulação do empenho já foi protocolada com o nº." + protocolo +
                               " no TCE. Portanto somente alguns campos serão habilitados.");
            const int despesa = TEmpRecords::IntOf(row.ValueByName("ID_DESPESA"));
            // With valor 0 the test passes as soon as the appropriation has a positive balance:
            // 0.01 is enough, 0.00 is refused.
            if (!verificaSaldoExtornoAnulacao(despesa, 0))
                result.add(nullptr, "undefined",
                           "Não existe saldo disponível na dotação para realizar essa operação.");
        }
        result.status = result.errorCount() == 0;
    } catch (const std::exception& e) {
        result.status = false;
        result.add(nullptr, "undefined", e.what());
    }
    return result;
}

// Gives the annulment's data for sending. Unlike the checks above it throws when id or empano is
// missing or blank. ID_REMESSA IS NULL leaves out what setIdRemessa has already marked, so a
// second request for the same annulment comes back empty.
std::shared_ptr<IDataSet> TConEmpenhoAnulacaoDAO::getEstornoEmpenhoDTO(TRequestRef Req) {
    using namespace ConEmpenhoAnulacaoDAODetail;
    const std::string id = TAscii::Trim(QueryValue(Req, "id"));
    if (id.empty())
        throw std::runtime_error("O query params id é obrigatório");
    if (TAscii::Trim(QueryValue(Req, "empano")).empty())
        throw std::runtime_error("O query params empano é obrigatório");
    TKvDadosCompetencia dados = ContextOf(Req);
    // An id that is not a strict whole number, such as "12a", is searched as 0 and does not raise
    // an error.
    const auto number = TStrictNumber::ToInt64(id);
    return Open(FConnection,
                "SELECT EA.ANU_CODIGO, EA.EMP_N_EMPENHO, EA.ANU_DATA, EA.ANU_HISTORICO,"
                " EA.ANU_VALOR, EA.ID_EMPENHO, EA.ID, EA.EXE_ANO AS EMP_ANO,"
                " TD.DES_ORGAO || TD.DES_UNIDADE ORGAO_UNIDADE"
                " FROM CON_EMPENHO_ANULACAO EA"
                " INNER JOIN CON_EMPENHO E ON E.ID = EA.ID_EMPENHO"
                " INNER JOIN TBO_DESPESA TD ON TD.ID = E.ID_DESPESA"
                " WHERE EA.ID_REMESSA IS NULL AND EA.EXE_ANO = :EXE AND EA.ENT_CODIGO = :ENT"
                " AND EA.ID = :ID",
                {{"EXE", TFieldValue(dados.exercicio)},
                 {"ENT", TFieldValue(dados.entidade)},
                 {"ID", TFieldValue(number ? static_cast<int>(*number) : 0)}});
}

// Marks an annulment as sent, in the table of the exercise's own commitments and in that of
// carried-over ones. ID_REMESSA IS NULL in both statements keeps the first mark: a later call does
// not replace it. Finding no row is not reported.
void TConEmpenhoAnulacaoDAO::setIdRemessa(int AIdRemessa, int Aid, int AExeAno, int AEntCodigo,
                                          int AEmpAno) {
    using namespace ConEmpenhoAnulacaoDAODetail;
    // EXE_ANO is compared with both AExeAno and AEmpAno, so this update can match just when they
    // are equal. For exercise 2024 and a commitment of 2023 it changes nothing, and the second
    // update, which compares the commitment's year with EMP_ANO, does the work.
    Execute(FConnection,
            "UPDATE CON_EMPENHO_ANULACAO SET ID_REMESSA = ? WHERE EXE_ANO = ? AND ENT_CODIGO = ?"
            " AND ID_REMESSA IS NULL AND ID = ? AND EXE_ANO = ?",
            {TFieldValue(AIdRemessa), TFieldValue(AExeAno), TFieldValue(AEntCodigo),
             TFieldValue(Aid), TFieldValue(AEmpAno)});
    Execute(FConnection,
            "UPDATE CON_EMPENHO_RESTOS_ANULACAO SET ID_REMESSA = ? WHERE EXE_ANO = ?"
            " AND ENT_CODIGO = ? AND ID_REMESSA IS NULL AND ID = ? AND EMP_ANO = ?",
            {TFieldValue(AIdRemessa), TFieldValue(AExeAno), TFieldValue(AEntCodigo),
             TFieldValue(Aid), TFieldValue(AEmpAno)});
}

// ---------------------------------------------------------------------------------------------

std::shared_ptr<TConEmpenhoAnulacaoFonteArrayList>
TConEmpenhoAnulacaoFonteDAO::getConEmpenhoAnulacaoFonte(TRequestRef Req) {
    return getConEmpenhoAnulacaoFonte(Req, RequestQuery(Req));
}

std::shared_ptr<TConEmpenhoAnulacaoFonteArrayList>
TConEmpenhoAnulacaoFonteDAO::getConEmpenhoAnulacaoFonte(TRequestRef Req,
                                                        const TQueryDict& AFilter) {
    using namespace ConEmpenhoAnulacaoDAODetail;
    // The source registers hold a row per state version: the installation's names the source.
    TLibFunctionsDatabase::TBoundValues scope = Scope(Req, "EAF_EXE", "EAF_ENT");
    scope.Set("EAF_UF", TLibFunctions::getVersaoEstado());
    // The state version is tested in the ON clauses. In the WHERE it would drop the sources that
    // have no register row; here they stay, with null descriptions. Without the test a source
    // would appear once for every version registered.
    return TEmpRecords::List<TConEmpenhoAnulacaoFonte>(
        Req, AFilter, FConnection,
        "SELECT EAF.ANU_CODIGO, EAF.EMP_N_EMPENHO, EAF.ENT_CODIGO, EAF.EXE_ANO, EAF.IDUSO,"
        " EAF.FONTE, EAF.DESDOBRAMENTO, EAF.VALOR_ANULACAO, EAF.DRGRP_CODIGO, EAF.DRESP_CODIGO,"
        " EAF.DESTREC_CODIGO, EAF.ID_EMP_FONTE, EAF.ID_EMPENHO_ANUL, EAF.ID, TF.DESCRICAO,"
        " TF.DESC_DESDOBRAMENTO, TFS.DRESP_DESCRICAO, TFS.DESTREC_DESCRICAO"
        " FROM CON_EMPENHO_ANULACAO_FONTE EAF"
        " LEFT JOIN TBO_FONTERECURSOS TF ON TF.EXE_ANO = EAF.EXE_ANO AND TF.IDUSO = EAF.IDUSO"
        " AND TF.COD_FONTE = EAF.FONTE AND TF.COD_DESDOBRAMENTO = EAF.DESDOBRAMENTO"
        " AND TF.VERSAO_ESTADO = :EAF_UF"
        " LEFT JOIN TBO_FONTERECURSOS_STN TFS ON TFS.EXE_ANO = EAF.EXE_ANO"
        " AND TFS.DRGRP_CODIGO = EAF.DRGRP_CODIGO AND TFS.DRESP_CODIGO = EAF.DRESP_CODIGO"
        " AND TFS.FONTE_RECURSOS = EAF.IDUSO || EAF.FONTE"
        " AND TFS.DESDOBRAMENTO_FONTE = EAF.DESDOBRAMENTO AND TFS.VERSAO_ESTADO = :EAF_UF"
        " WHERE EAF.EXE_ANO = :EAF_EXE AND EAF.ENT_CODIGO = :EAF_ENT",
        kConEmpenhoAnulacaoFonteArrayMember, scope, " ORDER BY TMP.ID", Paged(Req));
}

// The action is ignored: new and edited lines take the same path, told apart by the key columns
// given to Run. Those start with ANU_CODIGO, so the annulment must have been saved and its number
// copied into the line beforehand.
TConEmpenhoAnulacaoFonte& TConEmpenhoAnulacaoFonteDAO::AppendEditRecord(
    TConEmpenhoAnulacaoFonte& AConEmpenhoAnulacaoFonte, TTipoAcaoGravar) {
    using namespace ConEmpenhoAnulacaoDAODetail;
    TConEmpenhoAnulacaoFonte& m = AConEmpenhoAnulacaoFonte;
    {
        const TEmpRecords::TWrite write =
            TEmpRecords::Prepare(m, TConEmpenhoAnulacaoFonte::Columns(), true, 0);
        const auto row = TEmpRecords::Run(
            FConnection, "CON_EMPENHO_ANULACAO_FONTE", write,
            "ANU_CODIGO, ENT_CODIGO, EXE_ANO, IDUSO, FONTE, DESDOBRAMENTO", "ID, ANU_CODIGO");
        m.Fid = Returned(row, "ID");
        m.Fanu_codigo = Returned(row, "ANU_CODIGO");
    }
    return m;
}

// Deletes one source line of the given entity and returns whether a row went. An ID that is not
// found in that entity skips the exercise check, and the delete then matches nothing and returns
// false.
bool TConEmpenhoAnulacaoFonteDAO::DeleteRecordById(int Aid, int AEntCodigo) {
    using namespace ConEmpenhoAnulacaoDAODetail;
    // A line of an exercise that takes no posting stays.
    auto line = FConnection.GetDataSet(
        "SELECT EXE_ANO FROM CON_EMPENHO_ANULACAO_FONTE WHERE ID = :ID AND ENT_CODIGO = :ENT",
        false);
    line->addParameter("ID", TFieldValue(Aid)).addParameter("ENT", TFieldValue(AEntCodigo));
    TClientDataSet& row = line->open().DataSet();
    if (!row.IsEmpty()) {
        row.First();
        if (!row.ValueByName("EXE_ANO").IsNull())
            TOpenedExercise::RequireOpenForPostings(
                FConnection, static_cast<int>(row.ValueByName("EXE_ANO").AsInteger()));
    }
    return Execute(FConnection,
                   "DELETE FROM CON_EMPENHO_ANULACAO_FONTE WHERE ID = ? AND ENT_CODIGO = ?",
                   {TFieldValue(Aid), TFieldValue(AEntCodigo)}) > 0;
}

// Aid is the annulment's ID, not a source line's: its source lines go in one statement. The
// exercise check of DeleteRecordById is not made here.
bool TConEmpenhoAnulacaoFonteDAO::DeleteRecordByEmpenhoAnul(int Aid) {
    return TEmpRecords::DeleteWhere(FConnection, "CON_EMPENHO_ANULACAO_FONTE", "ID_EMPENHO_ANUL",
                                    Aid);
}

// Builds the query for the sources of the note ARow stands on and leaves running it to the caller,
// so the cursor must be on the right note at the call. Lines of one source and subdivision are
// added up: 60 and 40 print as a single 100. The inner join leaves out a subdivision with no
// register row for the exercise and state version.
TEmpRecords::TQuery TConEmpenhoAnulacaoFonteDAO::getFonteNotaEmpenhoAnulReport(
    const TReportParams& Aparams, const IDataSetCursor& ARow) {
    using namespace ConEmpenhoAnulacaoDAODetail;
    const TEmpNote::THeaders headers = TEmpNote::Required(Aparams);
    TEmpRecords::TQuery query;
    query.Sql =
        "SELECT F.EMP_N_EMPENHO, F.EXE_ANO, F.ENT_CODIGO, F.IDUSO || F.FONTE AS FONTE,"
        " F.DESDOBRAMENTO, D.DESCRICAO, SUM(F.VALOR_ANULACAO) VALOR"
        " FROM CON_EMPENHO_ANULACAO_FONTE F"
        " INNER JOIN TBO_DESDOBRAMENTO_FONTE D ON F.DESDOBRAMENTO = D.CODIGO"
        " AND F.EXE_ANO = D.EXE_ANO AND D.VERSAO_ESTADO = :VERSAO"
        " WHERE F.EMP_N_EMPENHO = :EMP AND F.EXE_ANO = :EXE AND F.ENT_CODIGO = :ENT"
        " AND F.ANU_CODIGO = :ANU"
        " GROUP BY F.EMP_N_EMPENHO, F.EXE_ANO, F.ENT_CODIGO, F.IDUSO || F.FONTE,"
        " F.DESDOBRAMENTO, D.DESCRICAO";
    query.Values.Set("VERSAO", TLibFunctions::getVersaoEstado());
    // A missing or null column, or a cursor past its last row, binds 0 here and for ANU.
    query.Values.Set("EMP", CursorInt(ARow, "EMP_NUMERO"));
    query.Values.Set("EXE", headers.Exercicio);
    query.Values.Set("ENT", headers.Entidade);
    query.Values.Set("ANU", CursorInt(ARow, "ANU_NUMERO"));
    return query;
}

// ---------------------------------------------------------------------------------------------

const TContractLines::TTable& TConEmpenhoContratoAnulacao::StoredIn() {
    // The table is built at the first call and lives until the program ends, so the reference
    // stays valid. EntityMark has to equal the placeholder in List, and Order can name just
    // columns that List selects.
    static const TContractLines::TTable table{
        .Name = "CON_EMPENHO_CONTRATO_ANULACAO",
        .List =
            "SELECT ANU_ID, CDLICITACAO, CDMEMORANDO, CONT_ANO, CONT_NUMERO, DATA, DOTACAO,"
            " EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, ID, ID_CONTRATO, ID_EMPENHO_ANUL,"
            " LANU_CODIGO, LINHA, VALOR, VALOR_ANULADO, VALOR_DESCONTO, VALOR_TOTAL"
            " FROM CON_EMPENHO_CONTRATO_ANULACAO WHERE ENT_CODIGO = :CCA_ENT",
        .Member = "conempenhocontratoanulacaoArray",
        .Order = " ORDER BY TMP.ID",
        .Matching =
            "ENT_CODIGO, EXE_ANO, EMP_N_EMPENHO, ID_CONTRATO, CONT_NUMERO, CONT_ANO,"
            " CDMEMORANDO, LINHA",
        .Owner = "ID_EMPENHO_ANUL",
        .EntityMark = "CCA_ENT"};
    return table;
}

// The list tests the entity on the contract line, reached through ID_CONTRATO_EMPENHO. That column
// holds the ID of the line in CON_EMPENHO_CONTRATO_ANULACAO, so the line must be stored before its
// items, and an item without its line does not show in the list.
const TContractLines::TTable& TConEmpContratoAnulItens::StoredIn() {
    static const TContractLines::TTable table{
        .Name = "CON_EMP_CONTRATO_ANUL_ITENS",
        .List =
            "SELECT I.CDITEM, I.CDPRODUTO, I.CDUNIDADE, I.DESCRICAO, I.DESC_UNIDADE, I.ID,"
            " I.ID_CONTRATO_EMPENHO, I.QUANTIDADE, I.VL_ANULACAO, I.VL_DESCONTO, I.VL_TOTAL,"
            " I.VL_UNITARIO FROM CON_EMP_CONTRATO_ANUL_ITENS I"
            " INNER JOIN CON_EMPENHO_CONTRATO_ANULACAO L ON L.ID = I.ID_CONTRATO_EMPENHO"
            " WHERE L.ENT_CODIGO = :CAI_ENT",
        .Member = "conempcontratoanulitensArray",
        .Order = " ORDER BY TMP.ID",
        .Matching = "ID_CONTRATO_EMPENHO, CDITEM, CDPRODUTO, CDUNIDADE",
        .Owner = "ID_CONTRATO_EMPENHO",
        .EntityMark = "CAI_ENT"};
    return table;
}
