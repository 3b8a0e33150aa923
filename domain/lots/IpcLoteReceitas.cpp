/*
 * Brings tax receipt lots from the tax system into the accounts. buscarDadosTributos fills three
 * datasets, gravarItensTributos replaces a lot's stored items from them, and gerarReceitasTributos
 * turns the stored items into revenue entries, each followed by its bank rows and its links to the
 * items. The entries are grouped by SQL over the stored items, so the items must be saved first on
 * the same connection. validaLoteReceita checks the received items against the accounting tables
 * and also writes the lot code and bank account into them.
 */
#include "domain/lots/IpcLoteReceitas.hpp"
#include "domain/lots/IpcLoteBanco.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <optional>
#include <set>
#include <stdexcept>
#include <utility>
#include <variant>
#include <vector>

#include "domain/accounting/ConCcLancamentos.hpp"
#include "domain/budget/IntegrationCalls.hpp"
#include "domain/budget/TboReceitaDAO.hpp"
#include "domain/budget/TboReceitaFonteDAO.hpp"
#include "domain/creditors/CreditorValues.hpp"
#include "domain/lots/IpcItemDAO.hpp"
#include "domain/lots/IpcLoteItemReceitaDAO.hpp"
#include "domain/lots/IpcitemDetalheDAO.hpp"
#include "domain/revenue/ConLancReceita.hpp"
#include "domain/revenue/ConLancReceitaDAO.hpp"
#include "domain/treasury/ConCcLancamentosDAO.hpp"
#include "framework/Ascii.hpp"
#include "framework/Base64.hpp"
#include "framework/ClientData.hpp"
#include "framework/DateTime.hpp"
#include "framework/FirebirdLiterals.hpp"
#include "framework/HttpClient.hpp"
#include "framework/Json.hpp"
#include "framework/Logs.hpp"
#include "framework/StrictNumber.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/RequestContent.hpp"

