#include "domain/revenue/NotaAnulExtraDAO.hpp"

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/Ascii.hpp"
#include "framework/StrictNumber.hpp"
#include "reports/engine/filterReportClass.hpp"
#include "server/core/ReportParams.hpp"

namespace NotaAnulExtraDAODetail {

// The chart account's classification levels joined by '.', '00' for each missing one.
constexpr const char* kReceita =
    "COALESCE(P.PNL_C1, '00') || '.' || COALESCE(P.PNL_C2, '00') || '.' || COALESCE(P.PNL_C3, '00')"
    " || '.' || COALESCE(P.PNL_C4, '00') || '.' || COALESCE(P.PNL_C5, '00')"
    " || '.' || COALESCE(P.PNL_C6, '00')";

// The columns both notes share; AValorAnulado is the annulled value's column.
std::string CommonColumns(const char* ADescricao, const char* AValorAnulado) {
    return std::string(
               "SELECT L.MOV_NLANC, L.MOV_DATA,"
               " DATEADD(DAY, L.MOV_DIA - 1, DATEADD(MONTH, L.MOV_MES - 1,"
               " CAST(L.EXE_ANO || '-01-01' AS DATE))) AS DATA_MOVIMENTO,"
               " L.PNL_CODIGO AS PNL_CODREDUZIDO, ") +
           ADescricao + " AS DESCRICAO, L.MOV_VALOR, L.DATA_ANULACAO, " + AValorAnulado +
           " AS MOV_VALOR_ANULADO, L.ANU_MOTIVO, L.ORG_CODIGO, U.ORG_ORGAO, U.ORG_UNIDADE,"
           " L.LVR_RAZAO_FINANCEIRO, O.ORG_DESCRICAO AS ORGAO, U.ORG_DESCRICAO AS UNIDADE, " +
           kReceita + " AS RECEITA, E.ENT_CODIGO, E.ENT_NOME";
}

// The joins after the row's table: chart account and account type, the other entity, the unit
// and its organ.
std::string CommonJoins(const char* AOtherEntity) {
    return std::string(
               " LEFT JOIN CON_PLN_CONTAS P ON (L.PNL_CODIGO = P.PNL_CODREDUZIDO"
               " AND P.ENT_CODIGO = L.ENT_CODIGO AND P.EXE_ANO = L.EXE_ANO)"
               " LEFT JOIN CON_TIPO_CONTA_EXTRA T ON (COALESCE(L.TCE_CODIGO, L.PNL_CODIGO) = "
               "T.TCE_CODIGO)"
               " LEFT JOIN CON_ENTIDADE E ON (E.ENT_CODIGO = L.") +
           AOtherEntity +
           ")"
           " JOIN TBO_ORGAO U ON (U.ORG_CODIGO = L.ORG_CODIGO AND U.ENT_CODIGO = L.ENT_CODIGO"
           " AND U.EXE_ANO = L.EXE_ANO)"
           " JOIN TBO_ORGAO O ON (O.ORG_ORGAO = U.ORG_ORGAO AND O.EXE_ANO = U.EXE_ANO"
           " AND O.ENT_CODIGO = U.ENT_CODIGO AND O.ORG_UNIDADE = '000')";
}

// The selected entities as integers; a member that is none fails.
std::vector<int> Entities(const std::string& AText) {
    std::vector<int> entities;
    size_t start = 0;
    while (start <= AText.size()) {
        const size_t comma = AText.find(',', start);
        const std::string item = TAscii::Trim(
            AText.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        entities.push_back(TStrictNumber::ToIntOrRaise(item));
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    return entities;
}

TFilterReport& Filter(TReportParams& Aparams) {
    if (!Aparams.filter)
        throw std::runtime_error("Não foi encontrado os parâmetros para a requisição.");
    return *Aparams.filter;
}

}  // namespace NotaAnulExtraDAODetail

bool TNotaAnulExtraDAO::Receitas(const TReportParams& Aparams) {
    const int tag = Aparams.filter ? Aparams.filter->tag_relatorio : Aparams.TagRelatorio;
    return tag == 209 || tag == 210;
}

std::shared_ptr<IDataSet> TNotaAnulExtraDAO::getRelDamReceitaReport(TReportParams& Aparams) {
    using namespace NotaAnulExtraDAODetail;
    const int exercicio = Exercicio(Aparams);
    const int entidade = Entidade(Aparams);
    TFilterReport& f = Filter(Aparams);
    if (TAscii::Trim(f.strentidadesselecionadas).empty() || f.consolidado == 0)
        f.strentidadesselecionadas = std::to_string(entidade);
    const bool receitas = Receitas(Aparams);
    const int tag = f.tag_relatorio;
    const int interfinan = tag == 210 || tag == 212 ? 1 : 0;
    const int conta1 =
        receitas ? TStrictNumber::ToIntDef(f.conta1, 0) : TStrictNumber::ToIntOrRaise(f.conta1);
    const int conta2 = receitas ? TStrictNumber::ToIntDef(f.conta2, 9999999)
                                : TStrictNumber::ToIntOrRaise(f.conta2);
    const std::vector<int> entities = Entities(f.strentidadesselecionadas);
    std::string in;
    for (size_t i = 0; i < entities.size(); ++i) in += (i ? ", :SEL" : ":SEL") + std::to_string(i);
    std::string sql =
        receitas
            ? CommonColumns("COALESCE(T.TCE_DESCRICAO, P.PNL_DESCRICAO)", "L.MOV_VALOR_ANULADO") +
                  " FROM CON_LANC_MOV_EXTRA_RECEITA L" + CommonJoins("ENT_INTERFERENCIA")
            : CommonColumns("P.PNL_DESCRICAO", "L.PAG_VALOR_ANULADO") +
                  ", C.CRE_CODIGO, C.CRE_NOME, C.CRE_RUA, C.CRE_CIDADE, C.CRE_ESTADO,"
                  " C.CRE_PESSOA, C.CRE_CNPJ, C.CRE_CPF, C.CRE_FONE, C.CRE_FAX"
                  " FROM CON_LANC_MOVIMENTO_EXTRA L"
                  " JOIN CON_CREDOR C ON (L.COD_CREDOR = C.CRE_CODIGO)" +
                  CommonJoins("ENT_INTERFERENCIAL");
    sql +=
        " WHERE L.EXE_ANO = :EXE AND L.ENT_CODIGO BETWEEN :ENT AND :ENT"
        " AND L.MOV_NLANC BETWEEN :REC1 AND :REC2 AND L.PNL_CODIGO BETWEEN :CONTA1 AND :CONTA2"
        " AND L.ENT_CODIGO IN (" +
        in +
        ") AND L.DATA_ANULACAO IS NOT NULL AND COALESCE(T.INTERFINAN, 0) = :INTERFINAN"
        " ORDER BY L.ENT_CODIGO, L.MOV_NLANC";
    auto data = FConnection.GetDataSet(sql, false);
    data->addParameter("EXE", exercicio)
        .addParameter("ENT", entidade)
        .addParameter("REC1", f.rec1)
        .addParameter("REC2", f.rec2)
        .addParameter("CONTA1", conta1)
        .addParameter("CONTA2", conta2)
        .addParameter("INTERFINAN", interfinan);
    for (size_t i = 0; i < entities.size(); ++i)
        data->addParameter("SEL" + std::to_string(i), entities[i]);
    data->open();
    return data;
}

TEmpRecords::TQuery TNotaAnulExtraDAO::getFinanceiroRelDamReceitaReport(
    TReportParams& Aparams, const TFieldValue& ALvrRazaoFinanceiro) {
    TEmpRecords::TQuery query;
    const int exercicio = Exercicio(Aparams);
    const int entidade = Entidade(Aparams);
    query.Sql =
        std::string("SELECT COD_CONTA, DESCRICAO, VALOR_LANCAMENTO FROM ") +
        (Receitas(Aparams) ? "VALIDA_CONTRAPARTIDA_RECEITA" : "VALIDA_CONTRAPARTIDA_DESPESA") +
        "(:LVR, :EXE, :ENT)";
    query.Values.Set("LVR", ALvrRazaoFinanceiro.IsNull()
                                ? TFieldValue()
                                : TFieldValue(static_cast<int>(ALvrRazaoFinanceiro.AsInteger())));
    query.Values.Set("EXE", exercicio);
    query.Values.Set("ENT", entidade);
    return query;
}
