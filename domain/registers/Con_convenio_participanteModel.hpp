#pragma once
#include <string>

#include "framework/LibRtti.hpp"
#include "framework/ModelList.hpp"

// A participant of an agreement: a creditor (CON_CREDOR) taking part with a percentage and a
// value, one row of CON_CONVENIO_PARTICIPANTE. The agreement's id, number and year are set by
// the agreement's save; creNome comes from the creditor and is never written.
struct TConConvenioParticipante : TModel<TConConvenioParticipante> {
    int Fconv_ano = kNullInt;
    int Fconv_numero = kNullInt;
    double Fconv_percparticipacao = 0;
    double Fconv_valorparticipacao = 0;
    int Fcre_codigo = kNullInt;
    std::string Fcre_nome;
    int Fid = kNullInt;
    int Fid_convenio = kNullInt;

    static const TModelTable& ModelTable();
};

// The v1 number of an agreement as SQL: the text column AColumn (CONV_NUMERO) as an integer
// when it is made of digits, else null, so that a v2 number such as "12/2026" reads as null
// and never fails a list or its filter. AColumn is a column name of the data-access classes.
std::string ConvNumeroInteiroSql(const std::string& AColumn);

using TConConvenioParticipantesList = TModelListOf<TConConvenioParticipante>;
inline constexpr const char* kConConvenioParticipantesMember = "conConvenioParticipantes";
