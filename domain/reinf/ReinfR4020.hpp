#pragma once
#include <string>

#include "domain/reinf/ReinfEventTable.hpp"
#include "domain/reinf/ReinfEventTree.hpp"
#include "framework/ModelBase.hpp"
#include "framework/ModelList.hpp"

// EFD-Reinf R-4020: the payments or credits of one period to one beneficiary that is a legal
// person (by CNPJ). The event (REINF_R4020) holds its natures of income; each nature its
// payments; each payment its retention processes, its judicial processes (with their lawyers)
// and the data of a beneficiary abroad. The columns REINF_R2040_ID_PGTO and
// REINF_R2040_ID_PGTO_PROC_JUD keep their names although they hold the ids of R-4020 payment
// and judicial-process rows.
//
// Dates are texts (dd/mm/yyyy, as read); integers without a value hold kNullInt; every model's
// static Storage() describes its table (ReinfEventTable.hpp), R4020Tree() the whole event.
// STATUS and the receipt columns WS_* are written by whatever transmits the event: this server
// reads them and never writes them.

struct TReinfR4020 : TModel<TReinfR4020> {
    std::string Fben_cnpjbenef;
    std::string Fben_ideevtadic;
    int Fben_isenimun = kNullInt;
    std::string Fben_nmbenef;
    std::string Fcad_data;
    int Fcad_usuario_id = kNullInt;
    int Fcre_codigo = kNullInt;
    std::string Femp_natjur;
    std::string Femp_nrinsc;
    int Femp_tpinsc = kNullInt;
    int Fent_codigo = kNullInt;
    std::string Fest_nrinscestab;
    int Fest_tpinscestab = kNullInt;
    int Feve_indretif = kNullInt;
    std::string Feve_nrrecibo;
    std::string Feve_perapur;  // "YYYY-MM"
    int Feve_procemi = kNullInt;
    int Feve_tpamb = kNullInt;
    std::string Feve_verproc;
    int Fid = kNullInt;
    std::string Fmod_data;
    int Fmod_usuario_id = kNullInt;
    std::string Freinf_id;
    int Fstatus = kNullInt;  // 1101: not sent yet
    std::string Fws_data_recepcao;
    std::string Fws_protocolo;
    std::string Fws_recibo;
    int Fws_evento_id = kNullInt;
    int Fidx = 0;  // not stored, never in JSON

    static const TModelTable& ModelTable();
    static const TReinfTable& Storage();
};

// One nature of income of an event. descricao and tributo come from REINF_TI_NATUREZA and are
// never written.
struct TReinfR4020Rendimento : TModel<TReinfR4020Rendimento> {
    int Fid = kNullInt;
    std::string Fnatrend;
    std::string Fobserv;
    int Freinf_r4020_id = kNullInt;
    std::string Fdescricao;
    std::string Ftributo;
    int Fidx = 0;

    static const TModelTable& ModelTable();
    static const TReinfTable& Storage();
};

// One payment of a nature of income. op_tipo_desc ("Empenho", "Extra", "Restos") is computed
// by the list and never written.
struct TReinfR4020RendPgto : TModel<TReinfR4020RendPgto> {
    std::string Fdtescrcont;
    std::string Fdtfg;  // with its time
    int Fent_codigo = kNullInt;
    int Fexe_ano = kNullInt;
    int Fid = kNullInt;
    int Fid_op = kNullInt;
    int Findfciscp = kNullInt;
    std::string Findjud;
    std::string Fnrinscfciscp;
    std::string Fobserve;
    int Fop_numero = kNullInt;
    int Fop_tipo = kNullInt;  // 0 or none: commitment; 1: extra-budget; other: restos a pagar
    std::string Fpaisresidext;
    double Fpercscp = 0;
    int Freinf_r4020_id_rend = kNullInt;
    double Fvlragreg = 0;
    double Fvlrbaseagreg = 0;
    double Fvlrbasecofins = 0;
    double Fvlrbasecsll = 0;
    double Fvlrbaseir = 0;
    double Fvlrbasepp = 0;
    double Fvlrbruto = 0;
    double Fvlrcofins = 0;
    double Fvlrcsll = 0;
    double Fvlrir = 0;
    double Fvlrpp = 0;
    int Femp_n_empenho = kNullInt;
    int Fliq_numero = kNullInt;
    int Fpag_numero = kNullInt;
    std::string Fop_tipo_desc;
    int Fidx = 0;

    static const TModelTable& ModelTable();
    static const TReinfTable& Storage();
};

