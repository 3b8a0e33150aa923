#pragma once
#include <optional>
#include <string>

#include "framework/Connection.hpp"
#include "framework/EntryPoint.hpp"
#include "framework/ModelBase.hpp"

class THorseRequest;

// What the journal notes read of the contracts, public works and agreements, which come after
// the accounting engine: that area binds these at start-up (TRegisterRouters::BindEntryPoints).
namespace TContractCalls {

// The first contract of those AKeys select ("id", or "contNumero" and "contAno", or
// "convNumero" and "convAno"), with what the notes copy or show of it.
struct TContratoResumo {
    std::string cont_numero;
    int exe_ano = kNullInt;
    std::string descricao_contrato;
    std::string cre_nome;
};
inline TEntryPoint<std::optional<TContratoResumo>(THorseRequest& Req, const TQueryDict& AKeys,
                                                  IConnection& Aconnection)>
    Contrato{"A consulta dos contratos"};

// The description of the first public work AKeys selects ("obraNumero", "obraAno"); nullopt
// when there is none.
inline TEntryPoint<std::optional<std::string>(THorseRequest& Req, const TQueryDict& AKeys,
                                              IConnection& Aconnection)>
    ObraDescricao{"A consulta das obras"};

}  // namespace TContractCalls
