#pragma once
#include <string>

#include "framework/LibRtti.hpp"
#include "framework/ModelList.hpp"

// An account-code item of the lots of systems 7 and 8 (IPC_ITEM_PCASP_CODIGO): a movement on a
// PCASP account as the sibling system gives it.
struct TIpcItemPcaspCodigo : TModel<TIpcItemPcaspCodigo> {
    int Fano = kNullInt;
    int Fbem_codigo = kNullInt;
    int Fbem_plaqueta = kNullInt;
    int Fcditem = kNullInt;  // numbered within the lot for a new row
    int Fcdlote = kNullInt;
    std::string Fdatamod;
    std::string Fdt_movimento;
    int Femp_ano = kNullInt;
    int Femp_numero = kNullInt;
    int Fent_codigo = kNullInt;
    std::string Fespecificacao;
    std::string Fetce_codigo;
    int Fid = kNullInt;
    int Fidsistema = kNullInt;
    int Fid_lote = kNullInt;
    std::string Fmovimento;
    std::string Fnmentidade;
    std::string Ftipo_conta;
    std::string Ftipo_lancamento;
    int Ftipo_movimento = kNullInt;
    std::string Ftipo_saldo;
    int Ftplote = kNullInt;
    int Fusuario = kNullInt;
    double Fvalor = 0;

    static const TModelTable& ModelTable();
};

using TIpcItemPcaspCodigoArrayList = TModelListOf<TIpcItemPcaspCodigo>;
inline constexpr const char* kIpcItemPcaspCodigoArrayMember = "ipcItemPcaspCodigoArray";
