#include "domain/revenue/SelMovExtraReferenciaDAO.hpp"

#include <stdexcept>
#include <string>

#include "framework/Ascii.hpp"
#include "framework/DateTime.hpp"
#include "framework/StrictNumber.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/http/HorseRequest.hpp"

namespace SelMovExtraReferenciaDAODetail {

// The grouped columns of the selection's rows.
constexpr const char* kColumns =
    " COALESCE(SP.MOV_NLANC_RECEITA, SP.ID_NOTA) MOV_NLANC, SP.OP_NUMERO,"
    " SP.FONTE_RECURSOS_RECEITA FONTE_RECURSOS, SP.FONTE_STN_RECEITA FONTE_STN,"
    " SP.MOV_HISTORICO, SP.TIPOINICIAL, SP.SALDOINICIAL, SP.COC_CODIGO,";
constexpr const char* kCommon =
    " 0.00 VALOR_VINCULADO,"
    " CAST(LIST(DISTINCT COALESCE(SP.MOV_NLANC_RECEITA, SP.ID_NOTA)) AS VARCHAR(1000)) ID_NOTAS";
constexpr const char* kGroup = " GROUP BY 1, 2, 3, 4, 5, 6, 7, 8";

using TValues = std::map<std::string, std::string>;

const std::string* Find(const TValues& AValues, const char* AName) {
    const auto it = AValues.find(AName);
    return it == AValues.end() ? nullptr : &it->second;
}

std::string Required(const TValues& AValues, const char* AName, const std::string& AMessage) {
    const std::string* value = Find(AValues, AName);
    if (value == nullptr)
        throw std::invalid_argument(AMessage);
    return *value;
}

int RequiredInt(const TValues& AValues, const char* AName, const std::string& AMessage) {
    return TStrictNumber::ToIntOrRaise(TAscii::Trim(Required(AValues, AName, AMessage)));
}

std::string TextOr(const TValues& AValues, const char* AName, const char* ADefault) {
    const std::string* value = Find(AValues, AName);
    const std::string text = value ? TAscii::Trim(*value) : std::string();
    return text.empty() ? ADefault : text;
}

// The reference date: the text's day, today when blank; a text that is no date is refused.
TDateTime DateOf(const std::string& AText) {
    const std::string text = TAscii::Trim(AText);
    if (text.empty())
        return TDateTime::Today();
    if (const auto date = TryStrToDate(text))
        return *date;
    if (const auto iso = TryISO8601ToDate(text))
        return *iso;
    throw std::invalid_argument("Data inválida '" + text + "'");
}

TLibFunctionsDatabase::TBoundValues Scope(THorseRequest& Req, int ATce, TDateTime ADate) {
    TKvDadosCompetencia dados = ContextOf(Req);
    TLibFunctionsDatabase::TBoundValues scope;
    scope.Set("REF_EXE", dados.exercicio);
    scope.Set("REF_DATA", ADate);
    scope.Set("REF_ENTIDADES", "," + std::to_string(dados.entidade) + ",");
    scope.Set("REF_TCE", ATce);
    return scope;
}

std::string Procedure(const char* AOrgans) {
    return std::string(" FROM CON_SEL_MOV_EXTRA_REFERENCIA(:REF_EXE, :REF_DATA,"
                       " CAST(:REF_ENTIDADES AS VARCHAR(1000)), :REF_TCE, :REF_TCE, ") +
           AOrgans + ") SP";
}

}  // namespace SelMovExtraReferenciaDAODetail

