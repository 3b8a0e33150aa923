#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/Json.hpp"
#include "framework/ModelBase.hpp"
#include "framework/ModelList.hpp"

// EFD-Reinf R-1070: one administrative or judicial process under which a tax on the entity's
// payments is suspended (REINF_R1070), with its suspension entries (REINF_R1070_SUSP). The
// natural key is empNrinsc, prcTpproc (1 administrative, 2 judicial) and prcNrproc; service
// invoices refer to a process by its number. perInivalid and perFimvalid are months
// ("AAAA-MM"); the other dates are pt-BR texts (dd/mm/yyyy) as read. Integers without a value
// hold kNullInt. STATUS is 1101 while the process is not sent; the receipt members (ws*) are
// written by whatever transmits the event and saved as received.
//
// The members after wsRecibo are read only: the list and the lookup compute or join them
// (prcTpprocDesc, prcIndautoriaDesc, cidade, creNome) and only the lookup fills infCodsusp.
struct TReinfR1070 : TModel<TReinfR1070> {
    std::string Fcad_data;
    int Fcad_usuario_id = kNullInt;
    int Fcre_codigo = kNullInt;
    std::string Femp_nrinsc;
    int Femp_tpinsc = kNullInt;
    int Fent_codigo = kNullInt;
    int Feve_procemi = kNullInt;
    int Feve_tpamb = kNullInt;
    std::string Feve_verproc;
    int Fid = kNullInt;
    int Fjud_codmunic = kNullInt;
    std::string Fjud_idvara;
    std::string Fjud_ufvara;
    std::string Fmod_data;
    int Fmod_usuario_id = kNullInt;
    std::string Fnva_fimvalid;
    std::string Fnva_inivalid;
    std::string Fper_fimvalid;
    std::string Fper_inivalid;
    int Fprc_indautoria = kNullInt;
    std::string Fprc_nrproc;
    std::string Fprc_observacao;
    int Fprc_tpproc = kNullInt;
    std::string Freinf_id;
    int Freinf_r1070_id = kNullInt;
    int Fstatus = kNullInt;
    std::string Fws_data_recepcao;
    int Fws_evento_id = kNullInt;
    std::string Fws_protocolo;
    std::string Fws_recibo;
    std::string Fprc_tpproc_desc;
    std::string Fprc_indautoria_desc;
    std::string Fcidade;
    std::string Fcre_nome;
    std::string Finf_codsusp;

    static const TModelTable& ModelTable();
};

// One suspension entry of a process: which taxes it covers (the flags, 1 for a covered tax),
// by which kind of decision (infIndsusp, two digits; "92" suspends nothing) and from which
// date. infIndsuspDescricao is read only, computed by the list.
struct TReinfR1070Susp : TModel<TReinfR1070Susp> {
    int Fcofins = kNullInt;
    int Fcprb = kNullInt;
    int Fcsll = kNullInt;
    int Fgilrat = kNullInt;
    int Fid = kNullInt;
    std::string Finf_codsusp;
    std::string Finf_dtdecisao;
    std::string Finf_inddeposito;
    std::string Finf_indsusp;
    int Finss = kNullInt;
    int Firpj = kNullInt;
    int Fpis = kNullInt;
    int Freinf_r1070_id = kNullInt;
    int Fsenar = kNullInt;
    std::string Finf_indsusp_descricao;

    static const TModelTable& ModelTable();
};

using TReinfR1070ArrayList = TModelListOf<TReinfR1070>;
inline constexpr const char* kReinfR1070ArrayMember = "reinfR1070Array";
using TReinfR1070SuspArrayList = TModelListOf<TReinfR1070Susp>;
inline constexpr const char* kReinfR1070SuspArrayMember = "reinfR1070SuspArray";

// A process with its suspension entries ("suspensaoR1070", in the order received or read) and
// a paging block that is never stored: the body of the save and the answer of the detail. It
// owns its entries.
struct TReinfR1070Detalhe : TReinfR1070 {
    TPaginacao Fpaginacao;
    std::vector<std::shared_ptr<TReinfR1070Susp>> FsuspensaoR1070;

    // The detail of a JSON object (the process's members by their JSON names, then the array
    // "suspensaoR1070", whose null items are left out); nullptr when AJson is no object.
    // Raises std::invalid_argument for values that do not convert.
    static std::shared_ptr<TReinfR1070Detalhe> FromJson(const TJson& AJson);

    const TPaginacao& getPaginacao() const { return Fpaginacao; }
    // Appends a new empty entry; its index.
    int addSuspensaoR1070();
    void clearSuspensaoR1070() { FsuspensaoR1070.clear(); }

    // The process's members, then "paginacao" and "suspensaoR1070".
    TJson Marshal() const override;
};
