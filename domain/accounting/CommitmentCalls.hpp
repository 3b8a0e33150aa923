#pragma once
#include <optional>
#include <string>

#include "framework/Connection.hpp"
#include "framework/EntryPoint.hpp"
#include "framework/ModelBase.hpp"

class THorseRequest;

// What the journal note detail reads of the commitments and of the commitments carried into
// restos a pagar, which come after the accounting engine: those areas bind these at start-up
// (TRegisterRouters::BindEntryPoints).
namespace TCommitmentCalls {

// What a note line takes from the commitment it refers to. emp_proc_num is the commitment's
// process number as text (a restos commitment keeps it as an integer: its text is given).
struct TEmpenhoResumo {
    std::string emp_historico;
    int cre_codigo = kNullInt;
    int des_codreduzido = kNullInt;
    int id_contrato = kNullInt;
    int obra_ano = kNullInt;
    int obra_numero = kNullInt;
    std::string cod_contrato;
    int ano_contrato = kNullInt;
    std::string emp_proc_num;
    int emp_proc_ano = kNullInt;
};

// The first commitment of the request's exercise and entity that AKeys' "empNEmpenho"
// selects; nullopt when there is none.
inline TEntryPoint<std::optional<TEmpenhoResumo>(THorseRequest& Req, const TQueryDict& AKeys,
                                                 IConnection& Aconnection)>
    Empenho{"A consulta dos empenhos"};

// The first restos commitment that AKeys' "empNEmpenho" and "empAno" select; nullopt when
// there is none.
inline TEntryPoint<std::optional<TEmpenhoResumo>(THorseRequest& Req, const TQueryDict& AKeys,
                                                 IConnection& Aconnection)>
    EmpenhoRestos{"A consulta dos empenhos inscritos em restos a pagar"};

}  // namespace TCommitmentCalls
