#include "generic_api/ConRequisicaoModel.hpp"

const TModelTable& TConRequisicaoModelClass::ModelTable() {
    static const TModelTable table = MakeModelTable<TConRequisicaoModelClass>(
        "TConRequisicaoModelClass", TTableName{"CON_REQUISICAO", false}, TTableMatching{""},
        {Field(&TConRequisicaoModelClass::Fcodigo, "codigo", "codigo", fstInteger,
               pfKey | pfRequired),
         Field(&TConRequisicaoModelClass::Femp_n_empenho, "emp_n_empenho", "empNEmpenho",
               fstInteger, pfRequired),
         Field(&TConRequisicaoModelClass::Fexe_ano, "exe_ano", "exeAno", fstInteger, pfRequired),
         Field(&TConRequisicaoModelClass::Fent_codigo, "ent_codigo", "entCodigo", fstInteger,
               pfRequired),
         Field(&TConRequisicaoModelClass::Fcdrequisicao, "cdrequisicao", "cdrequisicao",
               fstInteger),
         Field(&TConRequisicaoModelClass::Fnrrequisicao, "nrrequisicao", "nrrequisicao", fstString),
         Field(&TConRequisicaoModelClass::Futilizacao, "utilizacao", "utilizacao", fstString),
         Field(&TConRequisicaoModelClass::Fdata, "data", "data", fstDate),
         Field(&TConRequisicaoModelClass::Fvalor, "valor", "valor", fstDouble),
         Field(&TConRequisicaoModelClass::Fvalor_desconto, "valor_desconto", "valorDesconto",
               fstDouble),
         Field(&TConRequisicaoModelClass::Fstatus, "status", "status", fstString),
         Field(&TConRequisicaoModelClass::Farredondarvalor, "arredondarvalor", "arredondarvalor",
               fstInteger),
         Field(&TConRequisicaoModelClass::Fvalor_total, "valor_total", "valorTotal", fstDouble),
         Field(&TConRequisicaoModelClass::Fid_empenho, "id_empenho", "idEmpenho", fstInteger,
               pfForeignKey)});
    return table;
}
