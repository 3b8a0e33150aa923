// The rules of a liquidation before it is saved (validaLiquidacao), in the order the liquidation
// screen shows them: the liquidation's own, then each kind of part row by row. Every broken rule
// adds its entry, under the JSON name of the field it names (or under a key as it is), and the
// checking goes on; a look-up that fails or a date that is none ends it. Money is compared cut
// (not rounded) to cents; sums are kept as fixed-point values with four decimals, so that cents
// add up exactly.
#include "domain/liquidation/LiquidationValidation.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "domain/accounting/LibValida.hpp"
#include "domain/commitments/ConEmpenhoDAO.hpp"
#include "domain/creditors/ConCredorDAO.hpp"
#include "domain/document_flow/DocumentFlow.hpp"
#include "domain/document_flow/LiquidationRules.hpp"
#include "domain/document_flow/PaymentRules.hpp"
#include "domain/document_flow/Reads.hpp"
#include "domain/document_flow/Rules.hpp"
#include "domain/entities/ConConfiguracoesDAO.hpp"
#include "domain/entities/ConEntidadeDAO.hpp"
#include "domain/liquidation/ConLiquidacao.hpp"
#include "domain/liquidation/ConLiquidacaoDAO.hpp"
#include "domain/liquidation/ConLiquidacaoRequisicaoDAO.hpp"
#include "domain/liquidation/LiquidationDates.hpp"
#include "domain/registers/DecretosDAO.hpp"
#include "domain/registers/LeiDAO.hpp"
#include "domain/registries/ConContratoPesquisaDAO.hpp"
#include "domain/registries/ReinfTiNaturezaDAO.hpp"
#include "framework/AmountRange.hpp"
#include "framework/AmountSum.hpp"
#include "framework/Ascii.hpp"
#include "framework/ClientData.hpp"
#include "framework/DateTime.hpp"
#include "framework/PostingMonths.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/http/HorseRequest.hpp"

namespace LiquidationValidationDetail {

using TAscii::Trim;
using TDocumentFlow::Cut;
using TDocumentFlow::First;
using TPaymentRules::Blank;
using namespace TLiquidationRules;

// An untouched time mask such as "  :  " trims down to ":" and counts as blank, while "08:00" does
// not. The text is not checked to be a real time.
bool TimeBlank(const std::string& AText) {
    const std::string text = Trim(AText);
    return text.empty() || text == ":";
}

// Two amounts compared as fixed-point values with four decimals.
int64_t Units(double AValue) {
    // Scaling and rounding turn the binary noise of a double into a whole number: 0.30 becomes
    // 3000, the same as 1000 + 2000 for 0.10 + 0.20, where the doubles themselves would differ.
    return std::llround(AValue * 10000.0);
}

// A date text as the parts keep it: the front-end's empty input mask is no date at all.
std::string DateText(const std::string& AText) {
    // Callers test the result with empty() to report a blank date, and both date readers parse
    // this same text, so the blank test and the parsing agree on what a date is.
    return Trim(TLiquidationDates::Cleaned(AText));
}

// A pt-BR date read strictly: a text that is no date (a blank one too) ends the validation.
TDateTime Strict(const std::string& AText) {
    // Because a blank date ends the validation here, a caller that wants it reported must add its
    // blank-field entry before calling this, or must skip the call for a blank text.
    return StrToDateOnly(DateText(AText));
}

// The pt-BR amount as Format's "%8.2n" writes it: rounded to cents, "." between thousands,
// "," before the cents, right-aligned in eight characters.
std::string Amount(double AValue) {
    // Works on whole cents without the sign. For 1234567.891 the cents are 123456789, the whole
    // part is "1234567" and the fraction "89", which gives "1.234.567,89".
    const int64_t cents = std::llround(std::fabs(AValue) * 100.0);
    std::string whole = std::to_string(cents / 100);
    // Goes from right to left so that a separator already inserted does not shift the next
    // position: "1234567" gets its first point at 4 ("1234.567") and the second at 1
    // ("1.234.567").
    for (int at = static_cast<int>(whole.size()) - 3; at > 0; at -= 3)
        whole.insert(static_cast<size_t>(at), ".");
    // Two digits and the terminating zero fit; cents % 100 stays within 0 to 99 because the sign
    // was removed above.
    char fraction[4];
    std::snprintf(fraction, sizeof fraction, "%02d", static_cast<int>(cents % 100));
    // The minus is dropped when the amount rounds to zero, so -0.004 is written as "0,00". It is
    // added before the padding and so counts towards the eight characters: -5 becomes "   -5,00".
    std::string text = (AValue < 0 && cents != 0 ? "-" : "") + whole + "," + fraction;
    if (text.size() < 8)
        text.insert(0, 8 - text.size(), ' ');
    return text;
}

// Each element of a child array of the body that is there, in order.
template <typename T, typename TWork>
void Each(const std::vector<std::shared_ptr<T>>& AItems, TWork AWork) {
    // Null elements are skipped, so the work receives a valid reference and the rules need no null
    // test of their own.
    for (const auto& item : AItems)
        if (item)
            AWork(*item);
}

// Whether a child array of the body has no element there.
template <typename T>
bool None(const std::vector<std::shared_ptr<T>>& AItems) {
    // True for an empty array and also for one that holds nothing but null elements, which matches
    // what Each would visit.
    return std::none_of(AItems.begin(), AItems.end(),
                        [](const auto& item) { return item != nullptr; });
}

// A member of a withholding row as the body carried it (a revenue entry or receipt of an area
// after this one), under the name the client gives it, camel case first; nullptr when neither
// holds a value (a row that is no object has none: its find answers end()).
const TJson* MemberOf(const TJson& ARow, const char* ACamel, const char* ASnake) {
    // A null under the camel-case name does not stop the search; the snake-case name is tried
    // next. The pointer returned points into ARow and is valid just as long as that row is left
    // unchanged.
    for (const char* name : {ACamel, ASnake}) {
        const auto it = ARow.find(name);
        if (it != ARow.end() && !it->is_null())
            return &*it;
    }
    return nullptr;
}

// A missing member, a text such as "5" or another value that is no number gives kNullInt. A number
// with a fraction is cut towards zero, so 2.9 is read as 2.
int IntegerOf(const TJson& ARow, const char* ACamel, const char* ASnake) {
    const TJson* value = MemberOf(ARow, ACamel, ASnake);
    if (value == nullptr || !value->is_number())
        return kNullInt;
    return value->is_number_integer() ? value->get<int>() : static_cast<int>(value->get<double>());
}

// A member that is missing or no number counts as 0. That trips the "<= 0" rules of the
// withholdings and adds nothing to their sum, so Gather can add up rows before CheckWithholdings
// has looked at them.
double MoneyOf(const TJson& ARow, const char* ACamel, const char* ASnake) {
    const TJson* value = MemberOf(ARow, ACamel, ASnake);
    return value != nullptr && value->is_number() ? TAmountRange::Of(ACamel, *value) : 0;
}

// A number under the name is not converted: it gives an empty text, which the pension rule then
// reports as blank.
std::string TextOf(const TJson& ARow, const char* ACamel, const char* ASnake) {
    const TJson* value = MemberOf(ARow, ACamel, ASnake);
    return value != nullptr && value->is_string() ? value->get<std::string>() : std::string();
}

// What the rules read: the liquidation, the request's context, the looked-up rows and sums.
struct TContext {
    // A reference to the caller's own liquidation, not a copy: what Gather writes into it stays
    // there after the validation.
    TConLiquidacaoDetalhe& M;
    TConLiquidacaoDAO& Dao;
    THorseRequest& Req;
    IConnection& Connection;
    TTipoAcaoGravar Acao;
    // Assigned right after construction and before Gather, whose first look-up already needs the
    // entity in it.
    TKvDadosCompetencia Dados{};
    // Taken once for the whole validation, so that two unreadable dates fall back to the same
    // moment and compare as equal.
    TDateTime Now = TDateTime::Now();