namespace IpcLoteReceitasDetail {

// Stands for "no integer" where 0 could be a real value. It is negative, so tests such as account
// > 0 treat it as missing along with 0. It also serves as the ID of an item not yet stored.
constexpr int kSemValor = -987654321;
// The SQL texts of this file write the same lot type as TPLOTE = 3, so a change here has to be
// made there too.
constexpr int kLoteBaixa = 3;
const char* const kLog = "[TIpcLoteController.ipclotes]";
const char* const kExecuteRoute = "/api/v1/torvane/execute";
const std::string kItemDetalheRoute = "api/v1/torvane/vexor/ipc/lote/itemdetalhe";
const std::string kItemCompetenciaRoute = "api/v1/torvane/vexor/ipc/lote/itemcompetencia";

std::string N(int AValue) {
    return std::to_string(AValue);
}

// ---------------------------------------------------------------------------------------------
// The values of the tax system's rows: a missing column or an empty value is none.

TFieldValue Column(const TClientDataSet& ARows, const char* AName) {
    const int index = ARows.FieldIndex(AName);
    return index < 0 ? TFieldValue() : ARows.Value(index);
}

// An integer of the row; kSemValor when it is empty or not a number.
int IntOf(const TClientDataSet& ARows, const char* AName) {
    const TFieldValue value = Column(ARows, AName);
    const auto& variant = value.Variant();
    if (const auto* number = std::get_if<int64_t>(&variant))
        return static_cast<int>(*number);
    // A number that arrives as floating point is accepted only when whole: 12.0 gives 12, while
    // 12.5 gives kSemValor instead of being cut to 12.
    if (const auto* number = std::get_if<double>(&variant))
        return std::trunc(*number) == *number ? static_cast<int>(*number) : kSemValor;
    if (const auto* text = std::get_if<std::string>(&variant))
        return TStrictNumber::ToIntDef(*text, kSemValor);
    return kSemValor;
}

// An amount of the row; 0 when it is empty.
double FloatOf(const TClientDataSet& ARows, const char* AName) {
    const TFieldValue value = Column(ARows, AName);
    // Text is parsed by ToDecimal, and text it cannot read counts as 0, the same as an empty
    // column. A malformed amount therefore raises no error here.
    if (const auto* text = std::get_if<std::string>(&value.Variant()))
        return TStrictNumber::ToDecimal(*text).value_or(0);
    return value.IsNull() ? 0 : value.AsFloat();
}

std::string TextOf(const TClientDataSet& ARows, const char* AName) {
    const TFieldValue value = Column(ARows, AName);
    if (const auto* text = std::get_if<std::string>(&value.Variant()))
        return *text;
    return value.IsNull() ? std::string() : value.AsString();
}

// A date of the row as "dd/mm/yyyy" (the way the items store it); an ISO-8601 text or a typed
// date becomes that, any other text stays as it came.
std::string DateOf(const TClientDataSet& ARows, const char* AName) {
    const TFieldValue value = Column(ARows, AName);
    if (const auto* date = std::get_if<TDateTime>(&value.Variant()))
        return FormatDateTime("dd/mm/yyyy", *date);
    const std::string text = TAscii::Trim(TextOf(ARows, AName));
    if (text.empty())
        return text;
    if (auto date = TryStrToDate(text))
        return FormatDateTime("dd/mm/yyyy", *date);
    if (auto date = TryISO8601ToDate(text))
        return FormatDateTime("dd/mm/yyyy", *date);
    return text;
}

// ---------------------------------------------------------------------------------------------
// The calls to the tax system.

// The lot codes of the comma list ("0,12,13") checked one by one and written again.
std::string LotCodesLiteral(const std::string& ACommaList) {
    std::string literal;
    size_t start = 0;
    // The bound is <= so that the piece after the last comma is checked even when it is empty, as
    // in "12,". For "0, 12" the first comma is at 1, giving "0"; the search then finds no other,
    // the end is clamped to the size, and "12" completes "0,12". The next start lies beyond the
    // size and ends the loop.
    while (start <= ACommaList.size()) {
        const size_t comma = std::min(ACommaList.find(',', start), ACommaList.size());
        const std::string piece = TAscii::Trim(ACommaList.substr(start, comma - start));
        const auto code = TStrictNumber::ToInt64(piece);
        // The result is pasted into the SQL text, not bound as a parameter, so a piece that is not
        // an integer stops the whole request, and only numbers written by to_string get through.
        if (!code)
            throw std::runtime_error("Código de lote inválido: '" + piece + "'");
        literal += (literal.empty() ? "" : ",") + std::to_string(*code);
        start = comma + 1;
    }
    return literal;
}

// The tax system's query of the lots' items: its lots in situation 1 of the exercise.
std::string TaxItemsQuery(const std::string& ACommaList, int AExercicio) {
    // An empty or zero bank account comes as -9999, which TaxAccountOf passes over because it
    // takes positive accounts only. The tax name is looked up by the original tax kind when there
    // is one, otherwise by the item's own kind. Lot and item are joined on code, system, year and
    // type together, since the code alone does not identify a lot.
    return "SELECT II.IDSISTEMA, II.ANO, II.TPLOTE, II.CDLOTE, II.CDITEM, II.COMPETENCIA,"
           " II.CIPIMPOSTO, II.CDIMPOSTO, COALESCE(II.VALORBASE, 0) AS VALORBASE,"
           " COALESCE(II.VALORPARCELA, 0) AS VALORPARCELA, II.NUMEROPARCELA, II.TOTALPARCELA,"
           " II.DTLANCAMENTO, II.CONTRIBUINTE, II.CPF_CNPJ AS CPFCNPJ, II.CDRUBRICA,"
           " CASE WHEN COALESCE(II.CDCONTACORRENTE, 0) = 0 THEN -9999 ELSE II.CDCONTACORRENTE"
           " END AS CDCONTACORRENTE, II.CDENTIDADECONTABIL, II.DTCREDITO, II.OBSERVACAO,"
           " II.ANOIMPOSTO, II.CIPIMPOSTOORIGEM, II.CDIMPOSTOORIGEM, II.CDOUTROS, II.PRINCIPAL,"
           " II.IDCANCELAMENTO, " +
           IpcImpostoNome("COALESCE(II.CIPIMPOSTOORIGEM, II.CIPIMPOSTO)") +
           " AS IMPOSTO"
           " FROM IPC_LOTE IL"
           " JOIN IPC_ITEM II ON II.CDLOTE = IL.CDLOTE AND II.IDSISTEMA = IL.IDSISTEMA"
           " AND II.ANO = IL.ANO AND II.TPLOTE = IL.TPLOTE"
           " WHERE II.IDSISTEMA = 4 AND II.ANO = " +
           N(AExercicio) + " AND II.CDLOTE IN (" + LotCodesLiteral(ACommaList) +
           ") AND IL.SITUACAO = 1";
}

void AskTaxItems(const std::string& ACommaList, IConnection& AConnection, TRequestContent& Req,
                 const TKvDadosCompetencia& ADados, TClientDataSet& ARows) {
    // The statement travels base64-encoded inside a JSON body, and the rows of the answer land in
    // ARows.
    const TJson body{{"command", TLibFunctions::EncodeBase64(TaxItemsQuery(ACommaList,
                                                                           ADados.exercicio))},
                     {"exportFieldsTypes", true}};
    TRecSendRequest call =
        TIntegrationCalls::MakeParamsStored(TTipoRequisicao::trPost, kExecuteRoute, body.dump(),
                                            AConnection, ADados.entidade, kIpcSistemaTributos, Req);
    // The header list is optional and may be absent after MakeParamsStored; it must exist before a
    // line can be added, and lines already there are kept.
    if (!call.FHeader)
        call.FHeader = TNameValueLines{};
    call.FHeader->push_back("type=edtOpen");
    call.TerminarComBarra = false;
    TLibFunctions::get(call, ARows);
}

// A GET of the tax system's lot routes for the lots of the semicolon list.
void AskLotRoute(const std::string& ARoute, const std::string& ASemicolonList,
                 IConnection& AConnection, TRequestContent& Req, const TKvDadosCompetencia& ADados,
                 TClientDataSet& ARows) {
    TRecSendRequest call = TIntegrationCalls::MakeParamsStored(
        TTipoRequisicao::trGet, ARoute + "?cdlote=" + ASemicolonList, "", AConnection,
        ADados.entidade, kIpcSistemaTributos, Req);
    call.TerminarComBarra = false;
    call.TimeOut = 60000;
    if (!call.FHeader)
        call.FHeader = TNameValueLines{};
    // Exercise, month and entity go as header lines, while the lots go in the address. Both lot
    // routes share this form.
    call.FHeader->push_back("exercicio=" + N(ADados.exercicio));
    call.FHeader->push_back("competencia=" + N(ADados.competencia));
    call.FHeader->push_back("entidade=" + N(ADados.entidade));
    TLibFunctions::get(call, ARows);
}

// ---------------------------------------------------------------------------------------------
// The revenue entries.

// The groups of the lot's stored receipts that become entries: per heading, bank account,
// entity, credit day, economic category and tax kind; deductions (category 9) go negative.
std::shared_ptr<IDataSet> ReadGroups(IConnection& AConnection, int ACdlote,
                                     const TKvDadosCompetencia& ADados) {
    // One row becomes one entry. For category 9 a sum of 150 becomes -150, and a sum already at
    // -150 stays so. Groups that net to zero are dropped by HAVING. The inner join to TBO_RECEITA
    // also leaves out items whose heading does not exist for that entity and year. Within a group
    // only the lowest item code and one note survive; the complete set of items is found again by
    // gravarItensReceitaLote.
    auto rows = AConnection.GetDataSet(
        "SELECT IL.ID, II.CDRUBRICA, II.CDCONTACORRENTE, II.CDENTIDADECONTABIL, II.DTCREDITO,"
        " R.REO_CATECONOMICA, II.CIPIMPOSTO, MAX(II.OBSERVACAO) AS OBSERVACAO,"
        " MIN(II.CDITEM) AS CDITENS_LOTE,"
        " CASE WHEN R.REO_CATECONOMICA = '9' AND SUM(COALESCE(II.VALORPARCELA, 0)) > 0"
        " THEN -SUM(COALESCE(II.VALORPARCELA, 0)) ELSE SUM(COALESCE(II.VALORPARCELA, 0))"
        " END AS VALOR"
        " FROM IPC_LOTE IL"
        " JOIN IPC_ITEM II ON II.CDLOTE = IL.CDLOTE AND II.IDSISTEMA = IL.IDSISTEMA"
        " AND II.ANO = IL.ANO AND II.TPLOTE = IL.TPLOTE"
        " JOIN TBO_RECEITA R ON R.REO_CODREDUZIDO = II.CDRUBRICA"
        " AND R.ENT_CODIGO = II.CDENTIDADECONTABIL AND R.EXE_ANO = II.ANO"
        " WHERE IL.IDSISTEMA = 4 AND IL.TPLOTE = 3 AND COALESCE(II.CDCONTACORRENTE, 0) > 0"
        " AND IL.CDLOTE = :CDLOTE AND IL.ANO = :EXE AND IL.ENT_CODIGO = :LOTE_ENT"
        " AND COALESCE(II.CDENTIDADECONTABIL, 0) = :ENT"
        " GROUP BY IL.ID, II.CDRUBRICA, II.CDCONTACORRENTE, II.CDENTIDADECONTABIL, II.DTCREDITO,"
        " R.REO_CATECONOMICA, II.CIPIMPOSTO"
        " HAVING SUM(COALESCE(II.VALORPARCELA, 0)) <> 0"
        " ORDER BY II.DTCREDITO, II.CDCONTACORRENTE, II.CDRUBRICA, II.CIPIMPOSTO",
        false);
    // The context's entity is bound twice: once as owner of the lot and once as accounting entity
    // of the items, so items booked to another entity yield no entry.
    rows->addParameter("CDLOTE", ACdlote)
        .addParameter("EXE", ADados.exercicio)
        .addParameter("LOTE_ENT", ADados.entidade)
        .addParameter("ENT", ADados.entidade)
        .open();
    return rows;
}

// The audit-court fields of an entry of the RPPS entity.
struct TRppsEntity {
    bool Rpps = false;
    std::string PessoaTce;
};

TRppsEntity RppsOf(IConnection& AConnection, int AEntidade) {
    auto rows = AConnection.GetDataSet(
        "SELECT ENT_ABREV, ENT_ID_PESSOA_TCE, ENT_ORGAO_SICOM FROM CON_ENTIDADE"
        " WHERE ENT_CODIGO = :ENT",
        false);
    rows->addParameter("ENT", AEntidade).open();
    TClientDataSet& row = rows->DataSet();
    TRppsEntity entity;
    // An unknown entity is no error: the default result has Rpps false, and EntryOf then leaves
    // the audit-court fields alone.
    if (row.IsEmpty())
        return entity;
    row.First();
    entity.Rpps = TAscii::Trim(TextOf(row, "ENT_ABREV")) == "RPPS";
    entity.PessoaTce = TAscii::Trim(TextOf(row, "ENT_ID_PESSOA_TCE"));
    // The SICOM body code is a fallback, used only when the person code is blank.
    if (entity.PessoaTce.empty())
        entity.PessoaTce = TAscii::Trim(TextOf(row, "ENT_ORGAO_SICOM"));
    return entity;
}

// The first AMax characters (code points) of a UTF-8 text.
std::string FirstChars(const std::string& AText, size_t AMax) {
    size_t chars = 0;
    for (size_t i = 0; i < AText.size(); ++i) {
        const auto byte = static_cast<unsigned char>(AText[i]);
        // Continuation bytes (binary 10xxxxxx) are not counted, so a cut falls only before the
        // first byte of a character. With AMax 2, "ação" has "a" and the two bytes of "ç" counted
        // as two characters; the lead byte of "ã" meets the limit and the first three bytes, "aç",
        // are returned.
        if ((byte & 0xC0) != 0x80 && chars++ == AMax)
            return AText.substr(0, i);
    }
    return AText;
}

// Combines two sources: the amount, date, account and tax kind come from the group, while the
// heading, lot and funding split come from the received item. The caller must have matched both by
// heading and tax kind. The entry number and ledger keys are not set here.
TConLancReceitasDetalhe EntryOf(const TIpcItemDetalheClass& AItem, const TClientDataSet& AGroup,
                                const TRppsEntity& AEntity, int AExercicio) {
    TConLancReceitasDetalhe entry;
    const TDateTime credito = AGroup.ValueByName("DTCREDITO").AsDateTime();
    const TDateTime::TParts parts = credito.Decode();
    entry.Fid = 0;
    entry.Frec_tipo = "N";
    entry.Frec_antec_receita = "N";
    // The item's own year wins when it is 1 or more; a null, zero or negative year falls back to
    // the exercise of the context.
    entry.Fexe_ano = AItem.Fano == kNullInt || AItem.Fano < 1 ? AExercicio : AItem.Fano;
    entry.Fent_codigo = static_cast<int>(AGroup.ValueByName("CDENTIDADECONTABIL").AsInteger());
    entry.Frec_data = FormatDateTime("dd/mm/yyyy", credito);
    // Month and day are decoded from the same credit date as Frec_data, which keeps the three
    // fields in agreement.
    entry.Fmes_mes = parts.Month;
    entry.Frec_dia = parts.Day;
    entry.Freo_codigo = AItem.Fcdrubrica;
    entry.Frubrica = TAscii::Trim(TextOf(AGroup, "REO_CATECONOMICA"));
    // The sign was already settled by the grouping query, so a deduction arrives here negative and
    // must not be negated again.
    entry.Frec_valor = AGroup.ValueByName("VALOR").AsFloat();
    entry.Frec_valor_anulado = 0;
    entry.Fcip_imposto = static_cast<int>(AGroup.ValueByName("CIPIMPOSTO").AsInteger());
    entry.Fcditens_lote = TextOf(AGroup, "CDITENS_LOTE");
    entry.Fcdlote = AItem.Fcdlote;
    // The note is cut by characters, not bytes, and only the note is limited to 400; the text
    // before it comes on top of that.
    entry.Frec_historico = "Lançamento efetuado pela importação de Lote do Tributos - Lote.: " +
                           N(AItem.Fcdlote) + " - " +
                           FirstChars(TextOf(AGroup, "OBSERVACAO"), 400);
    entry.Frec_usuario = "00";
    entry.Fcoc_codigo = static_cast<int>(AGroup.ValueByName("CDCONTACORRENTE").AsInteger());
    // The split is that of the item at hand. As a heading and tax kind are posted once per lot,
    // the first received item of the pair decides the sources and percentages for all its groups.
    entry.FfonteLote = AItem.Ffonte;
    entry.Ffonte1Lote = AItem.Ffonte1;
    entry.Ffonte2Lote = AItem.Ffonte2;
    entry.Ffonte100Lote = AItem.Ffonte100;
    entry.FpercFonte = AItem.Fperc_fonte;
    entry.FpercFonte1 = AItem.Fperc_fonte1;
    entry.FpercFonte2 = AItem.Fperc_fonte2;
    if (AEntity.Rpps) {
        entry.Frec_prev_ug = AEntity.PessoaTce;
        entry.Frec_prev_tipo_ug = 4;
        entry.Frec_prev_orig_recurso = 7;
    }
    return entry;
}

TConCcLancamentos BankRowOf(const TConLancReceitasDetalhe& AEntry, const TTboReceitaFonte& ASource,
                            double AShare) {
    // The ledger and journal keys are read from the entry although EntryOf does not fill them, so
    // the entry has to pass through TConLancReceitaDAO before this call.
    TConCcLancamentos row = TIpcLoteBanco::BankRow(
        AEntry.Fexe_ano, AEntry.Fent_codigo, AEntry.Fcoc_codigo, AEntry.Flvr_razao_financeiro,
        AEntry.Fid_lvrdiario, AEntry.Frec_data, AEntry.Frec_dia, AEntry.Fmes_mes,
        AEntry.Frec_historico);
    // The operation follows the category of the heading, not the sign of the share: "9" gives "DB"
    // and anything else "CD".
    row.Fccl_operacao = AEntry.Frubrica == "9" ? "DB" : "CD";
    row.Ffonte_iduso = ASource.Ffonte_iduso;
    row.Ffonte_recursos = ASource.Ffonte_recursos;
    row.Fdesdobramento_fonte = ASource.Fdesdobramento_fonte;
    row.Fdrgrp_codigo = ASource.Fdrgrp_codigo;
    row.Fdresp_codigo = ASource.Fdresp_codigo;
    row.Fdestrec_codigo = ASource.Fdestrec_codigo;
    row.Fccl_valor = AShare;
    return row;
}

// ---------------------------------------------------------------------------------------------
// The checks of a receipt lot.

bool Blank(const std::string& AText) {
    return TAscii::Trim(AText).empty();
}

// The first tax-system row of the item's heading, lot, type and tax kind that has a bank
// account; its account, or none.
std::optional<int> TaxAccountOf(TClientDataSet& ATaxItems, const TIpcItemDetalheClass& AItem) {
    // Walks the whole dataset and moves its cursor, so it must not be called from inside a loop
    // over the same rows. A matching row without a positive account does not end the search,
    // because a later row of the same key may have one.
    for (ATaxItems.First(); !ATaxItems.Eof(); ATaxItems.Next()) {
        if (IntOf(ATaxItems, "CDRUBRICA") != AItem.Fcdrubrica ||
            IntOf(ATaxItems, "CDLOTE") != AItem.Fcdlote ||
            IntOf(ATaxItems, "TPLOTE") != AItem.Ftplote ||
            IntOf(ATaxItems, "CIPIMPOSTO") != AItem.Fcipimposto)
            continue;
        const int account = IntOf(ATaxItems, "CDCONTACORRENTE");
        if (account > 0)
            return account;
    }
    return std::nullopt;
}

bool HeadingFound(IConnection& AConnection, TRequestContent& Req, int ACdrubrica) {
    // The search asks for reoAnal "S" along with the reduced code, so the code alone is not enough
    // for a heading to count as found.
    const auto found =
        TTboReceitaDAO(AConnection)
            .getTboReceita(Req, {{"reoCodreduzido", N(ACdrubrica)}, {"reoAnal", "S"}});
    return found && !found->Items.empty();
}

// A standard source of the split as this exercise knows it.
struct TStandardSource {
    std::string Fonte;
    std::string Desdobramento;  // empty: no breakdown asked
    std::string Nome;           // as the messages show it
};

// AWhich is the position of the percentage, 0 to 2, and indexes the tables directly. For 2022,
// position 1 gives source "101" with no breakdown. For 2024 it gives source "500" with breakdown
// "1001000", shown as "1500.1001000".
TStandardSource StandardSource(int AWhich, int AExercicio) {
    static const char* const kBefore2023[] = {"100", "101", "102"};
    static const char* const kBreakdowns[] = {"0", "1001000", "1002000"};
    static const char* const kNames[] = {"1500.0000000", "1500.1001000", "1500.1002000"};
    if (AExercicio < 2023)
        return {kBefore2023[AWhich], "", kBefore2023[AWhich]};
    TStandardSource source{"500", kBreakdowns[AWhich], kNames[AWhich]};
    // Only position 0 changes from 2025 on: its breakdown becomes "7000". Positions 1 and 2 keep
    // the values used since 2023.
    if (AWhich == 0 && AExercicio >= 2025) {
        source.Desdobramento = "7000";
        if (TLibFunctions::getVersaoEstado() == "MS")
            source.Nome = "1500.0007000";
    }
    return source;
}

// Whether the heading's source is linked to the item's bank account; the errors of a source
// that is not.
void CheckSource(IConnection& AConnection, TRequestContent& Req, const TIpcItemDetalheClass& AItem,
                 const std::string& AFonte, const std::string& ADesdobramento,
                 const std::string& ANome, TReturnError& AResult) {
    TQueryDict keys = {{"fonteRecursos", AFonte}};
    // Without a breakdown the key is left out entirely, so the search is not narrowed by it.
    if (!ADesdobramento.empty())
        keys["desdobramentoFonte"] = ADesdobramento;
    const auto sources =
        TTboReceitaFonteDAO(AConnection)
            .getFonteReceitaContaCorrente(AItem.Fcdrubrica, AItem.Fcdcontacorrente, Req, keys);
    // Two failures are told apart: no row at all means the source is not tied to the heading,
    // while a row with a negative account code means the source exists but lacks the link to the
    // bank account. The early return prevents both messages for one source and keeps the next test
    // from reading an empty list.
    if (!sources || sources->Items.empty() || !sources->Items.front()) {
        AResult.add(nullptr, "undefined",
                    "A fonte " + ANome + " da rubrica código " + N(AItem.Fcdrubrica) +
                        " não está vinculadas.");
        return;
    }
    if (sources->Items.front()->Fcoc_codigo < 0)
        AResult.add(nullptr, "undefined",
                    "A fonte " + ANome + " não está vinculada a conta corrente" +
                        N(AItem.Fcdcontacorrente));
}

// Problems are collected, not thrown, and no check stops the ones after it, so the user gets all
// the messages for an item in one go.
void CheckItem(IConnection& AConnection, TRequestContent& Req, TIpcItemDetalheClass& AItem,
               int AExercicio, TReturnError& AResult) {
    if (!HeadingFound(AConnection, Req, AItem.Fcdrubrica))
        AResult.add(&AItem, "cdrubrica",
                    "A rubrica de receita " + N(AItem.Fcdrubrica) +
                        " não foi encontrada no sistema contábil. Por favor verifique.");
    if (AItem.Fcdcontacorrente < 1)
        AResult.add(&AItem, "cdcontacorrente",
                    "Existe conta corrente sem configuração ou na configurada na conta caixa. Por "
                    "favor verifique.");
    const double percentages[] = {AItem.Fperc_fonte, AItem.Fperc_fonte1, AItem.Fperc_fonte2};
    const double sum = percentages[0] + percentages[1] + percentages[2];
    // The three percentages have to make up 100 only when no single full source is named. Rounding
    // to hundredths absorbs floating-point noise: 33.33 + 33.33 + 33.34 gives 10000 and passes,
    // 99.99 gives 9999 and fails. A sum of 0 raises both errors below.
    if (Blank(AItem.Ffonte100)) {
        if (std::round(sum * 100) != 10000)
            AResult.add(&AItem, "perc_fonte",
                        "A soma do percentual das fontes de recursos da Rubrica do Imposto não "
                        "pode ser diferente de 100%. Por favor verifique.");
        if (std::round(sum * 100) == 0)
            AResult.add(&AItem, "fonte100",
                        "Quando não há percentual das fontes padrão, deve ser informada a fonte "
                        "que receberá 100%.");
    }
    for (int which = 0; which < 3; ++which) {
        // A source with no share is not looked up, so it needs no link to the account.
        if (percentages[which] == 0)
            continue;
        const TStandardSource source = StandardSource(which, AExercicio);
        CheckSource(AConnection, Req, AItem, source.Fonte, source.Desdobramento, source.Nome,
                    AResult);
    }
    if (!Blank(AItem.Ffonte100)) {
        const std::string fonte100 = TAscii::Trim(AItem.Ffonte100);
        // From 2023 on, the first character is dropped and the next three are kept, so
        // "1500.0000000" is searched as "500", the form StandardSource uses for those years. The
        // messages keep the full text. The blank test above guarantees at least one character,
        // without which substr(1, 3) would throw.
        const std::string code = AExercicio >= 2023 ? fonte100.substr(1, 3) : fonte100;
        CheckSource(AConnection, Req, AItem, code, "", fonte100, AResult);
    }
}

}  // namespace IpcLoteReceitasDetail

