#include "reports/legal/ConBgCobrancaDividaAtiva.hpp"

#include "framework/ModelChildren.hpp"
#include "reports/legal/AnnexInputs.hpp"

namespace ConBgCobrancaDividaAtivaDetail {

constexpr const char* kItens = "conBgCobrancaDividaAtivaItens";

}  // namespace ConBgCobrancaDividaAtivaDetail

const TModelTable& TConBgCobrancaDividaAtiva::ModelTable() {
    using T = TConBgCobrancaDividaAtiva;
    static const TModelTable table = MakeModelTable<T>(
        "TConBgCobrancaDividaAtiva", std::nullopt, std::nullopt,
        {JsonField(&T::Flinha, "linha", "linha"), JsonField(&T::Fgrupo, "grupo", "grupo"),
         JsonField(&T::Fexe_ano, "exe_ano", "exeAno"),
         JsonField(&T::Fent_codigo, "ent_codigo", "entCodigo"),
         JsonField(&T::Fdata, "data", "data"),
         JsonField(&T::Flei_decreto, "lei_decreto", "leiDecreto"),
         JsonField(&T::Fvalor_acoes, "valor_acoes", "valorAcoes"),
         JsonField(&T::Fvalores_obtidos, "valores_obtidos", "valoresObtidos"),
         JsonField(&T::Fvalor_movimentacao, "valor_movimentacao", "valorMovimentacao"),
         JsonField(&T::Fprincipal, "principal", "principal"),
         JsonField(&T::Fcorrecao, "correcao", "correcao"), JsonField(&T::Fmulta, "multa", "multa"),
         JsonField(&T::Fjuros, "juros", "juros"), JsonField(&T::Ftotal, "total", "total"),
         JsonField(&T::Fpercentual, "percentual", "percentual"),
         JsonField(&T::Flinha_pai, "linha_pai", "linhaPai"),
         JsonField(&T::Fdescricao, "descricao", "descricao"),
         JsonField(&T::Fnegrito, "negrito", "negrito"),
         JsonField(&T::Fdetalhado, "detalhado", "detalhado")});
    return table;
}

std::shared_ptr<TConBgCobrancaDividaAtivaItensDetalhesLote>
TConBgCobrancaDividaAtivaItensDetalhesLote::FromJson(const TJson& AJson) {
    auto batch = std::make_shared<TConBgCobrancaDividaAtivaItensDetalhesLote>();
    batch->FConBgCobrancaDividaAtivaItens = TModelChildren::Bind<TConBgCobrancaDividaAtiva>(
        AJson, ConBgCobrancaDividaAtivaDetail::kItens);
    return batch;
}

TJson TConBgCobrancaDividaAtivaItensDetalhesLote::Marshal() const {
    return TJson{{ConBgCobrancaDividaAtivaDetail::kItens,
                  TAnnexInputs::WithPaging(FConBgCobrancaDividaAtivaItens)},
                 {"paginacao", Fpaginacao.Marshal()}};
}