// A process that suspends withholding on a payment.
struct TReinfR4020PgtoProcRet : TModel<TReinfR4020PgtoProcRet> {
    std::string Fcodsusp;
    int Fid = kNullInt;
    std::string Fnrprocret;
    int Freinf_r2040_id_pgto = kNullInt;
    int Ftpprocret = kNullInt;
    double Fvlrbasesuspcofins = 0;
    double Fvlrbasesuspcsll = 0;
    double Fvlrbasesuspir = 0;
    double Fvlrbasesusppp = 0;
    double Fvlrdepcofins = 0;
    double Fvlrdepcsll = 0;
    double Fvlrdepir = 0;
    double Fvlrdeppp = 0;
    double Fvlrncofins = 0;
    double Fvlrncsll = 0;
    double Fvlrnir = 0;
    double Fvlrnpp = 0;
    int Fidx = 0;

    static const TModelTable& ModelTable();
    static const TReinfTable& Storage();
};

// A judicial process behind a payment.
struct TReinfR4020PgtoProcJud : TModel<TReinfR4020PgtoProcJud> {
    std::string Fcnpjorigrecurso;
    std::string Fdescricao;
    int Fid = kNullInt;
    int Findorigrec = kNullInt;
    std::string Fnrproc;
    int Freinf_r2040_id_pgto = kNullInt;
    double Fvlrdespadvogados = 0;
    double Fvlrdespcustas = 0;
    int Fidx = 0;

    static const TModelTable& ModelTable();
    static const TReinfTable& Storage();
};

// A lawyer of a judicial process.
struct TReinfR4020PgtoProcJudAdv : TModel<TReinfR4020PgtoProcJudAdv> {
    int Fid = kNullInt;
    std::string Fnomeadv;
    std::string Fnrinscadv;
    int Freinf_r2040_id_pgto_proc_jud = kNullInt;
    int Ftpinscadv = kNullInt;
    double Fvlradv = 0;
    int Fidx = 0;

    static const TModelTable& ModelTable();
    static const TReinfTable& Storage();
};

// The beneficiary abroad of a payment; the telephone is stored with its digits only.
struct TReinfR4020RendPgtoExt : TModel<TReinfR4020RendPgtoExt> {
    std::string Fbairro;
    std::string Fcidade;
    std::string Fcodpostal;
    std::string Fcomplem;
    std::string Fdsclograd;
    std::string Festado;
    std::string Ffrmtribut;
    int Fid = kNullInt;
    int Findnif = kNullInt;
    std::string Fnifbenef;
    std::string Fnrlograd;
    int Freinf_r4020_id_rend_pgto = kNullInt;
    int Frelfontpg = kNullInt;
    std::string Ftelef;
    int Fidx = 0;

    static const TModelTable& ModelTable();
    static const TReinfTable& Storage();
};

// The lists of the tables, each under its table's list member ("reinfR4020", ...).
using TReinfR4020ArrayList = TModelListOf<TReinfR4020>;
using TReinfR4020RendimentoArrayList = TModelListOf<TReinfR4020Rendimento>;
using TReinfR4020RendPgtoArrayList = TModelListOf<TReinfR4020RendPgto>;
using TReinfR4020PgtoProcRetArrayList = TModelListOf<TReinfR4020PgtoProcRet>;
using TReinfR4020PgtoProcJudArrayList = TModelListOf<TReinfR4020PgtoProcJud>;
using TReinfR4020PgtoProcJudAdvArrayList = TModelListOf<TReinfR4020PgtoProcJudAdv>;
using TReinfR4020RendPgtoExtArrayList = TModelListOf<TReinfR4020RendPgtoExt>;

// The records with levels below: the event ("rendimentoArray"), a nature ("rendPgtoArray"), a
// payment ("pgtoProcRetArray", "pgtoProcJudArray", "rendPgtoExtArray") and a judicial process
// ("pgtoProcJudAdvArray").
using TReinfR4020Detalhe = TReinfDetalhe<TReinfR4020>;
using TReinfR4020RendimentoDetalhe = TReinfDetalhe<TReinfR4020Rendimento>;
using TReinfR4020RendPgtoDetalhe = TReinfDetalhe<TReinfR4020RendPgto>;
using TReinfR4020PgtoProcJudDetalhe = TReinfDetalhe<TReinfR4020PgtoProcJud>;

// The data access of each table.
using TReinfR4020DAO = TReinfTableDAO<TReinfR4020>;
using TReinfR4020RendimentoDAO = TReinfTableDAO<TReinfR4020Rendimento>;
using TReinfR4020RendPgtoDAO = TReinfTableDAO<TReinfR4020RendPgto>;
using TReinfR4020PgtoProcRetDAO = TReinfTableDAO<TReinfR4020PgtoProcRet>;
using TReinfR4020PgtoProcJudDAO = TReinfTableDAO<TReinfR4020PgtoProcJud>;
using TReinfR4020PgtoProcJudAdvDAO = TReinfTableDAO<TReinfR4020PgtoProcJudAdv>;
using TReinfR4020RendPgtoExtDAO = TReinfTableDAO<TReinfR4020RendPgtoExt>;

// The tree of an R-4020 event: its natures of income are replaced on every save, the levels
// below only upserted.
const TReinfLevel& R4020Tree();
