/*
 * Builds and runs the SQL that lists, writes, annuls and deletes extra-budget receipts, and the
 * checks that come before a delete. The lists and the lookup by ID extend one base query, while
 * the entity and exercise they are held to come from the request's context. The two validation
 * methods change nothing and gather refusals in a TReturnError. The delete methods do not call
 * them, so a caller has to validate first and stop when the status is false. Bank rows are found
 * through the receipt's ID_LVRDIARIO, so they have to be deleted while the receipt row still
 * exists.
 */
#include "domain/revenue/ConLancMovExtraReceitaDAO.hpp"

#include <cstdio>
#include <stdexcept>
#include <string>

#include "framework/Ascii.hpp"
#include "framework/DateTime.hpp"
#include "framework/Numbering.hpp"
#include "framework/PostingMonths.hpp"
#include "framework/StrictNumber.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/RequestContent.hpp"
#include "server/http/HorseRequest.hpp"

namespace ConLancMovExtraReceitaDAODetail {

// Matches AText anywhere in the path, not just as a whole segment. A reference without a live or
// stored view answers false, so the list then gets the ordinary, non-annulled-specific conditions.
bool PathHas(TRequestRef Req, const char* AText) {
    return Req.View() != nullptr && Req.View()->Path().find(AText) != std::string::npos;
}

// The receipts of the exercise :MOV_EXE and entity :MOV_ENT with their account type and unit
// (both required), payment order, first bank account and interfering entity.
constexpr const char* kBaseQuery =
    "SELECT L.MOV_NLANC, L.ENT_CODIGO, L.EXE_ANO, L.MOV_MES, L.MOV_DIA, L.MOV_DATA, L.PNL_CODIGO,"
    " L.MOV_HISTORICO, L.MOV_VALOR, L.MOV_TIPO, L.LVR_RAZAO_FINANCEIRO, L.ORG_CODIGO, L.ORGAO,"
    " L.UNIDADE, L.OP_NUMERO, L.MES_ANULACAO, L.DATA_ANULACAO,"
    " COALESCE(L.ENT_INTERFERENCIA, 0) AS ENT_INTERFERENCIA, L.MOV_NUM_DAM, L.USUARIO,"
    " L.DATAMOD, L.LVR_RAZAO_FIN_ANU, L.ANU_MOTIVO,"
    " COALESCE(L.MOV_VALOR_ANULADO, 0) AS MOV_VALOR_ANULADO,"
    // What was paid out of the receipt, kept by the links' trigger.
    " COALESCE(L.MOV_SALDO_UTILIZADO, 0) AS MOV_SALDO_UTILIZADO, L.CDEVENTOCONTABIL,"
    " L.CDEVENTOCONTABIL_ANU, L.TCE_CODIGO, L.NCLVR_LCTO, L.NCLVR_LCTO_ANU, L.EMP_N_EMPENHO,"
    " L.LIQ_NUMERO, L.EMP_ANO, L.OLD_LVR_RAZAO, L.FONTE_IDUSO, L.FONTE_RECURSOS,"
    " L.DESDOBRAMENTO_FONTE, L.PROTOCOLO, L.PROTOCOLO_ANU, L.OLD_LVR_RAZAO_ANU, L.DRGRP_CODIGO,"
    " L.DRESP_CODIGO, L.DESTREC_CODIGO, L.ID_LVRDIARIO, L.ID_LVRDIARIO_ANUL, T.TCE_DESCRICAO,"
    " CASE WHEN COALESCE(L.OP_NUMERO, 0) = 0 THEN NULL"
    "  WHEN L.EMP_N_EMPENHO IS NULL THEN 'Retenção ref. a OP nº ' || L.OP_NUMERO"
    "  ELSE CASE O.OP_TIPO"
    "   WHEN 0 THEN 'Retenção ref. a Empenho/Liq nº ' || L.EMP_N_EMPENHO || '/' || L.LIQ_NUMERO"
    "   WHEN 1 THEN 'Retenção ref. a OP nº ' || L.EMP_N_EMPENHO"
    "   WHEN 2 THEN 'Retenção ref. a Resto/Ano nº ' || L.EMP_N_EMPENHO || '/' || L.EMP_ANO ||"
    "    '-Liq nº ' || L.LIQ_NUMERO"
    "   ELSE NULL END"
    " END AS TIPO_RECEITA,"
    " L.ID,"
    " (SELECT FIRST 1 CC.COC_CODIGO FROM CON_CC_LANCAMENTOS CC"
    " WHERE CC.ID_LVRDIARIO = L.ID_LVRDIARIO) AS COC_CODIGO,"
    " L.ID_ORGAO, OG.ORG_ORGAO || '.' || OG.ORG_UNIDADE AS ORGAO_UNIDADE, OG.ORG_DESCRICAO,"
    " E.ENT_NOME AS NOME_ENT_INTERFERENCIA"
    " FROM CON_LANC_MOV_EXTRA_RECEITA L"
    " LEFT JOIN CON_OP O ON (O.EXE_ANO = L.EXE_ANO AND O.ENT_CODIGO = L.ENT_CODIGO"
    " AND O.OP_NUMERO = L.OP_NUMERO)"
    " JOIN CON_TIPO_CONTA_EXTRA T ON (T.TCE_CODIGO = L.TCE_CODIGO)"
    " JOIN TBO_ORGAO OG ON (L.ID_ORGAO = OG.ID)"
    " LEFT JOIN CON_ENTIDADE E ON (L.ENT_INTERFERENCIA = E.ENT_CODIGO)"
    " WHERE L.EXE_ANO = :MOV_EXE AND L.ENT_CODIGO = :MOV_ENT";

// The columns handed back by both the insert and the keyed write. The take lambda in
// AppendEditRecord reads these four by name, so a column dropped here has to go there too.
constexpr const char* kReturning = " ID, ID_LVRDIARIO, LVR_RAZAO_FINANCEIRO, MOV_NLANC";

// The receipts of one liquidation: commitment, number, exercise, commitment year and entity,
// bound in this order.
constexpr const char* kOfLiquidation =
    " M.EMP_N_EMPENHO = ? AND M.LIQ_NUMERO = ? AND M.EXE_ANO = ?"
    " AND COALESCE(M.EMP_ANO, M.EXE_ANO) = ? AND M.ENT_CODIGO = ?";

// Runs AStatement with the values of kOfLiquidation after APrefix; true when a row changed.
bool RunOfLiquidation(IConnection& AConnection, const std::string& AStatement,
                      std::vector<TFieldValue> APrefix, int Aliq_numero, int Aemp_numero,
                      int AEntcodigo, int AExe_ano, int Aemp_ano) {
    // Placeholders are positional, so the binding order has to follow the text: APrefix fills the
    // marks that stand before kOfLiquidation, then come commitment, liquidation, exercise,
    // commitment year and entity. The parameters of this function are in another order, with the
    // liquidation number ahead of the commitment.
    for (const TFieldValue& value :
         {TFieldValue(Aemp_numero), TFieldValue(Aliq_numero), TFieldValue(AExe_ano),
          TFieldValue(Aemp_ano), TFieldValue(AEntcodigo)})
        APrefix.push_back(value);
    // No matching row is an ordinary outcome and gives false; a liquidation without retentions is
    // not an error here.
    return AConnection.ExecuteSql(AStatement, APrefix) > 0;
}

// From 2023 on the funding source is stored as its STN codes; the account is the type's.
void StnCodes(TConLancMovExtraReceita& m) {
    // The receipt's own exercise decides, not the request's: 2022 leaves the three STN fields as
    // they came, 2023 overwrites them. A receipt without an exercise is left alone as well.
    if (m.Fexe_ano != kNullInt && m.Fexe_ano > 2022) {
        m.Fdrgrp_codigo = m.Ffonte_iduso;
        const std::string source = TAscii::Trim(m.Ffonte_recursos);
        // A blank source becomes null, but text that is no integer raises. As this runs before the
        // write is prepared, such a receipt is refused with nothing stored and no number taken.
        m.Fdresp_codigo = source.empty() ? kNullInt : TStrictNumber::ToIntOrRaise(source);
        if (m.Fdesdobramento_fonte == kNullInt) {
            // Clears what the model may still carry, so a receipt whose source lost its breakdown
            // does not keep the old code.
            m.Fdestrec_codigo.clear();
        } else {
            char text[24];
            // The precision pads with zeros on the left up to seven digits: 12 becomes "0000012"
            // and 1234567 stays as it is. The buffer has room for the longest int with its sign.
            std::snprintf(text, sizeof text, "%.7d", m.Fdesdobramento_fonte);
            m.Fdestrec_codigo = text;
        }
    }
    // Stands outside the year test, so it applies to every exercise and replaces whatever account
    // the caller had set.
    m.Fpnl_codigo = m.Ftce_codigo;
}

}  // namespace ConLancMovExtraReceitaDAODetail

