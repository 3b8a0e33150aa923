#include "reports/engine/FastReportPrintDAO.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <vector>

#include "domain/entities/ConConfiguracoesDAO.hpp"
#include "framework/Ascii.hpp"
#include "framework/DateTime.hpp"
#include "framework/StrictNumber.hpp"
#include "reports/engine/filterReportClass.hpp"
#include "server/core/KvDadosCompetencia.hpp"

namespace fastReportPrintDetail {

// The header columns; AWithCasts gives the two captions their lengths, as the header of one
// entity has them. The captions are trimmed: a CASE of literals is a CHAR padded to the
// longest of them.
std::string HeaderColumns(bool AWithCasts) {
    const std::string estado =
        "TRIM(CASE WHEN ENT_UF = 'MS' THEN 'ESTADO DE MATO GROSSO DO SUL' "
        "ELSE 'ESTADO DE MATO GROSSO' END)";
    const std::string tipo =
        "TRIM(CASE ENT_TIPO_ENTIDADE WHEN 1 THEN 'Prefeitura' WHEN 2 THEN 'Câmara' "
        "ELSE 'Fundo' END)";
    return "ENT_CODIGO, ENT_NOME, ENT_ENDERECO, ENT_NUMERO, ENT_BAIRRO, ENT_COMPLEMENTO, "
           "ENT_CEP, ENT_CIDADE, " +
           (AWithCasts ? "CAST(" + estado + " AS VARCHAR(150))" : estado) +
           " AS ESTADO, ENT_UF, ENT_FONE, ENT_FAX, ENT_CNPJ, ENT_INSC_ESTADUAL, "
           "ENT_ID_PESSOA_TCE, ENT_TIPOCOTAS, ENT_BLOQUEIOBANCO, ENT_EMAIL, ENT_RESOLUCAO, "
           "ENT_BRASAO, " +
           (AWithCasts ? "CAST(" + tipo + " AS VARCHAR(50))" : tipo) +
           " AS ENT_TIPO, ENT_TIPO_ENTIDADE, ENT_WEB, ENT_ABREV, PNL_CODIGO, PNL_CODIGO2, "
           "ENT_RECEITA";
}

// The codes of a comma list of entities; a list holding anything but integers and commas (an
// empty element included) is refused.
std::vector<int> EntityList(const std::string& AList) {
    const auto refuse = [&AList]() -> std::vector<int> {
        throw std::invalid_argument("Lista de entidades inválida: " + AList);
    };
    std::vector<int> codes;
    size_t begin = 0;
    while (true) {
        const size_t comma = AList.find(',', begin);
        const std::string_view item = std::string_view(AList).substr(
            begin, comma == std::string::npos ? std::string::npos : comma - begin);
        const auto code = TStrictNumber::ToInt64(item);
        if (!code || *code < std::numeric_limits<int>::min() ||
            *code > std::numeric_limits<int>::max())
            return refuse();
        codes.push_back(static_cast<int>(*code));
        if (comma == std::string::npos)
            break;
        begin = comma + 1;
    }
    return codes;
}

// ":ENT0, :ENT1, ..." for the codes, each added to AQuery as its parameter.
std::string BindEntityList(IDataSet& AQuery, const std::vector<int>& ACodes) {
    std::string markers;
    for (size_t i = 0; i < ACodes.size(); ++i) {
        const std::string name = "ENT" + std::to_string(i);
        if (!markers.empty())
            markers += ", ";
        markers += ":" + name;
        AQuery.addParameter(name, ACodes[i]);
    }
    return markers;
}

// ",1,3,": the list as the procedures receive it, rebuilt from the codes.
std::string DelimitedList(const std::vector<int>& ACodes) {
    std::string text = ",";
    for (int code : ACodes) text += std::to_string(code) + ",";
    return text;
}

// The signature date: the text's date, or the last day of the context's competência in its
// exercise when the text is blank.
TDateTime SignatureDate(const std::string& AData, const TRequestContent& ARequest) {
    std::string text = TAscii::Trim(AData);
    if (text.size() >= 2 && text.front() == '\'' && text.back() == '\'')
        text = TAscii::Trim(text.substr(1, text.size() - 2));
    if (text.empty()) {
        TKvDadosCompetencia context = ContextOf(ARequest);
        if (context.exercicio < 1)
            throw std::invalid_argument("exercicio não informado.");
        if (context.competencia < 1 || context.competencia > 12)
            throw std::invalid_argument("competencia não informada.");
        return TDateTime::Encode(context.exercicio, context.competencia,
                                 DaysInMonth(context.exercicio, context.competencia));
    }
    const auto date = TryStrToDateTime(text);
    if (!date)
        throw std::invalid_argument("Data inválida '" + AData + "'");
    return date->DateOnly();
}

// The notes of single documents: their signatories may be those of the printed record's organ
// and unit.
bool IsSingleDocumentTag(int ATag) {
    static const int tags[] = {15, 17, 19, 20, 21, 47, 151, 152, 209, 210, 211, 212, 376};
    return std::find(std::begin(tags), std::end(tags), ATag) != std::end(tags);
}

bool UsesOrganSignatures(IConnection& AConnection, const TRequestContent& ARequest) {
    TConConfiguracoesDAO settings(AConnection);
    // The read only looks at the snapshot.
    const auto row = settings.getconfiguracao(const_cast<TRequestContent*>(&ARequest));
    return row && TAscii::Upper(TAscii::Trim(row->Futilassinorguni)) == "S";
}

}  // namespace fastReportPrintDetail

