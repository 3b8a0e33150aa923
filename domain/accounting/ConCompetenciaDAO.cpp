#include "domain/accounting/ConCompetenciaDAO.hpp"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <vector>

#include "domain/entities/ConEntidadeDAO.hpp"
#include "framework/Ascii.hpp"
#include "framework/DateTime.hpp"
#include "framework/Filters.hpp"
#include "framework/Numbering.hpp"
#include "framework/ReopeningCode.hpp"
#include "framework/StrictNumber.hpp"
#include "framework/SystemConfig.hpp"
#include "framework/TextHelpers.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/KvServer.hpp"
#include "server/http/HorseRequest.hpp"

namespace ConCompetenciaDAODetail {

constexpr const char* kVerificaStatusFailure = "Erro ao verificar o status da competência.";
constexpr const char* kVerificaCompetenciaFailure = "Erro ao verificar se existe competencia.";
constexpr const char* kProtocoloFailure = "Erro ao verificar o protocolo da competencia";
constexpr const char* kAtualizaFailure = "Erro ao atualizar as competências";
constexpr const char* kDozeMeses =
    "Foi detectado que os doze meses referentes a este exercício já foram inicializados... "
    "Sendo assim, você deve inicializar um novo exercício.";

// Rows of CON_COMPETENCIA (alias C) or of the registry (alias G) of the consolidated set.
std::string ConsolidatedRows(const char* AAlias) {
    return std::string(" NOT EXISTS (SELECT 1 FROM CON_ENTIDADE EX WHERE EX.ENT_CODIGO = ") +
           AAlias + ".ENT_CODIGO AND EX.TIPO_UNIDADEG IN (2, 3, 7)) ";
}
// Rows of CON_COMPETENCIA C whose entity is active.
constexpr const char* kActiveRows =
    " EXISTS (SELECT 1 FROM CON_ENTIDADE EA WHERE EA.ENT_CODIGO = C.ENT_CODIGO"
    " AND EA.DATA_INATIVACAO IS NULL) ";
// Entities E of the consolidated set (a type left empty is none of 2, 3 and 7).
constexpr const char* kConsolidatedEntities = " COALESCE(E.TIPO_UNIDADEG, 0) NOT IN (2, 3, 7) ";

bool IsUnconsolidatedType(int ATipo) { return ATipo == 2 || ATipo == 3 || ATipo == 7; }

std::string PathLower(const THorseRequest& Req, const char* AName) {
    return TAscii::Lower(TAscii::Trim(Req.Param(AName)));
}

std::string TwoDigits(int AValue) {
    char text[16];
    std::snprintf(text, sizeof text, "%.2d", AValue);
    return text;
}

// The last two digits of a year.
std::string YearDigits(int AYear) { return TwoDigits(((AYear % 100) + 100) % 100); }

// A date-time as text: the date alone when it has no time.
std::string DateTimeText(TDateTime AValue) {
    const double whole = std::floor(AValue.Value);
    return AValue.Value == whole ? FormatDateTime("dd/mm/yyyy", AValue)
                                   : FormatDateTime("dd/mm/yyyy hh:nn:ss", AValue);
}

std::string Text(const TFieldValue& AValue) {
    return AValue.IsNull() ? std::string() : TAscii::Trim(AValue.AsString());
}

// A pt-BR date text bound as a date (null when blank); a date-time text keeps its time.
TFieldValue DateValue(const std::string& AText) {
    const std::string text = TAscii::Trim(AText);
    if (text.empty() || text == "__/__/____")
        return TFieldValue();
    if (auto date = TryStrToDateTime(text))
        return *date;
    if (auto date = TryISO8601ToDate(text))
        return *date;
    throw std::invalid_argument("Data inválida '" + text + "'");
}

TFieldValue TextOrNull(const std::string& AText) {
    const std::string text = TAscii::Trim(AText);
    return text.empty() || text == "-987654321" ? TFieldValue() : TFieldValue(text);
}

// The text trimmed, "0" when empty (the stored mark of a user not given).
TFieldValue TextOrZero(const std::string& AText) {
    const std::string text = TAscii::Trim(AText);
    return text.empty() || text == "-987654321" ? TFieldValue(std::string("0")) : TFieldValue(text);
}

TFieldValue DateTimeOrNull(TDateTime AValue) {
    return AValue.Value == 0 ? TFieldValue() : TFieldValue(TDateTime(std::floor(AValue.Value)));
}

// Opens ASql with AValues bound as :P1, :P2, ... in order.
std::shared_ptr<IDataSet> Open(IConnection& AConnection, const std::string& ASql,
                               const std::vector<TFieldValue>& AValues) {
    auto dataSet = AConnection.GetDataSet(ASql, false);
    for (size_t i = 0; i < AValues.size(); ++i)
        dataSet->addParameter("P" + std::to_string(i + 1), AValues[i]);
    dataSet->open();
    return dataSet;
}

// The month names of the statements: 99 'Orçamento', 0 'Carga Inicial', 1 to 12.
std::string MonthNameCase(const std::string& AExpression, const std::string& AElse) {
    std::string sql = " CASE " + AExpression + " WHEN 99 THEN 'Orçamento' WHEN 0 THEN 'Carga Inicial'";
    for (int m = 1; m <= 12; ++m)
        sql += " WHEN " + std::to_string(m) + " THEN '" + MonthName(m) + "'";
    return sql + " ELSE " + AElse + " END ";
}

constexpr const char* kListColumns =
    " ID, COM_CODIGO, EXE_ANO, COM_STATUS, COM_DATA_ABRE, COM_USER_ABRIU, COM_DATA_FECHA,"
    " COM_USER_FECHA, COM_DATA_ENCERRA, COM_USER_ENCERRA, USUARIO, DATAMOD, STATUS_MES,"
    " DATA_PROTOCOLO, PROTOCOLO, VERSAO_PROTOCOLO, USUARIO_PROTOCOLO, DATA_DESPROTOCOLO,"
    " USUARIO_DESPROTOCOLO, ENT_CODIGO ";

// The open (0) or closed (1) months of the exercise among the active entities of the scope:
// how many distinct months, which ones and their entities.
struct TMonths {
    int Count = 0;
    std::string Months;
    std::string Entities;
    int Lowest = 0;
};

TMonths MonthsOfStatus(IConnection& AConnection, int AStatus, int AexeAno, int AentCodigo,
                       bool AConsolidated, const std::string& ALimit, int ABound) {
    std::vector<TFieldValue> values = {AStatus, AexeAno};
    std::string sql =
        " SELECT COUNT(DISTINCT C.COM_CODIGO) QTD, LIST(DISTINCT C.COM_CODIGO) MESES,"
        " LIST(DISTINCT C.ENT_CODIGO) ENTIDADES, MIN(C.COM_CODIGO) MENOR FROM CON_COMPETENCIA C"
        " WHERE C.COM_STATUS = :P1 AND C.EXE_ANO = :P2 AND" + std::string(kActiveRows);
    if (AConsolidated) {
        sql += " AND" + ConsolidatedRows("C");
    } else {
        values.push_back(AentCodigo);
        sql += " AND C.ENT_CODIGO = :P3";
    }
    if (!ALimit.empty()) {
        values.push_back(ABound);
        sql += " AND C.COM_CODIGO " + ALimit + " :P" + std::to_string(values.size());
    }
    auto dataSet = Open(AConnection, sql, values);
    auto& rows = dataSet->DataSet();
    TMonths result;
    rows.First();
    if (!rows.Eof()) {
        result.Count = static_cast<int>(rows.ValueByName("QTD").AsInteger());
        result.Months = Text(rows.ValueByName("MESES"));
        result.Entities = Text(rows.ValueByName("ENTIDADES"));
        result.Lowest = static_cast<int>(rows.ValueByName("MENOR").AsInteger());
    }
    return result;
}

int MaxMonth(IConnection& AConnection, const std::string& ASql,
             const std::vector<TFieldValue>& AValues) {
    auto dataSet = Open(AConnection, ASql, AValues);
    auto& rows = dataSet->DataSet();
    rows.First();
    return rows.Eof() ? 0 : static_cast<int>(rows.ValueByName("MAXIMO").AsInteger());
}

}  // namespace ConCompetenciaDAODetail