std::shared_ptr<TConLancMovExtraReceitasList> TConLancMovExtraReceitaDAO::getConLancMovExtraReceita(
    TRequestRef Req, bool AIgnoraAnulacao, bool AIgnorainterferencia) {
    // Only the source of the filter differs between the two overloads; the path of Req still
    // chooses the kind of receipt and the paging in the other one.
    return getConLancMovExtraReceita(Req, RequestQuery(Req), AIgnoraAnulacao, AIgnorainterferencia);
}

std::shared_ptr<TConLancMovExtraReceitasList> TConLancMovExtraReceitaDAO::getConLancMovExtraReceita(
    TRequestRef Req, const TQueryDict& AFilter, bool AIgnoraAnulacao, bool AIgnorainterferencia) {
    using namespace ConLancMovExtraReceitaDAODetail;
    const TKvDadosCompetencia dados = ContextOf(Req);
    // The names have to be those written in kBaseQuery. The values are bound, so the text added
    // below consists of fixed conditions only.
    TLibFunctionsDatabase::TBoundValues scope;
    scope.Set("MOV_EXE", dados.exercicio);
    scope.Set("MOV_ENT", dados.entidade);
    std::string inner = kBaseQuery;
    // AIgnoraAnulacao lets a caller on an annulment route still read receipts that are not
    // annulled yet. On other routes no condition is added, so annulled and non-annulled receipts
    // come together.
    if (PathHas(Req, "anulacao") && !AIgnoraAnulacao)
        inner += " AND L.DATA_ANULACAO IS NOT NULL";
    // The || binds tighter than the ?:, so the path or the flag alone is enough to choose the
    // interfering receipts. The two branches exclude each other: one list never mixes both kinds,
    // and a null entity counts as 0, that is, as none.
    inner += PathHas(Req, "interferencia") || AIgnorainterferencia
                 ? " AND COALESCE(L.ENT_INTERFERENCIA, 0) > 0"
                 : " AND COALESCE(L.ENT_INTERFERENCIA, 0) = 0";
    // The last argument switches paging off for a path with "/detalhe". The conditions are already
    // part of the inner query, so the filter can narrow the entity, exercise and kind but not
    // widen them.
    auto list = TEmpRecords::List<TConLancMovExtraReceita>(
        Req, AFilter, FConnection, inner, kConLancMovExtraReceitasMember, std::move(scope),
        " ORDER BY ID", !PathHas(Req, "/detalhe"));
    // A null list is replaced by an empty one under the same member name, so callers can go
    // through the result without a null test.
    return list ? list
                : std::make_shared<TConLancMovExtraReceitasList>(kConLancMovExtraReceitasMember);
}

