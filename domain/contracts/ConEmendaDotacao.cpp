#include "domain/contracts/ConEmendaDotacao.hpp"

const TModelTable& TConEmendaDotacao::ModelTable() {
    using T = TConEmendaDotacao;
    static const TModelTable table = MakeModelTable<T>(
        "TConEmendaDotacao", std::nullopt, std::nullopt,
        {JsonField(&T::Farea_aplicacao, "area_aplicacao", "areaAplicacao"),
         JsonField(&T::Fdes_codreduzido, "des_codreduzido", "desCodreduzido"),
         JsonField(&T::Fent_codigo, "ent_codigo", "entCodigo"),
         JsonField(&T::Fexe_ano, "exe_ano", "exeAno"),
         JsonField(&T::Fid, "id", "id"),
         JsonField(&T::Fid_despesa, "id_despesa", "idDespesa"),
         JsonField(&T::Fid_emenda, "id_emenda", "idEmenda"),
         JsonField(&T::Fjustificativa, "justificativa", "justificativa"),
         JsonField(&T::Fvalor_dotacao, "valor_dotacao", "valorDotacao"),
         JsonField(&T::Fdotacao, "dotacao", "dotacao"),
         JsonField(&T::Farea_aplicacao_desc, "area_aplicacao_desc", "areaAplicacaoDesc")});
    return table;
}