std::shared_ptr<TConCompetenciasList> TConCompetenciaDAO::getConCompetencia(THorseRequest& Req) {
    using namespace ConCompetenciaDAODetail;
    const std::string select =
        std::string(" SELECT") + kListColumns +
        ", CAST(CASE COM_STATUS WHEN 0 THEN 'Aberto' WHEN 1 THEN 'Fechado' WHEN 2 THEN"
        " 'Encerrado' END AS VARCHAR(10)) STATUS_COMPETENCIA, CHAVE_PACOTE, USUARIO_PACOTE,"
        " DATA_PACOTE FROM CON_COMPETENCIA";
    auto list = TLibFunctionsDatabase::OpenModelList<TConCompetencia>(
        Req, Fconnection, select, kConCompetenciasMember, &Req.Query, {}, " ORDER BY COM_CODIGO");
    if (list)
        for (auto& item : list->Items) item->Fmes = MonthName(item->Fcom_codigo);
    return list;
}

std::shared_ptr<TConCompetenciasList> TConCompetenciaDAO::getConCompetenciaAbertura(
    THorseRequest& Req) {
    using namespace ConCompetenciaDAODetail;
    TKvDadosCompetencia dados = ContextOf(Req);
    const std::string nextMonth =
        " (SELECT COALESCE(MAX(M.COM_CODIGO), 0) + 1 FROM CON_COMPETENCIA M"
        " WHERE M.EXE_ANO = :EXE_ANO AND M.ENT_CODIGO = :ENT_CODIGO) ";
    const std::string extras =
        " C.NOTA_BALANCO, C.ENVIO_CONSOLIDADO, C.DEMONSTRAR_IPC9_BF, C.EXE_BALANCO_NOTAS,"
        " C.UTILASSINORGUNI, C.CHAVE_PACOTE, C.USUARIO_PACOTE, C.DATA_PACOTE, ";
    const std::string months =
        " SELECT C.COM_CODIGO ORDEM, C.COM_CODIGO, C.EXE_ANO, C.ENT_CODIGO, C.ID, C.COM_STATUS,"
        " C.COM_DATA_ABRE, C.COM_USER_ABRIU, C.COM_DATA_FECHA, C.COM_USER_FECHA,"
        " C.COM_DATA_ENCERRA, C.COM_USER_ENCERRA, C.USUARIO, C.DATAMOD, C.STATUS_MES,"
        " C.DATA_PROTOCOLO, C.PROTOCOLO, C.VERSAO_PROTOCOLO, C.USUARIO_PROTOCOLO,"
        " C.DATA_DESPROTOCOLO, C.USUARIO_DESPROTOCOLO," + extras + nextMonth +
        " MES_INICIA FROM CON_COMPETENCIA C WHERE C.EXE_ANO = :EXE_ANO AND C.ENT_CODIGO = :ENT_CODIGO";
    const std::string initialLoad =
        " SELECT 0, 0, C.EXE_ANO, C.ENT_CODIGO, C.ID, C.COM_STATUS, C.COM_DATA_ABRE,"
        " C.COM_USER_ABRIU, C.COM_DATA_FECHA, C.COM_USER_FECHA, C.COM_DATA_ENCERRA,"
        " C.COM_USER_ENCERRA, C.USUARIO, C.DATAMOD, C.STATUS_MES, CAST(NULL AS TIMESTAMP),"
        " CAST(NULL AS VARCHAR(50)), CAST(NULL AS VARCHAR(20)), CAST(NULL AS VARCHAR(50)),"
        " CAST(NULL AS TIMESTAMP), CAST(NULL AS VARCHAR(50))," + extras + nextMonth +
        " FROM CON_COMPETENCIA C WHERE C.EXE_ANO = :EXE_ANO AND C.ENT_CODIGO = :ENT_CODIGO"
        " AND C.COM_CODIGO = 1";
    const std::string registry =
        " SELECT IIF(G.MES = 99, -1, 0), G.MES, G.EXE_ANO, G.ENT_CODIGO, CAST(NULL AS INTEGER),"
        " IIF(G.MES = 99, X.EXE_FECHADO, NULL), IIF(G.MES = 99, X.EXE_ORC_DT_INICIO, NULL),"
        " IIF(G.MES = 99, X.EXE_ORC_USUARIO_ABRIU, NULL),"
        " IIF(G.MES = 99, CAST(X.EXE_ORC_DT_FIM AS TIMESTAMP), NULL),"
        " IIF(G.MES = 99, X.EXE_USUARIO_FECHOU, NULL), IIF(G.MES = 99, X.EXE_DT_FIM, NULL),"
        " IIF(G.MES = 99, X.EXE_USUARIO_ENCERROU, NULL), X.USUARIO, X.DATAMOD,"
        " CAST(NULL AS VARCHAR(36)), G.DATA_PROTOCOLO, G.PROTOCOLO, G.VERSAO_PROTOCOLO,"
        " G.USUARIO_PROTOCOLO, G.DATA_DESPROTOCOLO, G.USUARIO_DESPROTOCOLO,"
        " CAST(NULL AS VARCHAR(1)), CAST(NULL AS VARCHAR(1)), CAST(NULL AS VARCHAR(1)),"
        " CAST(NULL AS INTEGER), CAST(NULL AS VARCHAR(1)), CAST(NULL AS VARCHAR(100)),"
        " CAST(NULL AS INTEGER), CAST(NULL AS DATE)," + nextMonth +
        " FROM CON_NCGERACAO_LIVROS G JOIN CON_EXERCICIO X ON X.EXE_ANO = G.EXE_ANO"
        " WHERE G.MES IN (0, 99) AND G.EXE_ANO = :EXE_ANO AND G.ENT_CODIGO = :ENT_CODIGO";
    std::string select =
        " SELECT D.ORDEM, D.COM_CODIGO, D.EXE_ANO, D.ENT_CODIGO, MAX(D.ID) ID,"
        " MAX(D.COM_STATUS) COM_STATUS, MAX(D.COM_DATA_ABRE) COM_DATA_ABRE,"
        " MAX(D.COM_USER_ABRIU) COM_USER_ABRIU, MAX(D.COM_DATA_FECHA) COM_DATA_FECHA,"
        " MAX(D.COM_USER_FECHA) COM_USER_FECHA, MAX(D.COM_DATA_ENCERRA) COM_DATA_ENCERRA,"
        " MAX(D.COM_USER_ENCERRA) COM_USER_ENCERRA, MAX(D.USUARIO) USUARIO,"
        " MAX(D.DATAMOD) DATAMOD, MAX(D.STATUS_MES) STATUS_MES,"
        " MAX(D.DATA_PROTOCOLO) DATA_PROTOCOLO, MAX(D.PROTOCOLO) PROTOCOLO,"
        " MAX(D.VERSAO_PROTOCOLO) VERSAO_PROTOCOLO, MAX(D.USUARIO_PROTOCOLO) USUARIO_PROTOCOLO,"
        " MAX(D.DATA_DESPROTOCOLO) DATA_DESPROTOCOLO,"
        " MAX(D.USUARIO_DESPROTOCOLO) USUARIO_DESPROTOCOLO, MAX(D.NOTA_BALANCO) NOTA_BALANCO,"
        " MAX(D.ENVIO_CONSOLIDADO) ENVIO_CONSOLIDADO, MAX(D.DEMONSTRAR_IPC9_BF) DEMONSTRAR_IPC9_BF,"
        " MAX(D.EXE_BALANCO_NOTAS) EXE_BALANCO_NOTAS, MAX(D.UTILASSINORGUNI) UTILASSINORGUNI,"
        " MAX(D.CHAVE_PACOTE) CHAVE_PACOTE, MAX(D.USUARIO_PACOTE) USUARIO_PACOTE,"
        " MAX(D.DATA_PACOTE) DATA_PACOTE, MAX(D.MES_INICIA) MES_INICIA,"
        " CAST(" + MonthNameCase("MAX(D.MES_INICIA)", "'Não há'") +
        " AS VARCHAR(20)) MES_INICIALIAZACAO,"
        " CAST(" + MonthNameCase("D.COM_CODIGO", "NULL") + " AS VARCHAR(20)) MES,"
        " CAST(CASE MAX(D.COM_STATUS) WHEN 2 THEN 'Encerrado' WHEN 1 THEN 'Fechado' ELSE"
        " 'Aberto' END AS VARCHAR(10)) STATUS_COMPETENCIA"
        " FROM (" + months + " UNION ALL" + initialLoad + " UNION ALL" + registry + ") D";
    TLibFunctionsDatabase::TBoundValues scope;
    scope.Set("EXE_ANO", dados.exercicio);
    scope.Set("ENT_CODIGO", dados.entidade);
    if (PathLower(Req, "tipo").find("cancelarencerramento") == std::string::npos) {
        select += " WHERE D.COM_CODIGO = :COMPETENCIA";
        scope.Set("COMPETENCIA", dados.competencia);
    }
    select += " GROUP BY D.ORDEM, D.COM_CODIGO, D.EXE_ANO, D.ENT_CODIGO";
    return TLibFunctionsDatabase::OpenModelList<TConCompetencia>(
        Req, Fconnection, select, kConCompetenciasMember, &Req.Query, std::move(scope),
        " ORDER BY ORDEM");
}

