/*
 * Binds the lock record's fields to their snake_case and camelCase names in one shared table; the
 * three date and time fields also carry pfSuppressZero.
 */
#include "domain/accounting/RegistroGeracao.hpp"

const TModelTable& TRegistroGeracao::ModelTable() {
    using T = TRegistroGeracao;
    // The local static is built on the first call, so the returned reference stays valid
    // afterwards.
    static const TModelTable table = MakeModelTable<T>(
        "TRegistroGeracao", std::nullopt, std::nullopt,
        {JsonField(&T::Fdata, "data", "data", pfSuppressZero),
         JsonField(&T::Fent_codigo, "ent_codigo", "entCodigo"),
         JsonField(&T::Fexe_ano, "exe_ano", "exeAno"),
         JsonField(&T::Fusuario, "usuario", "usuario"),
         JsonField(&T::Fuser_name, "user_name", "userName"),
         JsonField(&T::Fdata_servidor, "data_servidor", "dataServidor", pfSuppressZero),
         JsonField(&T::Fhora, "hora", "hora", pfSuppressZero),
         JsonField(&T::Fid_protocolo, "id_protocolo", "idProtocolo")});
    return table;
}