std::shared_ptr<TSelMovExtraReferenciaArrayList>
TSelMovExtraReferenciaDAO::getSelMovExtraReferenciaPesquisa(THorseRequest& Req) {
    using namespace SelMovExtraReferenciaDAODetail;
    const TValues& query = Req.Query;
    const int tce = RequiredInt(query, "tceCodigo", "O Query Params tceCodigo é obrigatório");
    const std::string* date = Find(query, "movData");
    TLibFunctionsDatabase::TBoundValues scope = Scope(Req, tce, DateOf(date ? *date : ""));
    const std::string organ = TextOr(query, "orgao", "00");
    const std::string unit = TextOr(query, "unidade", "000");
    scope.Set("REF_ORG1", organ);
    scope.Set("REF_ORG2", organ == "00" ? std::string("99") : organ);
    scope.Set("REF_UNI1", unit);
    scope.Set("REF_UNI2", unit == "000" ? std::string("999") : unit);
    const std::string inner =
        std::string("SELECT") + kColumns +
        " SUM((COALESCE(SP.INICIAL, 0) + COALESCE(SP.INSCRICAO, 0)) - COALESCE(SP.PAGAMENTO, 0))"
        " AS VALOR_DISPONIVEL," +
        kCommon +
        Procedure("CAST(:REF_ORG1 AS VARCHAR(10)), CAST(:REF_ORG2 AS VARCHAR(10)),"
                  " CAST(:REF_UNI1 AS VARCHAR(10)), CAST(:REF_UNI2 AS VARCHAR(10))") +
        " WHERE SP.DISPONIVEL = 1" + kGroup +
        " HAVING SUM((SP.INICIAL + SP.INSCRICAO) - SP.PAGAMENTO) > 0";
    return TLibFunctionsDatabase::OpenModelList<TSelMovExtraReferencia>(
        Req, FConnection, inner, kSelMovExtraReferenciaMember, &Req.Query, std::move(scope),
        " ORDER BY FONTE_RECURSOS, MOV_NLANC, OP_NUMERO");
}

std::shared_ptr<TSelMovExtraReferenciaArrayList>
TSelMovExtraReferenciaDAO::getSelMovExtraReferencia(THorseRequest& Req) {
    return getSelMovExtraReferencia(Req, Req.Query);
}

std::shared_ptr<TSelMovExtraReferenciaArrayList>
TSelMovExtraReferenciaDAO::getSelMovExtraReferencia(THorseRequest& Req, const TQueryDict& AFilter) {
    using namespace SelMovExtraReferenciaDAODetail;
    const TValues& params = Req.Params;
    const int tce = RequiredInt(params, "tceCodigo", "O Params tceCodigo é obrigatório");
    const int movement = RequiredInt(params, "movNlanc", "O Params movNlanc é obrigatório");
    const std::string date = Required(params, "movData", "O Params movData é obrigatório");
    const std::string organ = TAscii::Trim(Required(params, "orgao", "O Params orgao é obrigatório"));
    const std::string unit =
        TAscii::Trim(Required(params, "unidade", "O Params unidade é obrigatório"));
    TLibFunctionsDatabase::TBoundValues scope = Scope(Req, tce, DateOf(date));
    scope.Set("REF_MOV", movement);
    scope.Set("REF_ORG", organ);
    scope.Set("REF_UNI", unit);
    const std::string columns =
        std::string(kColumns) +
        " SUM(SP.INICIAL + SP.INSCRICAO - SP.PAGAMENTO) VALOR_DISPONIVEL,"
        " MAX(V.MOV_VALOR) VALOR_UTILIZADO,"
        " MAX(COALESCE(V.MOV_VALOR_ANULADO, 0)) MOV_VALOR_ANULADO," +
        kCommon;
    const std::string inner =
        "SELECT" + columns +
        Procedure("'00', '99', '000', '999'") +
        " JOIN CON_LANC_MOV_EXTRA_VINC V ON (V.EXE_ANO_EXT = :REF_EXE"
        " AND V.ENT_CODIGO_EXT = SP.ENT_CODIGO AND SP.MOV_NLANC_RECEITA = V.MOV_NLANC_REC"
        " AND V.MOV_NLANC_EXT = :REF_MOV)" +
        kGroup + " UNION SELECT" + columns +
        Procedure("CAST(:REF_ORG AS VARCHAR(10)), CAST(:REF_ORG AS VARCHAR(10)),"
                  " CAST(:REF_UNI AS VARCHAR(10)), CAST(:REF_UNI AS VARCHAR(10))") +
        " JOIN CON_LANC_MOV_EXTRA_VINC V ON (V.EXE_ANO_EXT = :REF_EXE"
        " AND V.ENT_CODIGO_EXT = SP.ENT_CODIGO AND V.MOV_NLANC_EXT = SP.MOV_NLANC_PAGAMENTO"
        " AND SP.MOV_NLANC_RECEITA IS NULL AND V.ID_NOTA = SP.ID_NOTA AND V.MOV_NLANC_REC IS NULL)"
        " WHERE V.MOV_NLANC_EXT = :REF_MOV" +
        kGroup;
    return TLibFunctionsDatabase::OpenModelList<TSelMovExtraReferencia>(
        TRequestRef(), FConnection, inner, kSelMovExtraReferenciaMember, &AFilter,
        std::move(scope));
}