std::optional<int> TConCompetenciaDAO::StoredStatus(int Ames, THorseRequest& Req) {
    using namespace ConCompetenciaDAODetail;
    TKvDadosCompetencia dados = ContextOf(Req);
    try {
        auto dataSet = Open(Fconnection,
                            " SELECT COM_CODIGO, COM_STATUS FROM CON_COMPETENCIA WHERE EXE_ANO = :P1"
                            " AND COM_CODIGO = :P2 AND ENT_CODIGO = :P3",
                            {dados.exercicio, Ames, dados.entidade});
        auto& rows = dataSet->DataSet();
        rows.First();
        if (rows.Eof())
            return std::nullopt;
        return static_cast<int>(rows.ValueByName("COM_STATUS").AsInteger());
    } catch (const std::exception&) {
        throw std::runtime_error(kVerificaStatusFailure);
    }
}

int TConCompetenciaDAO::verificaMesStatus(int Ames, THorseRequest& Req) {
    if (Ames == 0 || Ames == 99)
        return TCompetenciaStatus::Encerrado;
    return StoredStatus(Ames, Req).value_or(TCompetenciaStatus::Aberto);
}

namespace ConCompetenciaDAODetail {

// The registry row of month AMes that verificaProtocolo and verificaDesProtocolo read: a
// protocolled row first.
std::shared_ptr<IDataSet> ProtocolRow(IConnection& AConnection, int AMes, THorseRequest& Req) {
    TKvDadosCompetencia dados = ContextOf(Req);
    try {
        std::vector<TFieldValue> values = {dados.exercicio, AMes};
        std::string sql =
            " SELECT FIRST 1 COALESCE(G.PROTOCOLO, '') PROTOCOLO, G.ENT_CODIGO, G.DATA_PROTOCOLO,"
            " G.VERSAO_PROTOCOLO, G.USUARIO_PROTOCOLO, G.USUARIO_DESPROTOCOLO, G.DATA_DESPROTOCOLO"
            " FROM CON_NCGERACAO_LIVROS G WHERE G.EXE_ANO = :P1 AND G.MES = :P2 AND";
        if (PathLower(Req, "consolidado") == "s") {
            sql += ConsolidatedRows("G");
        } else {
            sql += " G.ENT_CODIGO = :P3";
            values.push_back(dados.entidade);
        }
        return Open(AConnection, sql + " ORDER BY 1 DESC", values);
    } catch (const std::exception&) {
        throw std::runtime_error(kProtocoloFailure);
    }
}

}  // namespace ConCompetenciaDAODetail

