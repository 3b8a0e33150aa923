#pragma once
#include <string>

#include "framework/ModelBase.hpp"
#include "framework/ModelList.hpp"

// A journal entry (CON_NCLIVROS_DIARIO) of an entity and exercise: a posting turned into a book
// entry of month MES (99 budget, 0 opening load, 1 to 12, 98 closing). Dates are pt-BR text.
struct TConNclivrosDiario : TModel<TConNclivrosDiario> {
    int Fcdevento = kNullInt;
    std::string Fconta_gerada;
    std::string Fdata;
    std::string Fdatamod;
    int Fent_codigo = kNullInt;
    int Fent_codigo2 = kNullInt;
    int Fexe_ano = kNullInt;
    std::string Fhistorico;
    int Fid_livroseq = kNullInt;
    int Fid_nclivro = kNullInt;
    int Fid_tabela = kNullInt;
    int Flivro_protocolo = kNullInt;
    int Flvr_lanc_razao = kNullInt;
    int Fmes = kNullInt;
    int Fnclvr_lcto2 = kNullInt;
    std::string Fprotocolo;
    std::string Ftabela;
    std::string Ftmc_codigo_enc;
    int Fusuario = kNullInt;
    double Fvalor = 0;

    static const TModelTable& ModelTable();
};

using TConNclivrosDiariosList = TModelListOf<TConNclivrosDiario>;
inline constexpr const char* kConNclivrosDiariosMember = "conNclivrosDiarios";