// ---------------------------------------------------------------------------------------------

void TIpcLoteReceitas::buscarDadosTributos(const std::string& ASemicolonList,
                                           const std::string& ACommaList, IConnection& AConnection,
                                           TRequestContent& Req, TIpcTributosDados& ADados) {
    using namespace IpcLoteReceitasDetail;
    // The two lists must name the same lots in their two notations; nothing here compares them.
    // The exercise for all three calls comes from this one context.
    const TKvDadosCompetencia dados = ContextOf(Req);
    AskTaxItems(ACommaList, AConnection, Req, dados, ADados.Itens);
    TLibFunctions::PrintLogs(
        Tlogs{kLog, "Buscando os detalhes dos itens do Sistema de Tributos"}, true);
    AskLotRoute(kItemDetalheRoute, ASemicolonList, AConnection, Req, dados, ADados.Detalhes);
    TLibFunctions::PrintLogs(
        Tlogs{kLog, "Buscando as competencias dos itens do Sistema de Tributos"}, true);
    AskLotRoute(kItemCompetenciaRoute, ASemicolonList, AConnection, Req, dados,
                ADados.Competencias);
}

void TIpcLoteReceitas::gravarItensTributos(TIpcLoteDetalhe& ALote, TIpcTributosDados& ADados,
                                           IConnection& AConnection, TRequestContent& Req) {
    using namespace IpcLoteReceitasDetail;
    // The lot's stored items go first, so importing a lot again replaces them instead of adding to
    // them. ALote.Fid must therefore already be the ID of the stored lot.
    TIpcItemDAO(AConnection).DeleteRecordByIdMaster(ALote.Fid);
    TClientDataSet& rows = ADados.Itens;
    // The dataset can hold several lots, hence the filter on code and type. Its cursor is also the
    // argument of the call: gravarItemTributos reads the current row, so nothing called in this
    // loop may move it.
    for (rows.First(); !rows.Eof(); rows.Next())
        if (IntOf(rows, "CDLOTE") == ALote.Fcdlote && IntOf(rows, "TPLOTE") == ALote.Ftplote)
            gravarItemTributos(ALote, ADados, AConnection, Req);
}