std::string TConCompetenciaDAO::verificaProtocolo(int Ames, THorseRequest& Req) {
    using namespace ConCompetenciaDAODetail;
    auto dataSet = ProtocolRow(Fconnection, Ames, Req);
    auto& rows = dataSet->DataSet();
    rows.First();
    if (rows.Eof())
        return "";
    const std::string protocolo = Text(rows.ValueByName("PROTOCOLO"));
    if (protocolo.empty())
        return "";
    return protocolo + " - Entidade: " + Text(rows.ValueByName("ENT_CODIGO"));
}

std::string TConCompetenciaDAO::verificaDesProtocolo(int Ames, THorseRequest& Req) {
    using namespace ConCompetenciaDAODetail;
    auto dataSet = ProtocolRow(Fconnection, Ames, Req);
    auto& rows = dataSet->DataSet();
    rows.First();
    if (rows.Eof() || Text(rows.ValueByName("VERSAO_PROTOCOLO")).empty())
        return "";
    const TFieldValue date = rows.ValueByName("DATA_PROTOCOLO");
    std::string result = date.IsNull() ? std::string() : DateTimeText(date.AsDateTime());
    const std::string user = Text(rows.ValueByName("USUARIO_PROTOCOLO"));
    if (!user.empty())
        result += "Por: " + user;
    return result;
}

