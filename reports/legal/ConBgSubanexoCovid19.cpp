/*
 * Maps the sub-annex's lines and actions to their field names and converts a whole batch from and
 * to JSON. Each model describes its members once in a static table, pairing the member with a
 * snake-case and a camel-case name. The batch has no such table: it binds and marshals its two
 * lists by hand, under keys that both directions share.
 */
#include "reports/legal/ConBgSubanexoCovid19.hpp"

#include "framework/ModelChildren.hpp"
#include "reports/legal/AnnexInputs.hpp"

namespace ConBgSubanexoCovid19Detail {

// Used by both FromJson and Marshal, so a saved batch is answered under the names it was sent
// with. They differ from the members of the separate lists, which end in "Covid19s" and "Acaos".
constexpr const char* kItens = "conBgSubanexoCovid19Itens";
constexpr const char* kAcoes = "conBgSubanexoCovid19Acao";

}  // namespace ConBgSubanexoCovid19Detail

const TModelTable& TConBgSubanexoCovid19::ModelTable() {
    using T = TConBgSubanexoCovid19;
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid. The layout's members are listed beside the stored ones, since the read fills
    // them too.
    static const TModelTable table = MakeModelTable<T>(
        "TConBgSubanexoCovid19", std::nullopt, std::nullopt,
        {JsonField(&T::Fid, "id", "id"), JsonField(&T::Fexe_ano, "exe_ano", "exeAno"),
         JsonField(&T::Fent_codigo, "ent_codigo", "entCodigo"),
         JsonField(&T::Fvl_ap_financeiro, "vl_ap_financeiro", "vlApFinanceiro"),
         JsonField(&T::Fvl_aux_financeiro, "vl_aux_financeiro", "vlAuxFinanceiro"),
         JsonField(&T::Fvl_aux_financeiro2, "vl_aux_financeiro2", "vlAuxFinanceiro2"),
         JsonField(&T::Fvl_rec_federal, "vl_rec_federal", "vlRecFederal"),
         JsonField(&T::Fvl_aux_cultura, "vl_aux_cultura", "vlAuxCultura"),
         JsonField(&T::Fvl_outros_recursos, "vl_outros_recursos", "vlOutrosRecursos"),
         JsonField(&T::Fvl_total_federal, "vl_total_federal", "vlTotalFederal"),
         JsonField(&T::Fvl_rec_estaduais, "vl_rec_estaduais", "vlRecEstaduais"),
         JsonField(&T::Fvl_rec_proprios, "vl_rec_proprios", "vlRecProprios"),
         JsonField(&T::Fvl_total_geral, "vl_total_geral", "vlTotalGeral"),
         JsonField(&T::Flinha_pai, "linha_pai", "linhaPai"),
         JsonField(&T::Fdetalhado, "detalhado", "detalhado"),
         JsonField(&T::Flinha_filha, "linha_filha", "linhaFilha"),
         JsonField(&T::Fdescricao, "descricao", "descricao"),
         JsonField(&T::Fnegrito, "negrito", "negrito")});
    return table;
}

const TModelTable& TConBgSubanexoCovid19Acao::ModelTable() {
    using T = TConBgSubanexoCovid19Acao;
    static const TModelTable table = MakeModelTable<T>(
        "TConBgSubanexoCovid19Acao", std::nullopt, std::nullopt,
        {JsonField(&T::Fid, "id", "id"), JsonField(&T::Fexe_ano, "exe_ano", "exeAno"),
         JsonField(&T::Fent_codigo, "ent_codigo", "entCodigo"),
         JsonField(&T::Fac_codigo, "ac_codigo", "acCodigo"),
         JsonField(&T::Ffuncional, "funcional", "funcional"),
         JsonField(&T::Ftipo_aplicacao, "tipo_aplicacao", "tipoAplicacao"),
         JsonField(&T::Faplicacao, "aplicacao", "aplicacao")});
    return table;
}

std::shared_ptr<TConBgSubanexoCovid19ItensDetalhesLote>
TConBgSubanexoCovid19ItensDetalhesLote::FromJson(const TJson& AJson) {
    using namespace ConBgSubanexoCovid19Detail;
    auto batch = std::make_shared<TConBgSubanexoCovid19ItensDetalhesLote>();
    // An exception from either Bind leaves the function before the return, so the caller never
    // holds a batch with lines but half-read actions.
    batch->FConBgSubanexoCovid19Itens = TModelChildren::Bind<TConBgSubanexoCovid19>(AJson, kItens);
    batch->FConBgSubanexoCovid19Acao =
        TModelChildren::Bind<TConBgSubanexoCovid19Acao>(AJson, kAcoes);
    return batch;
}

TJson TConBgSubanexoCovid19ItensDetalhesLote::Marshal() const {
    using namespace ConBgSubanexoCovid19Detail;
    // Only the lines go through WithPaging; the actions are marshalled as a plain list. The outer
    // "paginacao" keeps its default values, as neither FromJson nor the combined view fills it.
    return TJson{{kItens, TAnnexInputs::WithPaging(FConBgSubanexoCovid19Itens)},
                 {kAcoes, TModelChildren::Marshal(FConBgSubanexoCovid19Acao)},
                 {"paginacao", Fpaginacao.Marshal()}};
}