TConLancMovExtraReceita& TConLancMovExtraReceitaDAO::AppendEditRecord(
    TConLancMovExtraReceita& AConLancMovExtraReceita, TTipoAcaoGravar ATipoAcaoGravar,
    TRequestRef Req) {
    using namespace ConLancMovExtraReceitaDAODetail;
    TConLancMovExtraReceita& m = AConLancMovExtraReceita;
    // An action other than these two is refused before the model is touched; past this point,
    // whatever is not tpPost is a tpPut.
    if (ATipoAcaoGravar != TTipoAcaoGravar::tpPost && ATipoAcaoGravar != TTipoAcaoGravar::tpPut)
        throw std::invalid_argument("Informe se a receita extra-orçamentária é incluída ou alterada.");
    const TKvDadosCompetencia dados = ContextOf(Req);
    // Has to run before Prepare, which takes the column values from the model; codes derived later
    // would not reach the statement.
    StnCodes(m);
    // Values first: a bad date fails before a number is taken.
    TEmpRecords::TWrite write =
        TEmpRecords::Prepare(m, TConLancMovExtraReceita::Columns(), true, dados.idusuario);

    // Copies the stored keys back into the caller's model, which is how a new receipt learns its
    // ID and number. When the statement returns no row, the model keeps the values it had.
    const auto take = [&](const std::shared_ptr<IDataSet>& AStored) {
        TClientDataSet& rows = AStored->DataSet();
        if (rows.IsEmpty())
            return;
        rows.First();
        m.Fid = TEmpRecords::IntOf(rows.ValueByName("ID"));
        m.Fid_lvrdiario = TEmpRecords::IntOf(rows.ValueByName("ID_LVRDIARIO"));
        m.Flvr_razao_financeiro = TEmpRecords::IntOf(rows.ValueByName("LVR_RAZAO_FINANCEIRO"));
        m.Fmov_nlanc = TEmpRecords::IntOf(rows.ValueByName("MOV_NLANC"));
    };
    if (ATipoAcaoGravar == TTipoAcaoGravar::tpPost) {
        // Numbered within the exercise and entity with a plain INSERT: the unique key refuses a
        // number another save took meanwhile, and the next one is tried.
        const auto equals = [](const char* AColumn, int AValue) {
            // In SQL a comparison "= NULL" matches nothing, so a missing value needs IS NULL.
            // Exercise 2024 and entity 3 give "EXE_ANO = 2024 AND ENT_CODIGO = 3", the range in
            // which the next number is sought.
            return AValue == kNullInt ? std::string(AColumn) + " IS NULL"
                                      : std::string(AColumn) + " = " + std::to_string(AValue);
        };
        // The callback can run more than once, so it must do nothing beyond one attempt at the
        // insert.
        TNumbering::InsertWithNextNumber(
            FConnection, "CON_LANC_MOV_EXTRA_RECEITA", "MOV_NLANC",
            [&](int ANumber) {
                // Each attempt puts its own number over the previous one, while the other prepared
                // values are reused unchanged.
                write.Set("MOV_NLANC", TFieldValue(ANumber));
                take(TEmpRecords::Run(FConnection, "CON_LANC_MOV_EXTRA_RECEITA", write, "",
                                      kReturning));
            },
            equals("EXE_ANO", m.Fexe_ano) + " AND " + equals("ENT_CODIGO", m.Fent_codigo));
        return m;
    }
    // Number, exercise and entity are the matching key here, not the ID. The model therefore has
    // to bring all three, and its ID is replaced by that of the row that was written.
    take(TEmpRecords::Run(FConnection, "CON_LANC_MOV_EXTRA_RECEITA", write,
                          "MOV_NLANC, EXE_ANO, ENT_CODIGO", kReturning));
    return m;
}

// The ID is the sole condition: entity, exercise, protocol and links are looked at by
// ValidaExclusao, which has to come first. Bank rows are not touched here, and
// DeleteFinanceiroById needs this row to find them, so it has to run earlier.
bool TConLancMovExtraReceitaDAO::DeleteRecordById(int Aid) {
    return FConnection.ExecuteSql("DELETE FROM CON_LANC_MOV_EXTRA_RECEITA WHERE ID = ?",
                                  {Aid}) > 0;
}

bool TConLancMovExtraReceitaDAO::DeleteRecordByReceita(int Amov_nlanc, int AExe_ano,
                                                       int AEntcodigo) {
    // A null protocol counts as an empty one. False can mean that there is no such receipt or that
    // it is protocolled; a caller that needs to know which has to look it up.
    return FConnection.ExecuteSql(
               "DELETE FROM CON_LANC_MOV_EXTRA_RECEITA WHERE MOV_NLANC = ? AND EXE_ANO = ?"
               " AND ENT_CODIGO = ? AND COALESCE(PROTOCOLO, '') = ''",
               {Amov_nlanc, AExe_ano, AEntcodigo}) > 0;
}