void TConCompetenciaDAO::atualizaCompetencia(THorseRequest& Req) {
    using namespace ConCompetenciaDAODetail;
    TKvDadosCompetencia dados = ContextOf(Req);
    try {
        Fconnection.ExecuteSql(
            " INSERT INTO CON_NCGERACAO_LIVROS (EXE_ANO, ENT_CODIGO, MES, STATUS_MES)"
            " SELECT DISTINCT N.EXE_ANO, N.ENT_CODIGO, N.MES, N.STATUS_MES FROM ("
            " SELECT C.EXE_ANO, C.ENT_CODIGO, C.COM_CODIGO MES, C.STATUS_MES FROM CON_COMPETENCIA C"
            " WHERE C.EXE_ANO = ? AND C.COM_STATUS = 0 AND COALESCE(C.STATUS_MES, '') <> ''"
            " UNION SELECT CAST(? AS INTEGER), E.ENT_CODIGO, 0, CAST(NULL AS VARCHAR(36))"
            " FROM CON_ENTIDADE E"
            " UNION SELECT CAST(? AS INTEGER), E.ENT_CODIGO, 99, CAST(NULL AS VARCHAR(36))"
            " FROM CON_ENTIDADE E) N"
            " WHERE NOT EXISTS (SELECT 1 FROM CON_NCGERACAO_LIVROS G WHERE G.EXE_ANO = N.EXE_ANO"
            " AND G.MES = N.MES AND G.ENT_CODIGO = N.ENT_CODIGO)",
            {dados.exercicio, dados.exercicio, dados.exercicio});
        Fconnection.ExecuteSql(
            " UPDATE CON_NCGERACAO_LIVROS G SET G.STATUS_MES = (SELECT C.STATUS_MES FROM"
            " CON_COMPETENCIA C WHERE C.COM_CODIGO = G.MES AND C.EXE_ANO = G.EXE_ANO AND"
            " C.ENT_CODIGO = G.ENT_CODIGO) WHERE G.EXE_ANO = ?",
            {dados.exercicio});
    } catch (const std::exception&) {
        throw std::runtime_error(kAtualizaFailure);
    }
}

TConCompetencia& TConCompetenciaDAO::AppendEditRecord(TConCompetencia& AConCompetencia,
                                                      TTipoAcaoGravar ATipoAcaoGravar,
                                                      THorseRequest& Req) {
    using namespace ConCompetenciaDAODetail;
    TConCompetencia& m = AConCompetencia;
    const bool isNew = ATipoAcaoGravar == TTipoAcaoGravar::tpPost;
    if (isNew) {
        // A new month is filed under the request's entity, never under entity 0.
        TKvDadosCompetencia dados = ContextOf(Req);
        m.Fent_codigo = dados.entidade;
    }
    const int status = m.Fcom_status >= -3 && m.Fcom_status <= -1 ? 0 : m.Fcom_status;
    const std::vector<TFieldValue> values = {
        m.Fexe_ano == kNullInt ? TFieldValue() : TFieldValue(m.Fexe_ano),
        status == kNullInt ? TFieldValue() : TFieldValue(status),
        DateValue(m.Fcom_data_abre),
        TextOrZero(m.Fcom_user_abriu),
        DateValue(m.Fcom_data_fecha),
        TextOrZero(m.Fcom_user_fecha),
        DateValue(m.Fcom_data_encerra),
        TextOrZero(m.Fcom_user_encerra),
        m.Fusuario == 0 || m.Fusuario == kNullInt ? TFieldValue() : TFieldValue(m.Fusuario),
        TextOrNull(m.Fstatus_mes),
        DateTimeOrNull(m.Fdata_protocolo),
        TextOrNull(m.Fprotocolo),
        TextOrNull(m.Fversao_protocolo),
        TextOrNull(m.Fusuario_protocolo),
        DateTimeOrNull(m.Fdata_desprotocolo),
        TextOrNull(m.Fusuario_desprotocolo),
        m.Fent_codigo == kNullInt ? TFieldValue() : TFieldValue(m.Fent_codigo)};
    const std::string columns =
        " (COM_CODIGO, EXE_ANO, COM_STATUS, COM_DATA_ABRE, COM_USER_ABRIU, COM_DATA_FECHA,"
        " COM_USER_FECHA, COM_DATA_ENCERRA, COM_USER_ENCERRA, USUARIO, DATAMOD, STATUS_MES,"
        " DATA_PROTOCOLO, PROTOCOLO, VERSAO_PROTOCOLO, USUARIO_PROTOCOLO, DATA_DESPROTOCOLO,"
        " USUARIO_DESPROTOCOLO, ENT_CODIGO) VALUES (:P1, :P2, :P3, :P4, :P5, :P6, :P7, :P8,"
        " :P9, :P10, CURRENT_DATE, :P11, :P12, :P13, :P14, :P15, :P16, :P17, :P18)";
    const auto withCode = [&](int ACode) {
        std::vector<TFieldValue> all = {ACode};
        all.insert(all.end(), values.begin(), values.end());
        return all;
    };
    std::shared_ptr<IDataSet> stored;
    if (isNew) {
        // The next month of the entity's exercise, taken by a plain insert that the key
        // refuses when another save took the month meanwhile. The year has twelve.
        if (m.Fexe_ano == kNullInt)
            throw std::invalid_argument("O exercício da competência não foi informado.");
        const std::string scope = "EXE_ANO = " + std::to_string(m.Fexe_ano) +
                                  " AND ENT_CODIGO = " + std::to_string(m.Fent_codigo);
        m.Fcom_codigo = TNumbering::InsertWithNextNumber(
            Fconnection, "CON_COMPETENCIA", "COM_CODIGO",
            [&](int ANumber) {
                if (ANumber > 12)
                    throw std::runtime_error(kDozeMeses);
                stored = Open(Fconnection,
                              " INSERT INTO CON_COMPETENCIA" + columns + " RETURNING ID",
                              withCode(ANumber));
            },
            scope);
    } else {
        const int code = m.Fcom_codigo == kNullInt || m.Fcom_codigo < 1 ? 1
                         : m.Fcom_codigo > 12                           ? 12
                                                                        : m.Fcom_codigo;
        m.Fcom_codigo = code;
        stored = Open(Fconnection,
                      " UPDATE OR INSERT INTO CON_COMPETENCIA" + columns +
                          " MATCHING (COM_CODIGO, EXE_ANO, ENT_CODIGO) RETURNING ID",
                      withCode(code));
    }
    auto& rows = stored->DataSet();
    rows.First();
    if (!rows.Eof())
        m.Fid = static_cast<int>(rows.ValueByName("ID").AsInteger());
    return m;
}