    // Null when the look-up finds no row. The rules that depend on a setting test this first and
    // then do not apply, or treat the setting as off.
    std::shared_ptr<TConConfiguracoes> Settings{};
    // Null when the body's commitment ID finds nothing. Rules that need the stored commitment test
    // for this and are passed over.
    std::shared_ptr<TConEmpenho> Commitment{};
    bool Rpps = false;
    // "00" stays when there is no commitment and matches none of the elements the rules ask for
    // ("30" and "92").
    std::string Element = "00", SubElement = "00";
    // An empty optional and a blank text mean different things: without a signatory row the rule
    // on the registration is not applied, while a row with a blank registration breaks it.
    std::optional<std::string> SignatoryCrc{};  // none without signatories
    // Both stay 0 when the liquidation's date is blank. CheckSource then takes the liquidation for
    // one up to 2021 and stops before the fields required later.
    int LiqMonth = 0, LiqYear = 0;
    std::string State{};

    // Filled by Gather and compared with the liquidation's value in Check. The invoice sum holds
    // net value plus discount, the bill sum holds amounts already cut to cents.
    TAmountSum SumRetencoes{}, SumNotas{}, SumFaturas{};

    bool IsPost() const { return Acao == TTipoAcaoGravar::tpPost; }
    bool MS() const { return State == "MS"; }

