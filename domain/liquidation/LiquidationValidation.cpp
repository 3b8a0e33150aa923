// The rules of a liquidation before it is saved (validaLiquidacao): one table, in the order the
// liquidation screen shows them. A rule names the rows it looks at (the liquidation itself or
// one kind of part), when it runs and when it fails, whose field the entry's path names, and
// its message. Money is compared cut (not rounded) to cents; sums are kept as fixed-point
// values with four decimals, so that cents add up exactly.
#include "domain/liquidation/LiquidationValidation.hpp"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "domain/accounting/LibValida.hpp"
#include "domain/commitments/ConEmpenhoDAO.hpp"
#include "domain/creditors/ConCredorDAO.hpp"
#include "domain/document_flow/DocumentFlow.hpp"
#include "domain/document_flow/LiquidationRules.hpp"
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
#include "framework/AmountSum.hpp"
#include "framework/Ascii.hpp"
#include "framework/ClientData.hpp"
#include "framework/DateTime.hpp"
#include "framework/FirebirdLiterals.hpp"
#include "framework/PostingMonths.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/http/HorseRequest.hpp"

namespace LiquidationValidationDetail {

std::string Trim(const std::string& AText) {
    return TAscii::Trim(AText);
}

bool Blank(const std::string& AText) {
    return Trim(AText).empty();
}

// Money is compared cut to cents and summed exactly.
using TDocumentFlow::Cut;
using TSum = TAmountSum;
using namespace TLiquidationRules;

// Two amounts compared as fixed-point values with four decimals.
int64_t Units(double AValue) {
    return std::llround(AValue * 10000.0);
}

// A date text as the parts keep it: the front-end's empty input mask is no date at all.
std::string DateText(const std::string& AText) {
    return Trim(TLiquidationDates::Cleaned(AText));
}

// A pt-BR date read strictly: a text that is no date (a blank one too) ends the validation.
TDateTime Strict(const std::string& AText) {
    const std::string text = DateText(AText);
    const std::optional<TDateTime> date = TryStrToDate(text);
    if (!date)
        throw std::invalid_argument("Data inválida '" + text + "'");
    return *date;
}

// The pt-BR amount as Format's "%8.2n" writes it: rounded to cents, "." between thousands,
// "," before the cents, right-aligned in eight characters.
std::string Amount(double AValue) {
    const int64_t cents = std::llround(std::fabs(AValue) * 100.0);
    std::string whole = std::to_string(cents / 100);
    for (int at = static_cast<int>(whole.size()) - 3; at > 0; at -= 3)
        whole.insert(static_cast<size_t>(at), ".");
    char fraction[4];
    std::snprintf(fraction, sizeof fraction, "%02d", static_cast<int>(cents % 100));
    std::string text = (AValue < 0 && cents != 0 ? "-" : "") + whole + "," + fraction;
    if (text.size() < 8)
        text.insert(0, 8 - text.size(), ' ');
    return text;
}

// Characters AFrom (from 1) to AFrom + ALength - 1 of AText, as far as it reaches.
std::string Copy(const std::string& AText, size_t AFrom, size_t ALength) {
    return AFrom - 1 < AText.size() ? AText.substr(AFrom - 1, ALength) : std::string();
}

template <typename TList>
auto First(const std::shared_ptr<TList>& AList) {
    using TItem = std::decay_t<decltype(AList->Items.front())>;
    if (!AList || AList->Items.empty())
        return TItem();
    return TItem(AList->Items.front());
}

// The non-empty elements of a part array.
template <typename T>
std::vector<const T*> Rows(const std::vector<std::shared_ptr<T>>& AItems) {
    std::vector<const T*> rows;
    for (const auto& item : AItems)
        if (item)
            rows.push_back(item.get());
    return rows;
}

// A withholding row as the body carried it (a revenue entry or receipt of an area after this
// one): its members under the names the client gives them, camel case first.
class TWithholding {
public:
    explicit TWithholding(const TJson& AJson) : FJson(AJson) {}

    int Integer(const char* ACamel, const char* ASnake) const {
        const TJson* value = Find(ACamel, ASnake);
        if (value == nullptr || !value->is_number())
            return kNullInt;
        return value->is_number_integer() ? value->get<int>()
                                          : static_cast<int>(value->get<double>());
    }
    double Money(const char* ACamel, const char* ASnake) const {
        const TJson* value = Find(ACamel, ASnake);
        return value != nullptr && value->is_number() ? value->get<double>() : 0;
    }
    std::string Text(const char* ACamel, const char* ASnake) const {
        const TJson* value = Find(ACamel, ASnake);
        return value != nullptr && value->is_string() ? value->get<std::string>() : std::string();
    }

private:
    const TJson* Find(const char* ACamel, const char* ASnake) const {
        if (!FJson.is_object())
            return nullptr;
        for (const char* name : {ACamel, ASnake}) {
            const auto it = FJson.find(name);
            if (it != FJson.end() && !it->is_null())
                return &*it;
        }
        return nullptr;
    }
    const TJson& FJson;
};

// The fields of the withholding records that the entries' paths name (column, JSON key).
using TPathTable = std::vector<std::pair<const char*, const char*>>;
const TPathTable kReceitaPaths = {{"reo_codigo", "reoCodigo"},
                                  {"rec_valor", "recValor"},
                                  {"coc_codigo", "cocCodigo"},
                                  {"rec_prev_ug", "recPrevUg"},
                                  {"rec_prev_tipo_ug", "recPrevTipoUg"},
                                  {"rec_prev_orig_recurso", "recPrevOrigRecurso"}};
const TPathTable kReceitaExtraPaths = {
    {"tce_codigo", "tceCodigo"}, {"mov_valor", "movValor"}, {"coc_codigo", "cocCodigo"}};

std::string PathIn(const TPathTable& ATable, const char* AKey) {
    for (const auto& [column, json] : ATable)
        if (std::string(column) == AKey)
            return json;
    return {};
}

std::string PathIn(const TModelBase& AModel, const char* AKey) {
    const TModelField* field = AModel.Table().FindByColumn(AKey);
    return field ? field->JsonName : std::string();
}

// The Reinf row's creditor and nature, when both were found.
struct TReinfLookup {
    std::shared_ptr<TConCredor> Credor;
    std::shared_ptr<TReinfTiNatureza> Natureza;
};

// A product's balance against what the liquidation's requisitions ask of it.
struct TProductBalance {
    int Produto = kNullInt;
    double Saldo = 0;
    double Requisitado = 0;
};

// What the rules read: the liquidation, the request's context, the looked-up rows and sums.
struct TContext {
    TContext(TConLiquidacaoDetalhe& AModel, TConLiquidacaoDAO& ADao, THorseRequest& AReq,
             IConnection& AConnection, TTipoAcaoGravar AAcao)
        : M(AModel), Dao(ADao), Req(AReq), Connection(AConnection), Acao(AAcao) {}

    TConLiquidacaoDetalhe& M;
    TConLiquidacaoDAO& Dao;
    THorseRequest& Req;
    IConnection& Connection;
    TTipoAcaoGravar Acao;
    TKvDadosCompetencia Dados;
    TDateTime Now = TDateTime::Now();

    std::shared_ptr<TConConfiguracoes> Settings;
    std::shared_ptr<TConEmpenho> Commitment;
    bool Rpps = false;
    std::string Element = "00", SubElement = "00";
    bool SignatoriesFound = false;
    std::string SignatoryCrc;
    int LiqMonth = 0, LiqYear = 0;
    std::string State;