TReturnError TConCompetenciaDAO::getVerificaCompetencia(THorseRequest& Req, int Acompetencia,
                                                        int AexeAno, int AentCodigo) {
    using namespace ConCompetenciaDAODetail;
    TReturnError result;
    const auto add = [&](const std::string& AMessage) { result.add(nullptr, "undefined", AMessage); };
    try {
        TKvDadosCompetencia dados = ContextOf(Req);
        const auto mesAtual = TStrictNumber::ToInt64(TAscii::Trim(Req.Param("mesatual")));
        if (!mesAtual || *mesAtual < INT32_MIN || *mesAtual > INT32_MAX)
            add("O Parâmetro mesatual é obrigatório");
        const int M = mesAtual ? static_cast<int>(*mesAtual) : 0;
        const std::string tipo = PathLower(Req, "tipo");
        const bool abertura = tipo == "abertura";
        // The status the operation starts from: a month without a row of the entity has
        // none, so it fails every status check (months 0 and 99 are always finalised).
        int d = -1;
        if (abertura) {
            d = verificaMesStatus(M - 1, Req);
        } else if (M == 0 || M == 99) {
            d = TCompetenciaStatus::Encerrado;
        } else if (auto stored = StoredStatus(M, Req)) {
            d = *stored;
        }
        TConEntidadeDAO entidades(Fconnection);
        const int tipoEntidade = entidades.getEntTipoUnidade(Req);
        std::string C = PathLower(Req, "consolidado");
        if (IsUnconsolidatedType(tipoEntidade))
            C = "n";
        else if (abertura)
            C = "s";
        const bool consolidated = C == "s";

        int B = 0;
        TMonths open;
        TMonths closed;
        try {
            if (abertura) {
                B = MaxMonth(Fconnection,
                             " SELECT COALESCE(MAX(C.COM_CODIGO), 0) MAXIMO FROM CON_COMPETENCIA C"
                             " WHERE C.EXE_ANO = :P1 AND C.ENT_CODIGO = :P2",
                             {AexeAno, AentCodigo});
                std::vector<TFieldValue> values = {AexeAno};
                std::string sql =
                    std::string(" SELECT COALESCE(MAX(C.COM_CODIGO), 0) MAXIMO FROM CON_COMPETENCIA C"
                                " WHERE C.EXE_ANO = :P1 AND") + kActiveRows;
                if (consolidated) {
                    sql += " AND" + ConsolidatedRows("C");
                } else {
                    sql += " AND C.ENT_CODIGO = :P2";
                    values.push_back(AentCodigo);
                }
                if (B == MaxMonth(Fconnection, sql, values))
                    B = 999;
            }
            open = MonthsOfStatus(Fconnection, TCompetenciaStatus::Aberto, AexeAno, AentCodigo,
                                  consolidated, abertura ? "<=" : "", B);
            closed = MonthsOfStatus(Fconnection, TCompetenciaStatus::Fechado, AexeAno, AentCodigo,
                                    consolidated, abertura ? "<" : "", B);
        } catch (const std::exception&) {
            throw std::runtime_error(kVerificaCompetenciaFailure);
        }

        if (abertura) {
            if (PathLower(Req, "consolidado") == "s") {
                for (int month = 1; month < M && month <= 12; ++month) {
                    auto dataSet = Open(
                        Fconnection,
                        std::string(" SELECT FIRST 1 E.ENT_CODIGO FROM CON_ENTIDADE E WHERE") +
                            kConsolidatedEntities +
                            " AND NOT EXISTS (SELECT 1 FROM CON_COMPETENCIA C WHERE"
                            " C.ENT_CODIGO = E.ENT_CODIGO AND C.EXE_ANO = :P1 AND"
                            " C.COM_CODIGO = :P2) ORDER BY E.ENT_CODIGO",
                        {AexeAno, month});
                    auto& rows = dataSet->DataSet();
                    rows.First();
                    if (!rows.Eof()) {
                        add(std::string("A competência ") + MonthName(month) +
                            " não foi aberta na entidade " + Text(rows.ValueByName("ENT_CODIGO")) +
                            ". Por favor faça a abertura da competencia na entidade");
                        break;
                    }
                }
            }
            if (open.Count != 0)
                add("Os meses anteriores devem estar fechados para que o sistema possa "
                    "prosseguir. Você deve Encerrar o(s) mês(es) de " + open.Months +
                    ". Na(s) entidade(s) " + open.Entities + ".");
            else if (closed.Count >= 2)
                add("Os meses anteriores devem estar encerrados para que o sistema possa "
                    "prosseguir. Você deve Encerrar o(s) mês(es) de " + closed.Months +
                    ". Na(s) entidade(s) " + closed.Entities + ".");
            else if (dados.competencia >= 13)
                add(kDozeMeses);
        } else if (tipo == "fechamento") {
            if (d != TCompetenciaStatus::Aberto)
                add("O mês atual não está (ABERTO). Para executar esta opção selecione um mês "
                    "(ABERTO).");
        } else if (tipo == "encerramento") {
            if (d != TCompetenciaStatus::Fechado)
                add("O mês atual não está (FECHADO). Para executar esta opção selecione um mês "
                    "(FECHADO).");
            // Finalising goes month by month: the lowest closed month first (with no closed
            // month at all, the status message above says what is wrong).
            if (closed.Count > 0 && closed.Lowest != Acompetencia)
                add("Você deve Encerrar o(s) mês(es) de " + closed.Months + ". Na(s) entidade(s) " +
                    closed.Entities + ".");
        } else if (tipo == "cancelarfechamento") {
            if (d != TCompetenciaStatus::Fechado)
                add("O mês atual não está (FECHADO). Para executar esta opção selecione um mês "
                    "(FECHADO).");
        } else if (tipo == "cancelarencerramento") {
            if (d != TCompetenciaStatus::Encerrado)
                add("O mês atual não está (ENCERRADO). Para executar esta opção selecione um mês "
                    "(ENCERRADO).");
        }
    } catch (const std::exception& e) {
        result.status = false;
        add(e.what());
    }
    result.status = result.errorCount() == 0;
    return result;
}

