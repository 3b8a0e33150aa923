/*
 * Maps the shortfall's members to their JSON names, each under a snake_case and a camelCase form.
 */
#include "domain/lots/IpcLoteValida.hpp"

const TModelTable& TIpcLoteValida::ModelTable() {
    using T = TIpcLoteValida;
    // Built once, on the first call, and shared by later ones. A new member needs an entry here
    // and, if it is stored, a place in the upsert of TIpcLoteValidaDAO; ent_nome is listed here
    // but is not written there.
    static const TModelTable table = MakeModelTable<T>(
        "TIpcLoteValida", std::nullopt, std::nullopt,
        {JsonField(&T::Fvlr_diferenca, "vlr_diferenca", "vlrDiferenca"),
         JsonField(&T::Fvlr_dotacao, "vlr_dotacao", "vlrDotacao"),
         JsonField(&T::Flotes, "lotes", "lotes"),
         JsonField(&T::Fvlr_tyn, "vlr_tyn", "vlrTyn"),
         JsonField(&T::Fent_codigo, "ent_codigo", "entCodigo"),
         JsonField(&T::Fdotacao, "dotacao", "dotacao"),
         JsonField(&T::Ffonte, "fonte", "fonte"),
         JsonField(&T::Fent_nome, "ent_nome", "entNome"),
         JsonField(&T::Fdes_codreduzido, "des_codreduzido", "desCodreduzido"),
         JsonField(&T::Fusuario, "usuario", "usuario"),
         JsonField(&T::Fdesdobramento, "desdobramento", "desdobramento"),
         JsonField(&T::Fexe_ano, "exe_ano", "exeAno"),
         JsonField(&T::Fcompetencia, "competencia", "competencia"),
         JsonField(&T::Fid, "id", "id")});
    return table;
}
