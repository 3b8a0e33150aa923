/*
 * Carries pupil lines and their save batch between objects and JSON. The model table pairs each
 * field with its two names, and the batch reads and writes its lines under one shared member name,
 * so a saved body and its answer have the same shape.
 */
#include "reports/legal/ConBgAlunosFundeb.hpp"

#include "framework/ModelChildren.hpp"

namespace ConBgAlunosFundebDetail {

constexpr const char* kLote = "conBgAlunosFundebLote";

}  // namespace ConBgAlunosFundebDetail

// Built on the first call and shared by reference afterwards.
const TModelTable& TConBgAlunosFundeb::ModelTable() {
    using T = TConBgAlunosFundeb;
    static const TModelTable table = MakeModelTable<T>(
        "TConBgAlunosFundeb", std::nullopt, std::nullopt,
        {JsonField(&T::Fid, "id", "id"), JsonField(&T::Flinha, "linha", "linha"),
         JsonField(&T::Fgrupo, "grupo", "grupo"), JsonField(&T::Fexe_ano, "exe_ano", "exeAno"),
         JsonField(&T::Fent_codigo, "ent_codigo", "entCodigo"),
         JsonField(&T::Fqtd_censo_escolar, "qtd_censo_escolar", "qtdCensoEscolar"),
         JsonField(&T::Fqtd_final_exercicio, "qtd_final_exercicio", "qtdFinalExercicio"),
         JsonField(&T::Fdescricao, "descricao", "descricao"),
         JsonField(&T::Flinha_pai, "linha_pai", "linhaPai"),
         JsonField(&T::Fdetalhado, "detalhado", "detalhado"),
         JsonField(&T::Fnegrito, "negrito", "negrito")});
    return table;
}

// Only the lines are taken from the body; Fpaginacao keeps its default, even if the body has a
// "paginacao" member that Marshal wrote earlier.
std::shared_ptr<TConBgAlunosFundebsLote> TConBgAlunosFundebsLote::FromJson(const TJson& AJson) {
    auto batch = std::make_shared<TConBgAlunosFundebsLote>();
    batch->FConBgAlunosFundebLote =
        TModelChildren::Bind<TConBgAlunosFundeb>(AJson, ConBgAlunosFundebDetail::kLote);
    return batch;
}

TJson TConBgAlunosFundebsLote::Marshal() const {
    return TJson{{ConBgAlunosFundebDetail::kLote, TModelChildren::Marshal(FConBgAlunosFundebLote)},
                 {"paginacao", Fpaginacao.Marshal()}};
}
