#include "domain/pension/ConRppsValorDevidoModel.hpp"

const TModelTable& TConRppsValorDevidoModelClass::ModelTable() {
    using M = TConRppsValorDevidoModelClass;
    static const TModelTable table = MakeModelTable<M>(
        "TConRppsValorDevidoModelClass", TTableName{"CON_RPPS_VALOR_DEVIDO", false},
        TTableMatching{""},
        {Field(&M::Fcpd_codigo, "cpd_codigo", "cpdCodigo", fstInteger, pfKey | pfRequired),
         Field(&M::Fexe_ano, "exe_ano", "exeAno", fstInteger, pfKey | pfRequired),
         Field(&M::Fent_codigo, "ent_codigo", "entCodigo", fstInteger, pfKey | pfRequired),
         Field(&M::Fug_codigo, "ug_codigo", "ugCodigo", fstString),
         Field(&M::Fcpd_data, "cpd_data", "cpdData", fstDate),
         Field(&M::Ftcontrib_codigo, "tcontrib_codigo", "tcontribCodigo", fstInteger, pfForeignKey),
         Field(&M::Fcpd_valor, "cpd_valor", "cpdValor", fstDouble),
         Field(&M::Fcpd_valorpago, "cpd_valorpago", "cpdValorpago", fstDouble),
         Field(&M::Fusuario, "usuario", "usuario", fstInteger),
         Field(&M::Fdatamod, "datamod", "datamod", fstDate),
         Field(&M::Fcpd_tipo, "cpd_tipo", "cpdTipo", fstInteger),
         Field(&M::Fnclvr_lcto, "nclvr_lcto", "nclvrLcto", fstInteger),
         Field(&M::Fipc14, "ipc14", "ipc14", fstInteger), Field(&M::Fmes, "mes", "mes", fstInteger),
         Field(&M::Fprotocolo, "protocolo", "protocolo", fstString),
         Field(&M::Fcpd_valor_anul, "cpd_valor_anul", "cpdValorAnul", fstDouble),
         Field(&M::Fcpd_contribuicaocomp, "cpd_contribuicaocomp", "cpdContribuicaocomp", fstString),
         Field(&M::Fcpd_justificativa, "cpd_justificativa", "cpdJustificativa", fstString)});
    return table;
}