TReturnError TConLancMovExtraReceitaDAO::ValidaExclusao(TRequestRef Req, int Aid) {
    using namespace ConLancMovExtraReceitaDAODetail;
    TReturnError result = TReturnError::New();
    // Reading the context is inside the try as well, so a failure there also comes back as an
    // entry and not as an exception.
    try {
        const TKvDadosCompetencia dados = ContextOf(Req);
        // A receipt of another entity or exercise is none: it has no date, so the checks of
        // the exercise and month refuse it.
        auto stored = FConnection.GetDataSet(
            "SELECT * FROM CON_LANC_MOV_EXTRA_RECEITA WHERE ID = :ID AND ENT_CODIGO = :CTX_ENT"
            " AND EXE_ANO = :CTX_EXE",
            false);
        stored->addParameter("ID", Aid)
            .addParameter("CTX_ENT", dados.entidade)
            .addParameter("CTX_EXE", dados.exercicio)
            .open();
        TClientDataSet& row = stored->DataSet();
        const bool found = !row.IsEmpty();
        if (found)
            row.First();
        // Without a row every column reads as null, which lets the checks below run without
        // testing found each time.
        const auto value = [&](const char* AColumn) {
            return found ? row.ValueByName(AColumn) : TFieldValue();
        };
        // Null turns into 0, so tests such as "> 0" treat a missing number and a stored zero
        // alike.
        const auto number = [&](const char* AColumn) {
            const int n = TEmpRecords::IntOf(value(AColumn));
            return n == kNullInt ? 0 : n;
        };
        // Both stay 0 when there is no row or no date. With exercise 2024 and month 5 selected, 0
        // differs from both, so the exercise and month checks refuse.
        int year = 0, month = 0;
        const TFieldValue date = value("MOV_DATA");
        if (!date.IsNull()) {
            const auto parts = date.AsDateTime().Decode();
            year = parts.Year;
            month = parts.Month;
        }
        const int nlanc = number("MOV_NLANC"), exercise = number("EXE_ANO"),
                  entity = number("ENT_CODIGO");
        // Starts from an empty list, because the status at the end is derived from the number of
        // entries.
        result.Clear();
        const TFieldValue protocol = value("PROTOCOLO");
        if (!protocol.IsNull() && !TAscii::Trim(protocol.AsString()).empty())
            result.add(nullptr, "DELETE",
                       "Esta receita não pode ser excluída, pois a competência já foi protocolada.");
        // A withholding belongs to its payment and goes with it; deleting the receipt alone would
        // leave the payment order without its retention.
        if (number("OP_NUMERO") > 0)
            result.add(nullptr, "DELETE",
                       "Esta receita não pode ser excluída, pois o lançamento está vinculado a "
                       "uma retenção. Primeiro você deve excluir o Pagamento.");
        // What this check finds goes into the same result, so it weighs on the final status like
        // the entries added directly.
        TPostingMonths(FConnection)
            .Stored(TPostedDocuments::ExtraReceiptById, {Aid})
            .AddTo(result, "DELETE");
        if (year != dados.exercicio)
            result.add(nullptr, "DELETE",
                       "Você está tentando excluir uma Receita com a data fora do exercício "
                       "selecionado. Não é permitido excluir o lançamento de uma Receita fora do "
                       "exercício selecionado no momento.");
        if (month != dados.competencia)
            result.add(nullptr, "DELETE",
                       std::string("Atenção! você está tentando excluir uma Receita com a data "
                                   "no mês de ") +
                           MonthName(month) +
                           " Não é permitido excluir o lançamento de uma Receita fora do mês "
                           "selecionado no momento.");
        // The link is searched by the number, exercise and entity of the stored row, so without a
        // row there is nothing to search for.
        if (found) {
            // One link is enough to refuse, so a single row is fetched. There is no ordering: with
            // several payments, the one named in the message may be any of them.
            auto links = FConnection.GetDataSet(
                "SELECT FIRST 1 V.MOV_NLANC_EXT FROM CON_LANC_MOV_EXTRA_VINC V"
                " WHERE V.MOV_NLANC_REC = :NLANC AND V.EXE_ANO_REC = :EXE"
                " AND V.ENT_CODIGO_REC = :ENT AND (V.PLN_CODIGO IS NOT NULL OR"
                " (V.MOV_NLANC_REC IS NOT NULL AND V.EXE_ANO_REC IS NOT NULL"
                " AND V.ENT_CODIGO_REC IS NOT NULL))",
                false);
            links->addParameter("NLANC", nlanc)
                .addParameter("EXE", exercise)
                .addParameter("ENT", entity)
                .open();
            if (!links->DataSet().IsEmpty()) {
                links->DataSet().First();
                const TFieldValue payment = links->DataSet().ValueByName("MOV_NLANC_EXT");
                result.add(nullptr, "DELETE",
                           "A conta nº " + std::to_string(number("PNL_CODIGO")) +
                               " está vinculada a um pagamento extra nº " +
                               (payment.IsNull() ? std::string() : payment.AsString()) + ".");
            }
        }
        // The annulment has to be removed first; DeleteRecordAnulById sets this date back to null,
        // after which this check passes.
        if (!value("DATA_ANULACAO").IsNull())
            result.add(nullptr, "DELETE",
                       "Não é possível excluir esta receita pois existe uma Anulação para este "
                       "registro.");
        if (found) {
            // Unlike the search above, this one names each payment, but just those of the
            // request's entity and exercise. A receipt linked to payments 7 and 9 there gets three
            // entries in all: one from the first search and two from this one.
            auto payments = FConnection.GetDataSet(
                "SELECT DISTINCT P.MOV_NLANC FROM CON_LANC_MOVIMENTO_EXTRA P"
                " JOIN CON_LANC_MOV_EXTRA_VINC V ON (V.MOV_NLANC_EXT = P.MOV_NLANC"
                " AND V.EXE_ANO_EXT = P.EXE_ANO AND V.ENT_CODIGO_EXT = P.ENT_CODIGO)"
                " WHERE V.MOV_NLANC_REC = :NLANC AND V.EXE_ANO_REC = :EXE"
                " AND V.ENT_CODIGO_REC = :ENT AND P.ENT_CODIGO = :CTX_ENT AND P.EXE_ANO = :CTX_EXE"
                " ORDER BY P.MOV_NLANC",
                false);
            payments->addParameter("NLANC", nlanc)
                .addParameter("EXE", exercise)
                .addParameter("ENT", entity)
                .addParameter("CTX_ENT", dados.entidade)
                .addParameter("CTX_EXE", dados.exercicio)
                .open();
            for (TClientDataSet& rows = payments->DataSet(); !rows.Eof(); rows.Next())
                result.add(nullptr, "DELETE",
                           "Não é possível excluir esta receita pois está vinculado ao pagamento "
                           "extra orçamentário " +
                               rows.ValueByName("MOV_NLANC").AsString() + ".");
        }
        // The checks do not stop at the first refusal, so the user sees all reasons at once and
        // the status is settled only here.
        result.status = result.errorCount() == 0;
    } catch (const std::exception& e) {
        // Entries gathered before the failure stay in the list. The status is false even when
        // there were none, so an interrupted validation never counts as passed.
        result.status = false;
        result.add(nullptr, "undefined", e.what());
    }
    return result;
}