void TIpcLoteReceitas::gravarItemTributos(TIpcLoteDetalhe& ALote, TIpcTributosDados& ADados,
                                          IConnection& AConnection, TRequestContent& Req) {
    using namespace IpcLoteReceitasDetail;
    const TClientDataSet& row = ADados.Itens;
    TIpcItemDetalheClass item;
    // Marks the item as not yet stored, for the save further down.
    item.Fid = kSemValor;
    item.Ftplote = IntOf(row, "TPLOTE");
    // Lot ID, lot code, year and system come from the stored lot, not the tax row, so that the
    // item joins to its lot on the keys the later queries use.
    item.Fid_lote = ALote.Fid;
    item.Fcdlote = ALote.Fcdlote;
    item.Fano = ALote.Fano;
    item.Fidsistema = ALote.Fidsistema;
    item.Fanoimposto = IntOf(row, "ANOIMPOSTO");
    item.Fcdentidadecontabil = IntOf(row, "CDENTIDADECONTABIL");
    item.Fcdcontacorrente = IntOf(row, "CDCONTACORRENTE");
    // An empty tax code becomes 0 here, unlike the other integers, which become kSemValor. Text
    // that is present but not a number still gives kSemValor.
    item.Fcdimposto = Column(row, "CDIMPOSTO").IsNull() ? 0 : IntOf(row, "CDIMPOSTO");
    item.Fcdimpostoorigem = IntOf(row, "CDIMPOSTOORIGEM");
    item.Fcditem = IntOf(row, "CDITEM");
    item.Fcdoutros = IntOf(row, "CDOUTROS");
    item.Fcipimposto = IntOf(row, "CIPIMPOSTO");
    item.Fcipimpostoorigem = IntOf(row, "CIPIMPOSTOORIGEM");
    item.Fcdrubrica = IntOf(row, "CDRUBRICA");
    item.Fcontribuinte = TextOf(row, "CONTRIBUINTE");
    // The entries' history and the month lists read these too.
    item.Fobservacao = TextOf(row, "OBSERVACAO");
    item.Fcompetencia = IntOf(row, "COMPETENCIA");
    item.Fcpf_cnpj = TextOf(row, "CPFCNPJ");
    item.Fdtcredito = DateOf(row, "DTCREDITO");
    item.Fdtlancamento = DateOf(row, "DTLANCAMENTO");
    item.Fidcancelamento = IntOf(row, "IDCANCELAMENTO");
    item.Fnumeroparcela = IntOf(row, "NUMEROPARCELA");
    item.Fprincipal = IntOf(row, "PRINCIPAL");
    item.Ftotalparcela = IntOf(row, "TOTALPARCELA");
    item.Fvalorbase = FloatOf(row, "VALORBASE");
    item.Fvalorparcela = FloatOf(row, "VALORPARCELA");
    // The item is saved before its details, because each detail looks up the item's row in
    // IPC_ITEM to get its ID.
    TIpcItemDAO(AConnection).AppendEditRecord(item, TTipoAcaoGravar::tpPost);

    TIpcitemDetalheDAO parts(AConnection);
    parts.DeleteRecordByIdMaster(item.Fid);
    const int exercicio = ContextOf(Req).exercicio;
    TClientDataSet& details = ADados.Detalhes;
    // The details have a cursor of their own, so this full pass does not disturb the item rows the
    // caller is walking. Item code, lot and type are compared together because the answer can mix
    // lots.
    for (details.First(); !details.Eof(); details.Next()) {
        if (IntOf(details, "CDITEM") != item.Fcditem || IntOf(details, "CDLOTE") != item.Fcdlote ||
            IntOf(details, "TPLOTE") != item.Ftplote)
            continue;
        // The row is sought by the exercise of the context, whereas the item was stored under the
        // lot's year, so the two have to agree. When no row is found, Fid_item keeps its default.
        auto stored = AConnection.GetDataSet(
            "SELECT ID FROM IPC_ITEM WHERE CDLOTE = :CDLOTE AND IDSISTEMA = 4 AND ANO = :EXE"
            " AND TPLOTE = :TPLOTE AND CDITEM = :CDITEM",
            false);
        stored->addParameter("CDLOTE", item.Fcdlote)
            .addParameter("EXE", exercicio)
            .addParameter("TPLOTE", item.Ftplote)
            .addParameter("CDITEM", item.Fcditem)
            .open();
        TIpcItemDetalhe part;
        if (!stored->DataSet().IsEmpty()) {
            stored->DataSet().First();
            part.Fid_item = static_cast<int>(stored->DataSet().ValueByName("ID").AsInteger());
        }
        part.Fano = IntOf(details, "ano");
        part.Ftplote = item.Ftplote;
        part.Fcdlote = item.Fcdlote;
        part.Fcditem = item.Fcditem;
        part.Fidsistema = item.Fidsistema;
        part.Fanoimpostodetalhe = IntOf(details, "anoimpostodetalhe");
        part.Fcditemdetalhe = IntOf(details, "cditemdetalhe");
        part.Fvalorparceladetalhe = FloatOf(details, "valorparceladetalhe");
        part.Fimpostodetalhe = TextOf(details, "impostodetalhe");
        part.Fcipimpostodetalhe = IntOf(details, "cipimpostodetalhe");
        parts.AppendEditRecord(part, part.Fid == kNullInt || part.Fid <= 0
                                         ? TTipoAcaoGravar::tpPost
                                         : TTipoAcaoGravar::tpPut);
    }
}

