/*
 * Binds the amendment's members to their column names and JSON names, so that reading, writing and
 * JSON conversion can share one description of the record. Each entry gives the member, then the
 * column, then the JSON name.
 */
#include "domain/contracts/ConContratoAditivo.hpp"

const TModelTable& TConContratoAditivo::ModelTable() {
    using T = TConContratoAditivo;
    // Built on the first call and shared by later ones. The two dates are kept as std::string, so
    // they are declared through Field with fstDate to be treated as dates. The JSON name is not
    // always the column in camel case: nr_aditivo_licitacao travels as "nraditivoEsfinge".
    static const TModelTable table = MakeModelTable<T>(
        "TConContratoAditivo", std::nullopt, std::nullopt,
        {JsonField(&T::Farquivo, "arquivo", "arquivo"),
         JsonField(&T::Fcont_numero, "cont_numero", "contNumero"),
         JsonField(&T::Fcont_tipo, "cont_tipo", "contTipo"),
         Field(&T::Fdata_aditivo, "data_aditivo", "dataAditivo", fstDate),
         Field(&T::Fdata_vencimento, "data_vencimento", "dataVencimento", fstDate),
         JsonField(&T::Fexe_aditivo, "exe_aditivo", "exeAditivo"),
         JsonField(&T::Fexe_contrato, "exe_contrato", "exeContrato"),
         JsonField(&T::Fid, "id", "id"),
         JsonField(&T::Fid_contrato, "id_contrato", "idContrato"),
         JsonField(&T::Fnatureza, "natureza", "natureza"),
         JsonField(&T::Fnmarquivo, "nmarquivo", "nmarquivo"),
         JsonField(&T::Fnum_aditivo, "num_aditivo", "numAditivo"),
         JsonField(&T::Ftexto_termo, "texto_termo", "textoTermo"),
         JsonField(&T::Fvalor, "valor", "valor"),
         JsonField(&T::Fnome_natureza, "nome_natureza", "nomeNatureza"),
         JsonField(&T::Fbloquear_edicao, "bloquear_edicao", "bloquearEdicao"),
         JsonField(&T::Fid_remessa, "id_remessa", "idRemessa"),
         JsonField(&T::Fws_protocolo, "ws_protocolo", "wsProtocolo"),
         JsonField(&T::Fcdaditivo_licit, "cdaditivo_licit", "cdaditivoLicit"),
         JsonField(&T::Fnr_aditivo_licitacao, "nr_aditivo_licitacao", "nraditivoEsfinge")});
    return table;
}