std::shared_ptr<IDataSet> TFastReportPrintDAO::getEntidade(const std::string& AEntidade) {
    const int entity = TStrictNumber::ToIntOrRaise(AEntidade);
    auto query = FConnection.GetDataSet("SELECT " + fastReportPrintDetail::HeaderColumns(true) +
                                            " FROM CON_ENTIDADE WHERE ENT_CODIGO = :ENT_CODIGO",
                                        false);
    query->addParameter("ENT_CODIGO", entity);
    return query;
}

std::shared_ptr<IDataSet> TFastReportPrintDAO::getEntidadelista(const std::string& AEntidades) {
    const std::vector<int> codes = fastReportPrintDetail::EntityList(AEntidades);
    auto query = FConnection.GetDataSet({}, false);
    const std::string markers = fastReportPrintDetail::BindEntityList(*query, codes);
    query->setSQL(
        "SELECT LIST(ENT_ABREV, ' / ') AS ENT_ABREV FROM (SELECT ENT_ABREV FROM CON_ENTIDADE "
        "WHERE ENT_CODIGO IN (" +
            markers + ") ORDER BY ENT_CODIGO)",
        false);
    query->open();
    return query;
}

std::shared_ptr<IDataSet> TFastReportPrintDAO::getListaEntidadesConsol(
    const std::string& AEntidades) {
    const std::string list = TAscii::Trim(AEntidades).empty() ? "0" : AEntidades;
    const std::vector<int> codes = fastReportPrintDetail::EntityList(list);
    auto query = FConnection.GetDataSet({}, false);
    const std::string markers = fastReportPrintDetail::BindEntityList(*query, codes);
    query->setSQL("SELECT " + fastReportPrintDetail::HeaderColumns(false) +
                      " FROM CON_ENTIDADE WHERE ENT_CODIGO IN (" + markers +
                      ") ORDER BY ENT_CODIGO, ENT_NOME",
                  false);
    return query;
}