// Saves directly on the connection it is given, with no commit or rollback of its own. An
// exception halfway leaves earlier entries of the lot written, and undoing them is up to the
// caller's transaction.
void TIpcLoteReceitas::gerarReceitasTributos(TIpcLoteDetalhe& ALote, IConnection& AConnection,
                                             TRequestContent& Req) {
    using namespace IpcLoteReceitasDetail;
    const TKvDadosCompetencia dados = ContextOf(Req);
    // The groups are read once, before any entry is written, and then scanned again for each new
    // pair of heading and tax kind.
    auto groups = ReadGroups(AConnection, ALote.Fcdlote, dados);
    TClientDataSet& group = groups->DataSet();
    const TRppsEntity entity = RppsOf(AConnection, ALote.Fent_codigo);
    // The groups of a heading and tax kind are posted once, however many received items
    // name that pair.
    std::set<std::pair<int, int>> posted;
    for (const auto& item : ALote.FipcItemDetalheClassArray) {
        if (!item || item->Fcdlote != ALote.Fcdlote)
            continue;
        if (!posted.insert({item->Fcdrubrica, item->Fcipimposto}).second)
            continue;
        // One pair can own several groups. If heading 10 with tax kind 5 was credited to two
        // accounts, its first item posts two entries, and a second item with the same pair is
        // skipped above. A pair with no group posts nothing.
        for (group.First(); !group.Eof(); group.Next()) {
            if (group.ValueByName("CDRUBRICA").AsInteger() != item->Fcdrubrica ||
                group.ValueByName("CIPIMPOSTO").AsInteger() != item->Fcipimposto)
                continue;
            TConLancReceitasDetalhe entry = EntryOf(*item, group, entity, dados.exercicio);
            // The entry is saved first: the bank rows copy its ledger keys and the item links copy
            // its entry number, none of which EntryOf sets.
            TConLancReceitaDAO(AConnection)
                .AppendEditRecord(entry, TTipoAcaoGravar::tpPost, TRequestRef(Req));
            gerarLancamentosBancariosTributos(entry, AConnection, Req);
            gravarItensReceitaLote(entry, AConnection, item->Fcdlote, item->Fcipimposto, Req);
        }
    }
}

