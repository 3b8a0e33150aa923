/*
 * Maps each member of a contract's supervisor to its column name and camel-case JSON key, in a
 * table built on the first call and shared afterwards; only the two dates carry the fstDate style.
 */
#include "domain/contracts/ConContratoFiscal.hpp"

const TModelTable& TConContratoFiscal::ModelTable() {
    using T = TConContratoFiscal;
    static const TModelTable table = MakeModelTable<T>(
        "TConContratoFiscal", std::nullopt, std::nullopt,
        {JsonField(&T::Fart, "art", "art"),
         JsonField(&T::Fcrea, "crea", "crea"),
         Field(&T::Fdt_fim, "dt_fim", "dtFim", fstDate),
         Field(&T::Fdt_inicio, "dt_inicio", "dtInicio", fstDate),
         JsonField(&T::Fid, "id", "id"),
         JsonField(&T::Fid_contrato, "id_contrato", "idContrato"),
         JsonField(&T::Fnome_fiscal, "nome_fiscal", "nomeFiscal"),
         JsonField(&T::Ftipo, "tipo", "tipo")});
    return table;
}
