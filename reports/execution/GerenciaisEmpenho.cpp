// The management reports of commitments: one controller for eighteen tags. A row of the tag
// table names the builder of the master dataset, the template, whether the payroll contract
// list is read first and the report variables; everything else is the frame's.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "domain/budget/IntegrationCalls.hpp"
#include "framework/Logs.hpp"
#include "framework/Ascii.hpp"
#include "framework/Base64.hpp"
#include "framework/ClientData.hpp"
#include "framework/HttpClient.hpp"
#include "framework/StrictNumber.hpp"
#include "reports/engine/ReportOperations.hpp"
#include "reports/execution/ExecutionPairs.hpp"
#include "reports/execution/GerenciaisEmpenho.hpp"
#include "reports/execution/frame/ExecutionFrame.hpp"

namespace GerenciaisEmpenhoControllerDetail {

using namespace TExecFrame;

// The payroll system's contracts with their employee's name, asked of its server.
constexpr const char* kComandoContratos =
    "select CONT_COD_FUNCIONARIO, CONT_CODIGO, FUN_NOME,CONT_DT_ADMISSAO from TBL_CONTRATO, "
    "TBL_FUNCIONARIO  where CONT_COD_FUNCIONARIO=FUN_CODIGO ";
constexpr const char* kExecute = "/api/v1/torvane/execute";
constexpr int kSistemaFolha = 3;

// What the report variables are made of: the filter as the builder left it and the source
// split flag taken before any builder ran.
using TVariaveis = void (*)(TLibFastReport& AReport, const TFilterReport& AFilter, bool ASeparar);

// Fills the table entry of a tag without variables, so Part can call the pointer without testing
// it.
void Nenhuma(TLibFastReport&, const TFilterReport&, bool) {}
void DataPagamento(TLibFastReport& r, const TFilterReport& f, bool) {
    r.addVariable("DEMONSTRAR_DATAPAG", TFieldValue(f.demonstrar_datapag));
}
void SepararFonte(TLibFastReport& r, const TFilterReport&, bool ASeparar) {
    // Uses the flag Part read before the builder ran, not the filter, which a builder may have
    // changed by now.
    r.addVariable("separar_fonte", TFieldValue(ASeparar));
}
// The filter's `sintetico` 1 is the analytic layout; the template's "sintetico" "1" the synthetic.
std::string Sintetico(const TFilterReport& f) {
    return f.sintetico == 1 ? "0" : "1";
}
void Comparativo(TLibFastReport& r, const TFilterReport& f, bool) {
    r.addVariable("data1", TFieldValue(f.data_inicial))
        .addVariable("sintetico", TFieldValue(Sintetico(f)));
}
void ALiquidar(TLibFastReport& r, const TFilterReport& f, bool) {
    // QUEBRA_GENERO is '1' as soon as the expense range is narrower than its full span of 0 to
    // 999999999: 5 to 999999999 gives '1', the full span '0'.
    r.addVariable("QUEBRA_ORGAO", TFieldValue(std::to_string(f.quebra)))
        .addVariable("QUEBRA_GENERO",
                     TFieldValue(std::string(f.tdesp1 != 0 || f.tdesp2 != 999999999 ? "1" : "0")))
        .addVariable("sintetico", TFieldValue(Sintetico(f)));
}
void QuebraOrgao(TLibFastReport& r, const TFilterReport& f, bool) {
    r.addVariable("QUEBRA_ORGAO", TFieldValue(std::to_string(f.quebra)));
}
void Quebra(TLibFastReport& r, const TFilterReport& f, bool) {
    r.addVariable("QUEBRA", TFieldValue(f.quebra_relatorio));
}
void Periodo(TLibFastReport& r, const TFilterReport& f, bool) {
    // Reads the flag after Part has inverted it: an 'S' in the request arrives as 'N' and prints
    // 'No Exercício', anything else arrives as 'S' and prints the four years.
    r.addVariable("Periodo_relatorio",
                  TFieldValue(std::string(TAscii::Trim(f.somentenoexercicio) == "S"
                                              ? "Nos Últimos Quatro Anos"
                                              : "No Exercício")));
}

using TBuilder = TStatement (TRelGerenciaisEmpenhoDAO::*)(TReportParams&) const;

struct TTag {
    int Tag;
    // A pointer to a const member function; Part calls it on its own DAO object, so every builder
    // needs this exact signature.
    TBuilder Builder;
    const char* Template;
    bool Folha;  // the payroll contract list first, and the beneficiary's name on each row
    TVariaveis Variaveis;
};

using D = TRelGerenciaisEmpenhoDAO;

const std::vector<TTag>& Tags() {
    // Tags 114 and 342 share one builder and both read the payroll list; only the template
    // differs. The first entry with the requested tag is used, so a second one for the same tag
    // would have no effect.
    static const std::vector<TTag> tags = {
        {114, &D::getDatasetMaster342, "Rel_BF_anexo_X.fr3", true, Nenhuma},
        {246, &D::getDatasetMaster246, "Rel_EMP_BENEFICIO_ASSISTENCIAS.fr3", false, DataPagamento},
        {247, &D::getDatasetMaster247, "Rel_EMP_Gen_Elem_SubElemnto.fr3", false, DataPagamento},
        {248, &D::getDatasetMaster248, "Rel_Dem_Quadri_Despesa.fr3", false, Nenhuma},
        {275, &D::getDatasetMaster275, "Rel_restos_funcao.fr3", false, SepararFonte},
        {277, &D::getDatasetMaster277, "Rel_paganuldosperiodo.fr3", false, Nenhuma},
        {282, &D::getDatasetMaster282, "Rel_Comparativo_despesa_lic.fr3", false, Comparativo},
        {284, &D::getDatasetMaster284, "Rel_EmpenhosALiquidar.fr3", false, ALiquidar},
        {331, &D::getDatasetMaster331, "Rel_Anulacoes.fr3", false, Nenhuma},
        {342, &D::getDatasetMaster342, "Rel_LIQUIDACAO_DIARIA.fr3", true, Nenhuma},
        {344, &D::getDatasetMaster344, "Rel_EmpenhoRequisicao.fr3", false, Nenhuma},
        {356, &D::getDatasetMaster356, "Rel_GeneroDespesaMensal.fr3", false, QuebraOrgao},
        {397, &D::getDatasetMaster397, "Rel_Extratofolhtyn.fr3", false, Quebra},
        {399, &D::getDatasetMaster399, "Rel_EmpenhoRequisicaoSaldoLiquidar.fr3", false, Nenhuma},
        {419, &D::getDatasetMaster419, "Rel_LiquidacaoRetencaoReinf.fr3", false, Nenhuma},
        {423, &D::getDatasetMaster423, "Rel_LiquidacaoRequisicao.fr3", false, Nenhuma},
        {427, &D::getDatasetMaster427, "Rel_PAGAMENTO_DIARIA.fr3", false, Nenhuma},
        {430, &D::getDatasetMaster430, "rel_extrato_credor_origem.fr3", false, Periodo},
    };
    return tags;
}

// A whole number held by a value of any type; nothing for anything else.
std::optional<int64_t> Inteiro(const TFieldValue& AValue) {
    if (AValue.IsNull())
        return std::nullopt;
    return TStrictNumber::ToInt64(TAscii::Trim(AValue.AsString()));
}

std::string Texto(const IDataSetCursor& ARow, const char* AField) {
    // A missing column, a cursor at its end and a NULL all read as empty text, so the caller has a
    // single case to test.
    const int field = ARow.FieldIndex(AField);
    if (field < 0 || ARow.Eof())
        return {};
    const TFieldValue value = ARow.Value(field);
    return value.IsNull() ? std::string() : value.AsString();
}

// The payroll server's contracts of the entity, by contract code, with the employee's name.
// The server is the one of `entidadeSelecionada`, or of the working entity when it names none.
std::map<int64_t, std::string> Contratos(TReportPrint::TContext& AContext) {
    int entidade = AContext.Filter.entidade_selecionada;
    if (entidade < 1)
        entidade = Entidade(AContext.Params);
    // Base64 contains no quotes or backslashes, so the command can go between the JSON quotes
    // without escaping.
    const std::string body = std::string("{\"command\":\"") +
                             TLibFunctions::EncodeBase64(kComandoContratos) +
                             "\", \"exportFieldsTypes\":true}";
    TRecSendRequest call = TIntegrationCalls::MakeParamsStored(
        TTipoRequisicao::trPost, kExecute, body, AContext.Connection, entidade, kSistemaFolha,
        *AContext.Params.request);
    // The header list is optional and may be absent, so it is created before anything is added to
    // it.
    if (!call.FHeader)
        call.FHeader = TNameValueLines{};
    call.FHeader->push_back("type=edtOpen");
    call.TerminarComBarra = false;
    TClientDataSet rows;
    TLibFunctions::get(call, rows);
    std::map<int64_t, std::string> contratos;
    const int codigo = rows.FieldIndex("CONT_CODIGO");
    const int nome = rows.FieldIndex("fun_nome");
    // An answer without the code column gives an empty map, and the report then prints without
    // names instead of failing.
    if (codigo < 0)
        return contratos;
    for (rows.First(); !rows.Eof(); rows.Next()) {
        const auto code = Inteiro(rows.Value(codigo));
        // Rows without a whole-number code are skipped. When a code comes twice the first row
        // keeps it, and a missing name is stored as empty text.
        if (code && !contratos.count(*code))
            contratos[*code] =
                nome < 0 || rows.Value(nome).IsNull() ? std::string() : rows.Value(nome).AsString();
    }
    return contratos;
}

std::string Part(TReportPrint::TContext& AContext) {
    TFilterReport& f = AContext.Filter;
    TReportParams& params = AContext.Params;
    TLibFastReport& report = AContext.Report;
    // Taken before the builder runs, so later changes to the filter do not affect the entities
    // listed in the report.
    const std::string consolidadas = ListaConsolidada(f);
    Exercicio(params);
    // Inverts the flag: 'S' becomes 'N' and anything else, empty included, becomes 'S'. It must
    // happen exactly once and before the builder and Periodo use it, as a second pass would turn
    // it back.
    f.somentenoexercicio = TAscii::Trim(f.somentenoexercicio) == "S" ? "N" : "S";
    // Read here because the builder receives the same parameters and may alter the filter.
    const bool separar = TAscii::Trim(f.separarfonterecursos) == "S";
    const TRelGerenciaisEmpenhoDAO dao(AContext.Connection);
    for (const TTag& tag : Tags()) {
        if (tag.Tag != params.TagRelatorio)
            continue;
        // Shared with the scroll callback, which still uses the map after this function has
        // returned.
        auto contratos = std::make_shared<std::map<int64_t, std::string>>();
        if (tag.Folha) {
            // Only a payroll server that is not configured is tolerated; any other failure of the
            // call goes on to the caller and stops the print.
            try {
                *contratos = Contratos(AContext);
            } catch (const TIntegrationCalls::TSiblingNotConfigured& e) {
                // No payroll server in this installation: the lines print without the
                // beneficiaries' names.
                TLibFunctions::PrintLogs(
                    Tlogs{"TReportRelGerenciaisEmpenhoController.doPrint",
                          std::string("Relatório impresso sem os nomes dos beneficiários: ") +
                              e.what()},
                    true);
            }
        }
        // Runs after the contract list is read and before the variables are set, since those
        // describe the filter as the builder left it.
        const TStatement master = (dao.*tag.Builder)(params);
        report.AddDataSet("frxCds_Padrao", master.Query(AContext.Connection), true);
        // The second dataset is registered for every tag, so a template can rely on its name. Only
        // 397 has totals; for the others the condition 1 = 0 gives a dataset with one column and
        // no rows.
        const TStatement totais =
            tag.Tag == 397 ? dao.getDatasetMaster397Auxiliar(params)
                           : TStatement("SELECT 0 AS VAZIO FROM RDB$DATABASE WHERE 1 = 0");
        report.AddDataSet("frxCds_Padrao_1", totais.Query(AContext.Connection), false);
        AddListaEntidades(AContext, consolidadas);
        tag.Variaveis(report, f, separar);
        if (tag.Folha) {
            // Creates the variable with an empty value, so it exists even if the master never
            // reaches a row.
            report.addVariable("benefiario_nome", TFieldValue(std::string()));
            // Sets the name anew for each master row. The map is held by shared ownership but the
            // report only by reference, so the report must outlive the callback.
            report.AfterScroll("frxCds_Padrao", [&report, contratos](const IDataSetCursor& ARow) {
                report.addVariable(
                    "benefiario_nome",
                    TFieldValue(
                        TReportRelGerenciaisEmpenhoController::NomeBeneficiario(*contratos, ARow)));
            });
        }
        return tag.Template;
    }
    // Reached only when a tag is registered below but absent from Tags().
    throw TReportError("Relatório não implementado");
}

}  // namespace GerenciaisEmpenhoControllerDetail

