#pragma once
#include <string>

#include "framework/LibRtti.hpp"
#include "framework/ModelList.hpp"

// An explanatory note of a fiscal-responsibility or annual-accounts annex
// (LRF_ANEXO_NOTA_EXPLICATIVA): keyed by its number "id" within exercise and entity, it names its
// annex (type "tipo" and number "numero"), send, period and consolidation, and may point to one
// line of a detailed annex ("linha") or to a linked record ("idChave": a bank account, a
// programme or a decree). "notaDetalhada", "linhaDescricao" and "chaveDescricao" are read by the
// list and never written.
struct TLrfAnexoNotaExplicativa : TModel<TLrfAnexoNotaExplicativa> {
    int Fconsolidado = kNullInt;
    std::string Fdescricao;
    int Fent_codigo = kNullInt;
    int Fenvio = kNullInt;
    int Fexe_ano = kNullInt;
    int Fid = kNullInt;
    int Fid_chave = kNullInt;
    std::string Finformacaoadicional;
    int Flinha = kNullInt;
    std::string Fnota_explicativa;
    int Fnumero = kNullInt;
    int Fperiodo = kNullInt;
    int Fpor_ug = kNullInt;
    int Fsem_movimento = kNullInt;
    int Ftipo = kNullInt;
    std::string Fnota_detalhada;
    std::string Flinha_descricao;
    std::string Fchave_descricao;

    static const TModelTable& ModelTable();
};

using TLrfAnexoNotaExplicativasList = TModelListOf<TLrfAnexoNotaExplicativa>;
inline constexpr const char* kLrfAnexoNotaExplicativasMember = "lrfAnexoNotaExplicativas";
