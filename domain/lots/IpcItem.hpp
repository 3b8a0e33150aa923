#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/Json.hpp"
#include "framework/LibRtti.hpp"
#include "framework/ModelList.hpp"

// The tax items of a tax-administration lot (system 4, table IPC_ITEM) and their breakdown by
// tax kind (IPC_ITEM_DETALHE). Tax kinds: 0 "Contribuição de Melhoria", 1 "IPTU", 2 "ITBI",
// 3 "ISS", 4 "Alvará", 5 "Outros", 6 "Dívida Ativa", 7 "Acordo de Dívida", 8 "Iss Retroativo",
// 9 "Acordo de Débitos"; the lists name them ("imposto", "impostodetalhe").
struct TIpcItem : TModel<TIpcItem> {
    int Fano = kNullInt;
    int Fanoimposto = kNullInt;
    // The bank account that received the money: -9999 when there is none, and a negative
    // value marks a receipt that is not posted.
    int Fcdcontacorrente = kNullInt;
    int Fcdentidadecontabil = kNullInt;
    int Fcdimposto = kNullInt;
    int Fcdimpostoorigem = kNullInt;
    int Fcditem = kNullInt;
    int Fcdlote = kNullInt;
    int Fcdoutros = kNullInt;
    // The revenue heading (REO_CODREDUZIDO of TBO_RECEITA); 0 when there is none.
    int Fcdrubrica = kNullInt;
    int Fcipimposto = kNullInt;
    int Fcipimpostoorigem = kNullInt;
    int Fcompetencia = kNullInt;
    std::string Fcontribuinte;
    std::string Fcpf_cnpj;
    std::string Fdtcredito;
    std::string Fdtlancamento;
    int Fid = kNullInt;
    int Fidcancelamento = kNullInt;
    int Fidsistema = kNullInt;
    int Fid_lote = kNullInt;
    int Fnumeronota = kNullInt;
    int Fnumeroparcela = kNullInt;
    std::string Fobservacao;
    int Fprincipal = kNullInt;
    std::string Fserienota;
    int Ftotalparcela = kNullInt;
    int Ftplote = kNullInt;
    double Fvalorbase = 0;
    double Fvalorparcela = 0;
    std::string Fimposto;  // read only: the name of the tax kind
    // Body only: the funding sources of the lot's revenue check and their percentages.
    std::string Ffonte;
    std::string Ffonte1;
    std::string Ffonte2;
    std::string Ffonte100;
    double Fperc_fonte = 0;
    double Fperc_fonte1 = 0;
    double Fperc_fonte2 = 0;

    static const TModelTable& ModelTable();
};

// One part of a tax item by tax kind.
struct TIpcItemDetalhe : TModel<TIpcItemDetalhe> {
    int Fano = kNullInt;
    int Fanoimpostodetalhe = kNullInt;
    int Fcditem = kNullInt;
    int Fcditemdetalhe = kNullInt;
    int Fcdlote = kNullInt;
    int Fcipimpostodetalhe = kNullInt;
    int Fid = kNullInt;
    int Fidsistema = kNullInt;
    int Fid_item = kNullInt;
    int Ftplote = kNullInt;
    double Fvalorparceladetalhe = 0;
    std::string Fimpostodetalhe;  // read only: the name of the tax kind

    static const TModelTable& ModelTable();
};

// A tax item with its breakdown ("ipcItemDetalheArray").
struct TIpcItemDetalheClass : TIpcItem {
    std::vector<std::shared_ptr<TIpcItemDetalhe>> FipcItemDetalheArray;
    TPaginacao Fpaginacao;

    // The item's members and its breakdown rows; raises std::invalid_argument as the binder.
    static std::shared_ptr<TIpcItemDetalheClass> FromJson(const TJson& AJson);
    int addIpcItemDetalheArray();
    void clearIpcItemDetalheArray() { FipcItemDetalheArray.clear(); }

    TJson Marshal() const override;
};

using TIpcItemArrayList = TModelListOf<TIpcItem>;
using TIpcItemDetalheArrayList = TModelListOf<TIpcItemDetalhe>;
inline constexpr const char* kIpcItemArrayMember = "ipcItemArray";
inline constexpr const char* kIpcItemDetalheArrayMember = "ipcItemDetalheArray";

// The SQL expression of the name of the tax kind held by AColumn (NULL for an unknown kind).
std::string IpcImpostoNome(const std::string& AColumn);