void TIpcLoteReceitas::gerarLancamentosBancariosTributos(TConLancReceitasDetalhe& AReceita,
                                                         IConnection& AConnection,
                                                         TRequestContent& Req) {
    using namespace IpcLoteReceitasDetail;
    // Changes the caller's request for good: earlier params and query values are lost, and the two
    // keys set here remain. The query is emptied so that leftover filters cannot reach the search
    // for sources. Code that needs the original values has to read them before the first entry, as
    // gerarReceitasTributos does with its context.
    Req.params.clear();
    Req.query.clear();
    Req.params["reocodreduzido"] = N(AReceita.Freo_codigo);
    Req.params["coccodigo"] = N(AReceita.Fcoc_codigo);
    const auto sources = TTboReceitaFonteDAO(AConnection)
                             .getTboReceitaFonteLote(TRequestRef(Req), AReceita.Ffonte100Lote,
                                                     AReceita.FpercFonte, AReceita.FpercFonte1,
                                                     AReceita.FpercFonte2, AReceita.Freo_codigo,
                                                     AReceita.Fexe_ano, AReceita.Fent_codigo);
    // An entry without sources cannot be spread over bank rows. The exception comes after the
    // entry was saved, so it has to reach whoever owns the transaction.
    if (!sources || sources->Items.empty())
        throw std::runtime_error("Fonte não encontrada");
    // One percentage per source, in the order of the sources, so that shares[i] belongs to
    // sources->Items[i] in the loop below. Skipping an element here would shift the shares onto
    // the wrong sources.
    std::vector<double> percentages;
    for (const auto& source : sources->Items)
        percentages.push_back(source ? source->Fperc_fonte : 0);
    const std::vector<double> shares = TIpcLoteBanco::Shares(AReceita.Frec_valor, percentages);
    TConCcLancamentosDAO bank(AConnection);
    for (size_t i = 0; i < sources->Items.size(); ++i) {
        TConCcLancamentos row = BankRowOf(AReceita, *sources->Items[i], shares[i]);
        bank.AppendEditRecordLote(row, TTipoAcaoGravar::tpPost, Req);
    }
}