bool TConLancMovExtraReceitaDAO::DeleteRecordByLivro(int Aliq_numero, int Aemp_numero,
                                                     int AEntcodigo, int AExe_ano, int Aemp_ano) {
    using namespace ConLancMovExtraReceitaDAODetail;
    // The two prefix values fill the exercise and entity marks of the bank rows, which stand
    // before those of the liquidation. The receipts are read in the subquery to reach their
    // journal link, so this has to run before DeleteRecordByRetencao removes them.
    return RunOfLiquidation(FConnection,
                            std::string("DELETE FROM CON_CC_LANCAMENTOS CC WHERE CC.EXE_ANO = ?"
                                        " AND CC.ENT_CODIGO = ? AND EXISTS (SELECT 1 FROM"
                                        " CON_LANC_MOV_EXTRA_RECEITA M WHERE M.ID_LVRDIARIO ="
                                        " CC.ID_LVRDIARIO AND") +
                                kOfLiquidation + ")",
                            {AExe_ano, AEntcodigo}, Aliq_numero, Aemp_numero, AEntcodigo,
                            AExe_ano, Aemp_ano);
}

bool TConLancMovExtraReceitaDAO::DeleteRecordByLivroReceita(int Aliq_numero, int Aemp_numero,
                                                            int AEntcodigo, int AExe_ano,
                                                            int Aemp_ano) {
    using namespace ConLancMovExtraReceitaDAODetail;
    // Clearing the ledger link is what makes these rows eligible for DeleteRecordByRetencao, which
    // takes only rows where it is null. Run the other way round, retentions with a ledger link
    // would survive the clean-up. Receipts of other movement types keep both columns.
    return RunOfLiquidation(FConnection,
                            std::string("UPDATE CON_LANC_MOV_EXTRA_RECEITA M SET M.OP_NUMERO = NULL,"
                                        " M.LVR_RAZAO_FINANCEIRO = NULL WHERE M.MOV_TIPO = 'C'"
                                        " AND") +
                                kOfLiquidation,
                            {}, Aliq_numero, Aemp_numero, AEntcodigo, AExe_ano, Aemp_ano);
}

bool TConLancMovExtraReceitaDAO::DeleteRecordByRetencao(int Aliq_numero, int Aemp_numero,
                                                        int AEntcodigo, int AExe_ano,
                                                        int Aemp_ano) {
    using namespace ConLancMovExtraReceitaDAODetail;
    // A retention whose LVR_RAZAO_FINANCEIRO is still set stays in place. After
    // DeleteRecordByLivroReceita has run for the same liquidation, none of its 'C' rows has one,
    // so all of them go.
    return RunOfLiquidation(FConnection,
                            std::string("DELETE FROM CON_LANC_MOV_EXTRA_RECEITA M WHERE"
                                        " M.MOV_TIPO = 'C' AND M.LVR_RAZAO_FINANCEIRO IS NULL"
                                        " AND") +
                                kOfLiquidation,
                            {}, Aliq_numero, Aemp_numero, AEntcodigo, AExe_ano, Aemp_ano);
}

