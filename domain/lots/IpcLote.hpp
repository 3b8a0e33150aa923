#pragma once
#include <memory>
#include <string>
#include <vector>

#include "domain/lots/IpcItem.hpp"
#include "domain/lots/IpcItemDotacao.hpp"
#include "domain/lots/IpcItemPcaspCodigo.hpp"
#include "framework/Json.hpp"
#include "framework/LibRtti.hpp"
#include "framework/ModelChildren.hpp"
#include "framework/ModelList.hpp"

// The lots the installation's sibling systems hand over (table IPC_LOTE): the payroll system
// (idsistema 3, route word "FOLHA") and the tax-administration system (4, "TRIBUTOS"); lots of
// systems 7 and 8 carry account-code items. A lot is one lot code of one system, exercise,
// type and entity. Lot types (tplote, shown as tipolote): 1 "L" entry, 2 "C" cancellation,
// 3 "B" write-off (the receipts of a tax lot); any other "X".
inline constexpr int kIpcSistemaFolha = 3;
inline constexpr int kIpcSistemaTributos = 4;

struct TIpcLote : TModel<TIpcLote> {
    int Fano = kNullInt;  // always the request's exercise on write
    int Fcdlote = kNullInt;
    std::string Fdatamod;
    std::string Fdtfim;
    std::string Fdtinicio;
    int Fent_codigo = kNullInt;  // always the request's entity on write
    int Fid = kNullInt;
    int Fidsistema = kNullInt;
    int Fqtdtotal = kNullInt;
    int Fsituacao = kNullInt;  // as the sibling gives it; tax lots reverse only in situation 1
    int Ftplote = kNullInt;
    int Fusuario = kNullInt;  // always the request's user on write
    double Fvltotal = 0;
    // Read only: CDLOTE, IDSISTEMA, ANO, TPLOTE and ENT_CODIGO written one after the other, and
    // the letter of tplote.
    std::string Fchave;
    std::string Ftipolote;
    // Read only, payroll lots: the commitment of one appropriation row and its posting date.
    int Fcod_lancamento = kNullInt;
    std::string Fdtlancamento;
    int Fmes_contabil = kNullInt;
    int Fano_contabil = kNullInt;
    // Body only: "N" marks a tax receipt lot whose revenue entries the import still makes.
    std::string Fcontabilizado;

    static const TModelTable& ModelTable();
};

// A lot with its children, of the kind its system has.
struct TIpcLoteDetalhe : TIpcLote {
    TPaginacao Fpaginacao;
    std::vector<std::shared_ptr<TIpcItemDetalheClass>> FipcItemDetalheClassArray;  // system 4
    std::vector<std::shared_ptr<TIpcItemDotacao>> FipcItemDotacaoArray;            // system 3
    std::vector<std::shared_ptr<TIpcItemPcaspCodigo>> FipcItemPcaspCodigoArray;    // 7 and 8
    std::vector<std::shared_ptr<TIpcItemDotacaoDesconto>> FipcItemDotacaoDescontoArray;  // 3

    // The lot's members and its child arrays; raises std::invalid_argument as the binder.
    static std::shared_ptr<TIpcLoteDetalhe> FromJson(const TJson& AJson);

    int addIpcItemDetalheArray() { return TModelChildren::Add(FipcItemDetalheClassArray); }
    int addIpcItemDotacaoArray() { return TModelChildren::Add(FipcItemDotacaoArray); }
    int addIpcItemDotacaoDescontoArray() { return TModelChildren::Add(FipcItemDotacaoDescontoArray); }
    int addIpcItemPcaspCodigoArray() { return TModelChildren::Add(FipcItemPcaspCodigoArray); }
    void clearIpcItemDetalheArray() { FipcItemDetalheClassArray.clear(); }
    void clearIpcItemDotacaoArray() { FipcItemDotacaoArray.clear(); }
    void clearIpcItemDotacaoDescontoArray() { FipcItemDotacaoDescontoArray.clear(); }
    void clearIpcItemPcaspCodigoArray() { FipcItemPcaspCodigoArray.clear(); }

    TJson Marshal() const override;
};

// The body of a lot import and of a lot reversal, and the answer of the lot detail routes.
struct TIpcLoteDetalheClass : TModel<TIpcLoteDetalheClass>, IModelSearchList {
    TPaginacao Fpaginacao;
    std::vector<std::shared_ptr<TIpcLoteDetalhe>> FipcLoteDetalheArray;
    int FcocCodigoPadrao = kNullInt;  // bank account of the payroll postings
    std::string FempDataPadrao;       // date of the payroll postings
    std::string FdataAnulacao;        // date of a reversal
    int FanoTCE = kNullInt;           // year of the audit-court protocol of a reversal
    int FprotocoloTCE = kNullInt;     // number of that protocol
    std::string FanuHistorico;        // description of the reversal's annulments
    int FidMotivo = kNullInt;         // motive of the reversal

    // The wrapper's members and its lots with their children; raises std::invalid_argument as
    // the binder.
    static std::shared_ptr<TIpcLoteDetalheClass> FromJson(const TJson& AJson);

    int addIpcLoteDetalheArray() { return TModelChildren::Add(FipcLoteDetalheArray); }
    void clearIpcLoteDetalheArray() { FipcLoteDetalheArray.clear(); }

    std::shared_ptr<TModelBase> Model(int Aindex) const override;
    int Count() const override { return static_cast<int>(FipcLoteDetalheArray.size()); }
    int TotalPage() const override { return Fpaginacao.Ftotal > 0 ? Fpaginacao.Ftotal : 1; }

    static const TModelTable& ModelTable();
    TJson Marshal() const override;
};

// The lot bodies bind with their children (the job binds the stored body through these).
template <>
std::shared_ptr<TIpcLoteDetalheClass> JsonToModel<TIpcLoteDetalheClass>(const TJson& AJson);

// The client information's DEC_10540 as the lots read it: "S" makes reversals annul what a lot
// generated instead of deleting it; "N" when the client information leaves it empty.
std::string IpcLoteDec10540();

using TIpcLoteArrayList = TModelListOf<TIpcLote>;
inline constexpr const char* kIpcLoteArrayMember = "ipcLoteArray";