void TIpcLoteReceitas::gravarItensReceitaLote(TConLancReceitasDetalhe& AReceita,
                                              IConnection& AConnection, int ACdlote,
                                              int ACipImposto, TRequestContent& Req) {
    // Finds again the stored items that were summed into this entry, by lot, year, heading,
    // entity, tax kind, credit date and account. These conditions mirror the grouping in
    // ReadGroups; if a grouping column is added there and not here, items of a neighbouring entry
    // would be linked to this one as well.
    auto items = AConnection.GetDataSet(
        "SELECT DISTINCT II.CDITEM, II.ID FROM IPC_ITEM II"
        " JOIN IPC_LOTE IL ON II.CDLOTE = IL.CDLOTE AND II.IDSISTEMA = IL.IDSISTEMA"
        " AND II.ANO = IL.ANO AND II.TPLOTE = IL.TPLOTE"
        " WHERE IL.IDSISTEMA = 4 AND IL.TPLOTE = 3 AND COALESCE(II.CDCONTACORRENTE, 0) > 0"
        " AND IL.CDLOTE = :CDLOTE AND IL.ANO = :EXE AND COALESCE(II.CDRUBRICA, 0) = :REO"
        " AND COALESCE(II.CDENTIDADECONTABIL, 0) = :ENT AND COALESCE(II.CIPIMPOSTO, 0) = :CIP"
        " AND II.DTCREDITO = :DATA AND COALESCE(II.CDCONTACORRENTE, 0) = :COC",
        false);
    items->addParameter("CDLOTE", ACdlote)
        .addParameter("EXE", AReceita.Fexe_ano)
        .addParameter("REO", AReceita.Freo_codigo)
        .addParameter("ENT", AReceita.Fent_codigo)
        .addParameter("CIP", ACipImposto)
        .addParameter("DATA", TCreditorValues::PtBrDate(AReceita.Frec_data))
        .addParameter("COC", AReceita.Fcoc_codigo)
        .open();
    TClientDataSet& rows = items->DataSet();
    TIpcLoteItemReceitaDAO links(AConnection);
    for (rows.First(); !rows.Eof(); rows.Next()) {
        TIpcLoteItemReceita link;
        link.Fcditem = static_cast<int>(rows.ValueByName("CDITEM").AsInteger());
        link.Fid_item = static_cast<int>(rows.ValueByName("ID").AsInteger());
        link.Fcdlote = ACdlote;
        link.Fent_codigo = AReceita.Fent_codigo;
        link.Fexe_ano = AReceita.Fexe_ano;
        // The entry number is part of the key the link is matched on, so the entry must have
        // received it by now.
        link.Frec_nlanc = AReceita.Frec_nlanc;
        links.AppendEditRecord(link, TTipoAcaoGravar::tpPost, TRequestRef(Req));
    }
}