TConCompetencia& TConCompetenciaDAO::AppendEditCompetencia(TConCompetencia& AConCompetencia,
                                                           THorseRequest& Req) {
    using namespace ConCompetenciaDAODetail;
    TConCompetencia& model = AConCompetencia;
    TKvDadosCompetencia dados = ContextOf(Req);
    const int m = model.Fcom_codigo;
    const int year = model.Fexe_ano;
    const std::string tipo = PathLower(Req, "tipo");
    TConEntidadeDAO entidades(Fconnection);
    const bool consolidated = tipo == "abertura"
                                  ? !IsUnconsolidatedType(entidades.getEntTipoUnidade(Req))
                                  : PathLower(Req, "consolidado") == "s";
    // The rows of month m covered by a status change.
    const std::string rows = std::string(" WHERE C.COM_CODIGO = ? AND C.EXE_ANO = ? AND") +
                             (consolidated ? ConsolidatedRows("C")
                                           : std::string(" C.ENT_CODIGO = ?"));
    const auto change = [&](int ANewStatus, const char* AClosingDate, const char* AFrom) {
        std::vector<TFieldValue> values = {ANewStatus, TextOrNull(dados.user), dados.idusuario,
                                           StatusMesMarker(m, year, ANewStatus), m, year};
        if (!consolidated)
            values.push_back(dados.entidade);
        std::string sql = std::string(" UPDATE CON_COMPETENCIA C SET C.COM_STATUS = ?,"
                                      " C.COM_DATA_FECHA = ") + AClosingDate +
                          ", C.COM_USER_FECHA = ?, C.USUARIO = ?, C.DATAMOD = CURRENT_DATE,"
                          " C.STATUS_MES = ?" + rows;
        if (AFrom != nullptr)
            sql += std::string(" AND C.COM_STATUS = ") + AFrom;
        Fconnection.ExecuteSql(sql, values);
    };
    const auto reopeningLog = [&](const char* ATipo) {
        TNumbering::InsertWithNextNumber(Fconnection, "CON_REABRE_MES", "R_CODIGO", [&](int ACode) {
            Fconnection.ExecuteSql(
                " INSERT INTO CON_REABRE_MES (R_CODIGO, R_MES, R_ANO, USER_ID, R_DATA_MOD, R_TIPO)"
                " VALUES (?, ?, ?, ?, CURRENT_DATE, ?)",
                {ACode, dados.competencia, year, dados.idusuario, std::string(ATipo)});
        });
    };

    if (tipo == "abertura") {
        if (m >= 1 && m <= 12) {
            std::vector<TFieldValue> values = {m, year, TextOrNull(dados.user), dados.idusuario,
                                               StatusMesMarker(m, year, TCompetenciaStatus::Aberto)};
            std::string which = kConsolidatedEntities;
            if (!consolidated) {
                which = " E.ENT_CODIGO = ?";
                values.push_back(dados.entidade);
            }
            values.push_back(m);
            values.push_back(year);
            Fconnection.ExecuteSql(
                " INSERT INTO CON_COMPETENCIA (COM_CODIGO, EXE_ANO, ENT_CODIGO, COM_STATUS,"
                " COM_DATA_ABRE, COM_USER_ABRIU, COM_DATA_FECHA, COM_USER_FECHA, COM_DATA_ENCERRA,"
                " COM_USER_ENCERRA, USUARIO, DATAMOD, STATUS_MES, DATA_PROTOCOLO, PROTOCOLO,"
                " VERSAO_PROTOCOLO, USUARIO_PROTOCOLO, DATA_DESPROTOCOLO, USUARIO_DESPROTOCOLO)"
                " SELECT CAST(? AS INTEGER), CAST(? AS INTEGER), E.ENT_CODIGO, 0, CURRENT_DATE,"
                " CAST(? AS VARCHAR(50)), NULL, NULL, NULL, NULL, CAST(? AS INTEGER),"
                " CURRENT_DATE, CAST(? AS VARCHAR(36)), NULL, NULL, NULL, NULL, NULL, NULL"
                " FROM CON_ENTIDADE E WHERE" + which +
                    " AND NOT EXISTS (SELECT 1 FROM CON_COMPETENCIA X WHERE X.ENT_CODIGO ="
                    " E.ENT_CODIGO AND X.COM_CODIGO = ? AND X.EXE_ANO = ?)",
                values);
        }
    } else if (tipo == "fechamento") {
        if (verificaMesStatus(m, Req) == TCompetenciaStatus::Aberto)
            change(TCompetenciaStatus::Fechado, "CURRENT_DATE", "0");
    } else if (tipo == "encerramento") {
        if (verificaMesStatus(m, Req) == TCompetenciaStatus::Fechado)
            change(TCompetenciaStatus::Encerrado, "CURRENT_TIMESTAMP", "1");
    } else if (tipo == "cancelarfechamento") {
        if (verificaMesStatus(m, Req) == TCompetenciaStatus::Fechado) {
            change(TCompetenciaStatus::Aberto, "CURRENT_TIMESTAMP", "1");
            reopeningLog("F");
        }
    } else if (tipo == "cancelarencerramento") {
        if (verificaMesStatus(m, Req) == TCompetenciaStatus::Encerrado) {
            change(TCompetenciaStatus::Aberto, "CURRENT_TIMESTAMP", nullptr);
            reopeningLog("E");
        }
    }

    auto dataSet = Open(Fconnection,
                        " SELECT FIRST 1 ID, COM_CODIGO, COM_STATUS, STATUS_MES FROM CON_COMPETENCIA"
                        " WHERE COM_CODIGO = :P1 AND EXE_ANO = :P2 AND ENT_CODIGO = :P3",
                        {m, year, dados.entidade});
    auto& found = dataSet->DataSet();
    found.First();
    if (!found.Eof()) {
        model.Fid = static_cast<int>(found.ValueByName("ID").AsInteger());
        model.Fcom_codigo = static_cast<int>(found.ValueByName("COM_CODIGO").AsInteger());
        model.Fcom_status = static_cast<int>(found.ValueByName("COM_STATUS").AsInteger());
        model.Fstatus_mes = Text(found.ValueByName("STATUS_MES"));
        model.Fmes = MonthName(model.Fcom_codigo);
        model.Fstatus_competencia = TCompetenciaStatus::Name(model.Fcom_status);
    }
    return model;
}