    // A date read leniently: now when the text is no date.
    TDateTime Lenient(const std::string& AText) const {
        // Unlike Strict this never ends the rules over a bad text, so a blank or unreadable date
        // is compared as if it were the present moment.
        return TryStrToDate(DateText(AText)).value_or(Now);
    }
};

// --- Conditions shared by several rules -------------------------------------------------------

bool ItemRules(const TContext& C) {
    // Decides both whether items are required and whether the given ones are checked, so items
    // sent for another element, sub-element or state are not looked at by these rules.
    const std::string sub = Trim(C.SubElement);
    return C.Element == "30" && (sub == "01" || sub == "09" || sub == "39") && C.State == "MT";
}

// The setting "S" turns the contract rules off. Otherwise the commitment must name both a contract
// and a reduced appropriation code, since ReadContract searches by the two. A true result also
// guarantees that Commitment is not null.
bool ContractRules(const TContext& C) {
    return C.Settings && Trim(C.Settings->Fdata_venc_contrato_liq) != "S" && C.Commitment &&
           C.Commitment->Fid_contrato > 0 && C.Commitment->Fdes_codreduzido > 0;
}

// False without a commitment, so a commitment that was not found does not also bring up complaints
// about missing documents.
bool EmpRef(const TContext& C, int ARef) {
    return C.Commitment && C.Commitment->Femp_ref == ARef;
}

// --- What the rules look up -------------------------------------------------------------------

// The stored row's protocol: a change of a liquidation of a protocolled month is refused. A new
// liquidation has none (the body's own "protocolo" is never trusted).
bool Protocolled(TContext& C) {
    // Returns before the query, as a new liquidation has no stored row to read.
    if (C.IsPost())
        return false;
    // The row is found by its full key of liquidation number, commitment, entity and exercise. The
    // commitment number may have come from Gather, so this must run after it.
    const TFieldValue protocol = TDocumentFlow::FirstValue(
        TDocumentFlow::Opened(C.Connection,
                              "SELECT PROTOCOLO FROM CON_LIQUIDACAO WHERE LIQ_NUMERO = :LIQ"
                              " AND EMP_N_EMPENHO = :EMP AND ENT_CODIGO = :ENT AND EXE_ANO = :EXE",
                              {{"LIQ", C.M.Fliq_numero},
                               {"EMP", C.M.Femp_n_empenho},
                               {"ENT", C.M.Fent_codigo},
                               {"EXE", C.M.Fexe_ano}}),
        "PROTOCOLO");
    // A null protocol and one made of spaces both count as not protocolled.
    return !protocol.IsNull() && !Trim(protocol.AsString()).empty();
}

// The signatories whose payroll contract is the officer's (CON_ASSINATURAS of the signatures
// area, read here: the liquidation's routes narrow them by nothing else); the first one's
// accountant registration.
void ReadSignatories(TContext& C) {
    // The order by CODIGO decides which row is the first when a contract has several signatories;
    // without it the registration that gets checked could vary between runs.
    const auto first = TDocumentFlow::FirstRow(
        C.Connection,
        "SELECT ASS_CRC FROM CON_ASSINATURAS WHERE ASS_CONTRATO_TYN = :CONTRATO ORDER BY CODIGO",
        {{"CONTRATO", C.M.Fpess_matricula}});
    // Left unset when there is no row, which CheckHead tells apart from a registration that is
    // blank.
    if (first != nullptr)
        C.SignatoryCrc = first->DataSet().ValueByName("ASS_CRC").AsString();
}

// The commitment's contract, as of the commitment's date.
std::shared_ptr<TConContratoPesquisa> ReadContract(TContext& C) {
    // Dereferences the commitment without a test, so ContractRules must have answered true before
    // this is called.
    const TConEmpenho& e = *C.Commitment;
    return First(
        TConContratoPesquisaDAO(C.Connection)
            .getConContratoPesquisa(C.Req, {{"id", std::to_string(e.Fid_contrato)},
                                            {"desCodreduzido", std::to_string(e.Fdes_codreduzido)},
                                            {"dataLancamento", Trim(e.Femp_data)}}));
}

// The Reinf row's creditor and, with it, its nature; both null unless both were found.
struct TReinfLookup {
    // Because the two are set together, CheckReinf tests the nature alone and may then use the
    // creditor as well.
    std::shared_ptr<TConCredor> Credor;
    std::shared_ptr<TReinfTiNatureza> Natureza;
};

// The creditor is read first because the nature is searched by ID and by the creditor's person
// kind. A nature that does not match that kind is treated as not found.
TReinfLookup ReadReinf(TContext& C, const TConLiquidacaoReinf& ARow) {
    auto credor = First(TConCredorDAO(C.Connection)
                            .getCredor(C.Req, {{"creCodigo", std::to_string(ARow.Fcre_codigo)}}));
    if (!credor)
        return {};
    // The person kind goes bound, so it is given without the quotes a literal would need.
    auto natureza =
        First(TReinfTiNaturezaDAO(C.Connection)
                  .getReinfTiNatureza(C.Req, {{"id", std::to_string(ARow.Fid_natureza)},
                                              {"crePessoa", Trim(credor->Fcre_pessoa)}}));
    if (!natureza)
        return {};
    // The creditor is handed out at this point alone; with a nature missing, the early return
    // above drops it as well.
    return {credor, natureza};
}

// --- The rules of each part -------------------------------------------------------------------
// An entry under a field is added with its row (the entry's path is the JSON name of the
// row's column); an entry under a key as it is, with none.

// The commitment, the sources' total, the officer, the protocol and the dates; then the
// documents the commitment's reference requires.
void CheckHead(TContext& C, TReturnError& E) {
    TConLiquidacaoDetalhe& m = C.M;
    // Gather has already filled a zero number from the stored commitment, so this entry appears
    // when no commitment was found or when the stored number is itself 0.
    if (m.Femp_n_empenho == 0)
        E.add(nullptr, "emp_N_empenho", "O campo empNempenho não foi preenchido.");
    if (m.Fid_empenho < 1)
        E.add(nullptr, "id_Empenho", "O campo idEmpenho não foi preenchido.");
    // Signs are ignored on both sides: sources of 60.00 and 40.00 match a value of 100.00, and so
    // do sources of -60.00 and -40.00. With 39.99 in place of 40.00 the sum is 99.99 and the entry
    // is added.
    if (std::fabs(Cut(SumOf(m.FliquidacaoFonte, &TConLiquidacaoFonte::Fvalor))) !=
        Cut(std::fabs(m.Fliq_valor)))
        E.add(nullptr, "liquidacaoFonte.valor", kFontes);
    // One setting switches on the four rules about the officer and the attestation. An officer's
    // contract number above 0 asks for the accountant registration; a number below 1 is reported
    // as a missing officer instead.
    if (C.Settings && Trim(C.Settings->Fusar_resp_liquid_assinat) == "S") {
        if (m.Fpess_matricula > 0 && Blank(m.Fpess_crc_contador))
            E.add(&m, "pess_crc_contador", "O contrato do reponsável pela liquidação é requerido.");
        if (m.Fpess_matricula < 1)
            E.add(&m, "pess_matricula", "É necessário preencher um responsável pela liquidação.");
        // Tests the registration stored for the signatory, whereas the rule above tests the one in
        // the body, so both entries can appear together.
        if (C.SignatoryCrc && Blank(*C.SignatoryCrc))
            E.add(&m, "pess_crc_contador",
                  "O Contrato não está mais válido do TYN para esse orgão.");
        if (m.Fpess_matriculaatesto < 1)
            E.add(&m, "pess_matriculaatesto", "Responsável pelo Atesto Inválido.");
    }
    if (Protocolled(C))
        E.add(&m, "protocolo", kProtocolado);
    if (Blank(m.Fliq_dataatesto))
        E.add(&m, "liq_dataatesto", "Data do Atesto Inválido.");
    // The setting and the action are tested first, so the commitment's date is not looked up for a
    // change or when the setting is "S". A liquidation on the same date as the one looked up
    // passes, since the comparison is strict.
    if (C.Settings && Trim(C.Settings->Fhabilitadtlancliqret) != "S" && C.IsPost() &&
        C.Dao.RetornaDataLiquidacaoValida(m.Femp_n_empenho, C.Req) > C.Lenient(m.Fliq_data))
        E.add(&m, "liq_data",
              "Você está tentando lançar uma Liquidação com a data inferior a outra Liquidação já "
              "cadastrada.");
    TransportedRule(E, C.Connection, C.Req, m.Femp_n_empenho, m.Fexe_ano);
    // Read leniently: a blank attestation date, already reported above, is compared as the present
    // moment, and the remaining rules still run.
    const TDateTime atesto = C.Lenient(m.Fliq_dataatesto);
    if (atesto > C.Lenient(m.Fliq_data))
        E.add(&m, "liq_dataatesto", "Data do Atesto não pode ser maior que a data da liquidação.");
    // Month and year are compared one by one with the period selected in the request. For a period
    // of March 2024, a date in March 2023 breaks just the year rule and one in April 2023 breaks
    // both.
    if (atesto.Decode().Month != C.Dados.competencia)
        E.add(&m, "liq_dataatesto", "Data do Atesto não pode ser diferente do mês selecionado. ");
    if (atesto.Decode().Year != C.Dados.exercicio)
        E.add(&m, "liq_dataatesto", "Data do Atesto não pode ser diferente do ano selecionado. ");

    // From here on the commitment's reference decides which document must be there: 1 an advance,
    // 2 a ticket, 3 a per-diem, 6 a receipt (in MS) and 8 an invoice. Receipts and invoices share
    // the invoice array. The content of the documents is checked later, in Check.
    if (EmpRef(C, 1) && None(m.Fadiantamento))
        E.add(nullptr, "adt_tipo",
              "Quando o empenho for referente a  adiantamento deve preencher os dados do "
              "adiantamento.");
    if (EmpRef(C, 2) && None(m.Fbilhete))
        E.add(nullptr, "bil_numero",
              "Quando o empenho for referente a bilhete deve preencher os dados do bilhete.");
    if (EmpRef(C, 3) && None(m.Fdiaria))
        E.add(nullptr, "dia_qtd",
              "Quando o empenho for referente a diária deve preencher os dados do diária.");
    if (EmpRef(C, 6) && C.MS() && None(m.FnotaFiscal))
        E.add(nullptr, "not_numero",
              "Quando o empenho for referente a recibo deve preencher os dados do recibo.");
    if (EmpRef(C, 8) && None(m.FnotaFiscal))
        E.add(nullptr, "not_numero",
              "Quando o empenho for referente a nota fiscal deve preencher os dados da nota "
              "fiscal.");
}

// An advance (dates strict).
void CheckAdvance(TContext& C, TReturnError& E, const TConAdiantamentosDetalhe& a) {
    // Either a number or a year above 0 is enough to start the look-up, which then searches by
    // both. With neither given, the decree is optional and nothing is read.
    if (a.Fano_decreto > 0 || a.Fndecreto > 0) {
        if (First(TDecretosDAO(C.Connection)
                      .getDecretos(C.Req, {{"decrNumero", std::to_string(a.Fndecreto)},
                                           {"decrAno", std::to_string(a.Fano_decreto)}})) ==
            nullptr)
            E.add(&a, "ano_decreto", "Número do Decreto inválido.");
    }
    // The law works the same way as the decree, but its number is a text, so it is tested for
    // being blank instead of being above 0.
    if (a.Flei_ano > 0 || !Blank(a.Flei_numero)) {
        if (First(TLeiDAO(C.Connection)
                      .getLei(C.Req, {{"leiNumero", a.Flei_numero},
                                      {"leiAno", std::to_string(a.Flei_ano)}})) == nullptr)
            E.add(&a, "leiNumero", "Número do Decreto inválido.");
    }
    // Must stand before the strict comparison below: a blank date ends the validation there, and
    // the user would otherwise not learn which field was empty.
    if (DateText(a.Fadt_data).empty())
        E.add(&a, "adt_data", "O campo Data do Adiantamento está em branco.");
    // The advance may not lie after the liquidation, whatever the message says.
    if (Strict(a.Fadt_data) > Strict(C.M.Fliq_data))
        E.add(&a, "adt_data",
              "O campo data do  Adiantamento de Pessoal não pode ser inferior a data da "
              "liquidação.");
    if (a.Forg_codigo.empty())
        E.add(&a, "org_codigo", "O campo Orgão do Adiantamento está em branco.");
    if (a.Funi_codigo.empty())
        E.add(&a, "uni_codigo", "O campo Unidade do Adiantamento está em branco.");
    if (DateText(a.Fadt_datalimite).empty())
        E.add(&a, "adt_datalimite", "O campo Data do adt_datalimite está em branco.");
    // A limit on the very day of the liquidation passes. A blank limit gets its entry just above
    // and then ends the checking here, so the remaining fields of the advance are not reached.
    if (Strict(a.Fadt_datalimite) < Strict(C.M.Fliq_data))
        E.add(&a, "adt_datalimite",
              "O campo data Limite do  Adiantamento de Pessoal não pode ser inferior a data da "
              "liquidação.");
    // A type of 0 is accepted; the value further down is treated the same way. Only what lies
    // below 0 is reported.
    if (a.Fadt_tipo < 0)
        E.add(&a, "adt_tipo", "O campo Tipo do Adiantamento do Adiantamento está em branco.");
    if (a.Fadt_objetivo.empty())
        E.add(&a, "adt_objetivo", "O campo Objetivo do Adiantamento está em branco.");
    if (a.Fadt_valor < 0)
        E.add(&a, "adt_valor", "O campo Valor do Adiantamento está em branco.");
}

// An item (element 30 with sub-element 01, 09 or 39, in Mato Grosso).
void CheckItem(TReturnError& E, const TConLiquidacaoItens& i) {
    // Needs no context because it looks at the row alone; whether items are checked at all was
    // settled by ItemRules before the call. Quantity, unit and value of 0 pass, negative ones do
    // not.
    if (Blank(i.Fdesd_desdobramento))
        E.add(&i, "desd_desdobramento",
              "O campo Desdobramento dos itens da liquidação está em branco.");
    if (i.Filiq_quantidade < 0)
        E.add(&i, "iliq_quantidade", "O campo Quantidade dos itens da liquidação está em branco.");
    if (i.Filiq_uni_medida < 0)
        E.add(&i, "iliq_uni_medida", "O campo Uni. Medida dos itens da liquidação está em branco.");
    if (i.Filiq_valor < 0)
        E.add(&i, "iliq_valor", "O campo valor dos itens da liquidação está em branco.");
}

// The withholdings: budget revenue (of an RPPS entity with its pension fields), then
// extra-budget receipts. Their entries name the members as the client sends them.
void CheckWithholdings(TContext& C, TReturnError& E) {
    // These rows are still raw JSON, so they are read through the helpers that accept both
    // spellings of a name. A missing number comes back as kNullInt or 0 and is reported by the
    // same test as a bad one.
    for (const TJson& r : C.M.Freceita_orcamentaria) {
        if (IntegerOf(r, "reoCodigo", "reo_codigo") < 1)
            E.add(nullptr, "reoCodigo", "O campo Código da receita orçamentária está em branco.");
        if (MoneyOf(r, "recValor", "rec_valor") <= 0)
            E.add(nullptr, "recValor", "O campo Valor da receita orçamentária está em branco.");
        if (IntegerOf(r, "cocCodigo", "coc_codigo") < 1)
            E.add(nullptr, "coc_codigo",
                  "O campo Conta Corrente da receita orçamentária está em branco.");
        // Outside an RPPS entity the three pension fields are not required, and the loop goes on
        // to the next revenue row.
        if (!C.Rpps)
            continue;
        if (Blank(TextOf(r, "recPrevUg", "rec_prev_ug")))
            E.add(nullptr, "recPrevUg", "O camp REC_PREV_UG  não é uma entidade válida.");
        if (IntegerOf(r, "recPrevTipoUg", "rec_prev_tipo_ug") < 1)
            E.add(nullptr, "recPrevTipoUg", "O campo tipo de entidade não é um tipo válido.");
        if (IntegerOf(r, "recPrevOrigRecurso", "rec_prev_orig_recurso") < 1)
            E.add(nullptr, "recPrevOrigRecurso",
                  "Atenção. O tipo de recurso selecionado não é um tipo válido.\rPor Favor "
                  "Verifique a guia CONSIGNAÇÕES ORÇAMENTÁRIAS.");
    }
    // Checked for every kind of entity, as the pension fields belong to budget revenue alone.
    for (const TJson& r : C.M.Freceita_extra) {
        if (IntegerOf(r, "tceCodigo", "tce_codigo") < 1)
            E.add(nullptr, "tceCodigo",
                  "O campo Código da receita extra-orçamentária está em branco.");
        // Its entry names no field.
        if (MoneyOf(r, "movValor", "mov_valor") <= 0)
            E.add(nullptr, "", "O campo Valor da receita extra-orçamentária está em branco.");
        if (IntegerOf(r, "cocCodigo", "coc_codigo") < 1)
            E.add(nullptr, "cocCodigo",
                  "O campo Conta Corrente da receita extra-orçamentária está em branco.");
    }
}

// An invoice (dates strict).
void CheckInvoice(TContext& C, TReturnError& E, const TConNotaFiscalDetalhe& n) {
    // The fields come first and the dates after them, so that an invoice with a blank date still
    // gets all its blank-field entries up to the value rules before the strict reading ends the
    // checking.
    if (Blank(n.Fnot_numero))
        E.add(&n, "not_numero", kNotaNumero);
    if (Blank(n.Fnot_serie))
        E.add(&n, "not_serie", kNotaSerie);
    if (Blank(n.Fnot_objeto))
        E.add(&n, "not_objeto", "O Campo Objetivo da Nota Fiscal está em branco.");
    if (DateText(n.Fnot_data).empty())
        E.add(&n, "not_data", "O Campo Data de Emissão da Nota Fiscal está em branco.");
    if (n.Fnot_valor_nota <= 0)
        E.add(&n, "not_valor_nota", kNotaValor);
    if (n.Fnot_valor_liquido <= 0)
        E.add(&n, "not_valor_liquido", "O Campo Valor Líquido da Nota Fiscal está em branco.");
    // Each amount is cut to cents and then compared in whole units. An invoice of 100.00 with a
    // discount of 10.10 and a net value of 89.90 passes as 1000000 = 101000 + 899000.
    if (Units(Cut(n.Fnot_valor_nota)) !=
        Units(Cut(n.Fnot_valor_desconto)) + Units(Cut(n.Fnot_valor_liquido)))
        E.add(&n, "not_valor_nota",
              "O valor total da nota não é igual ao valor liquido mais desconto.");
    // An invoice issued on the liquidation's own day passes.
    if (Strict(n.Fnot_data) > Strict(C.M.Fliq_data))
        E.add(&n, "not_data", "A data de emissão maior que a data da Liquidação.");
    // Element "92" is exempt: its invoices may be older than the commitment. For the others the
    // commitment's own day is still accepted.
    if (C.Commitment && Strict(n.Fnot_data) < Strict(C.Commitment->Femp_data) && C.Element != "92")
        E.add(&n, "not_data",
              "A data de emissão da nota fiscal não pode ser menor que a data do Empenho. ");
    // A false answer from the DAO is what adds the entry. The state is tested first, so the query
    // is made in MS alone and needs the stored commitment for its creditor.
    if (C.Commitment && C.MS() &&
        !C.Dao.verificaNotaUtilizada(C.M.Femp_n_empenho, C.Commitment->Fcre_codigo, C.M.Fliq_numero,
                                     n.Fnot_numero, n.Fnot_serie, C.Req))
        E.add(&n, "not_numero",
              "A nota fiscal/recibo " + n.Fnot_numero + " já foi utilizada para este credor. ");
    if (Blank(n.Fnot_serie))
        E.add(&n, "not_serie", "O campo série da nota em branco. ");
    if (Blank(n.Fnot_objeto))
        E.add(&n, "not_objeto", "O campo histórico da nota fiscal está em branco.");
}

// The commitment's contract (dates lenient), when the entity does not waive its expiry.
void CheckContract(TContext& C, TReturnError& E) {
    // Also protects ReadContract, which uses the commitment without testing it.
    if (!ContractRules(C))
        return;
    const auto contract = ReadContract(C);
    if (contract == nullptr) {
        E.add(nullptr, "id_contrato",
              " O empenho vinculado a está liquidação referente ao contrato não possui a "
              "Dotação/SubElemento aditivada no exercicio.");
        // The rules below read the contract's dates, so they cannot run without one. The
        // validation itself goes on with the caller's next rule.
        return;
    }
    if (Blank(contract->Fcont_data_venc))
        E.add(nullptr, "id_contrato", "O Contrato selecionado não possui uma data de vencimento.");
    // A contract that expires on the day of the liquidation is still valid. The dates are read
    // leniently, so a blank expiry, reported above, does not end the validation.
    if (C.Lenient(contract->Fcont_data_venc) < C.Lenient(C.M.Fliq_data))
        E.add(nullptr, "id_contrato",
              "O Contrato selecionado encontra-se vencido na data " +
                  Trim(contract->Fcont_data_venc) + ".");
    // The contract may start on the liquidation's day but not after it.
    if (C.Lenient(contract->Fcont_data) > C.Lenient(C.M.Fliq_data))
        E.add(nullptr, "id_contrato",
              "A data do Contrato selecionado não pode ser maior que a data do empenho.");
}

// A ticket (dates strict).
void CheckTicket(TContext& C, TReturnError& E, const TConBilhete& b) {
    if (Blank(b.Fbil_destino))
        E.add(&b, "bil_destino", "O campo Destino do Bilhete está em branco.");
    if (b.Fbil_numero < 0)
        E.add(&b, "bil_numero", "O campo número do Bilhete está em branco.");
    // The three dates are tested for being blank before the first strict reading, so that all the
    // empty ones are reported together; after that a blank or unreadable date ends the rules.
    if (DateText(b.Fbil_dt_chegada).empty())
        E.add(&b, "bil_dt_chegada", "O campo Data de Chegada do Bilhete está em branco.");
    if (DateText(b.Fbil_dt_emisssao).empty())
        E.add(&b, "bil_dt_emisssao", "O campo Data de Emissão do Bilhete está em branco.");
    if (DateText(b.Fbil_dt_saida).empty())
        E.add(&b, "bil_dt_saida", "O campo Data de Emissão do Bilhete está em branco.");
    if (Strict(b.Fbil_dt_emisssao).Decode().Month != C.Dados.competencia)
        E.add(&b, "bil_dt_emisssao", "A Data de Emissão está fora do mês selecionado .");
    if (Strict(b.Fbil_dt_saida).Decode().Month != C.Dados.competencia)
        E.add(&b, "bil_dt_saida", "A Data de Saída está fora do mês selecionado .");
    if (b.Fbil_tipo_transporte < 1)
        E.add(&b, "bil_tipo_transporte", " campo Tipo de Transporte do Bilhete está em branco.");
    if (Blank(b.Fbil_motivo))
        E.add(&b, "bil_motivo", "O campo motivo do Bilhete está em branco.");
    // Arrival and departure on the same day pass; the hours are not compared with each other, just
    // tested for being filled in below.
    if (Strict(b.Fbil_dt_chegada) < Strict(b.Fbil_dt_saida))
        E.add(nullptr, "bil_dt_chegada",
              "O campo Data de Chegada não pode ser inferior a Data de Saída.");
    if (TimeBlank(b.Fbil_horasaida))
        E.add(&b, "bil_horasaida", "O campo Hora de saída do bilhete está em branco.");
    if (TimeBlank(b.Fbil_horachegada))
        E.add(&b, "bil_horachegada", "O campo Hora de Chegada do bilhete está em branco.");
}

// A per-diem (dates strict).
void CheckPerDiem(TContext& C, TReturnError& E, const TConDiaria& d) {
    if (d.Fdia_destino.empty())
        E.add(&d, "dia_destino", "O campo Cidade Destino da Diária  está em branco.");
    if (d.Fdia_origem.empty())
        E.add(&d, "dia_origem", "O campo Cidade Origem da Diária  está em branco.");
    // Return and departure are both tested before the strict readings that follow, so two blank
    // dates give two entries.
    if (DateText(d.Fdia_dt_retorno).empty())
        E.add(&d, "dia_dt_retorno", "O campo Data retorno da Diária  está em branco.");
    if (DateText(d.Fdia_dt_saida).empty())
        E.add(&d, "dia_dt_saida", "O campo Data Saída da Diária  está em branco.");
    // The difference is in days and exactly 30 passes: leaving on 1 March and liquidating on 31
    // March gives 30, liquidating on 1 April gives 31 and adds the entry. A departure after the
    // liquidation gives a negative number and passes.
    if (Strict(C.M.Fliq_data).Value - Strict(d.Fdia_dt_saida).Value > 30)
        E.add(&d, "dia_dt_saida",
              " A Data de Saída não pode ultrapassar 30 dias da data de liquidação.");
    if (d.Fdia_valor != C.M.Fliq_valor)
        E.add(&d, "dia_valor", " Valor da Liquidação é diferente do valor da diária .");
    // Returning on the day of departure is allowed.
    if (Strict(d.Fdia_dt_retorno) < Strict(d.Fdia_dt_saida))
        E.add(&d, "dia_dt_saida", "A Data de Retorno não pode ser menor que a Data de Saída.");
    // This date is tested for being blank and never parsed here, so an unreadable text in it does
    // not end the validation.
    if (DateText(d.Fcfpessd_datadocumentodiaria).empty())
        E.add(&d, "cfpessd_datadocumentodiaria",
              "O campo Data Da Documentação da Diária  está em branco.");
    if (d.Fdia_objetivo.empty())
        E.add(&d, "dia_objetivo", "O campo Objetivo da Diária está em branco.");
    if (d.Fdia_natureza.empty())
        E.add(&d, "dia_natureza", "O campo Natureza da Diária está em branco.");
    if (Blank(d.Fuf_origem))
        E.add(&d, "uf_origem", "O campo Estado Origem da Diária  está em branco.");
    if (d.Fmun_ibge_origem < 1)
        E.add(&d, "mun_ibge_origem", "O campo Ibge Origem da Diária  está em branco.");
    // "qtd" is no column: the entry names no field.
    if (d.Fdia_qtd <= 0)
        E.add(&d, "qtd", "O campo Quantidade da Diária  não pode ser zero.");
    if (d.Fdia_valor <= 0)
        E.add(&d, "dia_valor", "O campo Valor da Diária  não pode ser zero.");
    if (Blank(d.Fcfpess_tipodiaria))
        E.add(&d, "cfpess_tipodiaria", "O campo Tipo da Diária está em branco.");
    // Type "4" lifts the need for a destination city code and state. The destination's name,
    // tested at the top, stays required for it.
    if (Trim(d.Fcfpess_tipodiaria) != "4" && d.Fmun_ibge_destino < 1)
        E.add(&d, "mun_ibge_destino", "O campo Ibge Destino da Diária está em branco.");
    if (Trim(d.Fcfpess_tipodiaria) != "4" && Blank(d.Fuf_destino))
        E.add(&d, "uf_destino", "O campo Estado Destino da Diária está em branco.");
    // False without settings, so the contract number and name are asked for just when the entity's
    // setting is exactly 1.
    const bool tyn = C.Settings && C.Settings->Fexige_contrato_tyn == 1;
    if (tyn && d.Fcont_codigo_tyn < 1)
        E.add(&d, "cont_codigo_tyn", "O campo Contrato TYN está em branco.");
    if (tyn && Blank(d.Fcont_nome_tyn))
        E.add(&d, "cont_nome_tyn", "O campo Nome Contrato TYN está em branco.");
}

// A funding source.
void CheckSource(TContext& C, TReturnError& E, const TConLiquidacaoFonte& f) {
    // A source must be at least 1, while 0 is a valid value for the use identifier and the split,
    // which are refused when negative.
    if (f.Ffonte < 1)
        E.add(&f, "fonte", "O campo Fonte da Liquidação está em branco.");
    if (f.Fiduso < 0)
        E.add(&f, "iduso", "O campo iduso da Liquidação está em branco.");
    if (f.Fdesdobramento < 0)
        E.add(&f, "desdobramento", kDesdobramento);
    if (f.Fvalor <= 0)
        E.add(&f, "valor", "O campo valor da Fonte da Liquidação não pode ser zero.");
    // The classification fields below are required from 2022 on. The year is that of the
    // liquidation's date, not the exercise of the request.
    if (C.LiqYear <= 2021)
        return;
    if (f.Fdrgrp_codigo < 1)
        E.add(&f, "drgrp_codigo", "O campo drgrp_codigo da Fonte da  Liquidação está em branco.");
    if (f.Fdresp_codigo < 0)
        E.add(&f, "dresp_codigo", "O campo dresp_codigo da  Fonte da Liquidação está em branco.");
    if (f.Fdestrec_codigo.empty())
        E.add(&f, "destrec_codigo", "O campo Desdobramento da Fonte da Liquidação está em branco.");
}

// A Reinf row, with its creditor and nature.
void CheckReinf(TContext& C, TReturnError& E, const TConLiquidacaoReinf& r) {
    const TReinfLookup found = ReadReinf(C, r);
    if (r.Fid_natureza < 1)
        E.add(&r, "id_natureza", "O campo Id da natureza é obrigatório.");
    // A nature that was not found, or whose creditor was not, skips the rules that depend on them;
    // the comparison of the amounts at the end still runs.
    if (found.Natureza != nullptr) {
        const TReinfTiNatureza& n = *found.Natureza;
        // For these three natures the judicial decision must be filled in. The text is tested as
        // it is, so one made of spaces counts as filled.
        if (TLibValida::ContainsString(n.Fnatureza, {"11001", "11002", "11003"}, true) &&
            r.Fjudicial.empty())
            E.add(&r, "judicial",
                  "Quando a Natureza do Rendimento for 11001, 11002 e 11003, o campo Decisão "
                  "Judicial torna-se obrigatório.");
        const std::string pessoa = Trim(found.Credor->Fcre_pessoa);
        // The nature has one flag for legal persons and one for natural persons, and the
        // creditor's kind picks which applies: "J" goes with Fext_pj, "F" with Fext_pf. The entry
        // is added when that flag is "O" and the creditor is not marked as resident abroad.
        if (((Trim(n.Fext_pj) == "O" && pessoa == "J") ||
             (Trim(n.Fext_pf) == "O" && pessoa == "F")) &&
            found.Credor->Fresidente_exterior == 0)
            E.add(nullptr, "undefined",
                  "Para a Natureza do Rendimento selecionada o País Exterior é Obrigatório, as "
                  "informações do Residente ou Domiciliado no exterior devem ser informadas no "
                  "cadastro do credor.");
    }
    // Both amounts are cut first, so a tax of 15.009 on a base of 15.00 passes, while 15.01 does
    // not.
    if (Cut(r.Fvlrir) > Cut(r.Fvlrbaseir))
        E.add(&r, "vlrbaseir", "O Valor Base do IR não pode ser menor que Valor IR.");
}

// A bill (dates strict).
void CheckBill(TContext& C, TReturnError& E, const TConLiquidacaoFatura& f) {
    if (Blank(f.Fcodigo_barras))
        E.add(&f, "codigo_barras", "Informe o Código de Barras do Título.");
    // The blank case is left out so that an empty bar code gets one entry and not two. The length
    // is tested without surrounding spaces; the characters themselves are not checked.
    if (!Blank(f.Fcodigo_barras) && Trim(f.Fcodigo_barras).size() != 44)
        E.add(&f, "codigo_barras", "O Código de Barras do Título não é válido.");
    if (DateText(f.Fdata_vencimento).empty())
        E.add(&f, "data_vencimento", "Informe a Data de Vencimento do Título.");
    // The blank test keeps Strict from being reached with an empty text, so a bill without a due
    // date is reported and the rules go on. A filled but unreadable date still ends them.
    if (!DateText(f.Fdata_vencimento).empty() && Strict(f.Fdata_vencimento) < Strict(C.M.Fliq_data))
        E.add(&f, "data_vencimento",
              "A Data de Vencimento não pode ser menor que a data da liquidação.");
    if (f.Fvalor_pagamento <= 0)
        E.add(&f, "valor_pagamento",
              "O Valor do Pagamento não pode ser menor ou igual a \"zero\".");
    // Compares one bill with the liquidation; the sum of all bills is compared later in Check, as
    // bills that each fit can be too much together.
    if (Cut(C.M.Fliq_valor) < Cut(f.Fvalor_pagamento))
        E.add(&f, "valor_pagamento",
              "O Valor do Pagamento não pode ser maior que o valor liquidado");
    if (f.Ftipo < 0)
        E.add(&f, "tipo", "Informe o Tipo do Título.");
}

// The procurement requisitions of a new liquidation of an entity that takes contract items, and
// the balance of each of the commitment's products against what they ask of it.
void CheckRequisitions(TContext& C, TReturnError& E) {
    // The order of the conditions matters: RequisitionRules adds entries of its own, so it must be
    // reached just for a new liquidation with the setting at 1. When it answers false, the
    // balances are not queried.
    if (!C.Settings || C.Settings->Fitens_contrato != 1 || !C.IsPost() ||
        !RequisitionRules(E, C.Connection, C.M, C.M.FrequisicaoDetalheArray, C.Dados.entidade,
                          C.Dados.exercicio))
        return;
    auto balance = TConLiquidacaoRequisicaoDAO(C.Connection)
                       .getProdutoSaldo(C.M.Femp_n_empenho, C.Dados.entidade, C.Dados.exercicio);
    // A reference into the query's result, so balance has to stay alive until the loop is done.
    TClientDataSet& rows = balance->DataSet();
    for (rows.First(); !rows.Eof(); rows.Next()) {
        const int produto = TDocumentFlow::RowInt(rows, "CDPRODUTO");
        const double saldo = TDocumentFlow::RowMoney(rows, "SALDO");
        // Starts at zero for each product and gathers what all the requisitions ask of it. With a
        // balance of 100.00, two requests of 60.00 and 50.00 make 110.00 and break the rule,
        // though either would fit alone.
        TAmountSum asked;
        Each(C.M.FrequisicaoDetalheArray, [&](const TConLiquidacaoRequisicaoDetalhe& r) {
            for (const auto& item : r.FconLiquidacaoRequisicaoItemArray)
                if (item && item->Fcdproduto == produto)
                    asked.Add(item->Fvtotal);
        });
        // Asking for exactly the balance passes. In the example above, the message shows "
        // 110,00" as requested and "  100,00" as available.
        if (Cut(asked.Value()) > Cut(saldo))
            E.add(nullptr, "saldo",
                  "O produto " + std::to_string(produto) +
                      " da requisição não possuí saldo disponível.\rValor requisitado.: " +
                      Amount(asked.Value()) + "\rValor disponível.: " + Amount(saldo));
    }
}

// Every rule in turn. Without a funding source the rules end before the sources.
void Check(TContext& C, TReturnError& E) {
    TConLiquidacaoDetalhe& m = C.M;
    // Comes first, so a date that ends the validation in one of the parts below cannot hide the
    // findings on the liquidation itself.
    CheckHead(C, E);
    Each(m.Fadiantamento, [&](const auto& a) { CheckAdvance(C, E, a); });
    if (ItemRules(C) && None(m.FliquidacaoItens))
        E.add(&m, "undefined", "Necessário informar os itens da liquidação.");
    if (ItemRules(C))
        Each(m.FliquidacaoItens, [&](const auto& i) { CheckItem(E, i); });
    CheckWithholdings(C, E);
    // Withholdings may use up the whole value; the entry is added when budget and extra-budget
    // rows together go above it.
    if (Cut(m.Fliq_valor) < Cut(C.SumRetencoes.Value()))
        E.add(nullptr, "liq_valor",
              "A soma das Consignações não pode ser superior ao valor liquidado.");
    Each(m.FnotaFiscal, [&](const auto& n) { CheckInvoice(C, E, n); });
    // Applies when there is at least one invoice. An invoice with 90.00 net and 10.00 discount
    // counts as 100.00, so the liquidation's value has to equal the invoices before the discount.
    if (!None(m.FnotaFiscal) && std::fabs(Cut(C.SumNotas.Value())) != Cut(std::fabs(m.Fliq_valor)))
        E.add(&m, "liq_valor", kNotas);
    CheckContract(C, E);
    // The commitment's balance, for a new liquidation: the action decides, not the body's id.
    if (C.Commitment && C.IsPost()) {
        // The remaining balance and the commitment's full value are compared separately. With
        // 1000.00 committed and 300.00 left, a liquidation of 400.00 breaks the first rule and one
        // of 1200.00 breaks both.
        if (Cut(C.Commitment->Femp_disp_liquidado) < Cut(m.Fliq_valor))
            E.add(nullptr, "liq_valor",
                  "A soma do valor líquido da liquidação mais as consignações não pode "
                  "ultrapassar o valor disponível do Empenho.");
        if (Cut(C.Commitment->Femp_valor) < Cut(m.Fliq_valor))
            E.add(nullptr, "liq_valor",
                  "A soma do valor líquido da liquidação mais as consignações não pode "
                  "ultrapassar o valor do Empenho.");
    }
    Each(m.Fbilhete, [&](const auto& b) { CheckTicket(C, E, b); });
    Each(m.Fdiaria, [&](const auto& d) { CheckPerDiem(C, E, d); });
    OwnFieldRules(E, m, m.Femp_n_empenho < 1, C.LiqYear, C.Dados.exercicio);
    // This return also passes over the Reinf rows, the bills, the requisitions and the month rule.
    // The missing sources themselves show up in CheckHead when the liquidation's value is not
    // zero.
    if (None(m.FliquidacaoFonte))
        return;
    Each(m.FliquidacaoFonte, [&](const auto& f) { CheckSource(C, E, f); });
    RepeatedSourceRule(E, m.FliquidacaoFonte);
    Each(m.FliquidacaoReinf, [&](const auto& r) { CheckReinf(C, E, r); });
    Each(m.FboletoFaturas, [&](const auto& f) { CheckBill(C, E, f); });
    // Works on the sum Gather made of the cut amounts, and equal totals pass. Without bills the
    // rule is not applied.
    if (!None(m.FboletoFaturas) && Cut(m.Fliq_valor) < Cut(C.SumFaturas.Value()))
        E.add(nullptr, "valor_pagamento",
              "A soma das Faturas/Boletos não pode ser maior que o valor liquidado.");
    CheckRequisitions(C, E);
    MonthRule(E, m, C.LiqMonth, C.Dados.competencia);
}

// Everything the rules read, in the order the look-ups are made.
void Gather(TContext& C) {
    TConLiquidacaoDetalhe& m = C.M;
    // Uses the entity of the request's context, which is why Dados must be set before Gather is
    // called.
    C.Settings =
        First(TConConfiguracoesDAO(C.Connection).getConConfiguracoes(C.Req, C.Dados.entidade));
    // Searched by the ID in the body, not by the commitment's number, since the number may still
    // be 0 at this point.
    C.Commitment = First(
        TConEmpenhoDAO(C.Connection).getConEmpenho(C.Req, {{"id", std::to_string(m.Fid_empenho)}}));
    const auto entity =
        First(TConEntidadeDAO(C.Connection)
                  .getEntidades(C.Req, {{"entCodigo", std::to_string(m.Fent_codigo)}}));
    // An entity that is not found counts as not RPPS, so its pension fields are not required.
    C.Rpps = entity && Trim(entity->Fent_abrev) == "RPPS";
    if (C.Commitment) {
        const TConEmpenho& e = *C.Commitment;
        // Fills in a missing number alone; one sent by the body is kept. The later queries by
        // commitment number, including the protocol and the closed month, depend on this.
        if (m.Femp_n_empenho == 0)
            m.Femp_n_empenho = e.Femp_n_empenho;
        // The element: characters 32 and 33 of the appropriation.
        C.Element = e.Fdotacao.size() > 31 ? e.Fdotacao.substr(31, 2) : std::string();
        C.SubElement = Trim(e.Fdes_subelemento);
        // Overwrites what the body sent, so the type the caller sees afterwards is that of the
        // stored commitment.
        m.Femp_tipo_empenho = e.Femp_tipo_empenho;
    }
    ReadSignatories(C);
    // A blank date is passed over and leaves month and year at 0. A filled but unreadable one ends
    // the validation here, before the first rule in Check has run.
    if (!Blank(m.Fliq_data)) {
        const TDateTime::TParts parts = Strict(m.Fliq_data).Decode();
        C.LiqMonth = parts.Month;
        C.LiqYear = parts.Year;
    }
    C.State = TLibFunctions::getVersaoEstado();

    // Both kinds of withholding go into one sum, each under its own member name, because the
    // liquidation's value has to cover them together.
    for (const TJson& receita : m.Freceita_orcamentaria)
        C.SumRetencoes.Add(MoneyOf(receita, "recValor", "rec_valor"));
    for (const TJson& receita : m.Freceita_extra)
        C.SumRetencoes.Add(MoneyOf(receita, "movValor", "mov_valor"));
    Each(m.FnotaFiscal, [&](const auto& nota) {
        // Net value and discount are added as two amounts, which gives the invoice before its
        // discount without relying on the total the body states.
        C.SumNotas.Add(nota.Fnot_valor_liquido);
        C.SumNotas.Add(nota.Fnot_valor_desconto);
    });
    // Each bill is cut before it is added: two bills of 10.009 count as 20.00, where cutting their
    // plain sum of 20.018 would give 20.01.
    Each(m.FboletoFaturas, [&](const auto& f) { C.SumFaturas.Add(Cut(f.Fvalor_pagamento)); });
}

}  // namespace LiquidationValidationDetail