std::shared_ptr<TConLancMovExtraReceita> TConLancMovExtraReceitaDAO::getConLancMovExtraReceitaById(
    TRequestRef Req, int Aid) {
    using namespace ConLancMovExtraReceitaDAODetail;
    const TKvDadosCompetencia dados = ContextOf(Req);
    TLibFunctionsDatabase::TBoundValues scope;
    scope.Set("MOV_EXE", dados.exercicio);
    scope.Set("MOV_ENT", dados.entidade);
    scope.Set("MOV_ID", Aid);
    // Starts from the bare base query, without the annulment and interference conditions of the
    // lists, so the path of the request has no influence on what is found.
    const std::string inner = std::string(kBaseQuery) + " AND L.ID = :MOV_ID";
    // The empty request keeps the query's filters out of a lookup by ID; the entity and exercise
    // still hold through the bound scope.
    auto list = TEmpRecords::List<TConLancMovExtraReceita>(
        TRequestRef(), FConnection, inner, kConLancMovExtraReceitasMember, std::move(scope));
    // The base query joins the account type and the unit as required, so a stored receipt that
    // lacks either also comes back as nullptr.
    return list && !list->Items.empty() ? list->Items.front() : nullptr;
}

std::vector<TJson> TConLancMovExtraReceitaDAO::getPagamentoVinculado(int Amov_nlanc, int AExe_ano,
                                                                    int AEntcodigo) {
    std::vector<TJson> links;
    {
        auto rows = FConnection.GetDataSet(
            "SELECT V.MOV_NLANC_EXT, V.EXE_ANO_EXT, V.ENT_CODIGO_EXT, V.MOV_NLANC_REC,"
            " V.EXE_ANO_REC, V.ENT_CODIGO_REC, V.PLN_CODIGO, V.TCE_CODIGO, V.MOV_VALOR,"
            " V.MOV_VALOR_ANULADO FROM CON_LANC_MOV_EXTRA_VINC V"
            " WHERE V.MOV_NLANC_REC = :NLANC AND V.EXE_ANO_REC = :EXE AND V.ENT_CODIGO_REC = :ENT"
            " ORDER BY V.EXE_ANO_EXT, V.MOV_NLANC_EXT",
            false);
        rows->addParameter("NLANC", Amov_nlanc)
            .addParameter("EXE", AExe_ano)
            .addParameter("ENT", AEntcodigo)
            .open();
        // Keeps a missing key as JSON null, so the reader can tell it from a real 0; amounts, in
        // contrast, fall back to 0.0 and can be summed directly.
        const auto integer = [](const TFieldValue& AValue) {
            return AValue.IsNull() ? TJson(nullptr) : TJson(AValue.AsInteger());
        };
        const auto amount = [](const TFieldValue& AValue) {
            return AValue.IsNull() ? 0.0 : AValue.AsFloat();
        };
        for (TClientDataSet& r = rows->DataSet(); !r.Eof(); r.Next())
            links.push_back(TJson{{"movNlancExt", integer(r.ValueByName("MOV_NLANC_EXT"))},
                                  {"exeAnoExt", integer(r.ValueByName("EXE_ANO_EXT"))},
                                  {"entCodigoExt", integer(r.ValueByName("ENT_CODIGO_EXT"))},
                                  {"movNlancRec", integer(r.ValueByName("MOV_NLANC_REC"))},
                                  {"exeAnoRec", integer(r.ValueByName("EXE_ANO_REC"))},
                                  {"entCodigoRec", integer(r.ValueByName("ENT_CODIGO_REC"))},
                                  {"plnCodigo", integer(r.ValueByName("PLN_CODIGO"))},
                                  {"tceCodigo", integer(r.ValueByName("TCE_CODIGO"))},
                                  {"movValor", amount(r.ValueByName("MOV_VALOR"))},
                                  {"movValorAnulado", amount(r.ValueByName("MOV_VALOR_ANULADO"))}});
    }
    return links;
}

bool TConLancMovExtraReceitaDAO::DeleteFinanceiroById(int Aid, const std::vector<int>& AKeep) {
    // Rows are matched by journal link, exercise and entity together. A receipt whose ID_LVRDIARIO
    // is null matches no bank row, as null equals nothing in SQL, and the result is then false.
    std::string sql =
        "DELETE FROM CON_CC_LANCAMENTOS CC WHERE EXISTS (SELECT 1 FROM CON_LANC_MOV_EXTRA_RECEITA M"
        " WHERE M.ID = ? AND M.ID_LVRDIARIO = CC.ID_LVRDIARIO AND M.EXE_ANO = CC.EXE_ANO"
        " AND M.ENT_CODIGO = CC.ENT_CODIGO)";
    std::vector<TFieldValue> values{TFieldValue(Aid)};
    // Each kept ID adds one mark and one value in step, after the receipt's own. With Aid 40 and
    // AKeep {5, 9} the bound values are 40, 5, 9, and every other bank row of the receipt goes. An
    // empty AKeep removes them all.
    for (const int keep : AKeep) {
        sql += " AND CC.ID <> ?";
        values.emplace_back(keep);
    }
    return FConnection.ExecuteSql(sql, values) > 0;
}

