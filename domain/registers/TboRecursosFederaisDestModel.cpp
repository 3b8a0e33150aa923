#include "domain/registers/TboRecursosFederaisDestModel.hpp"

#include <span>
#include <utility>

const TModelTable& TTboRecursosFederaisDest::ModelTable() {
    using T = TTboRecursosFederaisDest;
    static const TModelTable table = MakeModelTable<T>(
        "TTboRecursosFederaisDest", std::nullopt, std::nullopt,
        {JsonField(&T::Fcodigo, "codigo", "codigo"),
         JsonField(&T::Fdestinado, "destinado", "destinado"),
         JsonField(&T::Fdestinatario, "destinatario", "destinatario"),
         JsonField(&T::Femail, "email", "email"), JsonField(&T::Fendereco, "endereco", "endereco"),
         JsonField(&T::Finativo, "inativo", "inativo"),
         JsonField(&T::Fpronome, "pronome", "pronome"),
         JsonField(&T::Ftipo_entidade, "tipo_entidade", "tipoEntidade"),
         JsonField(&T::Ftratamento, "tratamento", "tratamento"),
         JsonField(&T::Fentidade, "entidade", "entidade")});
    return table;
}

namespace TboRecursosFederaisDestModelDetail {

using TCaptions = std::span<const std::pair<int, const char*>>;

const std::pair<int, const char*> kEntidades[] = {
    {1, "Câmara Municipal"},
    {2, "Partido politico"},
    {3, "Sindicato de Trabalhadores"},
    {4, "Entidades Empresariais com Sede no Município"}};

const std::pair<int, const char*> kTratamentos[] = {{1, "Presidente da Câmara Municipal"},
                                                    {2, "Presidente do Partido"},
                                                    {3, "Presidente do Sindicato Rural"},
                                                    {4, "Presidente"}};

std::string CaptionOf(TCaptions ACaptions, int ACode) {
    for (const auto& [code, caption] : ACaptions)
        if (code == ACode)
            return caption;
    return "";
}

// Fixed texts of these lists only: none holds an apostrophe.
std::string CaseOf(TCaptions ACaptions, const std::string& AColumn) {
    std::string sql = "CASE " + AColumn;
    for (const auto& [code, caption] : ACaptions)
        sql += " WHEN " + std::to_string(code) + " THEN CAST('" + caption + "' AS VARCHAR(60))";
    return sql + " END";
}

}  // namespace TboRecursosFederaisDestModelDetail

std::string RecursosFederaisEntidade(int ATipoEntidade) {
    using namespace TboRecursosFederaisDestModelDetail;
    return CaptionOf(kEntidades, ATipoEntidade);
}

std::string RecursosFederaisTratamento(int APronome) {
    using namespace TboRecursosFederaisDestModelDetail;
    return CaptionOf(kTratamentos, APronome);
}

std::string RecursosFederaisEntidadeSql(const std::string& AColumn) {
    using namespace TboRecursosFederaisDestModelDetail;
    return CaseOf(kEntidades, AColumn);
}

std::string RecursosFederaisTratamentoSql(const std::string& AColumn) {
    using namespace TboRecursosFederaisDestModelDetail;
    return CaseOf(kTratamentos, AColumn);
}
