/*
 * Ties each member of a participant to its column, its outside name, its type and its flags, in
 * one table built on the first call.
 */
#include "generic_api/ConConvenioParticipanteModel.hpp"

const TModelTable& TConConvenioParticipanteModelClass::ModelTable() {
    using M = TConConvenioParticipanteModelClass;
    // The matching columns are the agreement and the creditor, so one creditor under agreements 5
    // and 6 makes two different rows. The number and the year are flagged required. The text tipo
    // is not persisted: it follows from tipo_participacao, and that is the member to change for a
    // different kind.
    static const TModelTable table = MakeModelTable<M>(
        "TConConvenioParticipanteModelClass", TTableName{"CON_CONVENIO_PARTICIPANTE", true},
        TTableMatching{"ID_CONVENIO,CRE_CODIGO"},
        {Field(&M::Fconv_numero, "conv_numero", "convNumero", fstString, pfRequired),
         Field(&M::Fconv_ano, "conv_ano", "convAno", fstInteger, pfRequired),
         Field(&M::Fcre_codigo, "cre_codigo", "creCodigo", fstInteger, pfForeignKey),
         Field(&M::Fconv_percparticipacao, "conv_percparticipacao", "convPercparticipacao",
               fstDouble),
         Field(&M::Fconv_valorparticipacao, "conv_valorparticipacao", "convValorparticipacao",
               fstDouble),
         Field(&M::Fid, "id", "id", fstInteger, pfKey | pfNotPersisted | pfGenerated),
         Field(&M::Fid_convenio, "id_convenio", "idConvenio", fstInteger, pfForeignKey),
         Field(&M::Fcod_ug, "cod_ug", "codUg", fstInteger, pfForeignKey),
         Field(&M::Fcpf_cnpj, "cpf_cnpj", "cpfCnpj", fstString),
         Field(&M::Fnome_participante, "nome_participante", "nomeParticipante", fstString),
         Field(&M::Ftipo_participacao, "tipo_participacao", "tipoParticipacao", fstInteger),
         Field(&M::Fid_remessa, "id_remessa", "idRemessa", fstInteger),
         Field(&M::Fws_protocolo, "ws_protocolo", "wsProtocolo", fstString),
         Field(&M::Ftipo, "tipo", "tipo", fstString, pfNotPersisted)});
    return table;
}