// The action is not looked at: an annulment lives in columns of the receipt's own row, so a first
// annulment and a later change are the same UPDATE.
TConLancMovExtraReceita& TConLancMovExtraReceitaDAO::AppendEditRecordAnul(
    TConLancMovExtraReceita& AConLancMovExtraReceita, TTipoAcaoGravar, TRequestRef Req) {
    using namespace ConLancMovExtraReceitaDAODetail;
    TConLancMovExtraReceita& m = AConLancMovExtraReceita;
    const TKvDadosCompetencia dados = ContextOf(Req);
    const std::string date = TAscii::Trim(m.Fdata_anulacao);
    // The date first: one that is none fails before anything is written.
    const TFieldValue dateValue =
        date.empty() ? TFieldValue() : TFieldValue(StrToDateOnly(date));
    const std::string motivo = TAscii::Trim(m.Fanu_motivo);
    // Zero and negative numbers are stored as null too: event 0 becomes null, event 12 stays 12.
    // The annulled value does not pass through here, so 0 remains 0.
    const auto orNull = [](int AValue) {
        return AValue == kNullInt || AValue <= 0 ? TFieldValue() : TFieldValue(AValue);
    };
    {
        // Run as a dataset because of its RETURNING clause: opening it performs the update and
        // yields the stored keys in one step, with no second read.
        auto stored = FConnection.GetDataSet(
            "UPDATE CON_LANC_MOV_EXTRA_RECEITA SET MES_ANULACAO = :MES, DATA_ANULACAO = :DATA,"
            " ANU_MOTIVO = :MOTIVO, MOV_VALOR_ANULADO = :VALOR, CDEVENTOCONTABIL_ANU = :EVENTO,"
            " USUARIO = :USUARIO, DATAMOD = CURRENT_DATE"
            " WHERE ID = :ID AND ENT_CODIGO = :ENT AND EXE_ANO = :EXE"
            " RETURNING ID, ID_LVRDIARIO, ID_LVRDIARIO_ANUL, LVR_RAZAO_FINANCEIRO,"
            " LVR_RAZAO_FIN_ANU, MOV_NLANC",
            false);
        // The user is the one of the request, not the one the model carries. Entity and exercise
        // also come from the request, so an ID from another context updates nothing.
        stored->addParameter("MES", orNull(m.Fmes_anulacao))
            .addParameter("DATA", dateValue)
            .addParameter("MOTIVO", TFieldValue::TextOrNull(motivo))
            .addParameter("VALOR", m.Fmov_valor_anulado)
            .addParameter("EVENTO", orNull(m.Fcdeventocontabil_anu))
            .addParameter("USUARIO", orNull(dados.idusuario))
            .addParameter("ID", m.Fid)
            .addParameter("ENT", dados.entidade)
            .addParameter("EXE", dados.exercicio)
            .open();
        TClientDataSet& row = stored->DataSet();
        // No returned row means that no row was updated. Raising here keeps the caller from going
        // on with an annulment that was not stored.
        if (row.IsEmpty())
            throw std::runtime_error("Lançamento de Receita não localizada");
        row.First();
        // The journal and ledger links are read back, not written, so the model carries the stored
        // ones whatever the caller had sent.
        m.Fid = TEmpRecords::IntOf(row.ValueByName("ID"));
        m.Fid_lvrdiario = TEmpRecords::IntOf(row.ValueByName("ID_LVRDIARIO"));
        m.Fid_lvrdiario_anul = TEmpRecords::IntOf(row.ValueByName("ID_LVRDIARIO_ANUL"));
        m.Flvr_razao_financeiro = TEmpRecords::IntOf(row.ValueByName("LVR_RAZAO_FINANCEIRO"));
        m.Flvr_razao_fin_anu = TEmpRecords::IntOf(row.ValueByName("LVR_RAZAO_FIN_ANU"));
        m.Fmov_nlanc = TEmpRecords::IntOf(row.ValueByName("MOV_NLANC"));
    }
    return m;
}

bool TConLancMovExtraReceitaDAO::DeleteRecordAnulById(int Aid) {
    // With the date null the receipt leaves the "anulacao" lists and no longer meets the annulment
    // refusal in ValidaExclusao. The ID is the sole condition, so ValidaExclusaoAnulacao has to
    // come first.
    return FConnection.ExecuteSql(
               "UPDATE CON_LANC_MOV_EXTRA_RECEITA SET DATA_ANULACAO = NULL, ANU_MOTIVO = NULL,"
               " CDEVENTOCONTABIL_ANU = NULL, ID_LVRDIARIO_ANUL = NULL,"
               " MOV_VALOR_ANULADO = 0.00 WHERE ID = ?",
               {Aid}) > 0;
}

