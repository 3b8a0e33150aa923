#pragma once
#include <string>

#include "framework/DateTime.hpp"
#include "framework/ModelBase.hpp"
#include "framework/ModelList.hpp"

// The accounting month (competência) of an entity and exercise: one row of CON_COMPETENCIA per
// month 1 to 12, open, closed or finalised. Months 0 ("Carga Inicial") and 99 ("Orçamento")
// live only in the book-generation registry CON_NCGERACAO_LIVROS. The dates of opening,
// closing and finalising are pt-BR texts; status_competencia, mes, mes_inicialiazacao and
// mes_inicia are computed by the reads.
struct TConCompetencia : TModel<TConCompetencia> {
    int Fcom_codigo = kNullInt;
    std::string Fcom_data_abre;
    std::string Fcom_data_encerra;
    std::string Fcom_data_fecha;
    int Fcom_status = kNullInt;
    std::string Fcom_user_abriu;
    std::string Fcom_user_encerra;
    std::string Fcom_user_fecha;
    std::string Fdatamod;
    TDateTime Fdata_desprotocolo;
    TDateTime Fdata_protocolo;
    int Fent_codigo = kNullInt;
    int Fexe_ano = kNullInt;
    int Fid = kNullInt;
    std::string Fprotocolo;
    std::string Fstatus_mes;
    int Fusuario = kNullInt;
    std::string Fusuario_desprotocolo;
    std::string Fusuario_protocolo;
    std::string Fversao_protocolo;
    std::string Fstatus_competencia;
    std::string Fmes;
    std::string Fmes_inicialiazacao;
    int Fmes_inicia = kNullInt;
    std::string Fchave_pacote;
    int Fusuario_pacote = kNullInt;
    std::string Fdata_pacote;

    static const TModelTable& ModelTable();
};

using TConCompetenciasList = TModelListOf<TConCompetencia>;
inline constexpr const char* kConCompetenciasMember = "conCompetencias";

// The status codes of a month (COM_STATUS).
namespace TCompetenciaStatus {
inline constexpr int Aberto = 0;
inline constexpr int Fechado = 1;
inline constexpr int Encerrado = 2;
// "Aberto", "Fechado", "Encerrado"; "Aberto" for any other code.
const char* Name(int AStatus);
}  // namespace TCompetenciaStatus

// The month-status marker STATUS_MES written with every status change of a month: the status
// digit, the MD5 (upper-case) of month code + the status's own four-character marker + year,
// the month as two digits and the status digit again (36 characters).
std::string StatusMesMarker(int AMes, int AExeAno, int AStatus);