std::shared_ptr<IDataSet> TFastReportPrintDAO::getAssinaturas(
    std::shared_ptr<IDataSet> AQuery, const std::string& AEntidade,
    const std::string& ATagRelatorio, const TRequestContent& ARequest, const std::string& AData,
    const std::string& AOrgao, const std::string& AUnidade) {
    const int entity = TStrictNumber::ToIntOrRaise(AEntidade);
    const int tag = TStrictNumber::ToIntOrRaise(ATagRelatorio);
    const TDateTime date = fastReportPrintDetail::SignatureDate(AData, ARequest);

    if (!AQuery)
        AQuery = FConnection.GetDataSet({}, false);
    AQuery->clearParameters();
    AQuery->addParameter("ENT_CODIGO", entity).addParameter("TAG_RELATORIO", tag);
    AQuery->addParameter("DATA_ASSINATURA", date);
    std::string sql;
    if (fastReportPrintDetail::IsSingleDocumentTag(tag) &&
        fastReportPrintDetail::UsesOrganSignatures(FConnection, ARequest)) {
        sql =
            "SELECT * FROM SP_CON_UNI_ASSIN_2LIN(:ENT_CODIGO, :TAG_RELATORIO, :ORGAO, "
            ":UNIDADE, 'C', :DATA_ASSINATURA)";
        AQuery->addParameter("ORGAO", AOrgao).addParameter("UNIDADE", AUnidade);
    } else if (fastReportPrintDetail::IsSingleDocumentTag(tag) || tag == 37 || tag == 156) {
        sql = "SELECT * FROM CON_RELAT_ASSIN_S_2(:ENT_CODIGO, :TAG_RELATORIO, :DATA_ASSINATURA)";
    } else {
        sql =
            "SELECT * FROM CON_RELAT_ASSIN_S(:ENT_CODIGO, :TAG_RELATORIO, 'C', "
            ":DATA_ASSINATURA)";
    }
    AQuery->setSQL(sql, false);
    return AQuery;
}

std::string TFastReportPrintDAO::getCaminhoPublicacao(const TReportParams& AParams,
                                                      int AAgentEntityCode) {
    if (!AParams.request)
        throw std::invalid_argument(
            "A requisição do relatório não foi informada para o caminho da publicação.");
    TKvDadosCompetencia context = ContextOf(*AParams.request);
    const bool consolidated = AParams.filter && AParams.filter->consolidado == 1;
    return "PUBLICACOES/1/" + std::to_string(AAgentEntityCode) + "/" +
           (consolidated ? std::string("c") : std::to_string(context.entidade)) + "/" +
           std::to_string(context.exercicio) + "/" + std::to_string(context.competencia);
}

std::shared_ptr<IDataSet> TFastReportPrintDAO::getNotaExplicativa(const std::string& ACondicao,
                                                                  int AAnexo, int ATipo,
                                                                  int APeriodo,
                                                                  const std::string& AExercicio,
                                                                  const std::string& AEntidades) {
    if (!TAscii::Trim(ACondicao).empty())
        throw std::invalid_argument("Condição adicional não aceita nas notas explicativas: " +
                                    ACondicao);
    const int exercise = TStrictNumber::ToIntOrRaise(AExercicio);
    const std::vector<int> codes = fastReportPrintDetail::EntityList(AEntidades);

    auto query = FConnection.GetDataSet({}, false);
    const std::string markers = fastReportPrintDetail::BindEntityList(*query, codes);
    query->addParameter("EXERCICIO", exercise)
        .addParameter("ANEXO", AAnexo)
        .addParameter("TIPO", ATipo)
        .addParameter("PERIODO", APeriodo)
        .addParameter("ENTIDADES", fastReportPrintDetail::DelimitedList(codes));
    // The procedure's notes first, in the order of their ID, then the PCASP notes.
    query->setSQL(
        "SELECT NOTA_EXPLICATIVA FROM ("
        " SELECT 1 AS PARTE, P.ID AS ORDEM, P.NOTA_EXPLICATIVA"
        " FROM SP_LRF_NOTAS_EXPLICATIVA(:EXERCICIO, :ANEXO, :TIPO, -1, :ENTIDADES, -1) P"
        " WHERE CHAR_LENGTH(TRIM(P.NOTA_EXPLICATIVA)) > 0"
        " UNION ALL"
        " SELECT 2, N.ID, CAST(N.PCASP_CODIGO || ' - ' || N.DESCRICAO AS BLOB SUB_TYPE TEXT)"
        " FROM CON_NOTAS_EXPLICATIVAS N"
        " WHERE :ANEXO = 9999 AND :TIPO = 23 AND N.EXE_ANO = :EXERCICIO"
        " AND N.ENT_CODIGO IN (" +
            markers +
            ")"
            // A period past the annexes' (the monthly ones) is compared as the integer it is,
            // not as the month's small integer.
            " AND CAST(:PERIODO AS INTEGER) BETWEEN EXTRACT(MONTH FROM N.DATA_INI) AND "
            "EXTRACT(MONTH FROM N.DATA_FIM)"
            ") ORDER BY PARTE, ORDEM",
        false);
    query->open();
    return query;
}