// Sets up the context, gathers the data, tests the closed month and then runs the rules. AModel
// may come back changed, with the commitment's number and type filled in by Gather, and AErrors
// collects the findings without the caller having to handle a failed look-up.
void TLiquidationValidation::validaLiquidacao(TConLiquidacaoDetalhe& AModel,
                                              TConLiquidacaoDAO& ADAO, TReturnError& AErrors,
                                              THorseRequest& Req, TTipoAcaoGravar ATipoAcaoGravar,
                                              IConnection& AConnection) {
    using namespace LiquidationValidationDetail;
    // A failing look-up or a date that is none ends the rules; what they found stays.
    TDocumentFlow::CheckRules(AErrors, "", [&](const auto&) {
        TContext context{AModel, ADAO, Req, AConnection, ATipoAcaoGravar};
        // Has to come before Gather and ClosedMonth, as both read the entity from it.
        context.Dados = ContextOf(Req);
        Gather(context);
        // Runs after Gather so that the key it passes holds the commitment's number even when the
        // body left it at 0. Its result is not used to stop: the other rules are still checked and
        // reported with it.
        TDocumentFlow::ClosedMonth(
            AConnection, context.Dados.entidade, AModel.Fliq_data, TPostedDocuments::Liquidation,
            {AModel.Femp_n_empenho, AModel.Fliq_numero, AModel.Fexe_ano, AModel.Fent_codigo},
            AErrors, "liqData");
        Check(context, AErrors);
    });
}