    std::vector<const TConAdiantamentosDetalhe*> Adiantamentos;
    std::vector<const TConLiquidacaoItens*> Itens;
    std::vector<TWithholding> Receitas, ReceitasExtra;
    std::vector<const TConNotaFiscalDetalhe*> Notas;
    std::vector<const TConBilhete*> Bilhetes;
    std::vector<const TConDiaria*> Diarias;
    std::vector<const TConLiquidacaoFonte*> Fontes;
    std::vector<const TConLiquidacaoReinf*> Reinfs;
    std::vector<const TConLiquidacaoFatura*> Faturas;
    std::vector<const TConLiquidacaoRequisicaoDetalhe*> Requisicoes;

    TSum SumFontes, SumRetencoes, SumNotas, SumFaturas, SumRequisicoes;

    std::shared_ptr<TConContratoPesquisa> Contract;
    TReinfLookup Reinf;
    bool ProductsRead = false;
    std::vector<TProductBalance> Products;

    bool HasSettings() const { return Settings != nullptr; }
    bool HasCommitment() const { return Commitment != nullptr; }
    bool IsPost() const { return Acao == TTipoAcaoGravar::tpPost; }
    bool MS() const { return State == "MS"; }

    // A date read leniently: now when the text is no date.
    TDateTime Lenient(const std::string& AText) const {
        return TryStrToDate(DateText(AText)).value_or(Now);
    }
    // The request's query replaced by AValues, for the look-up that follows.
    void Ask(std::initializer_list<std::pair<const char*, std::string>> AValues) {
        Req.Query.clear();
        for (const auto& [name, value] : AValues) Req.Query[name] = value;
    }
};

// The rows a rule looks at. The liquidation is one row; a part kind gives one row per element;
// some kinds give none when their group does not apply.
enum class TRows {
    Liquidacao,
    Adiantamento,
    Item,
    Receita,
    ReceitaExtra,
    NotaFiscal,
    Contrato,
    Bilhete,
    Diaria,
    Fonte,
    Reinf,
    Fatura,
    Produto
};

using TPathOf = TLiquidationRules::TPathOf;
using TRule = TLiquidationRules::TRule<TContext, TRows>;

// --- Conditions shared by several rules -------------------------------------------------------

bool SignatoryRules(TContext& C, size_t) {
    return C.HasSettings() && Trim(C.Settings->Fusar_resp_liquid_assinat) == "S";
}

bool ItemRules(const TContext& C) {
    const std::string sub = Trim(C.SubElement);
    return C.Element == "30" && (sub == "01" || sub == "09" || sub == "39") && C.State == "MT";
}

bool RppsRow(TContext& C, size_t) {
    return C.Rpps;
}

bool ContractRules(const TContext& C) {
    return C.HasSettings() && Trim(C.Settings->Fdata_venc_contrato_liq) != "S" &&
           C.HasCommitment() && C.Commitment->Fid_contrato > 0 &&
           C.Commitment->Fdes_codreduzido > 0;
}

bool ContractFound(TContext& C, size_t) {
    return C.Contract != nullptr;
}

// A new liquidation's balance against its commitment: the action decides, not the body's id.
bool BalanceRules(TContext& C, size_t) {
    return C.HasCommitment() && C.IsPost();
}

bool RequisitionRules(TContext& C, size_t = 0) {
    return C.HasSettings() && C.Settings->Fitens_contrato == 1 && C.IsPost();
}

bool RequisitionsMatchValue(const TContext& C) {
    return Cut(C.M.Fliq_valor) == Cut(C.SumRequisicoes.Value());
}

bool EmpRef(TContext& C, int ARef) {
    return C.HasCommitment() && C.Commitment->Femp_ref == ARef;
}

bool TimeBlank(const std::string& AText) {
    const std::string text = Trim(AText);
    return text.empty() || text == ":";
}

// The stored row's protocol: a change of a liquidation of a protocolled month is refused. A new
// liquidation has none (the body's own "protocolo" is never trusted).
bool Protocolled(TContext& C) {
    if (C.IsPost())
        return false;
    auto stored = C.Connection.GetDataSet(
        "SELECT PROTOCOLO FROM CON_LIQUIDACAO WHERE LIQ_NUMERO = :LIQ AND EMP_N_EMPENHO = :EMP"
        " AND ENT_CODIGO = :ENT AND EXE_ANO = :EXE",
        false);
    stored->addParameter("LIQ", C.M.Fliq_numero)
        .addParameter("EMP", C.M.Femp_n_empenho)
        .addParameter("ENT", C.M.Fent_codigo)
        .addParameter("EXE", C.M.Fexe_ano)
        .open();
    TClientDataSet& rows = stored->DataSet();
    if (rows.IsEmpty())
        return false;
    rows.First();
    const TFieldValue protocol = rows.ValueByName("PROTOCOLO");
    return !protocol.IsNull() && !Trim(protocol.AsString()).empty();
}

// The signatories whose payroll contract is the officer's (CON_ASSINATURAS of the signatures
// area, read here: the liquidation's routes narrow them by nothing else); the first one's
// accountant registration.
void ReadSignatories(TContext& C) {
    auto rows = C.Connection.GetDataSet(
        "SELECT ASS_CRC FROM CON_ASSINATURAS WHERE ASS_CONTRATO_TYN = :CONTRATO ORDER BY CODIGO",
        false);
    rows->addParameter("CONTRATO", C.M.Fpess_matricula).open();
    TClientDataSet& data = rows->DataSet();
    C.SignatoriesFound = !data.IsEmpty();
    if (!C.SignatoriesFound)
        return;
    data.First();
    const TFieldValue crc = data.ValueByName("ASS_CRC");
    C.SignatoryCrc = crc.IsNull() ? std::string() : crc.AsString();
}

// --- Messages that carry values ---------------------------------------------------------------

std::string NotaUtilizada(TContext& C, size_t I) {
    return "A nota fiscal/recibo " + C.Notas[I]->Fnot_numero + " já foi utilizada para este credor. ";
}

std::string ContratoVencido(TContext& C, size_t) {
    return "O Contrato selecionado encontra-se vencido na data " +
           Trim(C.Contract->Fcont_data_venc) + ".";
}

std::string ProdutoSemSaldo(TContext& C, size_t I) {
    const TProductBalance& p = C.Products[I];
    return "O produto " + std::to_string(p.Produto) +
           " da requisição não possuí saldo disponível.\rValor requisitado.: " +
           Amount(p.Requisitado) + "\rValor disponível.: " + Amount(p.Saldo);
}

std::string MesDaLiquidacao(TContext& C, size_t) {
    return TLiquidationRules::MesDaLiquidacao(C.LiqMonth);
}

// --- The rules --------------------------------------------------------------------------------

using R = TRows;
using P = TPathOf;

const std::vector<TRule> kRules = {
    // The commitment, the sources' total, the officer, the protocol and the dates.
    {"V1", R::Liquidacao, nullptr, [](TContext& C, size_t) { return C.M.Femp_n_empenho == 0; },
     P::Key, "emp_N_empenho", "O campo empNempenho não foi preenchido."},
    {"V2", R::Liquidacao, nullptr, [](TContext& C, size_t) { return C.M.Fid_empenho < 1; },
     P::Key, "id_Empenho", "O campo idEmpenho não foi preenchido."},
    {"V3", R::Liquidacao, nullptr,
     [](TContext& C, size_t) {
         return std::fabs(Cut(C.SumFontes.Value())) != Cut(std::fabs(C.M.Fliq_valor));
     },
     P::Key, "liquidacaoFonte.valor", kFontes},
    {"V4", R::Liquidacao, SignatoryRules,
     [](TContext& C, size_t) {
         return C.M.Fpess_matricula > 0 && Blank(C.M.Fpess_crc_contador);
     },
     P::Liquidacao, "pess_crc_contador", "O contrato do reponsável pela liquidação é requerido."},
    {"V5", R::Liquidacao, SignatoryRules,
     [](TContext& C, size_t) { return C.M.Fpess_matricula < 1; }, P::Liquidacao,
     "pess_matricula", "É necessário preencher um responsável pela liquidação."},
    {"V6", R::Liquidacao,
     [](TContext& C, size_t I) { return SignatoryRules(C, I) && C.SignatoriesFound; },
     [](TContext& C, size_t) { return Blank(C.SignatoryCrc); }, P::Liquidacao,
     "pess_crc_contador", "O Contrato não está mais válido do TYN para esse orgão."},
    {"V7", R::Liquidacao, SignatoryRules,
     [](TContext& C, size_t) { return C.M.Fpess_matriculaatesto < 1; }, P::Liquidacao,
     "pess_matriculaatesto", "Responsável pelo Atesto Inválido."},
    {"V8", R::Liquidacao, nullptr, [](TContext& C, size_t) { return Protocolled(C); },
     P::Liquidacao, "protocolo", kProtocolado},
    {"V9", R::Liquidacao, nullptr, [](TContext& C, size_t) { return Blank(C.M.Fliq_dataatesto); },
     P::Liquidacao, "liq_dataatesto", "Data do Atesto Inválido."},
    {"V10", R::Liquidacao,
     [](TContext& C, size_t) {
         return C.HasSettings() && Trim(C.Settings->Fhabilitadtlancliqret) != "S" && C.IsPost();
     },
     [](TContext& C, size_t) {
         return C.Dao.RetornaDataLiquidacaoValida(C.M.Femp_n_empenho, C.Req) >
                C.Lenient(C.M.Fliq_data);
     },
     P::Liquidacao, "liq_data",
     "Você está tentando lançar uma Liquidação com a data inferior a outra Liquidação já "
     "cadastrada."},
    {"V11", R::Liquidacao, nullptr,
     [](TContext& C, size_t) {
         return TLibValida::VerificaTemEmpenhoTransportadoRestos(C.M.Femp_n_empenho, C.M.Fexe_ano,
                                                                 C.Connection, C.Req);
     },
     P::Key, "undefined", kTransportado},
    {"V12", R::Liquidacao, nullptr,
     [](TContext& C, size_t) {
         return C.Lenient(C.M.Fliq_dataatesto) > C.Lenient(C.M.Fliq_data);
     },
     P::Liquidacao, "liq_dataatesto",
     "Data do Atesto não pode ser maior que a data da liquidação."},
    {"V13", R::Liquidacao, nullptr,
     [](TContext& C, size_t) {
         return C.Lenient(C.M.Fliq_dataatesto).Decode().Month != C.Dados.competencia;
     },
     P::Liquidacao, "liq_dataatesto",
     "Data do Atesto não pode ser diferente do mês selecionado. "},
    {"V14", R::Liquidacao, nullptr,
     [](TContext& C, size_t) {
         return C.Lenient(C.M.Fliq_dataatesto).Decode().Year != C.Dados.exercicio;
     },
     P::Liquidacao, "liq_dataatesto", "Data do Atesto não pode ser diferente do ano selecionado. "},

    // The documents the commitment's reference requires.
    {"V15", R::Liquidacao, [](TContext& C, size_t) { return EmpRef(C, 1); },
     [](TContext& C, size_t) { return C.Adiantamentos.empty(); }, P::Key, "adt_tipo",
     "Quando o empenho for referente a  adiantamento deve preencher os dados do adiantamento."},
    {"V16", R::Liquidacao, [](TContext& C, size_t) { return EmpRef(C, 2); },
     [](TContext& C, size_t) { return C.Bilhetes.empty(); }, P::Key, "bil_numero",
     "Quando o empenho for referente a bilhete deve preencher os dados do bilhete."},
    {"V17", R::Liquidacao, [](TContext& C, size_t) { return EmpRef(C, 3); },
     [](TContext& C, size_t) { return C.Diarias.empty(); }, P::Key, "dia_qtd",
     "Quando o empenho for referente a diária deve preencher os dados do diária."},
    {"V18", R::Liquidacao, [](TContext& C, size_t) { return EmpRef(C, 6) && C.MS(); },
     [](TContext& C, size_t) { return C.Notas.empty(); }, P::Key, "not_numero",
     "Quando o empenho for referente a recibo deve preencher os dados do recibo."},
    {"V19", R::Liquidacao, [](TContext& C, size_t) { return EmpRef(C, 8); },
     [](TContext& C, size_t) { return C.Notas.empty(); }, P::Key, "not_numero",
     "Quando o empenho for referente a nota fiscal deve preencher os dados da nota fiscal."},

    // Advances (dates strict).
    {"V20", R::Adiantamento,
     [](TContext& C, size_t I) {
         const auto& a = *C.Adiantamentos[I];
         return a.Fano_decreto > 0 || a.Fndecreto > 0;
     },
     [](TContext& C, size_t I) {
         const auto& a = *C.Adiantamentos[I];
         C.Ask({{"decrNumero", std::to_string(a.Fndecreto)},
                {"decrAno", std::to_string(a.Fano_decreto)}});
         return First(TDecretosDAO(C.Connection).getDecretos(C.Req)) == nullptr;
     },
     P::Row, "ano_decreto", "Número do Decreto inválido."},
    {"V21", R::Adiantamento,
     [](TContext& C, size_t I) {
         const auto& a = *C.Adiantamentos[I];
         return a.Flei_ano > 0 || !Blank(a.Flei_numero);
     },
     [](TContext& C, size_t I) {
         const auto& a = *C.Adiantamentos[I];
         C.Ask({{"leiNumero", a.Flei_numero}, {"leiAno", std::to_string(a.Flei_ano)}});
         return First(TLeiDAO(C.Connection).getLei(C.Req)) == nullptr;
     },
     P::Row, "leiNumero", "Número do Decreto inválido."},
    {"V22", R::Adiantamento, nullptr,
     [](TContext& C, size_t I) { return DateText(C.Adiantamentos[I]->Fadt_data).empty(); },
     P::Row, "adt_data", "O campo Data do Adiantamento está em branco."},
    // The advance may not lie after the liquidation, whatever the message says.
    {"V23", R::Adiantamento, nullptr,
     [](TContext& C, size_t I) {
         return Strict(C.Adiantamentos[I]->Fadt_data) > Strict(C.M.Fliq_data);
     },
     P::Row, "adt_data",
     "O campo data do  Adiantamento de Pessoal não pode ser inferior a data da liquidação."},
    {"V24", R::Adiantamento, nullptr,
     [](TContext& C, size_t I) { return C.Adiantamentos[I]->Forg_codigo.empty(); }, P::Row,
     "org_codigo", "O campo Orgão do Adiantamento está em branco."},
    {"V25", R::Adiantamento, nullptr,
     [](TContext& C, size_t I) { return C.Adiantamentos[I]->Funi_codigo.empty(); }, P::Row,
     "uni_codigo", "O campo Unidade do Adiantamento está em branco."},
    {"V26", R::Adiantamento, nullptr,
     [](TContext& C, size_t I) { return DateText(C.Adiantamentos[I]->Fadt_datalimite).empty(); },
     P::Row, "adt_datalimite", "O campo Data do adt_datalimite está em branco."},
    {"V27", R::Adiantamento, nullptr,
     [](TContext& C, size_t I) {
         return Strict(C.Adiantamentos[I]->Fadt_datalimite) < Strict(C.M.Fliq_data);
     },
     P::Row, "adt_datalimite",
     "O campo data Limite do  Adiantamento de Pessoal não pode ser inferior a data da "
     "liquidação."},
    {"V28", R::Adiantamento, nullptr,
     [](TContext& C, size_t I) { return C.Adiantamentos[I]->Fadt_tipo < 0; }, P::Row, "adt_tipo",
     "O campo Tipo do Adiantamento do Adiantamento está em branco."},
    {"V29", R::Adiantamento, nullptr,
     [](TContext& C, size_t I) { return C.Adiantamentos[I]->Fadt_objetivo.empty(); }, P::Row,
     "adt_objetivo", "O campo Objetivo do Adiantamento está em branco."},
    {"V30", R::Adiantamento, nullptr,
     [](TContext& C, size_t I) { return C.Adiantamentos[I]->Fadt_valor < 0; }, P::Row,
     "adt_valor", "O campo Valor do Adiantamento está em branco."},

    // Items (element 30 with sub-element 01, 09 or 39, in Mato Grosso).
    {"V31", R::Liquidacao, [](TContext& C, size_t) { return ItemRules(C); },
     [](TContext& C, size_t) { return C.Itens.empty(); }, P::Liquidacao, "undefined",
     "Necessário informar os itens da liquidação."},
    {"V32", R::Item, nullptr,
     [](TContext& C, size_t I) { return Blank(C.Itens[I]->Fdesd_desdobramento); }, P::Row,
     "desd_desdobramento", "O campo Desdobramento dos itens da liquidação está em branco."},
    {"V33", R::Item, nullptr,
     [](TContext& C, size_t I) { return C.Itens[I]->Filiq_quantidade < 0; }, P::Row,
     "iliq_quantidade", "O campo Quantidade dos itens da liquidação está em branco."},
    {"V34", R::Item, nullptr,
     [](TContext& C, size_t I) { return C.Itens[I]->Filiq_uni_medida < 0; }, P::Row,
     "iliq_uni_medida", "O campo Uni. Medida dos itens da liquidação está em branco."},
    {"V35", R::Item, nullptr, [](TContext& C, size_t I) { return C.Itens[I]->Filiq_valor < 0; },
     P::Row, "iliq_valor", "O campo valor dos itens da liquidação está em branco."},

    // Withholdings: budget revenue, then extra-budget receipts, then their total.
    {"V36", R::Receita, nullptr,
     [](TContext& C, size_t I) { return C.Receitas[I].Integer("reoCodigo", "reo_codigo") < 1; },
     P::Row, "reo_codigo", "O campo Código da receita orçamentária está em branco."},
    {"V37", R::Receita, nullptr,
     [](TContext& C, size_t I) { return C.Receitas[I].Money("recValor", "rec_valor") <= 0; },
     P::Row, "rec_valor", "O campo Valor da receita orçamentária está em branco."},
    {"V38", R::Receita, nullptr,
     [](TContext& C, size_t I) { return C.Receitas[I].Integer("cocCodigo", "coc_codigo") < 1; },
     P::Key, "coc_codigo", "O campo Conta Corrente da receita orçamentária está em branco."},
    {"V39", R::Receita, RppsRow,
     [](TContext& C, size_t I) { return Blank(C.Receitas[I].Text("recPrevUg", "rec_prev_ug")); },
     P::Row, "rec_prev_ug", "O camp REC_PREV_UG  não é uma entidade válida."},
    {"V40", R::Receita, RppsRow,
     [](TContext& C, size_t I) {
         return C.Receitas[I].Integer("recPrevTipoUg", "rec_prev_tipo_ug") < 1;
     },
     P::Row, "rec_prev_tipo_ug", "O campo tipo de entidade não é um tipo válido."},
    {"V41", R::Receita, RppsRow,
     [](TContext& C, size_t I) {
         return C.Receitas[I].Integer("recPrevOrigRecurso", "rec_prev_orig_recurso") < 1;
     },
     P::Row, "rec_prev_orig_recurso",
     "Atenção. O tipo de recurso selecionado não é um tipo válido.\rPor Favor Verifique a guia "
     "CONSIGNAÇÕES ORÇAMENTÁRIAS."},
    {"V42", R::ReceitaExtra, nullptr,
     [](TContext& C, size_t I) {
         return C.ReceitasExtra[I].Integer("tceCodigo", "tce_codigo") < 1;
     },
     P::Row, "tce_codigo", "O campo Código da receita extra-orçamentária está em branco."},
    {"V43", R::ReceitaExtra, nullptr,
     [](TContext& C, size_t I) { return C.ReceitasExtra[I].Money("movValor", "mov_valor") <= 0; },
     P::Row, "rec_valor", "O campo Valor da receita extra-orçamentária está em branco."},
    {"V44", R::ReceitaExtra, nullptr,
     [](TContext& C, size_t I) {
         return C.ReceitasExtra[I].Integer("cocCodigo", "coc_codigo") < 1;
     },
     P::Row, "coc_codigo", "O campo Conta Corrente da receita extra-orçamentária está em branco."},
    {"V45", R::Liquidacao, nullptr,
     [](TContext& C, size_t) { return Cut(C.M.Fliq_valor) < Cut(C.SumRetencoes.Value()); },
     P::Key, "liq_valor", "A soma das Consignações não pode ser superior ao valor liquidado."},

    // Invoices (dates strict), then their total.
    {"V46", R::NotaFiscal, nullptr,
     [](TContext& C, size_t I) { return Blank(C.Notas[I]->Fnot_numero); }, P::Row, "not_numero",
     kNotaNumero},
    {"V47", R::NotaFiscal, nullptr,
     [](TContext& C, size_t I) { return Blank(C.Notas[I]->Fnot_serie); }, P::Row, "not_serie",
     kNotaSerie},
    {"V48", R::NotaFiscal, nullptr,
     [](TContext& C, size_t I) { return Blank(C.Notas[I]->Fnot_objeto); }, P::Row, "not_objeto",
     "O Campo Objetivo da Nota Fiscal está em branco."},
    {"V49", R::NotaFiscal, nullptr,
     [](TContext& C, size_t I) { return DateText(C.Notas[I]->Fnot_data).empty(); }, P::Row,
     "not_data", "O Campo Data de Emissão da Nota Fiscal está em branco."},
    {"V50", R::NotaFiscal, nullptr,
     [](TContext& C, size_t I) { return C.Notas[I]->Fnot_valor_nota <= 0; }, P::Row,
     "not_valor_nota", kNotaValor},
    {"V51", R::NotaFiscal, nullptr,
     [](TContext& C, size_t I) { return C.Notas[I]->Fnot_valor_liquido <= 0; }, P::Row,
     "not_valor_liquido", "O Campo Valor Líquido da Nota Fiscal está em branco."},
    {"V52", R::NotaFiscal, nullptr,
     [](TContext& C, size_t I) {
         const auto& n = *C.Notas[I];
         return Units(Cut(n.Fnot_valor_nota)) !=
                Units(Cut(n.Fnot_valor_desconto)) + Units(Cut(n.Fnot_valor_liquido));
     },
     P::Row, "not_valor_nota", "O valor total da nota não é igual ao valor liquido mais desconto."},
    {"V53", R::NotaFiscal, nullptr,
     [](TContext& C, size_t I) { return Strict(C.Notas[I]->Fnot_data) > Strict(C.M.Fliq_data); },
     P::Row, "not_data", "A data de emissão maior que a data da Liquidação."},
    {"V54", R::NotaFiscal, [](TContext& C, size_t) { return C.HasCommitment(); },
     [](TContext& C, size_t I) {
         return Strict(C.Notas[I]->Fnot_data) < Strict(C.Commitment->Femp_data) &&
                C.Element != "92";
     },
     P::Row, "not_data",
     "A data de emissão da nota fiscal não pode ser menor que a data do Empenho. "},
    {"V55", R::NotaFiscal, [](TContext& C, size_t) { return C.HasCommitment() && C.MS(); },
     [](TContext& C, size_t I) {
         const auto& n = *C.Notas[I];
         return !C.Dao.verificaNotaUtilizada(C.M.Femp_n_empenho, C.Commitment->Fcre_codigo,
                                             C.M.Fliq_numero, n.Fnot_numero, n.Fnot_serie, C.Req);
     },
     P::Row, "not_numero", nullptr, NotaUtilizada},
    {"V56", R::NotaFiscal, nullptr,
     [](TContext& C, size_t I) { return Blank(C.Notas[I]->Fnot_serie); }, P::Row, "not_serie",
     "O campo série da nota em branco. "},
    {"V57", R::NotaFiscal, nullptr,
     [](TContext& C, size_t I) { return Blank(C.Notas[I]->Fnot_objeto); }, P::Row, "not_objeto",
     "O campo histórico da nota fiscal está em branco."},
    {"V58", R::Liquidacao, [](TContext& C, size_t) { return !C.Notas.empty(); },
     [](TContext& C, size_t) {
         return std::fabs(Cut(C.SumNotas.Value())) != Cut(std::fabs(C.M.Fliq_valor));
     },
     P::Liquidacao, "liq_valor", kNotas},

    // The commitment's contract (dates lenient).
    {"V59", R::Contrato, nullptr, [](TContext& C, size_t) { return C.Contract == nullptr; },
     P::Key, "id_contrato",
     " O empenho vinculado a está liquidação referente ao contrato não possui a "
     "Dotação/SubElemento aditivada no exercicio."},
    {"V60", R::Contrato, ContractFound,
     [](TContext& C, size_t) { return Blank(C.Contract->Fcont_data_venc); }, P::Key,
     "id_contrato", "O Contrato selecionado não possui uma data de vencimento."},
    {"V61", R::Contrato, ContractFound,
     [](TContext& C, size_t) {
         return C.Lenient(C.Contract->Fcont_data_venc) < C.Lenient(C.M.Fliq_data);
     },
     P::Key, "id_contrato", nullptr, ContratoVencido},
    {"V62", R::Contrato, ContractFound,
     [](TContext& C, size_t) {
         return C.Lenient(C.Contract->Fcont_data) > C.Lenient(C.M.Fliq_data);
     },
     P::Key, "id_contrato", "A data do Contrato selecionado não pode ser maior que a data do empenho."},

    // The commitment's balance, for a new liquidation.
    {"V63", R::Liquidacao, BalanceRules,
     [](TContext& C, size_t) {
         return Cut(C.Commitment->Femp_disp_liquidado) < Cut(C.M.Fliq_valor);
     },
     P::Key, "liq_valor",
     "A soma do valor líquido da liquidação mais as consignações não pode ultrapassar o valor "
     "disponível do Empenho."},
    {"V64", R::Liquidacao, BalanceRules,
     [](TContext& C, size_t) { return Cut(C.Commitment->Femp_valor) < Cut(C.M.Fliq_valor); },
     P::Key, "liq_valor",
     "A soma do valor líquido da liquidação mais as consignações não pode ultrapassar o valor "
     "do Empenho."},

    // Tickets (dates strict).
    {"V65", R::Bilhete, nullptr,
     [](TContext& C, size_t I) { return Blank(C.Bilhetes[I]->Fbil_destino); }, P::Row,
     "bil_destino", "O campo Destino do Bilhete está em branco."},
    {"V66", R::Bilhete, nullptr, [](TContext& C, size_t I) { return C.Bilhetes[I]->Fbil_numero < 0; },
     P::Row, "bil_numero", "O campo número do Bilhete está em branco."},
    {"V67", R::Bilhete, nullptr,
     [](TContext& C, size_t I) { return DateText(C.Bilhetes[I]->Fbil_dt_chegada).empty(); },
     P::Row, "bil_dt_chegada", "O campo Data de Chegada do Bilhete está em branco."},
    {"V68", R::Bilhete, nullptr,
     [](TContext& C, size_t I) { return DateText(C.Bilhetes[I]->Fbil_dt_emisssao).empty(); },
     P::Row, "bil_dt_emisssao", "O campo Data de Emissão do Bilhete está em branco."},
    {"V69", R::Bilhete, nullptr,
     [](TContext& C, size_t I) { return DateText(C.Bilhetes[I]->Fbil_dt_saida).empty(); },
     P::Row, "bil_dt_saida", "O campo Data de Emissão do Bilhete está em branco."},
    {"V70", R::Bilhete, nullptr,
     [](TContext& C, size_t I) {
         return Strict(C.Bilhetes[I]->Fbil_dt_emisssao).Decode().Month != C.Dados.competencia;
     },
     P::Row, "bil_dt_emisssao", "A Data de Emissão está fora do mês selecionado ."},
    {"V71", R::Bilhete, nullptr,
     [](TContext& C, size_t I) {
         return Strict(C.Bilhetes[I]->Fbil_dt_saida).Decode().Month != C.Dados.competencia;
     },
     P::Row, "bil_dt_saida", "A Data de Saída está fora do mês selecionado ."},
    {"V72", R::Bilhete, nullptr,
     [](TContext& C, size_t I) { return C.Bilhetes[I]->Fbil_tipo_transporte < 1; }, P::Row,
     "bil_tipo_transporte", " campo Tipo de Transporte do Bilhete está em branco."},
    {"V73", R::Bilhete, nullptr,
     [](TContext& C, size_t I) { return Blank(C.Bilhetes[I]->Fbil_motivo); }, P::Row,
     "bil_motivo", "O campo motivo do Bilhete está em branco."},
    {"V74", R::Bilhete, nullptr,
     [](TContext& C, size_t I) {
         const auto& b = *C.Bilhetes[I];
         return Strict(b.Fbil_dt_chegada) < Strict(b.Fbil_dt_saida);
     },
     P::Key, "bil_dt_chegada", "O campo Data de Chegada não pode ser inferior a Data de Saída."},
    {"V75", R::Bilhete, nullptr,
     [](TContext& C, size_t I) { return TimeBlank(C.Bilhetes[I]->Fbil_horasaida); }, P::Row,
     "bil_horasaida", "O campo Hora de saída do bilhete está em branco."},
    {"V76", R::Bilhete, nullptr,
     [](TContext& C, size_t I) { return TimeBlank(C.Bilhetes[I]->Fbil_horachegada); }, P::Row,
     "bil_horachegada", "O campo Hora de Chegada do bilhete está em branco."},

    // Per-diem (dates strict).
    {"V77", R::Diaria, nullptr, [](TContext& C, size_t I) { return C.Diarias[I]->Fdia_destino.empty(); },
     P::Row, "dia_destino", "O campo Cidade Destino da Diária  está em branco."},
    {"V78", R::Diaria, nullptr, [](TContext& C, size_t I) { return C.Diarias[I]->Fdia_origem.empty(); },
     P::Row, "dia_origem", "O campo Cidade Origem da Diária  está em branco."},
    {"V79", R::Diaria, nullptr,
     [](TContext& C, size_t I) { return DateText(C.Diarias[I]->Fdia_dt_retorno).empty(); },
     P::Row, "dia_dt_retorno", "O campo Data retorno da Diária  está em branco."},
    {"V80", R::Diaria, nullptr,
     [](TContext& C, size_t I) { return DateText(C.Diarias[I]->Fdia_dt_saida).empty(); },
     P::Row, "dia_dt_saida", "O campo Data Saída da Diária  está em branco."},
    {"V81", R::Diaria, nullptr,
     [](TContext& C, size_t I) {
         return Strict(C.M.Fliq_data).Value - Strict(C.Diarias[I]->Fdia_dt_saida).Value > 30;
     },
     P::Row, "dia_dt_saida", " A Data de Saída não pode ultrapassar 30 dias da data de liquidação."},
    {"V82", R::Diaria, nullptr,
     [](TContext& C, size_t I) { return C.Diarias[I]->Fdia_valor != C.M.Fliq_valor; }, P::Row,
     "dia_valor", " Valor da Liquidação é diferente do valor da diária ."},
    {"V83", R::Diaria, nullptr,
     [](TContext& C, size_t I) {
         const auto& d = *C.Diarias[I];
         return Strict(d.Fdia_dt_retorno) < Strict(d.Fdia_dt_saida);
     },
     P::Row, "dia_dt_saida", "A Data de Retorno não pode ser menor que a Data de Saída."},
    {"V84", R::Diaria, nullptr,
     [](TContext& C, size_t I) {
         return DateText(C.Diarias[I]->Fcfpessd_datadocumentodiaria).empty();
     },
     P::Row, "cfpessd_datadocumentodiaria",
     "O campo Data Da Documentação da Diária  está em branco."},
    {"V85", R::Diaria, nullptr, [](TContext& C, size_t I) { return C.Diarias[I]->Fdia_objetivo.empty(); },
     P::Row, "dia_objetivo", "O campo Objetivo da Diária está em branco."},
    {"V86", R::Diaria, nullptr, [](TContext& C, size_t I) { return C.Diarias[I]->Fdia_natureza.empty(); },
     P::Row, "dia_natureza", "O campo Natureza da Diária está em branco."},
    {"V87", R::Diaria, nullptr, [](TContext& C, size_t I) { return Blank(C.Diarias[I]->Fuf_origem); },
     P::Row, "uf_origem", "O campo Estado Origem da Diária  está em branco."},
    {"V88", R::Diaria, nullptr,
     [](TContext& C, size_t I) { return C.Diarias[I]->Fmun_ibge_origem < 1; }, P::Row,
     "mun_ibge_origem", "O campo Ibge Origem da Diária  está em branco."},
    {"V89", R::Diaria, nullptr, [](TContext& C, size_t I) { return C.Diarias[I]->Fdia_qtd <= 0; },
     P::Row, "qtd", "O campo Quantidade da Diária  não pode ser zero."},
    {"V90", R::Diaria, nullptr, [](TContext& C, size_t I) { return C.Diarias[I]->Fdia_valor <= 0; },
     P::Row, "dia_valor", "O campo Valor da Diária  não pode ser zero."},
    {"V91", R::Diaria, nullptr,
     [](TContext& C, size_t I) { return Blank(C.Diarias[I]->Fcfpess_tipodiaria); }, P::Row,
     "cfpess_tipodiaria", "O campo Tipo da Diária está em branco."},
    {"V92", R::Diaria,
     [](TContext& C, size_t I) { return Trim(C.Diarias[I]->Fcfpess_tipodiaria) != "4"; },
     [](TContext& C, size_t I) { return C.Diarias[I]->Fmun_ibge_destino < 1; }, P::Row,
     "mun_ibge_destino", "O campo Ibge Destino da Diária está em branco."},
    {"V93", R::Diaria,
     [](TContext& C, size_t I) { return Trim(C.Diarias[I]->Fcfpess_tipodiaria) != "4"; },
     [](TContext& C, size_t I) { return Blank(C.Diarias[I]->Fuf_destino); }, P::Row,
     "uf_destino", "O campo Estado Destino da Diária está em branco."},
    {"V94", R::Diaria,
     [](TContext& C, size_t) { return C.HasSettings() && C.Settings->Fexige_contrato_tyn == 1; },
     [](TContext& C, size_t I) { return C.Diarias[I]->Fcont_codigo_tyn < 1; }, P::Row,
     "cont_codigo_tyn", "O campo Contrato TYN está em branco."},
    {"V95", R::Diaria,
     [](TContext& C, size_t) { return C.HasSettings() && C.Settings->Fexige_contrato_tyn == 1; },
     [](TContext& C, size_t I) { return Blank(C.Diarias[I]->Fcont_nome_tyn); }, P::Row,
     "cont_nome_tyn", "O campo Nome Contrato TYN está em branco."},

    // The liquidation's own fields.
    {"V96", R::Liquidacao, nullptr, [](TContext& C, size_t) { return C.M.Femp_n_empenho < 1; },
     P::Liquidacao, "emp_n_empenho", kEmpenho},
    {"V97", R::Liquidacao, nullptr, [](TContext& C, size_t) { return Blank(C.M.Fliq_historico); },
     P::Liquidacao, "liq_historico", kHistorico},
    {"V98", R::Liquidacao, nullptr, [](TContext& C, size_t) { return C.M.Fliq_valor <= 0; },
     P::Liquidacao, "liq_valor", kValor},
    {"V99", R::Liquidacao, nullptr, [](TContext& C, size_t) { return Blank(C.M.Fliq_data); },
     P::Liquidacao, "liq_data", kData},
    {"V100", R::Liquidacao, nullptr,
     [](TContext& C, size_t) { return C.LiqYear != C.Dados.exercicio; }, P::Liquidacao,
     "liq_data", kExercicio},

    // Funding sources: without any, the validation ends before them.
    {"V101", R::Fonte, nullptr, [](TContext& C, size_t I) { return C.Fontes[I]->Ffonte < 1; },
     P::Row, "fonte", "O campo Fonte da Liquidação está em branco."},
    {"V102", R::Fonte, nullptr, [](TContext& C, size_t I) { return C.Fontes[I]->Fiduso < 0; },
     P::Row, "iduso", "O campo iduso da Liquidação está em branco."},
    {"V103", R::Fonte, nullptr,
     [](TContext& C, size_t I) { return C.Fontes[I]->Fdesdobramento < 0; }, P::Row,
     "desdobramento", kDesdobramento},
    {"V104", R::Fonte, nullptr, [](TContext& C, size_t I) { return C.Fontes[I]->Fvalor <= 0; },
     P::Row, "valor", "O campo valor da Fonte da Liquidação não pode ser zero."},
    {"V105", R::Fonte, [](TContext& C, size_t) { return C.LiqYear > 2021; },
     [](TContext& C, size_t I) { return C.Fontes[I]->Fdrgrp_codigo < 1; }, P::Row,
     "drgrp_codigo", "O campo drgrp_codigo da Fonte da  Liquidação está em branco."},
    {"V106", R::Fonte, [](TContext& C, size_t) { return C.LiqYear > 2021; },
     [](TContext& C, size_t I) { return C.Fontes[I]->Fdresp_codigo < 0; }, P::Row,
     "dresp_codigo", "O campo dresp_codigo da  Fonte da Liquidação está em branco."},
    {"V107", R::Fonte, [](TContext& C, size_t) { return C.LiqYear > 2021; },
     [](TContext& C, size_t I) { return C.Fontes[I]->Fdestrec_codigo.empty(); }, P::Row,
     "destrec_codigo", "O campo Desdobramento da Fonte da Liquidação está em branco."},

    // Reinf data: each row with its creditor and nature.
    {"V108", R::Reinf, nullptr, [](TContext& C, size_t I) { return C.Reinfs[I]->Fid_natureza < 1; },
     P::Row, "id_natureza", "O campo Id da natureza é obrigatório."},
    {"V109", R::Reinf, [](TContext& C, size_t) { return C.Reinf.Natureza != nullptr; },
     [](TContext& C, size_t I) {
         return TLibValida::ContainsString(C.Reinf.Natureza->Fnatureza,
                                           {"11001", "11002", "11003"}, true) &&
                C.Reinfs[I]->Fjudicial.empty();
     },
     P::Row, "judicial",
     "Quando a Natureza do Rendimento for 11001, 11002 e 11003, o campo Decisão Judicial "
     "torna-se obrigatório."},
    {"V110", R::Reinf, [](TContext& C, size_t) { return C.Reinf.Natureza != nullptr; },
     [](TContext& C, size_t) {
         const TReinfTiNatureza& n = *C.Reinf.Natureza;
         const std::string pessoa = Trim(C.Reinf.Credor->Fcre_pessoa);
         return ((Trim(n.Fext_pj) == "O" && pessoa == "J") ||
                 (Trim(n.Fext_pf) == "O" && pessoa == "F")) &&
                C.Reinf.Credor->Fresidente_exterior == 0;
     },
     P::Key, "undefined",
     "Para a Natureza do Rendimento selecionada o País Exterior é Obrigatório, as informações do "
     "Residente ou Domiciliado no exterior devem ser informadas no cadastro do credor."},
    {"V111", R::Reinf, nullptr,
     [](TContext& C, size_t I) { return Cut(C.Reinfs[I]->Fvlrir) > Cut(C.Reinfs[I]->Fvlrbaseir); },
     P::Row, "vlrbaseir", "O Valor Base do IR não pode ser menor que Valor IR."},

    // Bills, then their total.
    {"V112", R::Fatura, nullptr,
     [](TContext& C, size_t I) { return Blank(C.Faturas[I]->Fcodigo_barras); }, P::Row,
     "codigo_barras", "Informe o Código de Barras do Título."},
    {"V113", R::Fatura, [](TContext& C, size_t I) { return !Blank(C.Faturas[I]->Fcodigo_barras); },
     [](TContext& C, size_t I) { return Trim(C.Faturas[I]->Fcodigo_barras).size() != 44; },
     P::Row, "codigo_barras", "O Código de Barras do Título não é válido."},
    {"V114", R::Fatura, nullptr,
     [](TContext& C, size_t I) { return DateText(C.Faturas[I]->Fdata_vencimento).empty(); },
     P::Row, "data_vencimento", "Informe a Data de Vencimento do Título."},
    {"V115", R::Fatura,
     [](TContext& C, size_t I) { return !DateText(C.Faturas[I]->Fdata_vencimento).empty(); },
     [](TContext& C, size_t I) {
         return Strict(C.Faturas[I]->Fdata_vencimento) < Strict(C.M.Fliq_data);
     },
     P::Row, "data_vencimento", "A Data de Vencimento não pode ser menor que a data da liquidação."},
    {"V116", R::Fatura, nullptr,
     [](TContext& C, size_t I) { return C.Faturas[I]->Fvalor_pagamento <= 0; }, P::Row,
     "valor_pagamento", "O Valor do Pagamento não pode ser menor ou igual a \"zero\"."},
    {"V117", R::Fatura, nullptr,
     [](TContext& C, size_t I) {
         return Cut(C.M.Fliq_valor) < Cut(C.Faturas[I]->Fvalor_pagamento);
     },
     P::Row, "valor_pagamento", "O Valor do Pagamento não pode ser maior que o valor liquidado"},
    {"V118", R::Fatura, nullptr, [](TContext& C, size_t I) { return C.Faturas[I]->Ftipo < 0; },
     P::Row, "tipo", "Informe o Tipo do Título."},
    {"V119", R::Liquidacao, [](TContext& C, size_t) { return !C.Faturas.empty(); },
     [](TContext& C, size_t) { return Cut(C.M.Fliq_valor) < Cut(C.SumFaturas.Value()); }, P::Key,
     "valor_pagamento", "A soma das Faturas/Boletos não pode ser maior que o valor liquidado."},

    // Procurement requisitions of a new liquidation.
    {"V120", R::Liquidacao, RequisitionRules,
     [](TContext& C, size_t) { return FromContractItems(C.Connection, C.Dados.entidade, C.Dados.exercicio,
                                  C.M.Femp_n_empenho) &&
                C.Requisicoes.empty(); },
     P::Liquidacao, "cdrequisicao", kRequisicao},
    {"V121", R::Liquidacao,
     [](TContext& C, size_t) { return RequisitionRules(C) && !C.Requisicoes.empty(); },
     [](TContext& C, size_t) { return !RequisitionsMatchValue(C); }, P::Liquidacao, "liq_valor",
     kRequisicoes},
    {"V122", R::Produto, nullptr,
     [](TContext& C, size_t I) {
         return Cut(C.Products[I].Requisitado) > Cut(C.Products[I].Saldo);
     },
     P::Key, "saldo", nullptr, ProdutoSemSaldo},

    // The month.
    {"V123", R::Liquidacao, nullptr,
     [](TContext& C, size_t) { return C.LiqMonth != C.Dados.competencia; }, P::Liquidacao,
     "liq_data", nullptr, MesDaLiquidacao},
};

// --- The rows of each kind --------------------------------------------------------------------

// The commitment's products with what the requisitions of the liquidation ask of each.
void ReadProducts(TContext& C) {
    C.ProductsRead = true;
    auto balance = TConLiquidacaoRequisicaoDAO(C.Connection)
                       .getProdutoSaldo(C.M.Femp_n_empenho, C.Dados.entidade, C.Dados.exercicio);
    TClientDataSet& rows = balance->DataSet();
    for (rows.First(); !rows.Eof(); rows.Next()) {
        TProductBalance product;
        const TFieldValue code = rows.ValueByName("CDPRODUTO");
        product.Produto = code.IsNull() ? kNullInt : static_cast<int>(code.AsInteger());
        product.Saldo = rows.ValueByName("SALDO").AsFloat();
        TSum asked;
        for (const auto* requisition : C.Requisicoes)
            for (const auto& item : requisition->FconLiquidacaoRequisicaoItemArray)
                if (item && item->Fcdproduto == product.Produto)
                    asked.Add(item->Fvtotal);
        product.Requisitado = asked.Value();
        C.Products.push_back(product);
    }
}

// The Reinf row's creditor and, with it, its nature.
void ReadReinf(TContext& C, size_t I) {
    C.Reinf = {};
    const TConLiquidacaoReinf& row = *C.Reinfs[I];
    C.Ask({{"creCodigo", std::to_string(row.Fcre_codigo)}});
    auto credor = First(TConCredorDAO(C.Connection).getCredor(C.Req));
    if (!credor)
        return;
    // The person kind goes bound, so it is given without the quotes a literal would need.
    C.Ask({{"id", std::to_string(row.Fid_natureza)}, {"crePessoa", Trim(credor->Fcre_pessoa)}});
    auto natureza = First(TReinfTiNaturezaDAO(C.Connection).getReinfTiNatureza(C.Req));
    if (!natureza)
        return;
    C.Reinf = {credor, natureza};
}

void ReadContract(TContext& C) {
    const TConEmpenho& e = *C.Commitment;
    C.Ask({{"id", std::to_string(e.Fid_contrato)},
           {"desCodreduzido", std::to_string(e.Fdes_codreduzido)},
           {"dataLancamento", Trim(e.Femp_data)}});
    C.Contract = First(TConContratoPesquisaDAO(C.Connection).getConContratoPesquisa(C.Req));
}

// How many rows of AKind the rules look at (0 when their group does not apply; without a
// funding source nothing from the sources on runs); what a row needs is read as it comes.
long CountOf(TContext& C, TRows AKind) {
    switch (AKind) {
    case R::Liquidacao: return 1;
    case R::Adiantamento: return C.Adiantamentos.size();
    case R::Item: return ItemRules(C) ? C.Itens.size() : 0;
    case R::Receita: return C.Receitas.size();
    case R::ReceitaExtra: return C.ReceitasExtra.size();
    case R::NotaFiscal: return C.Notas.size();
    case R::Contrato:
        if (!ContractRules(C))
            return 0;
        ReadContract(C);
        return 1;
    case R::Bilhete: return C.Bilhetes.size();
    case R::Diaria: return C.Diarias.size();
    case R::Fonte:
        return C.Fontes.empty() ? -1 : static_cast<long>(C.Fontes.size());
    case R::Reinf: return C.Reinfs.size();
    case R::Fatura: return C.Faturas.size();
    case R::Produto:
        if (!RequisitionRules(C) || C.Requisicoes.empty() || !RequisitionsMatchValue(C))
            return 0;
        if (!C.ProductsRead)
            ReadProducts(C);
        return C.Products.size();
    }
    return 0;
}

void Prepare(TContext& C, TRows AKind, size_t I) {
    if (AKind == R::Reinf)
        ReadReinf(C, I);
}

const TModelBase* RowModel(const TContext& C, TRows AKind, size_t I) {
    switch (AKind) {
    case R::Liquidacao: return &C.M;
    case R::Adiantamento: return C.Adiantamentos[I];
    case R::Item: return C.Itens[I];
    case R::NotaFiscal: return C.Notas[I];
    case R::Bilhete: return C.Bilhetes[I];
    case R::Diaria: return C.Diarias[I];
    case R::Fonte: return C.Fontes[I];
    case R::Reinf: return C.Reinfs[I];
    case R::Fatura: return C.Faturas[I];
    default: return nullptr;
    }
}

std::string PathOf(const TContext& C, const TRule& ARule, size_t I) {
    switch (ARule.Path) {
    case P::Key: return ARule.Key;
    case P::Liquidacao: return PathIn(C.M, ARule.Key);
    case P::Row:
        if (ARule.Rows == R::Receita)
            return PathIn(kReceitaPaths, ARule.Key);
        if (ARule.Rows == R::ReceitaExtra)
            return PathIn(kReceitaExtraPaths, ARule.Key);
        if (const TModelBase* row = RowModel(C, ARule.Rows, I))
            return PathIn(*row, ARule.Key);
        return {};
    }
    return {};
}

// Everything the rules read, in the order the look-ups are made.
void Gather(TContext& C) {
    TConLiquidacaoDetalhe& m = C.M;
    C.Ask({{"entCodigo", std::to_string(C.Dados.entidade)}});
    C.Settings = First(TConConfiguracoesDAO(C.Connection).getConConfiguracoes(C.Req));
    C.Ask({{"id", std::to_string(m.Fid_empenho)}});
    C.Commitment = First(TConEmpenhoDAO(C.Connection).getConEmpenho(C.Req));
    C.Ask({{"entCodigo", std::to_string(m.Fent_codigo)}});
    const auto entity = First(TConEntidadeDAO(C.Connection).getEntidades(C.Req));
    C.Rpps = entity && Trim(entity->Fent_abrev) == "RPPS";
    if (C.Commitment) {
        const TConEmpenho& e = *C.Commitment;
        if (m.Femp_n_empenho == 0)
            m.Femp_n_empenho = e.Femp_n_empenho;
        C.Element = Copy(e.Fdotacao, 32, 2);
        C.SubElement = Trim(e.Fdes_subelemento);
        m.Femp_tipo_empenho = e.Femp_tipo_empenho;
    }
    ReadSignatories(C);
    if (!Blank(m.Fliq_data)) {
        const TDateTime::TParts parts = Strict(m.Fliq_data).Decode();
        C.LiqMonth = parts.Month;
        C.LiqYear = parts.Year;
    }
    C.State = TLibFunctions::getVersaoEstado();

    C.Adiantamentos = Rows(m.Fadiantamento);
    C.Itens = Rows(m.FliquidacaoItens);
    for (const TJson& row : m.Freceita_orcamentaria) C.Receitas.emplace_back(row);
    for (const TJson& row : m.Freceita_extra) C.ReceitasExtra.emplace_back(row);
    C.Notas = Rows(m.FnotaFiscal);
    C.Bilhetes = Rows(m.Fbilhete);
    C.Diarias = Rows(m.Fdiaria);
    C.Fontes = Rows(m.FliquidacaoFonte);
    C.Reinfs = Rows(m.FliquidacaoReinf);
    C.Faturas = Rows(m.FboletoFaturas);
    C.Requisicoes = Rows(m.FrequisicaoDetalheArray);

    for (const auto* fonte : C.Fontes) C.SumFontes.Add(fonte->Fvalor);
    for (const auto& receita : C.Receitas) C.SumRetencoes.Add(receita.Money("recValor", "rec_valor"));
    for (const auto& receita : C.ReceitasExtra)
        C.SumRetencoes.Add(receita.Money("movValor", "mov_valor"));
    for (const auto* nota : C.Notas) {
        C.SumNotas.Add(nota->Fnot_valor_liquido);
        C.SumNotas.Add(nota->Fnot_valor_desconto);
    }
    for (const auto* fatura : C.Faturas) C.SumFaturas.Add(Cut(fatura->Fvalor_pagamento));
    for (const auto* requisicao : C.Requisicoes) C.SumRequisicoes.Add(requisicao->Fvalor_total);
}

// The request's query parameters as they came, given back when the validation ends.
class TQueryKept {
public:
    explicit TQueryKept(THorseRequest& Req) : FReq(Req), FQuery(Req.Query) {}
    ~TQueryKept() { FReq.Query = std::move(FQuery); }
    TQueryKept(const TQueryKept&) = delete;
    TQueryKept& operator=(const TQueryKept&) = delete;

private:
    THorseRequest& FReq;
    TValueMap FQuery;
};

}  // namespace LiquidationValidationDetail

void TLiquidationValidation::validaLiquidacao(TConLiquidacaoDetalhe& AModel, TConLiquidacaoDAO& ADAO,
                                              TReturnError& AErrors, THorseRequest& Req,
                                              TTipoAcaoGravar ATipoAcaoGravar,
                                              IConnection& AConnection) {
    using namespace LiquidationValidationDetail;
    AErrors.Clear();
    AErrors.status = true;
    const TQueryKept kept(Req);
    try {
        TContext context(AModel, ADAO, Req, AConnection, ATipoAcaoGravar);
        GetDadosCompetencia(Req, context.Dados);
        Gather(context);
        TDocumentFlow::ClosedMonth(
            AConnection, context.Dados.entidade, AModel.Fliq_data, TPostedDocuments::Liquidation,
            {AModel.Femp_n_empenho, AModel.Fliq_numero, AModel.Fexe_ano, AModel.Fent_codigo},
            AErrors, "liqData");
        TLiquidationRules::Run(kRules, context, AErrors, CountOf, Prepare, PathOf);
    } catch (const std::exception& e) {
        // A failing look-up or a date that is none ends the rules; what they found stays.
        AErrors.add(&AModel, "undefined", e.what());
    }
    AErrors.status = AErrors.errorCount() < 1;
}
