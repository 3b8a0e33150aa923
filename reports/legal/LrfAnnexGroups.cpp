#include "reports/legal/LrfAnnexGroups.hpp"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "domain/budget/IntegrationCalls.hpp"
#include "framework/Ascii.hpp"
#include "framework/Base64.hpp"
#include "framework/ClientData.hpp"
#include "framework/DateTime.hpp"
#include "framework/HttpClient.hpp"
#include "framework/StrictNumber.hpp"
#include "reports/engine/ReportValue.hpp"
#include "reports/engine/filterReportClass.hpp"
#include "reports/legal/LegalFamily.hpp"
#include "server/core/RequestContent.hpp"

namespace lrf_annex {

namespace {

const char* const kSemConsulta = "Não foi encontrada consulta para o Grupo";

TFilterReport& FilterOf(const TReportParams& AParams) {
    if (!AParams.filter)
        throw TReportError("Não foi encontrado os parâmetros para a requisição.");
    return *AParams.filter;
}

// A header's text; AMessage when the request lacks it.
std::string Header(const TReportParams& AParams, const char* AName, const char* AMessage) {
    const std::string text =
        AParams.request ? TAscii::Trim(AParams.request->header.Value(AName)) : std::string();
    if (text.empty())
        throw TReportError(AMessage);
    return text;
}

int HeaderInteger(const TReportParams& AParams, const char* AName, const char* AMessage) {
    return TStrictNumber::ToIntOrRaise(Header(AParams, AName, AMessage));
}

void CheckHeaders(const TReportParams& AParams) {
    Header(AParams, "exercicio", "exercicio não informado.");
    Header(AParams, "entidade", "entidade não informada.");
    Header(AParams, "competencia", "competencia não informada.");
}

std::string Upper(std::string AText) {
    for (char& c : AText) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return AText;
}

void ReplaceAll(std::string& AText, const std::string& AFrom, const std::string& ATo) {
    for (size_t at = AText.find(AFrom); at != std::string::npos;
         at = AText.find(AFrom, at + ATo.size()))
        AText.replace(at, AFrom.size(), ATo);
}

// Every occurrence of AFrom in any letter case.
void ReplaceAllNoCase(std::string& AText, const std::string& AFrom, const std::string& ATo) {
    const std::string from = Upper(AFrom);
    std::string upper = Upper(AText);
    for (size_t at = upper.find(from); at != std::string::npos;
         at = upper.find(from, at + ATo.size())) {
        AText.replace(at, from.size(), ATo);
        upper.replace(at, from.size(), Upper(ATo));
    }
}

bool StartsWith(const std::string& AText, const char* APrefix) {
    return AText.rfind(APrefix, 0) == 0;
}

// The fixed group texts of the annual-accounts annexes 28 (tag 317) and 52 (tag 326).
const char* const kAnexo28 =
    "SELECT MAX(A.INFORMACAOADICIONAL) AS INFORMACAOADICIONAL, A.GRUPO, A.NUMERO_R AS NUMERO,"
    " MAX(CASE WHEN A.SUBGRUPO = 1 THEN A.DESCRICAO END) AS DESCRICAO,"
    " COALESCE(SUM(CASE WHEN A.SUBGRUPO = 1 THEN A.VALOR END), 0.00) AS VALOR, A.NUMERO_R,"
    " MAX(CASE WHEN A.SUBGRUPO = 2 THEN A.DESCRICAO END) AS DESCRICAO_R,"
    " COALESCE(SUM(CASE WHEN A.SUBGRUPO = 2 THEN A.VALOR END), 0.00) AS VALOR_R,"
    " MIN(CASE WHEN A.SUBGRUPO = 1 THEN A.NUMERO END) AS NUMERO_1,"
    " MAX(CASE WHEN A.SUBGRUPO = 2 THEN A.NUMERO END) AS NUMERO_2"
    " FROM SP_LRF_BG_ANEXO28(:EXE_ANO, :ENTIDADES) A WHERE A.SUBGRUPO IN (1, 2)"
    " GROUP BY A.GRUPO, A.NUMERO_R ORDER BY A.GRUPO, A.NUMERO_R";
const char* const kAnexo52 =
    "SELECT A.INFORMACAOADICIONAL, A.LINHA AS NUMERO, A.ITENS AS DESCRICAO,"
    " A.DESCRICAO AS COLUNADADO__DESCRICAO, A.GRUPO FROM SP_LRF_BG_ANEXO52(:EXE_ANO, :ENTIDADES) A";

}  // namespace

std::string ChavePeriodo(int APeriodo) {
    static const char* const kChaves[] = {
        "ANUAL",      "1_BIMESTRE", "2_BIMESTRE",     "3_BIMESTRE",     "4_BISMESTRE",
        "5_BIMESTRE", "6_BIMESTRE", "1_QUADRIMESTRE", "2_QUADRIMESTRE", "3_QUADRIMESTRE",
        "1_SEMESTRE", "2_SEMESTRE", "2_SEMESTRE"};
    return APeriodo >= 0 && APeriodo <= 12 ? kChaves[APeriodo] : "MENSAL";
}

std::string Limpa(const std::string& ASql) {
    std::string text = ASql;
    ReplaceAll(text, "\r\n", " ");
    std::replace(text.begin(), text.end(), '\r', ' ');
    ReplaceAll(text, " AND 1=2", "");
    if (!text.empty() && text.front() == '[') {
        const size_t close = text.find(']');
        text = close == std::string::npos ? std::string() : text.substr(close + 1);
    }
    const auto blank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    while (!text.empty() && blank(text.front())) text.erase(text.begin());
    while (!text.empty() && blank(text.back())) text.pop_back();
    return text;
}

std::string Reescreve(const std::string& ASql, int ATag, int AExercicio) {
    std::string text = ASql;
    switch (ATag) {
        case 298:
            ReplaceAll(text, "SELECT ", "SELECT NATUREZA, ");
            break;
        case 303:
            ReplaceAll(text, "SELECT ", "SELECT NLEI \"colunaDado__NLEI\", ");
            break;
        case 352:
            if (AExercicio > 2018) {
                ReplaceAll(text, "FROM ( ", ", FUN_DESCRICAO, SUB_DESCRICAO FROM ( ");
            } else {
                ReplaceAll(text, "SELECT FUNCAO ", "SELECT PROGRAMA, FUNCAO ");
                text += " order by 2,3,1 ";
            }
            break;
        default:
            break;
    }
    return text;
}

std::vector<std::string> Parametros(const std::string& ASql) {
    std::vector<std::string> names;
    const auto word = [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$';
    };
    for (size_t i = 0; i < ASql.size(); ++i) {
        const char c = ASql[i];
        if (c == '\'' || c == '"') {
            const size_t close = ASql.find(c, i + 1);
            if (close == std::string::npos)
                break;
            i = close;
        } else if (c == '-' && i + 1 < ASql.size() && ASql[i + 1] == '-') {
            i = ASql.find('\n', i);
            if (i == std::string::npos)
                break;
        } else if (c == '/' && i + 1 < ASql.size() && ASql[i + 1] == '*') {
            i = ASql.find("*/", i + 2);
            if (i == std::string::npos)
                break;
            ++i;
        } else if (c == ':' && i + 1 < ASql.size() && word(ASql[i + 1]) &&
                   (i == 0 || ASql[i - 1] != ':')) {
            size_t end = i + 1;
            while (end < ASql.size() && word(ASql[end])) ++end;
            const std::string name = ASql.substr(i + 1, end - i - 1);
            if (std::none_of(names.begin(), names.end(),
                             [&](const std::string& n) { return Upper(n) == Upper(name); }))
                names.push_back(name);
            i = end - 1;
        }
    }
    return names;
}

std::string ListaDelimitada(const TReportParams& AParams) {
    const TFilterReport& f = FilterOf(AParams);
    std::string lista = TAscii::Trim(f.strentidadesselecionadas);
    if (lista.empty())
        lista = Header(AParams, "entidade", "entidade não informada.");
    return "," + legal_family::TLegalDataAccess::Codigos(lista) + ",";
}

TFieldValue ValorParametro(const TReportParams& AParams, const std::string& AName) {
    CheckHeaders(AParams);
    const TFilterReport& f = FilterOf(AParams);
    const std::string name = Upper(AName);
    const int exercicio = HeaderInteger(AParams, "exercicio", "exercicio não informado.");
    if (name == "EXE_ANO" || name == "ANOREFERENCIA" || name == "ANO")
        return exercicio;
    if (name == "MES1" || name == "MES_INICIAL")
        return f.mes1;
    if (name == "MES2" || name == "MES_FINAL") {
        if (f.tag_relatorio == 294 || f.tag_relatorio == 318)
            return f.grupo_menu == 27
                       ? 12
                       : HeaderInteger(AParams, "competencia", "competencia não informada.");
        return f.mes2;
    }
    if (name == "DATA_INICIAL_ANO")
        return TDateTime::Encode(exercicio, 1, 1);
    if (name == "DATA_FINAL_ANO") {
        const int mes = HeaderInteger(AParams, "competencia", "competencia não informada.");
        if (mes < 1 || mes > 12)
            throw TReportError("competencia não informada.");
        return TDateTime::Encode(exercicio, mes, DaysInMonth(exercicio, mes), 23, 59, 59, 999);
    }
    if (name == "ENTIDADES")
        return ListaDelimitada(AParams);
    if (name == "ENT_CODIGO")
        return HeaderInteger(AParams, "entidade", "entidade não informada.");
    if (name == "CONTABILIZADO")
        return f.contabilizacao;
    if (name == "IMPRIME_DESC")
        return 1;
    throw TReportError("Parâmetro : \"" + name + "\" não encontrado");
}

std::string TReportPadraoLRFDAO::getSQLGrupo(const TReportParams& AParams, int AGrupo) {
    CheckHeaders(AParams);
    const int exercicio = HeaderInteger(AParams, "exercicio", "exercicio não informado.");
    const TFilterReport& f = FilterOf(AParams);
    const std::string lista = ListaDelimitada(AParams);

    std::string layout =
        "SELECT FIRST 1 G.EXE_ANO FROM LRF_GRUPO G WHERE G.EXE_ANO <= :EXE_ANO"
        " AND G.NUMERO_ANEXO = :ANEXO AND G.TIPO_ANEXO = :TIPO";
    std::vector<std::pair<std::string, TFieldValue>> values = {
        {"EXE_ANO", exercicio}, {"ANEXO", f.numero_anexo}, {"TIPO", f.tipo_anexo}};
    if (FOptions.EnvioNoLayout) {
        layout += " AND G.ENVIO = :ENVIO";
        values.push_back({"ENVIO", f.envio_anexo});
    }
    auto years = Open(layout + " ORDER BY G.EXE_ANO DESC", values);
    const int ano = years->DataSet().Eof() ? exercicio : years->DataSet().Value(0).AsInteger();

    int mes = 0;
    if (!FOptions.MesZero)
        mes = f.tipo_anexo == 3 ? 12 : ValorParametro(AParams, "MES2").AsInteger();
    auto found = Open(
        "SELECT P.SQL AS LINHA_SQL FROM NCSP_ATUALIZA_ANEXO_TCE(:ANO, :ANEXO, :TIPO, :ENVIO,"
        " :MES, :GRUPO, :ENTIDADES, :PERIODO) P",
        {{"ANO", ano},
         {"ANEXO", f.numero_anexo},
         {"TIPO", f.tipo_anexo},
         {"ENVIO", f.envio_anexo},
         {"MES", mes},
         {"GRUPO", AGrupo},
         {"ENTIDADES", lista},
         {"PERIODO", ChavePeriodo(f.periodo_anexo)}});
    std::string text =
        found->DataSet().Eof() ? std::string() : found->DataSet().Value(0).AsString();
    text = Limpa(text);
    if (FOptions.Reescritas) {
        if (AGrupo == 1)
            text = Reescreve(text, f.tag_relatorio, exercicio);
        if (f.tag_relatorio == 317)
            text = kAnexo28;
        else if (f.tag_relatorio == 326)
            text = kAnexo52;
    }
    return text;
}

std::shared_ptr<IDataSet> TReportPadraoLRFDAO::getDatasetGrupo(const TReportParams& AParams,
                                                               int AGrupo) {
    try {
        std::string text = getSQLGrupo(AParams, AGrupo);
        if (text.empty())
            throw TReportError(kSemConsulta);
        ReplaceAll(text, "Desktop", "webserver");
        auto query = FConnection.GetDataSet({}, false);
        query->setSQL(text, false);
        for (const std::string& name : Parametros(text)) {
            const std::string upper = Upper(name);
            TFieldValue value = ValorParametro(AParams, name);
            if (upper == "EXE_ANO" || upper == "ENT_CODIGO" || StartsWith(upper, "MES") ||
                StartsWith(upper, "ANO"))
                value = TFieldValue(value.AsInteger());
            else if (StartsWith(upper, "DATA"))
                value = TFieldValue(value.AsDateTime().DateOnly());
            query->addParameter(name, value);
        }
        query->open();
        return query;
    } catch (const std::exception& e) {
        throw TReportError(e.what());
    }
}

std::shared_ptr<TClientDataSet> TReportPadraoLRFDAO::getDatasetGrupo(const TReportParams& AParams,
                                                                     int AGrupo, int ASistema) {
    try {
        std::string text = getSQLGrupo(AParams, AGrupo);
        if (text.empty())
            throw TReportError(kSemConsulta);
        const TFilterReport& f = FilterOf(AParams);
        const int exercicio = HeaderInteger(AParams, "exercicio", "exercicio não informado.");
        const std::string entidadeTexto = Header(AParams, "entidade", "entidade não informada.");
        int entidade = 0;
        if (const auto number = TStrictNumber::ToInt64(entidadeTexto);
            number && *number >= INT32_MIN && *number <= INT32_MAX)
            entidade = static_cast<int>(*number);
        else if (FOptions.EntidadeSelecionada)
            entidade = f.entidade_selecionada;
        else
            entidade = TStrictNumber::ToIntOrRaise(entidadeTexto);
        ReplaceAllNoCase(text, ":EXE_ANO", std::to_string(exercicio));
        ReplaceAllNoCase(text, ":ENT_CODIGO", std::to_string(entidade));
        if (FOptions.MesesRemotos) {
            ReplaceAllNoCase(text, ":MES1", std::to_string(f.mes1));
            ReplaceAllNoCase(text, ":MES2", std::to_string(f.mes2));
        }
        ReplaceAll(text, "Desktop", "webserver");
        const nlohmann::ordered_json body = {{"command", TLibFunctions::EncodeBase64(text)},
                                             {"exportFieldsTypes", true}};
        TRecSendRequest call = TIntegrationCalls::MakeParamsStored(
            TTipoRequisicao::trPost, "/api/v1/torvane/execute", body.dump(), FConnection, entidade,
            ASistema, *AParams.request);
        if (!call.FHeader)
            call.FHeader = TNameValueLines{};
        call.FHeader->push_back("type=edtOpen");
        call.TerminarComBarra = false;
        call.TimeOut = 600000;
        auto rows = std::make_shared<TClientDataSet>();
        TLibFunctions::get(call, *rows);
        rows->First();
        return rows;
    } catch (const std::exception& e) {
        throw TReportError(e.what());
    }
}

std::shared_ptr<IDataSet> TReportPadraoLRFDAO::Open(
    const std::string& ASql, const std::vector<std::pair<std::string, TFieldValue>>& AValues) {
    auto query = FConnection.GetDataSet({}, false);
    query->setSQL(ASql, false);
    for (const auto& [name, value] : AValues) query->addParameter(name, value);
    query->open();
    return query;
}

std::shared_ptr<IDataSet> TReportPadraoLRFDAO::getDatasetGrupo28(const TReportParams& AParams) {
    const TFilterReport& f = FilterOf(AParams);
    return Open(
        "SELECT R.CODTCEMS AS NUMERO, R.DESCRICAO, R.VALOR_P_ANTERIORES AS COLUNA__EXE_ANTERIOR_P,"
        " R.VALOR_P AS COLUNA__INSCRITOS_P, R.CANCELADO_P AS COLUNA__CANC_P,"
        " R.PAGOS_P AS COLUNA__PAGOS_P, R.APAGAR_P AS COLUNA__APAGAR_P,"
        " R.VALOR_NP_ANTERIORES AS COLUNA__EXE_ANTERIOR_NP, R.VALOR_NP AS COLUNA__INSCRITOS_NP,"
        " R.CANCELADO_NP AS COLUNA__CANC_NP, R.LIQUIDADOS_NP AS COLUNA__LIQUIDADOS_NP,"
        " R.PAGOS_NP AS COLUNA__PAGOS_NP, R.APAGAR_NP AS COLUNA__APAGAR_NP,"
        " R.SALDO_TOTAL AS COLUNA__SALDO_TOTAL"
        " FROM SP_LRF_RREO_ANEXO_IX(:EXE_ANO, :MES2, :ENTIDADES) R ORDER BY R.CODTCEMS",
        {{"EXE_ANO", Exercicio(AParams)},
         {"MES2", f.mes2},
         {"ENTIDADES", ListaDelimitada(AParams)}});
}

std::shared_ptr<IDataSet> TReportPadraoLRFDAO::getDatasetGrupo34(const TReportParams& AParams) {
    return Open(
        "SELECT P.EXERCICIO, P.RECEITAS, P.DESPESAS, P.RESULTADO, P.SALDO"
        " FROM SP_LRF_RREO_ANEXO_XIII(:EXE_ANO, 73, :ENTIDADES) P",
        {{"EXE_ANO", Exercicio(AParams)}, {"ENTIDADES", ListaDelimitada(AParams)}});
}

std::shared_ptr<IDataSet> TReportPadraoLRFDAO::getDatasetRel_RGF_Anexo_III(
    const TReportParams& AParams) {
    const TFilterReport& f = FilterOf(AParams);
    const bool quadrimestre = (f.mes1 == 1 && f.mes2 == 4) || (f.mes1 == 5 && f.mes2 == 8) ||
                              (f.mes1 == 9 && f.mes2 == 12);
    return Open(
        "SELECT G.* FROM RGF_ANEXO_III(:ENTIDADE, :EXE_ANO, :MES2, 1, :ENTIDADES, :PERIODO) G"
        " ORDER BY G.GRUPO_XML, G.COD_TCEMS",
        {{"ENTIDADE", Entidade(AParams)},
         {"EXE_ANO", Exercicio(AParams)},
         {"MES2", f.mes2},
         {"ENTIDADES", ListaDelimitada(AParams)},
         {"PERIODO", quadrimestre ? "Q" : "S"}});
}

std::shared_ptr<IDataSet> TReportPadraoLRFDAO::getDatasetRel_RGF_Anexo_VIII(
    const TReportParams& AParams, int AGrupo) {
    const TFilterReport& f = FilterOf(AParams);
    static const char* const kBlocos[] = {"A", "P", "D", "G", "O", "R"};
    const std::string bloco = AGrupo >= 1 && AGrupo <= 6 ? kBlocos[AGrupo - 1] : "";
    const int exercicio = Exercicio(AParams);
    // Before 2014 the statement had no blocks: its columns, no rows.
    return Open(std::string("SELECT S.* FROM RGF_ANEXO_VIII(:EXE_ANO, :MES2, :ENTIDADE, :BLOCO,"
                            " :ENTIDADES) S") +
                    (exercicio < 2014 ? " WHERE 1 = 0" : ""),
                {{"EXE_ANO", exercicio},
                 {"MES2", f.mes2},
                 {"ENTIDADE", Entidade(AParams)},
                 {"BLOCO", bloco},
                 {"ENTIDADES", ListaDelimitada(AParams)}});
}

std::shared_ptr<IDataSet> TReportPadraoLRFDAO::getExecucaoDespesa(const TReportParams& AParams,
                                                                  bool AProjeto) {
    const TFilterReport& f = FilterOf(AParams);
    const int exercicio = HeaderInteger(AParams, "exercicio", "exercicio não informado.");
    Header(AParams, "entidade", "entidade não informada.");
    const std::string projeto = AProjeto ? "D.PROJAT" : "CAST(NULL AS VARCHAR(10))";
    const std::string descricaoProjeto =
        AProjeto ? "(SELECT FIRST 1 P.PRJ_DESCRICAO FROM TBO_PROJAT P WHERE P.PRJ_PROJAT = D.PROJAT"
                   " AND P.EXE_ANO = D.ANO)"
                 : "CAST(NULL AS VARCHAR(250))";
    // The descriptions first, per balance row; then the sums by the ten columns.
    const std::string sql =
        "SELECT X.FONTERECURSOS, X.FONTE_DESCRICAO, X.FUNCAO, X.FUN_DESCRICAO, X.SUBFUNCAO,"
        " X.SUB_DESCRICAO, X.CONTANATUREZA, X.DESCRICAO, X.PROJAT, X.PRJ_DESCRICAO,"
        " SUM(X.ORCADO) AS ORCADO,"
        " SUM(X.ORCADO) + SUM(X.CRED_SUP) + SUM(X.CRED_ESP) - SUM(X.CRED_REDUZIDO) AS ATUALIZADO,"
        " SUM(X.EMPENHADO) AS REALIZADO, SUM(X.LIQUIDADO) AS LIQUIDADO, SUM(X.PAGO) AS PAGOS"
        " FROM (SELECT D.FONTERECURSOS,"
        " COALESCE((SELECT FIRST 1 F.DESCRICAO FROM TBO_FONTE_RECURSOS F"
        " WHERE CAST(F.CODIGO AS INTEGER) = CAST(D.FONTERECURSOS AS INTEGER) AND F.EXE_ANO = D.ANO"
        " AND F.VERSAO_ESTADO = :ESTADO), D.FONTE_DESCRICAO) AS FONTE_DESCRICAO,"
        " D.FUNCAO, (SELECT FIRST 1 FU.FUN_DESCRICAO FROM TBO_FUNCAO FU WHERE FU.FUN_FUNCAO = "
        "D.FUNCAO)"
        " AS FUN_DESCRICAO,"
        " D.SUBFUNCAO, (SELECT FIRST 1 SF.SUB_DESCRICAO FROM TBO_SUBFUNCAO SF"
        " WHERE SF.SUB_SUBFUNCAO = D.SUBFUNCAO) AS SUB_DESCRICAO,"
        " D.CONTANATUREZA, COALESCE((SELECT FIRST 1 S.SUB_DESCRICAO FROM TI_SUBELEMENTO S"
        " WHERE S.SUB_ELEMENTO = SUBSTRING(D.CONTANATUREZA FROM 5 FOR 2)"
        " AND S.SUB_SUBELEMENTO = SUBSTRING(D.CONTANATUREZA FROM 7 FOR 2) AND S.EXE_ANO = D.ANO"
        " AND S.VERSAO_ESTADO = :ESTADO), E.ELDE_DESCRICAO) AS DESCRICAO,"
        " " +
        projeto + " AS PROJAT, " + descricaoProjeto +
        " AS PRJ_DESCRICAO,"
        " COALESCE(D.ORCADO, 0) AS ORCADO, COALESCE(D.CRED_SUP, 0) AS CRED_SUP,"
        " COALESCE(D.CRED_ESP, 0) AS CRED_ESP, COALESCE(D.CRED_REDUZIDO, 0) AS CRED_REDUZIDO,"
        " COALESCE(D.EMPENHADO, 0) AS EMPENHADO, COALESCE(D.LIQUIDADO, 0) AS LIQUIDADO,"
        " COALESCE(D.PAGO, 0) AS PAGO"
        " FROM CON_NCDESPESAS D"
        " JOIN TI_ELEMENTO E ON E.ELDE_CODIGO = SUBSTRING(D.CONTANATUREZA FROM 5 FOR 2)"
        " AND E.EXE_ANO = D.ANO AND E.VERSAO_ESTADO = :ESTADO"
        " WHERE D.ANO = :EXE_ANO AND (D.MES = 99 OR D.MES BETWEEN :MES1 AND :MES2)"
        " AND D.FONTERECURSOS BETWEEN :FONTE1 AND :FONTE2"
        " AND D.FUNCAO BETWEEN :FUNCAO1 AND :FUNCAO2"
        " AND D.SUBFUNCAO BETWEEN :SUBFUNCAO1 AND :SUBFUNCAO2"
        " AND D.PROJAT BETWEEN :PROJAT1 AND :PROJAT2"
        " AND POSITION(',' || D.ENT_CODIGO || ',' IN :ENTIDADES) > 0) X"
        " GROUP BY X.FONTERECURSOS, X.FONTE_DESCRICAO, X.FUNCAO, X.FUN_DESCRICAO, X.SUBFUNCAO,"
        " X.SUB_DESCRICAO, X.CONTANATUREZA, X.DESCRICAO, X.PROJAT, X.PRJ_DESCRICAO"
        " ORDER BY X.FONTERECURSOS, X.FUNCAO, X.SUBFUNCAO, X.CONTANATUREZA, X.PROJAT";
    // A blank bound takes in every value, as one left out does.
    const auto pad = [&f](std::string TFilterReport::*ABound, int AWidth) {
        return legal_family::Pad(RangeBound(f, ABound), AWidth);
    };
    return Open(sql, {{"ESTADO", TLibFunctions::getVersaoEstado()},
                      {"EXE_ANO", exercicio},
                      {"MES1", f.mes1},
                      {"MES2", f.mes2},
                      {"FONTE1", pad(&TFilterReport::fonte1, 0)},
                      {"FONTE2", pad(&TFilterReport::fonte2, 0)},
                      {"FUNCAO1", pad(&TFilterReport::funcao1, 2)},
                      {"FUNCAO2", pad(&TFilterReport::funcao2, 2)},
                      {"SUBFUNCAO1", pad(&TFilterReport::subfuncao1, 3)},
                      {"SUBFUNCAO2", pad(&TFilterReport::subfuncao2, 3)},
                      {"PROJAT1", pad(&TFilterReport::projat1, 4)},
                      {"PROJAT2", pad(&TFilterReport::projat2, 4)},
                      {"ENTIDADES", ListaDelimitada(AParams)}});
}

}  // namespace lrf_annex