std::string TConCompetenciaDAO::gerarSenhaReaberturaCompetencia(int MesLiberar,
                                                               THorseRequest& Req) {
    using namespace ConCompetenciaDAODetail;
    TKvDadosCompetencia dados = ContextOf(Req);
    std::string cnpj;
    auto dataSet = Open(Fconnection, " SELECT CNPJ FROM INFO_CLIENTE WHERE ID = 1", {});
    auto& rows = dataSet->DataSet();
    rows.First();
    if (!rows.Eof())
        cnpj = Text(rows.ValueByName("CNPJ"));
    const std::string filler(1, TLibFunctions::kReopeningFillerDigit);
    const std::string plain =
        filler + cnpj + TLibFunctions::LPad(std::to_string(TKvServer::getCodigoEntidade()), 3, '0') +
        TLibFunctions::LPad(std::to_string(Settings().SystemCode), 2, '0') + filler +
        TwoDigits(dados.competencia) + YearDigits(dados.exercicio) + TwoDigits(MesLiberar) +
        YearDigits(dados.exercicio) + TLibFunctions::kReopeningFillerBlock;
    const std::string scrambled = TLibFunctions::troca(plain);
    std::string key;
    for (size_t i = 0; i < scrambled.size(); i += 3) {
        if (!key.empty())
            key += '.';
        key += scrambled.substr(i, 3);
    }
    return key;
}

std::string TConCompetenciaDAO::ContraChave(const std::string& AReopeningKey) {
    const std::string hash = TLibFunctions::RC4Hash(TLibFunctions::destroca(AReopeningKey),
                                                    Settings().ReopeningCodePassword);
    if (hash.size() < 16)
        return hash;
    return hash.substr(0, 15) + hash.substr(hash.size() - 16);
}