TReturnError TConLancMovExtraReceitaDAO::ValidaExclusaoAnulacao(TRequestRef Req, int Aid) {
    using namespace ConLancMovExtraReceitaDAODetail;
    TReturnError result = TReturnError::New();
    try {
        const TKvDadosCompetencia dados = ContextOf(Req);
        // Only a receipt of the request's entity and exercise is there to be found.
        auto stored = FConnection.GetDataSet(
            "SELECT MOV_NLANC, ENT_INTERFERENCIA, DATA_ANULACAO, PROTOCOLO_ANU, MOV_TIPO,"
            " OP_NUMERO FROM CON_LANC_MOV_EXTRA_RECEITA WHERE ID = :ID AND ENT_CODIGO = :ENT"
            " AND EXE_ANO = :EXE",
            false);
        stored->addParameter("ID", Aid)
            .addParameter("ENT", dados.entidade)
            .addParameter("EXE", dados.exercicio)
            .open();
        TClientDataSet& row = stored->DataSet();
        const bool found = !row.IsEmpty();
        if (found)
            row.First();
        // As in ValidaExclusao, a receipt that is not found reads as null in every column. Its
        // date then gives year and month 0, and the checks of both refuse it.
        const auto value = [&](const char* AColumn) {
            return found ? row.ValueByName(AColumn) : TFieldValue();
        };
        const auto number = [&](const char* AColumn) {
            const int n = TEmpRecords::IntOf(value(AColumn));
            return n == kNullInt ? 0 : n;
        };
        // Null and blank text both come out empty, so one test covers a protocol that was never
        // set and one that holds only spaces.
        const auto text = [&](const char* AColumn) {
            const TFieldValue v = value(AColumn);
            return v.IsNull() ? std::string() : TAscii::Trim(v.AsString());
        };
        result.Clear();
        if (dados.exercicio >= 2022) {
            // The latest annulment of the row's kind among those of the latest annulment date
            // of the entity and exercise is the only one that may go.
            auto latest = FConnection.GetDataSet(
                std::string("SELECT MAX(R.MOV_NLANC) AS MOV_NLANC FROM CON_LANC_MOV_EXTRA_RECEITA R"
                            " WHERE R.EXE_ANO = :EXE AND R.ENT_CODIGO = :ENT"
                            " AND R.DATA_ANULACAO IS NOT NULL AND ") +
                    (number("ENT_INTERFERENCIA") > 0 ? "COALESCE(R.ENT_INTERFERENCIA, 0) > 0"
                                                     : "COALESCE(R.ENT_INTERFERENCIA, 0) = 0") +
                    " AND R.DATA_ANULACAO = (SELECT MAX(X.DATA_ANULACAO) FROM"
                    " CON_LANC_MOV_EXTRA_RECEITA X WHERE X.EXE_ANO = :EXE2"
                    " AND X.ENT_CODIGO = :ENT2)",
                false);
            // The subquery has its own parameter names, so exercise and entity are each bound
            // twice; both pairs must hold the same values or the date would come from another
            // context.
            latest->addParameter("EXE", dados.exercicio)
                .addParameter("ENT", dados.entidade)
                .addParameter("EXE2", dados.exercicio)
                .addParameter("ENT2", dados.entidade)
                .open();
            TClientDataSet& last = latest->DataSet();
            // MAX without grouping yields a row even when nothing matched, with a null in it, so
            // emptiness alone says little. The comma expression moves to the first row before the
            // value is read.
            const int lastNumber =
                last.IsEmpty() ? kNullInt
                               : (last.First(), TEmpRecords::IntOf(last.ValueByName("MOV_NLANC")));
            // A null maximum refuses as well. Testing found first matters because a missing
            // receipt would otherwise be compared as number 0.
            if (!found || lastNumber == kNullInt || lastNumber != number("MOV_NLANC"))
                result.add(nullptr, "DELETE",
                           "Esta anulação de receita não pode ser excluída, por não atender aos "
                           "requisitos do SIAFIC.");
        }
        // Here the date of the annulment counts, not that of the receipt: a receipt of March
        // annulled in May can lose its annulment only with May selected.
        int year = 0, month = 0;
        const TFieldValue date = value("DATA_ANULACAO");
        if (!date.IsNull()) {
            const auto parts = date.AsDateTime().Decode();
            year = parts.Year;
            month = parts.Month;
        }
        if (!text("PROTOCOLO_ANU").empty())
            result.add(nullptr, "DELETE",
                       "Esta Anulação de receita não pode ser excluída, pois a competência já foi "
                       "protocolada.");
        // Retentions carry this type, and their annulment follows that of the payment order. The
        // check stands apart from the one on OP_NUMERO because DeleteRecordByLivroReceita can
        // leave a 'C' row without an order.
        if (text("MOV_TIPO") == "C")
            result.add(nullptr, "DELETE",
                       "Esta anulação não pode ser excluída, pois está relacionada com uma "
                       "anulação de Ordem de Pagamento");
        if (number("OP_NUMERO") > 0)
            result.add(nullptr, "DELETE",
                       "Esta Anulação de receita não pode ser excluída, pois o lançamento está "
                       "vinculado a uma retenção. Primeiro você deve excluir o Pagamento.");
        // Asks for the annulment's posting, not the receipt's as in ValidaExclusao; the ID passed
        // is the receipt's in both cases.
        TPostingMonths(FConnection)
            .Stored(TPostedDocuments::ExtraReceiptAnnulment, {Aid})
            .AddTo(result, "DELETE");
        if (year != dados.exercicio)
            result.add(nullptr, "DELETE",
                       "Você está tentando excluir uma Anulação de Receita com a data fora do "
                       "exercício selecionado. Não é permitido excluir o lançamento de Anulação "
                       "de uma Receita fora do exercício selecionado no momento.");
        if (month != dados.competencia)
            result.add(nullptr, "DELETE",
                       std::string("Você está tentando excluir uma Anulação de Receita com a data "
                                   "no mês de ") +
                           MonthName(month) +
                           " Não é permitido excluir o lançamento de Anulação de uma Receita fora "
                           "do mês selecionado no momento.");
        // True only when none of the checks added an entry; a caller should clear the annulment
        // only then.
        result.status = result.errorCount() == 0;
    } catch (const std::exception& e) {
        // Covers a failure in any of the queries or in reading the context, so callers have one
        // result to test and need no handler of their own for these.
        result.status = false;
        result.add(nullptr, "undefined", e.what());
    }
    return result;
}
