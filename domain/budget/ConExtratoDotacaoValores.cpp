/*
 * Maps the members of an appropriation statement row to their column names and JSON names. The
 * table built here drives both directions of the statement read: the DAO hands it over to check
 * and build the filter from the query's keys, and the list of rows is filled and written by the
 * model type it describes.
 */
#include "domain/budget/ConExtratoDotacaoValores.hpp"

// Each entry ties a member to its lower-case column name and then its camel-case JSON name, so
// Fcod_reduzido pairs "cod_reduzido" with "codReduzido". A column renamed in the DAO's select has
// to be renamed here too.
const TModelTable& TConExtratoDotacaoValores::ModelTable() {
    using T = TConExtratoDotacaoValores;
    // Built on the first call and shared afterwards; initialisation of a local static is
    // thread-safe, and the returned reference stays valid until the program ends.
    static const TModelTable table =
        MakeModelTable<T>("TConExtratoDotacaoValores", std::nullopt, std::nullopt,
                          {JsonField(&T::Fatual, "atual", "atual"),
                           JsonField(&T::Fa_emp, "a_emp", "aEmp"),
                           JsonField(&T::Fa_pagar, "a_pagar", "aPagar"),
                           JsonField(&T::Fbloqueio, "bloqueio", "bloqueio"),
                           JsonField(&T::Fcod_reduzido, "cod_reduzido", "codReduzido"),
                           JsonField(&T::Fcred_esp, "cred_esp", "credEsp"),
                           JsonField(&T::Fcred_ext, "cred_ext", "credExt"),
                           JsonField(&T::Fdesbloqueio, "desbloqueio", "desbloqueio"),
                           JsonField(&T::Fdesdobramento, "desdobramento", "desdobramento"),
                           JsonField(&T::Fdestrec_codigo, "destrec_codigo", "destrecCodigo"),
                           JsonField(&T::Fdresp_codigo, "dresp_codigo", "drespCodigo"),
                           JsonField(&T::Fdrgrp_codigo, "drgrp_codigo", "drgrpCodigo"),
                           JsonField(&T::Femp, "emp", "emp"),
                           JsonField(&T::Femp_anul, "emp_anul", "empAnul"),
                           JsonField(&T::Ffonte_descricao, "fonte_descricao", "fonteDescricao"),
                           JsonField(&T::Ffonte_iduso, "fonte_iduso", "fonteIduso"),
                           JsonField(&T::Ffonte_recursos, "fonte_recursos", "fonteRecursos"),
                           JsonField(&T::Fliq, "liq", "liq"),
                           JsonField(&T::Fpago, "pago", "pago"),
                           JsonField(&T::Fprev, "prev", "prev"),
                           JsonField(&T::Fred, "red", "red"),
                           JsonField(&T::Fsupl, "supl", "supl"),
                           JsonField(&T::Fdesdobramento_descricao, "desdobramento_descricao",
                                     "desdobramentoDescricao")});
    return table;
}