void TIpcLoteReceitas::validaLoteReceita(TIpcLoteDetalhe& ALote, TClientDataSet& ATaxItems,
                                         TReturnError& AResult, TRequestContent& Req,
                                         IConnection& AConnection) {
    using namespace IpcLoteReceitasDetail;
    // Errors from an earlier check are discarded. For a lot of another system or type, or one
    // without items, the result stays as this reset leaves it, since status is set only after the
    // loop or on an exception.
    AResult = TReturnError{};
    try {
        const int exercicio = ContextOf(Req).exercicio;
        if (ALote.Fidsistema != kIpcSistemaTributos || ALote.Ftplote != kLoteBaixa ||
            ALote.FipcItemDetalheClassArray.empty())
            return;
        for (const auto& item : ALote.FipcItemDetalheClassArray) {
            if (!item)
                continue;
            // TaxAccountOf compares the lot code, so it has to be in the item before the search.
            item->Fcdlote = ALote.Fcdlote;
            const std::optional<int> account = TaxAccountOf(ATaxItems, *item);
            if (!account)
                continue;
            // The tax system's account replaces the received one before CheckItem, which tests the
            // sources against it. The item belongs to ALote, so the new account stays in the lot
            // after the check.
            item->Fcdcontacorrente = *account;
            CheckItem(AConnection, Req, *item, exercicio, AResult);
        }
        AResult.status = AResult.errorCount() == 0;
    } catch (const std::exception& e) {
        // Nothing derived from std::exception leaves this method: a failure becomes one more error
        // in the result, after those already found, and the remaining items are not checked.
        AResult.status = false;
        AResult.add(nullptr, "undefined", e.what());
    }
}
