#pragma once
#include "framework/LibRtti.hpp"
#include "framework/ModelList.hpp"

// The link of a tax item to the revenue entry generated for it (IPC_LOTE_ITEM_RECEITA).
struct TIpcLoteItemReceita : TModel<TIpcLoteItemReceita> {
    int Fcditem = kNullInt;
    int Fcdlote = kNullInt;
    int Fent_codigo = kNullInt;
    int Fexe_ano = kNullInt;
    int Frec_nlanc = kNullInt;  // REC_NLANC of the revenue entry
    int Fid_item = kNullInt;
    int Fid = kNullInt;

    static const TModelTable& ModelTable();
};

using TIpcLoteItemReceitasList = TModelListOf<TIpcLoteItemReceita>;
inline constexpr const char* kIpcLoteItemReceitasMember = "ipcLoteItemReceitas";
