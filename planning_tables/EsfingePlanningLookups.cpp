#include "planning_tables/EsfingePlanningLookups.hpp"

#include "esfinge/EsfingeExport.hpp"
#include "framework/Ascii.hpp"
#include "framework/FirebirdLiterals.hpp"
#include "generic_api/TiTipoComunicacaoDAO.hpp"
#include "planning_tables/ConLeisAutorizativasPublicaDAO.hpp"
#include "planning_tables/LeiPublicacaoDAO.hpp"
#include "planning_tables/PpaAberturaDAO.hpp"
#include "server/http/HorseRequest.hpp"

namespace EsfingePlanningLookupsDetail {

template <typename TDAO>
std::vector<TEsfingePublicacao> Listed(IConnection& AConnection, THorseRequest& Req, int AIdLei) {
    std::vector<TEsfingePublicacao> found;
    const auto list =
        TDAO(nullptr, AConnection, Req)
            .doList(TEsfingePlanningLookups::Filter(Req, {{"idLei", std::to_string(AIdLei)}}));
    if (!list)
        return found;
    for (const auto& row : list->Items)
        found.push_back({TryStrToDate(row->Fdata_publicacao).value_or(TDateTime{}),
                         row->Fdescricao_veiculo,
                         TEsfingePlanningLookups::CodigoTipoComunicacao(AConnection, Req,
                                                                        row->Fid_tipo_comunicacao),
                         row->Furl});
    return found;
}

}  // namespace EsfingePlanningLookupsDetail

std::map<std::string, std::string> TEsfingePlanningLookups::Filter(
    const THorseRequest& Req, const std::map<std::string, std::string>& AKeys) {
    std::map<std::string, std::string> filter;
    for (const auto& [name, value] : Req.Query) filter[TAscii::Lower(name)] = value;
    for (const auto& [name, value] : AKeys) filter[name] = value;
    return filter;
}

int TEsfingePlanningLookups::CodigoTipoComunicacao(IConnection& AConnection, THorseRequest& Req,
                                                   int AId) {
    if (AId == kNullInt)
        return kNullInt;
    const auto list = TTiTipoComunicacaoDAOClass(nullptr, AConnection, Req)
                          .doList(Filter(Req, {{"id", std::to_string(AId)}}));
    if (!list || list->Items.empty())
        return kNullInt;
    return list->Items.front()->Fcodigo;
}

std::vector<TEsfingePublicacao> TEsfingePlanningLookups::Publicacoes(IConnection& AConnection,
                                                                     THorseRequest& Req, int AIdLei,
                                                                     bool AAutorizativa) {
    using namespace EsfingePlanningLookupsDetail;
    return AAutorizativa ? Listed<TConLeisAutorizativasPublicaDAOClass>(AConnection, Req, AIdLei)
                         : Listed<TLeiPublicacaoDAOClass>(AConnection, Req, AIdLei);
}

std::string TEsfingePlanningLookups::LeiPdf(int AAno, int ASequencia,
                                            const std::string& AExtension) {
    std::string sequencia = std::to_string(ASequencia == kNullInt ? 0 : ASequencia);
    if (sequencia.size() < 5)
        sequencia.insert(0, 5 - sequencia.size(), '0');
    const std::string ano = std::to_string(AAno);
    return "ARQUIVOS\\S1\\" + ano + "\\LEIS\\LEI_" + ano + "99_" + sequencia + AExtension;
}

int TEsfingePlanningRows::Integer(const TClientDataSet& ARow, const char* AColumn) {
    const TJson value = EsfingeExportValues::Integer(ARow, AColumn);
    return value.is_null() ? kNullInt : value.get<int>();
}

std::string TEsfingePlanningRows::Text(const TClientDataSet& ARow, const char* AColumn,
                                       size_t ALength) {
    const TJson text = ALength ? EsfingeExportValues::FirstCharacters(ARow, AColumn, ALength)
                               : EsfingeExportValues::Text(ARow, AColumn);
    return text.is_string() ? text.get<std::string>() : std::string();
}

std::string TEsfingePlanningRows::Amount(const TClientDataSet& ARow, const char* AColumn) {
    const TFieldValue value = ARow.ValueByName(AColumn);
    return TLibFunctions::CurToFBCur(value.IsNull() ? 0.0 : value.AsFloat());
}

std::optional<TEsfingeAbertura> TEsfingePlanningLookups::AberturaAtiva(IConnection& AConnection,
                                                                      THorseRequest& Req,
                                                                      int AAno) {
    const auto opening =
        TPpaAberturaDAOClass(nullptr, AConnection, Req)
            .doList(Filter(Req, {{"ativo", "EQUALS('S')"}, {"exeAno", std::to_string(AAno)}}));
    if (!opening || opening->Items.empty())
        return std::nullopt;
    return TEsfingeAbertura{opening->Items.front()->Fab_inicio, opening->Items.front()->Fab_fim};
}