void TReportRelGerenciaisEmpenhoController::doPrint(TLibFastReport& objReport,
                                                    TReportParams& AReportParams) {
    TExecFrame::Print(objReport, AReportParams, GerenciaisEmpenhoControllerDetail::Part);
}

std::string TReportRelGerenciaisEmpenhoController::NomeBeneficiario(
    const std::map<int64_t, std::string>& AContratos, const IDataSetCursor& ARow) {
    using GerenciaisEmpenhoControllerDetail::Texto;
    // There are three outcomes. A row without a beneficiary code shows the creditor's name; code
    // '12' shows the name stored under contract 12; a code that is no whole number, or is not in
    // the map, shows nothing. With an empty map, as when no payroll server is configured, rows
    // with a code therefore print blank and do not fall back to the creditor.
    const std::string codigo = TAscii::Trim(Texto(ARow, "beneficiario"));
    if (codigo.empty())
        return Texto(ARow, "CRE_NOME");
    const auto code = TStrictNumber::ToInt64(codigo);
    if (!code)
        return {};
    const auto found = AContratos.find(*code);
    return found == AContratos.end() ? std::string() : found->second;
}

void TExecutionPairs::RegisterGerenciaisEmpenho() {
    // TTagRange(246, 248) stands for 246, 247 and 248, which brings the list to the eighteen tags
    // of Tags(); the two have to be kept in step.
    TReportOperations::Register(TPrintTags{114, TTagRange(246, 248), 275, 277, 282, 284, 331, 342,
                                           344, 356, 397, 399, 419, 423, 427, 430},
                                TReportRelGerenciaisEmpenhoController::doPrint);
}
