#include "domain/reinf/ReinfR2010.hpp"

#include "framework/LibRtti.hpp"

const TModelTable& TReinfR2010::ModelTable() {
    using T = TReinfR2010;
    static const TModelTable table = MakeModelTable<T>(
        "TReinfR2010", std::nullopt, std::nullopt,
        {JsonField(&T::Fcad_data, "cad_data", "cadData"),
         JsonField(&T::Fcad_usuario_id, "cad_usuario_id", "cadUsuarioId"),
         JsonField(&T::Femp_nrinsc, "emp_nrinsc", "empNrinsc"),
         JsonField(&T::Femp_tpinsc, "emp_tpinsc", "empTpinsc"),
         JsonField(&T::Fent_codigo, "ent_codigo", "entCodigo"),
         JsonField(&T::Fest_indobra, "est_indobra", "estIndobra"),
         JsonField(&T::Fest_nrinscestab, "est_nrinscestab", "estNrinscestab"),
         JsonField(&T::Fest_tpinscestab, "est_tpinscestab", "estTpinscestab"),
         JsonField(&T::Feve_indretif, "eve_indretif", "eveIndretif"),
         JsonField(&T::Feve_nrrecibo, "eve_nrrecibo", "eveNrrecibo"),
         JsonField(&T::Feve_perapur, "eve_perapur", "evePerapur"),
         JsonField(&T::Feve_procemi, "eve_procemi", "eveProcemi"),
         JsonField(&T::Feve_tpamb, "eve_tpamb", "eveTpamb"),
         JsonField(&T::Feve_verproc, "eve_verproc", "eveVerproc"),
         JsonField(&T::Fid, "id", "id"),
         JsonField(&T::Fips_cnpjprestador, "ips_cnpjprestador", "ipsCnpjprestador"),
         JsonField(&T::Fips_indcprb, "ips_indcprb", "ipsIndcprb"),
         JsonField(&T::Fips_vlrtotalbaseret, "ips_vlrtotalbaseret", "ipsVlrtotalbaseret"),
         JsonField(&T::Fips_vlrtotalbruto, "ips_vlrtotalbruto", "ipsVlrtotalbruto"),
         JsonField(&T::Fips_vlrtotalnretadic, "ips_vlrtotalnretadic", "ipsVlrtotalnretadic"),
         JsonField(&T::Fips_vlrtotalnretprinc, "ips_vlrtotalnretprinc", "ipsVlrtotalnretprinc"),
         JsonField(&T::Fips_vlrtotalretadic, "ips_vlrtotalretadic", "ipsVlrtotalretadic"),
         JsonField(&T::Fips_vlrtotalretprinc, "ips_vlrtotalretprinc", "ipsVlrtotalretprinc"),
         JsonField(&T::Fmod_data, "mod_data", "modData"),
         JsonField(&T::Fmod_usuario_id, "mod_usuario_id", "modUsuarioId"),
         JsonField(&T::Freinf_id, "reinf_id", "reinfId"),
         JsonField(&T::Freinf_r2010_id, "reinf_r2010_id", "reinfR2010Id"),
         JsonField(&T::Fstatus, "status", "status"),
         JsonField(&T::Fws_data_recepcao, "ws_data_recepcao", "wsDataRecepcao"),
         JsonField(&T::Fws_evento_id, "ws_evento_id", "wsEventoId"),
         JsonField(&T::Fws_protocolo, "ws_protocolo", "wsProtocolo"),
         JsonField(&T::Fws_recibo, "ws_recibo", "wsRecibo")});
    return table;
}
